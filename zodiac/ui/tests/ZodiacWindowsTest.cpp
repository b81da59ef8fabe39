// The zodiac input and result windows, driven as a user drives them from the
// main window: choose the program, type a name, pick a date, ask for the
// reading, then Back, Exit and the menus.

#include "ZodiacDriver.h"
#include "assets/Pictures.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "tests/support/Caption.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/WindowPlace.h"
#include "zodiac/engine/modJapaneseZodiac.h"
#include "zodiac/ui/frmJapaneseZodiacDisplay.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace sorabana;
using sorabana::test::BirthDate;
using sorabana::test::FakePlatform;
namespace zodiac = modJapaneseZodiac;

namespace {

// Two pictures match only when the expected one is not null, so a label with no picture never
// matches an empty expected pixmap; the comparison goes through QImage so that pixels, not pixmap
// handles, are compared.
bool samePicture(const QLabel *box, const QPixmap &expected)
{
    return !expected.isNull() && box->pixmap().toImage() == expected.toImage();
}

// Reads the text of a value box: a QLineEdit gives its text, and any other widget passed here must
// be a QPlainTextEdit, since the result of the second cast is used without a check.
QString text(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    return qobject_cast<const QPlainTextEdit *>(box)->toPlainText();
}

} // namespace

// Each slot drives the real main window through a FakePlatform, so message boxes, opened addresses
// and run endings are recorded rather than shown; the private helpers repeat the user's steps from
// the main window's program choice to the result window.
class ZodiacWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInputWindow();
    void defaultReading();
    void dateChecks_data();
    void dateChecks();
    void emptyNameIsCheckedFirstAndTakesTheFocus();
    void nameIsTrimmedOfBlanksOnly_data();
    void nameIsTrimmedOfBlanksOnly();
    void birthDateText();
    void longPastedNameIsKeptWhole();
    void backThenASecondReadingReplacesEverything();
    void exitLeavesTheInputHiddenAndStartsAfreshNextTime();
    void inputExitAndCloseBringTheWelcomeBack_data();
    void inputExitAndCloseBringTheWelcomeBack();
    void menuCommandsBehaveAsTheButtons();
    void enterAsksForTheReadingAndEscGoesBack();
    void enterInAnOpenListPicksTheItemOnly_data();
    void enterInAnOpenListPicksTheItemOnly();
    void openListShowsAFewRowsAroundTheCurrentOne_data();
    void openListShowsAFewRowsAroundTheCurrentOne();
    void enterOnAFocusedLinkOpensOnlyThatLink_data();
    void enterOnAFocusedLinkOpensOnlyThatLink();
    void typedNameShowsLiterallyInTheCaption_data();
    void typedNameShowsLiterallyInTheCaption();
    void longNameIsShortenedInTheMiddleOfTheCaption_data();
    void longNameIsShortenedInTheMiddleOfTheCaption();
    void coBrandCaptionShowsOneAmpersand();
    void valueLabelsAreReadWithTheirCaption_data();
    void valueLabelsAreReadWithTheirCaption();
    void everyControlIsReachableOnASmallScreen_data();
    void everyControlIsReachableOnASmallScreen();
    void showJapaneseSignIgnoresUnknownNames();
    void resultShownWithoutAReadingShowsTheStartingPictures();
    void valueBoxesAreReadOnly();

private:
    // Clicks the zodiac choice on the main window and returns the input window it opened, or null
    // if none exists afterwards.
    frmJapaneseZodiacMain *chooseZodiac();
    // Reuses an input window that is already open, or else opens one from the main window, then
    // fills it in and clicks the proceed button. Returns the result window, or null when a check
    // rejected the entries and no reading was made.
    frmJapaneseZodiacDisplay *readingFor(const QString &name, const BirthDate &date);
    // Types the name first, then picks the day, month and year through the driver helpers.
    void enter(frmJapaneseZodiacMain *input, const QString &name, const BirthDate &date);

    // Replaced for every test in init and dropped in cleanup, so the messages, opened addresses
    // and run counts a test checks start empty.
    std::unique_ptr<FakePlatform> fake_;
    // Owned by the test: cleanup deletes it, which takes down the zodiac windows with it.
    frmMDI *main_ = nullptr;
};

void ZodiacWindowsTest::initTestCase()
{
    useSuiteStyle();  // as the program's start-up does
}

// Runs before every test slot, so each test starts from a newly opened main window with no zodiac
// window yet.
void ZodiacWindowsTest::init()
{
    fake_ = std::make_unique<FakePlatform>();
    main_ = test::openMainWindow();
    QVERIFY(main_);
}

// The zodiac windows may be deleted later through the event loop, so QTRY_VERIFY keeps processing
// events until neither window reports an instance. Only then is the fake dropped, so no window can
// outlive the platform it was using.
void ZodiacWindowsTest::cleanup()
{
    delete main_;
    QTRY_VERIFY(!frmJapaneseZodiacMain::existing() && !frmJapaneseZodiacDisplay::existing());
    fake_.reset();
}

frmJapaneseZodiacMain *ZodiacWindowsTest::chooseZodiac()
{
    // Goes through the main window's button, as a user would, rather than creating the input
    // window directly.
    QTest::mouseClick(main_->cmdSelectOption[ProgramChoice::Zodiac], Qt::LeftButton);
    return frmJapaneseZodiacMain::existing();
}

void ZodiacWindowsTest::enter(frmJapaneseZodiacMain *input, const QString &name, const BirthDate &date)
{
    test::typeName(input, name);
    test::pickDate(input, date);
}

frmJapaneseZodiacDisplay *ZodiacWindowsTest::readingFor(const QString &name, const BirthDate &date)
{
    // Continuing from an open input window lets a test set things up first, such as moving the
    // focus, and still have them in place when the reading is asked for.
    frmJapaneseZodiacMain *input = frmJapaneseZodiacMain::existing();
    if (!input)
        input = chooseZodiac();
    enter(input, name, date);
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    // A rejected entry leaves no result window, so callers check this pointer before using it.
    return frmJapaneseZodiacDisplay::existing();
}

void ZodiacWindowsTest::freshInputWindow()
{
    frmJapaneseZodiacMain *input = chooseZodiac();
    QVERIFY(input);
    QVERIFY(input->isVisible());
    QCOMPARE(input->windowTitle(), QStringLiteral("Sorabana Japanese Zodiac"));
    // The client area is checked, not the outer size, so that frame decorations added around the
    // window do not affect the comparison.
    QCOMPARE(input->client()->size(), QSize(353, 304));
    QCOMPARE(input->txtMaleName->text(), QString());
    QCOMPARE(input->cboMaleMonth->currentText(), QStringLiteral("January"));
    QCOMPARE(input->CboMaleDate->currentText(), QStringLiteral("1"));
    QCOMPARE(input->cboMaleYear->currentText(), QStringLiteral("1936"));
    QCOMPARE(input->cboMaleMonth->count(), 12);
    // The day list always holds 31 days whatever month is chosen; impossible dates are caught only
    // when the reading is asked for, as dateChecks shows.
    QCOMPARE(input->CboMaleDate->count(), 31);
    // The year list runs from 1936 to 2008 inclusive: 2008 - 1936 + 1 = 73 items, so the last one
    // is index 72.
    QCOMPARE(input->cboMaleYear->count(), 73);
    QCOMPARE(input->cboMaleYear->itemText(72), QStringLiteral("2008"));
    // Choosing a program hides the main window's welcome panel while the input window is up.
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    // QTRY_COMPARE waits for the event loop to give the name box the focus once the window is
    // shown.
    QTRY_COMPARE(QApplication::focusWidget(), input->txtMaleName);
    // Tab runs name, month, day, year, button.
    QWidget *expected[] = {input->cboMaleMonth, input->CboMaleDate, input->cboMaleYear, input->cmdProceed};
    // Each Tab is sent to whichever widget has the focus now, so the loop follows the real focus
    // chain instead of assuming it.
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void ZodiacWindowsTest::defaultReading()
{
    frmJapaneseZodiacMain *input = chooseZodiac();
    // Only the name is typed: the lists keep their defaults of 1 January 1936, which gives the Rat
    // reading checked below.
    QTest::keyClicks(input->txtMaleName, QStringLiteral("Aiko"));
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);

    frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::existing();
    QVERIFY(display);
    QVERIFY(display->isVisible());
    QVERIFY(!input->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    // An empty message list shows that no check objected to the default date.
    QVERIFY(fake_->messages.isEmpty());
    QCOMPARE(display->client()->size(), QSize(666, 529));
    // The result window is placed centred across the screen's width and at the top, worked out
    // with the same helpers the program uses.
    QCOMPARE(test::placeOf(display), QPoint(centredLeft(screenWidth(), display->width()), 0));

    QCOMPARE(display->Framale->title(), QStringLiteral("Aiko's Characteristic"));
    QCOMPARE(display->lblMaleChinesesign->text(), QStringLiteral("Rat"));
    QCOMPARE(display->lblJapaneseSign->text(), QStringLiteral("Nezumi"));
    // The symbol and western pictures are compared with what the display's own picture lists give
    // at that position and at the window's device pixel ratio, so the check holds on high-density
    // screens too.
    QVERIFY(samePicture(display->picJapaneseSignSymbol, display->IMGJapaneseSymbol.picture(8, display->devicePixelRatioF())));
    QCOMPARE(display->lblMaleChineseElements->text(), QStringLiteral("Fire"));
    QCOMPARE(display->txtMaleWesternZodiacSign->text(), QStringLiteral("Sagittarius"));
    QCOMPARE(display->IMG.positionOf(QStringLiteral("Sagittarius")), 9);
    QVERIFY(samePicture(display->YourPicture, display->IMG.picture(9, display->devicePixelRatioF())));

    // Every value box must show the matching field of the Rat sign details, which are taken
    // straight from the engine rather than written out here.
    const zodiac::SignDetails rat = zodiac::GetSignDetails("Rat");
    const std::pair<QWidget *, zodiac::SignField> boxes[] = {
        {display->txtMaleRulingPlanet, zodiac::RulingPlanet},
        {display->txtMaleWesternZodiacSign, zodiac::WesternZodiacSign},
        {display->txtMalePositiveTraits, zodiac::PositiveTraits},
        {display->txtMaleNegativeTraits, zodiac::NegativeTraits},
        {display->txtMaleGemStone, zodiac::GemStone},
        {display->txtMaleLuckycolour, zodiac::LuckyColour},
        {display->txtMaleEnergy, zodiac::Energy},
        {display->txtMaleLuckySeasons, zodiac::LuckySeasons},
        {display->txtMaleLuckyMonth, zodiac::LuckyMonth},
        {display->txtMaleLuckyNumber, zodiac::LuckyNumber},
        {display->txtMaleMostCompatibleSign, zodiac::MostCompatibleSign},
        {display->txtMAleLeastCompatibleSign, zodiac::LeastCompatibleSign},
        {display->txtMaleFamousPersonBorn, zodiac::FamousPersonBorn},
    };
    for (const auto &[box, field] : boxes)
        QCOMPARE(text(box), QString::fromStdString(rat[field]));
    // Also spelled out literally, so that a change to the engine's Rat details shows up here and
    // not only as a mismatch between two engine calls.
    QCOMPARE(display->txtMaleLuckyNumber->text(), QStringLiteral("1, 4, 5, 10, 11, 14, 41, 45, 51, and 54"));
    QCOMPARE(display->txtMaleElementDescription->toPlainText(),
             QString::fromStdString(zodiac::GetElementDescription("Fire")));

    // The reading is held in a global record in the engine, so the test checks what the result
    // window was filled from as well as what it shows.
    const zodiac::ZodiacReadingRecord &reading = zodiac::ZodiacReading;
    QCOMPARE(reading.Name, std::string("Aiko"));
    QCOMPARE(reading.BirthDate, std::string("1 January 1936"));
    QCOMPARE(reading.Sign, std::string("Rat"));
    QCOMPARE(reading.Element, std::string("Fire"));
    QVERIFY(reading.Details == rat);
}

void ZodiacWindowsTest::dateChecks_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");  // empty: the reading is made
    QTest::addColumn<QString>("sign");

    // The two messages differ only by a blank before the "!": February dates get the first, and
    // the 31st of a thirty-day month gets the second, so each row pins down which check rejected
    // it.
    const QString february = QStringLiteral("Please Enter Correct Date Or Month!");
    const QString thirtyDays = QStringLiteral("Please Enter Correct Date Or Month !");
    // 1980 is a leap year, so 29 February passes; in 1981 it does not, while 28 February does. 30
    // February 2000 is rejected even though 2000 is a leap year.
    QTest::newRow("29 February of a leap year") << 29 << "February" << 1980 << QString() << "Monkey";
    QTest::newRow("29 February 1981") << 29 << "February" << 1981 << february << QString();
    QTest::newRow("30 February 2000") << 30 << "February" << 2000 << february << QString();
    QTest::newRow("31 February 1980") << 31 << "February" << 1980 << february << QString();
    QTest::newRow("28 February 1981") << 28 << "February" << 1981 << QString() << "Rooster";
    QTest::newRow("31 April 1990") << 31 << "April" << 1990 << thirtyDays << QString();
    QTest::newRow("31 June") << 31 << "June" << 1975 << thirtyDays << QString();
    QTest::newRow("31 September") << 31 << "September" << 1975 << thirtyDays << QString();
    QTest::newRow("31 November") << 31 << "November" << 1975 << thirtyDays << QString();
    QTest::newRow("31 May 1990") << 31 << "May" << 1990 << QString() << "Horse";
    QTest::newRow("30 April 1990") << 30 << "April" << 1990 << QString() << "Horse";
    // The last day in the lists, 31 December 2008, is accepted.
    QTest::newRow("31 December 2008") << 31 << "December" << 2008 << QString() << "Boar";
}

void ZodiacWindowsTest::dateChecks()
{
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(QString, sign);

    // Emptying the global record first means an empty name afterwards proves that no reading was
    // made.
    zodiac::ZodiacReading = {};
    frmJapaneseZodiacMain *input = chooseZodiac();
    // The focus is put on the year list before proceeding so the test can show that a date error
    // leaves it there and does not send it to the name box.
    input->cboMaleYear->setFocus();
    // readingFor finds the input window opened above and continues in it, so the focus set there
    // is kept.
    frmJapaneseZodiacDisplay *display = readingFor(QStringLiteral("Ken"), {day, month, year});

    if (message.isEmpty()) {
        QVERIFY(fake_->messages.isEmpty());
        QVERIFY(display && display->isVisible());
        QCOMPARE(display->lblMaleChinesesign->text(), sign);
        return;
    }
    // Exactly one message is expected, with the title, information icon and single OK button
    // checked below.
    QCOMPARE(fake_->messageTexts(), QStringList{message});
    const Message &shown = fake_->messages.first().message;
    QCOMPARE(shown.title, QStringLiteral("Sorabana"));
    QCOMPARE(shown.icon, MessageIcon::Information);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    QVERIFY(!display);                       // no reading
    QVERIFY(zodiac::ZodiacReading.Name.empty());
    QVERIFY(input->isVisible());
    QVERIFY(!input->txtMaleName->hasFocus());  // the focus is not moved for a date
}

void ZodiacWindowsTest::emptyNameIsCheckedFirstAndTakesTheFocus()
{
    frmJapaneseZodiacMain *input = chooseZodiac();
    // The date is also impossible, 31 February, yet only the name message appears: the name is
    // checked before the date.
    input->CboMaleDate->setCurrentText(QStringLiteral("31"));
    input->cboMaleMonth->setCurrentText(QStringLiteral("February"));
    input->cmdProceed->setFocus();
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    QCOMPARE(fake_->messageTexts(), QStringList{QStringLiteral("Please Enter your Name")});
    QCOMPARE(fake_->messages.first().message.icon, MessageIcon::Information);
    // After the name message the focus is moved to the name box, unlike after a date message.
    QVERIFY(input->txtMaleName->hasFocus());
    QVERIFY(!frmJapaneseZodiacDisplay::existing());
}

void ZodiacWindowsTest::nameIsTrimmedOfBlanksOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    // A name of blanks only is not rejected: once trimmed it is empty, and the caption begins with
    // the apostrophe.
    QTest::newRow("blanks only") << "   " << "'s Characteristic";
    // Only the leading and trailing blanks go; the two blanks inside the name are kept.
    QTest::newRow("blanks around") << "  Aiko  Tanaka " << "Aiko  Tanaka's Characteristic";
    QTest::newRow("digits and punctuation") << "R2-D2!" << "R2-D2!'s Characteristic";
    QTest::newRow("Japanese") << "山田 花子" << "山田 花子's Characteristic";
}

void ZodiacWindowsTest::nameIsTrimmedOfBlanksOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    frmJapaneseZodiacDisplay *display = readingFor(typed, {1, "January", 1936});
    QVERIFY(fake_->messages.isEmpty());
    QVERIFY(display);
    QCOMPARE(display->Framale->title(), caption);
    // The suffix "'s Characteristic" is 17 characters long, so chopping it off leaves the stored
    // name; for example "Aiko  Tanaka's Characteristic" gives "Aiko  Tanaka".
    QCOMPARE(QString::fromStdString(zodiac::ZodiacReading.Name), caption.chopped(17));
}

void ZodiacWindowsTest::birthDateText()
{
    readingFor(QStringLiteral("Mei"), {9, "December", 2001});
    // The birth date is stored as day, full month name and year with single blanks, and the day
    // has no leading zero.
    QCOMPARE(zodiac::ZodiacReading.BirthDate, std::string("9 December 2001"));
    QCOMPARE(zodiac::ZodiacReading.Sign, std::string("Snake"));
    QCOMPARE(zodiac::ZodiacReading.Element, std::string("Metal"));
}

// The name has no length limit: a paste far beyond a line edit's default
// 32,767 characters arrives whole and is read whole.
void ZodiacWindowsTest::longPastedNameIsKeptWhole()
{
    frmJapaneseZodiacMain *input = chooseZodiac();
    QVERIFY(input);
    QString name;
    // Pieces such as "Aiko0 " and "Aiko1 " are added until the text reaches at least 100,000
    // characters, and "end" marks the last one so that a cut tail would show.
    for (int part = 0; name.size() < 100'000; ++part)
        name += QStringLiteral("Aiko%1 ").arg(part);
    name += QStringLiteral("end");
    QGuiApplication::clipboard()->setText(name);
    // The paste goes to the focused widget, so the test waits until the name box has the focus
    // before sending it.
    QTRY_COMPARE(QApplication::focusWidget(), input->txtMaleName);

    QTest::keySequence(input->txtMaleName, QKeySequence::Paste);

    // The sizes are compared first so that a cut name fails with a short message instead of a huge
    // string comparison.
    QCOMPARE(input->txtMaleName->text().size(), name.size());
    QCOMPARE(input->txtMaleName->text(), name);
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    QVERIFY(fake_->messages.isEmpty());
    QCOMPARE(QString::fromStdString(zodiac::ZodiacReading.Name), name);
    const frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::existing();
    QVERIFY(display);
    // captionProblem checks the frame caption against the full name and the suffix, and returns an
    // empty string when the caption is right.
    const QString problem = test::captionProblem(display->Framale, name, QStringLiteral("'s Characteristic"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ZodiacWindowsTest::backThenASecondReadingReplacesEverything()
{
    // QPointer clears itself when the window is deleted, which lets the test wait for the old
    // result window to go.
    QPointer<frmJapaneseZodiacDisplay> first = readingFor(QStringLiteral("Aiko"), {1, "January", 1936});
    frmJapaneseZodiacMain *input = frmJapaneseZodiacMain::existing();
    QTest::mouseClick(first->cmdBack, Qt::LeftButton);

    QVERIFY(input->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    // The window is deleted later through the event loop, so the test polls until the pointer is
    // cleared.
    QTRY_VERIFY(!first);  // the result window is discarded
    // Back keeps what was typed and picked in the input window.
    QCOMPARE(input->txtMaleName->text(), QStringLiteral("Aiko"));
    QCOMPARE(input->cboMaleYear->currentText(), QStringLiteral("1936"));

    // enter types the new name after the old one has been cleared, so the caption checked below
    // shows only "Ren".
    enter(input, QStringLiteral("Ren"), {1, "June", 1975});
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    // existing() now gives a new window, since the first one was deleted.
    frmJapaneseZodiacDisplay *second = frmJapaneseZodiacDisplay::existing();
    QVERIFY(second);
    QCOMPARE(second->Framale->title(), QStringLiteral("Ren's Characteristic"));
    QCOMPARE(second->lblMaleChinesesign->text(), QStringLiteral("Rabbit"));
    QCOMPARE(second->lblJapaneseSign->text(), QStringLiteral("Usagi"));
    QVERIFY(samePicture(second->picJapaneseSignSymbol, second->IMGJapaneseSymbol.picture(7, second->devicePixelRatioF())));
    QCOMPARE(second->lblMaleChineseElements->text(), QStringLiteral("Wood"));
    QCOMPARE(second->txtMaleWesternZodiacSign->text(), QStringLiteral("Pisces"));
    QVERIFY(samePicture(second->YourPicture, second->IMG.picture(8, second->devicePixelRatioF())));
    QCOMPARE(second->txtMaleLuckyMonth->text(), QStringLiteral("March"));
    QCOMPARE(zodiac::ZodiacReading.BirthDate, std::string("1 June 1975"));
    // The element description stored in the record must match what the new window shows, so no
    // text from the first reading is left behind.
    QCOMPARE(QString::fromStdString(zodiac::ZodiacReading.ElementDescription),
             second->txtMaleElementDescription->toPlainText());
}

void ZodiacWindowsTest::exitLeavesTheInputHiddenAndStartsAfreshNextTime()
{
    frmJapaneseZodiacDisplay *display = readingFor(QStringLiteral("Aiko"), {5, "May", 1960});
    // Held in a QPointer so that the later deletion of this hidden window can be seen.
    QPointer<frmJapaneseZodiacMain> input = frmJapaneseZodiacMain::existing();
    QTest::mouseClick(display->cmdExit, Qt::LeftButton);

    QVERIFY(test::welcomePanel(main_)->isVisible());
    // Exit from the result window only hides the input window and brings back the welcome panel.
    QVERIFY(input && !input->isVisible());  // still loaded, hidden

    // Choosing the program again discards the hidden input window and opens a new one with empty
    // and default entries.
    frmJapaneseZodiacMain *fresh = chooseZodiac();
    QTRY_VERIFY(!input);
    QVERIFY(fresh->isVisible());
    QCOMPARE(fresh->txtMaleName->text(), QString());
    QCOMPARE(fresh->cboMaleYear->currentText(), QStringLiteral("1936"));
    QCOMPARE(fresh->CboMaleDate->currentText(), QStringLiteral("1"));
    QVERIFY(!test::welcomePanel(main_)->isVisible());
}

void ZodiacWindowsTest::inputExitAndCloseBringTheWelcomeBack_data()
{
    QTest::addColumn<bool>("viaMenu");
    QTest::newRow("File, Exit") << true;
    QTest::newRow("close box") << false;
}

void ZodiacWindowsTest::inputExitAndCloseBringTheWelcomeBack()
{
    QFETCH(bool, viaMenu);
    QPointer<frmJapaneseZodiacMain> input = chooseZodiac();
    // Both the File menu's Exit and closing the window must do the same: show the welcome panel
    // and delete the input window.
    if (viaMenu)
        input->mnuExit->trigger();
    else
        input->close();
    QVERIFY(test::welcomePanel(main_)->isVisible());
    QTRY_VERIFY(!input);
    // The fake counts how often the application run is ended, and closing this window must not end
    // it.
    QCOMPARE(fake_->runsEnded, 0);  // Exit never ends the application
}

void ZodiacWindowsTest::menuCommandsBehaveAsTheButtons()
{
    frmJapaneseZodiacMain *input = chooseZodiac();
    // With no name typed, the menu command gives the same name message as the button.
    input->mnuGetJapaneseZodiac->trigger();
    QCOMPARE(fake_->messageTexts(), QStringList{QStringLiteral("Please Enter your Name")});

    QTest::keyClicks(input->txtMaleName, QStringLiteral("Sora"));
    input->mnuGetJapaneseZodiac->trigger();
    QPointer<frmJapaneseZodiacDisplay> display = frmJapaneseZodiacDisplay::existing();
    QVERIFY(display && display->isVisible());

    // The result window's Back and Exit menu items must act as its buttons do: Back shows the
    // input again, and Exit hides it and brings back the welcome panel; in both cases the result
    // window is deleted.
    display->mnuBack->trigger();
    QVERIFY(input->isVisible());
    QTRY_VERIFY(!display);

    // The name "Sora" is still in the input window, so this reading succeeds at once.
    input->mnuGetJapaneseZodiac->trigger();
    display = frmJapaneseZodiacDisplay::existing();
    display->mnuExit->trigger();
    QVERIFY(test::welcomePanel(main_)->isVisible());
    QVERIFY(!input->isVisible());
    QTRY_VERIFY(!display);
}

void ZodiacWindowsTest::enterAsksForTheReadingAndEscGoesBack()
{
    frmJapaneseZodiacMain *input = chooseZodiac();
    QTest::keyClicks(input->txtMaleName, QStringLiteral("Hana"));
    // Return in the name box asks for the reading, as the proceed button does.
    QTest::keyClick(input->txtMaleName, Qt::Key_Return);
    QPointer<frmJapaneseZodiacDisplay> display = frmJapaneseZodiacDisplay::existing();
    QVERIFY(display && display->isVisible());

    // Once shown, the result window gives the focus to its first value label.
    QTRY_COMPARE(QApplication::focusWidget(), display->lblMaleChinesesign);
    // Escape is sent to a value box, not to the window, to show that it goes back from inside the
    // panel.
    QTest::keyClick(display->txtMaleGemStone, Qt::Key_Escape);
    QVERIFY(input->isVisible());
    QTRY_VERIFY(!display);

    // Enter in a value box goes back too; the entries are kept.
    QTest::keyClick(input->txtMaleName, Qt::Key_Return);
    display = frmJapaneseZodiacDisplay::existing();
    QVERIFY(display && display->isVisible());
    QTest::keyClick(display->txtMaleGemStone, Qt::Key_Return);
    QTRY_VERIFY(!display);
    QCOMPARE(input->txtMaleName->text(), QStringLiteral("Hana"));
    // No address was opened, so neither Enter went to a link on the way.
    QVERIFY(fake_->openedUrls.isEmpty());
}

void ZodiacWindowsTest::enterInAnOpenListPicksTheItemOnly_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("openKey");
    QTest::addColumn<int>("openModifiers");
    QTest::addColumn<QString>("picked");
    // Each row opens the list and steps down six rows from the default item: January gives July,
    // day 1 gives 7 and 1936 gives 1942.
    QTest::newRow("month, Alt+Down") << "cboMaleMonth" << int(Qt::Key_Down) << int(Qt::AltModifier) << "July";
    QTest::newRow("month, F4") << "cboMaleMonth" << int(Qt::Key_F4) << int(Qt::NoModifier) << "July";
    QTest::newRow("day, F4") << "CboMaleDate" << int(Qt::Key_F4) << int(Qt::NoModifier) << "7";
    QTest::newRow("year, Alt+Down") << "cboMaleYear" << int(Qt::Key_Down) << int(Qt::AltModifier) << "1942";
}

void ZodiacWindowsTest::enterInAnOpenListPicksTheItemOnly()
{
    QFETCH(QString, list);
    QFETCH(int, openKey);
    QFETCH(int, openModifiers);
    QFETCH(QString, picked);
    frmJapaneseZodiacMain *input = chooseZodiac();
    // A valid name is typed, so an Enter that wrongly asked for the reading would make a result
    // window, which the checks below would catch.
    QTest::keyClicks(input->txtMaleName, QStringLiteral("Hana"));
    auto *box = input->findChild<QComboBox *>(list);
    // setFocus with a reason, not just a click, so the list gets the focus as it would when the
    // user tabs to it.
    box->setFocus(Qt::TabFocusReason);

    QTest::keyClick(box, Qt::Key(openKey), Qt::KeyboardModifiers(openModifiers));
    // The popup opens through the event loop, so the test waits for its view to show.
    QTRY_VERIFY(box->view()->isVisible());
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);

    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), picked);
    // Return in the open list only picks the row: no result window appears and no message is
    // raised.
    QVERIFY(!frmJapaneseZodiacDisplay::existing());
    QVERIFY(input->isVisible());
    QVERIFY(fake_->messages.isEmpty());

    // With the list closed, Enter asks for the reading of the picked date.
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(frmJapaneseZodiacDisplay::existing());
    // The stored birth date must contain the picked text, "July", "7" or "1942", showing the
    // reading used the new choice.
    QVERIFY(zodiac::ZodiacReading.BirthDate.find(picked.toStdString()) != std::string::npos);
}

void ZodiacWindowsTest::openListShowsAFewRowsAroundTheCurrentOne_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("current");  // typed into the closed list
    QTest::addColumn<bool>("scrolls");
    // The year and day lists have more rows than fit, so they scroll; the month list's 12 rows are
    // all shown without a scroll bar.
    QTest::newRow("year, the last") << "cboMaleYear" << "2008" << true;
    QTest::newRow("year, in the middle") << "cboMaleYear" << "1972" << true;
    QTest::newRow("day, the last") << "CboMaleDate" << "31" << true;
    QTest::newRow("month, the last") << "cboMaleMonth" << "December" << false;
}

// An open list shows a few rows below its box, as desktop lists do, with a
// scroll bar where there are more: never a column as tall as the screen.
void ZodiacWindowsTest::openListShowsAFewRowsAroundTheCurrentOne()
{
    QFETCH(QString, list);
    QFETCH(QString, current);
    QFETCH(bool, scrolls);
    frmJapaneseZodiacMain *input = chooseZodiac();
    // What the event loop does before the user's next key: the main window
    // lays out its bands anew now that the welcome panel is hidden.
    QCoreApplication::processEvents();
    auto *box = input->findChild<QComboBox *>(list);
    box->setFocus(Qt::TabFocusReason);
    // Typing into the closed list selects the matching item, and the check below makes sure it did
    // so before the list is opened.
    QTest::keyClicks(box, current);
    QCOMPARE(box->currentText(), current);

    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);

    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    // The height of the first row is used to count how many rows the open list shows.
    const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
    QVERIFY(rowHeight > 0);
    const int rows = view->viewport()->height() / rowHeight;
    // The list shows at least eight rows, or every row when there are fewer, and never more than
    // fifteen; the row count is printed when this fails.
    QVERIFY2(rows >= std::min(box->count(), 8) && rows <= 15, qPrintable(QString::number(rows)));
    QCOMPARE(view->verticalScrollBar()->isVisible(), scrolls);
    QCOMPARE(view->currentIndex().data().toString(), current);
    // The current item is scrolled into view, so opening the list near 2008 does not show the top
    // rows only.
    QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
    // Next to its box, below it or else above it, and on the screen.
    const QRect popup = view->window()->frameGeometry();
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    // The popup's edge touches the box's edge, either under it or over it, is aligned with its
    // left side and stays inside the screen's available area.
    QVERIFY(popup.top() == boxOnScreen.bottom() || popup.bottom() == boxOnScreen.top());
    QCOMPARE(popup.left(), boxOnScreen.left());
    QVERIFY(box->screen()->availableGeometry().contains(popup));

    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    // Escape closes the list and leaves the current item unchanged.
    QCOMPARE(box->currentText(), current);
}

void ZodiacWindowsTest::enterOnAFocusedLinkOpensOnlyThatLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("page");
    // Enter, keypad Enter and Space are each tried on a focused link label, and each row gives the
    // page that label opens.
    QTest::newRow("forum, Enter") << "Label1" << int(Qt::Key_Return) << "home-page";
    QTest::newRow("visit, keypad Enter") << "Label2" << int(Qt::Key_Enter) << "home-page";
    QTest::newRow("fully branded, Space") << "lblFullBrand" << int(Qt::Key_Space) << "fully-branded";
}

void ZodiacWindowsTest::enterOnAFocusedLinkOpensOnlyThatLink()
{
    QFETCH(QString, link);
    QFETCH(int, key);
    QFETCH(QString, page);
    frmJapaneseZodiacMain *input = chooseZodiac();
    // A name is typed so that, if the key also asked for the reading, a result window would appear
    // and fail the check below.
    QTest::keyClicks(input->txtMaleName, QStringLiteral("Hana"));
    auto *label = input->findChild<LinkLabel *>(link);
    label->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label, Qt::Key(key));
    // The list of opened addresses must hold exactly one entry, so one key press opens its link
    // once and nothing else.
    QCOMPARE(fake_->openedAddresses(),
             QStringList{QStringLiteral("https://www.kumoya.com/sorabana/ssd.php?page=") + page});
    QVERIFY(!frmJapaneseZodiacDisplay::existing());
    QVERIFY(input->isVisible());
}

void ZodiacWindowsTest::typedNameShowsLiterallyInTheCaption_data()
{
    QTest::addColumn<QString>("name");
    // The rows cover single ampersands, a doubled one and one at the end, each of which a group
    // box caption could otherwise read as an access-key mark.
    QTest::newRow("ampersands") << "AT&T Tom & Jerry";
    QTest::newRow("double ampersand") << "Rock && Roll";
    QTest::newRow("trailing ampersand") << "Ken&";
}

void ZodiacWindowsTest::typedNameShowsLiterallyInTheCaption()
{
    QFETCH(QString, name);
    frmJapaneseZodiacDisplay *display = readingFor(name, {1, "January", 1936});
    const QString expected = name + QStringLiteral("'s Characteristic");
    // What the frame draws: its caption with access-key marks resolved.
    QCOMPARE(withoutAccessKeys(display->Framale->title()), expected);
    // No character of the title becomes an access key, so no typed ampersand can give the frame a
    // shortcut.
    QVERIFY(QKeySequence::mnemonic(display->Framale->title()).isEmpty());
    // A screen reader gets the literal caption, not the text with its ampersands escaped.
    QCOMPARE(display->Framale->accessibleName(), expected);
}

void ZodiacWindowsTest::longNameIsShortenedInTheMiddleOfTheCaption_data()
{
    QTest::addColumn<QString>("name");
    // Names far wider than the frame: plain letters, ampersands, Japanese characters, and
    // combining accents with joined emoji that take several code units each.
    QTest::newRow("letters") << QStringLiteral("Aiko ") + QString(60, QLatin1Char('m'))
                                    + QStringLiteral(" Tanaka");
    QTest::newRow("ampersands") << QStringLiteral("Tom & ") + QStringLiteral("&").repeated(90)
                                       + QStringLiteral(" & Jerry&");
    QTest::newRow("Japanese") << QStringLiteral("山田") + QStringLiteral("花").repeated(40) + QStringLiteral("子");
    // Characters of several code units each, many times wider than the frame.
    QTest::newRow("accents and emoji")
        << QStringLiteral("Zoe\u0308 ") + QStringLiteral("a\u0301\U0001F469\u200D\U0001F467 ").repeated(2000)
               + QStringLiteral("Lo\u0308w");
}

// However long the name, "'s Characteristic" stays in view: the name gives
// way in its middle; a screen reader still reads all of it.
void ZodiacWindowsTest::longNameIsShortenedInTheMiddleOfTheCaption()
{
    QFETCH(QString, name);
    // test::kFirstDay supplies the date, so only the name differs between the rows.
    frmJapaneseZodiacDisplay *display = readingFor(name, test::kFirstDay);
    QVERIFY(display);
    const QString problem = test::captionProblem(display->Framale, name, QStringLiteral("'s Characteristic"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The caption carries an ellipsis, U+2026, where the middle of the name was left out.
    QVERIFY(display->Framale->title().contains(QChar(0x2026)));
    // Shortening must not leave a lone ampersand that turns into an access key.
    QVERIFY(QKeySequence::mnemonic(display->Framale->title()).isEmpty());
}

void ZodiacWindowsTest::coBrandCaptionShowsOneAmpersand()
{
    frmJapaneseZodiacDisplay *display = readingFor(QStringLiteral("Aiko"), {1, "January", 1936});
    // Both the input and the result window show the co-brand label, so both are checked.
    for (ProgramWindow *window : {static_cast<ProgramWindow *>(frmJapaneseZodiacMain::existing()),
                                  static_cast<ProgramWindow *>(display)}) {
        auto *coBrand = window->findChild<QLabel *>(QStringLiteral("lblCobrand"));
        // The label shows a single "&" followed by two blanks, and no doubled "&&", the escaped
        // form, anywhere.
        QVERIFY(coBrand->text().contains(QStringLiteral("Put your site's name &  link here.")));
        QVERIFY(!coBrand->text().contains(QStringLiteral("&&")));
        QCOMPARE(coBrand->accessibleName(), coBrand->text());
    }
}

void ZodiacWindowsTest::valueLabelsAreReadWithTheirCaption_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    // Each row is a value label, the text it shows for the default reading, and the caption that
    // goes with it.
    QTest::newRow("sign") << "lblMaleChinesesign" << "Rat" << "English Name";
    QTest::newRow("Japanese name") << "lblJapaneseSign" << "Nezumi" << "Japanese Sign";
    QTest::newRow("element") << "lblMaleChineseElements" << "Fire" << "Japanese Element";
}

void ZodiacWindowsTest::valueLabelsAreReadWithTheirCaption()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QString, caption);
    frmJapaneseZodiacDisplay *display = readingFor(QStringLiteral("Aiko"), {1, "January", 1936});
    auto *shown = display->findChild<QLabel *>(label);
    QCOMPARE(shown->text(), value);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(reader);
    // A screen reader reads the caption and the value together, for example "English Name: Rat".
    QCOMPARE(reader->text(QAccessible::Name), caption + QStringLiteral(": ") + value);
    QVERIFY(reader->state().readOnly);
    // The labels can be reached with Tab, so keyboard users can get to them even though they are
    // read-only.
    QVERIFY(shown->focusPolicy() & Qt::TabFocus);
    // A sighted user sees where the focus is.
    display->cmdBack->setFocus();
    // A picture of the label without the focus is taken so that it can be compared with one taken
    // after the label has it.
    const QImage unfocused = shown->grab().toImage();
    shown->setFocus();
    QTRY_VERIFY(shown->hasFocus());
    QVERIFY2(shown->grab().toImage() != unfocused, "a focused value looks like an unfocused one");
}

void ZodiacWindowsTest::everyControlIsReachableOnASmallScreen_data()
{
    // The main window's size on a laptop screen, without the desktop's panel.
    QTest::addColumn<QSize>("mainWindow");
    // Sizes of the main window on screens of those resolutions, less room for the desktop's panel.
    QTest::newRow("1366x768") << QSize(1366, 700);
    QTest::newRow("1280x720") << QSize(1280, 652);
}

void ZodiacWindowsTest::everyControlIsReachableOnASmallScreen()
{
    QFETCH(QSize, mainWindow);
    // A maximized main window would not take the new size, so it is made normal first; the size is
    // applied through the event loop, so the test waits for it.
    main_->showNormal();
    main_->resize(mainWindow);
    QTRY_COMPARE(main_->size(), mainWindow);

    frmJapaneseZodiacMain *input = chooseZodiac();
    frmJapaneseZodiacDisplay *display = readingFor(QStringLiteral("Aiko"), {1, "January", 1936});
    QVERIFY(display && display->isVisible());
    QWidget *viewport = test::programArea(main_)->viewport();
    // Posted layout requests are delivered now, so the main window's bands have their final sizes
    // before they are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // the bands settle
    // The result window is taller than the program area's viewport, so controls can only be in
    // view if the area scrolls to them.
    QVERIFY(viewport->height() < display->height());  // the case that needs scrolling
    // Tab round the result window: each control, once focused, is wholly in view.
    QWidget *first = QApplication::focusWidget();
    QVERIFY(display->isAncestorOf(first));
    QSet<QWidget *> seen;
    QStringList order;
    // Tab is pressed until the focus comes back to a widget already seen, so each focusable widget
    // is visited once and the loop ends after one round.
    for (QWidget *focused = first; !seen.contains(focused); focused = QApplication::focusWidget()) {
        seen.insert(focused);
        order << focused->objectName();
        const QRect place(focused->mapTo(viewport, QPoint(0, 0)), focused->size());
        // Each control, once focused, must lie wholly inside the viewport; the name of any that
        // does not is printed.
        QVERIFY2(viewport->rect().contains(place), qPrintable(focused->objectName()));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // In reading order: the panel from top to bottom, then the commands.
    const QStringList panel{"lblMaleChinesesign", "txtMaleRulingPlanet", "txtMaleWesternZodiacSign",
                            "txtMalePositiveTraits", "txtMaleNegativeTraits", "txtMaleGemStone",
                            "txtMaleLuckycolour", "txtMaleEnergy", "txtMaleLuckySeasons",
                            "txtMaleLuckyMonth", "txtMaleLuckyNumber", "txtMaleMostCompatibleSign",
                            "txtMAleLeastCompatibleSign", "txtMaleFamousPersonBorn",
                            "lblJapaneseSign", "lblMaleChineseElements", "txtMaleElementDescription",
                            "cmdBack", "cmdPrint", "cmdExit"};
    // The round may begin elsewhere, so the panel's order is looked for from its first label
    // onward as one unbroken run.
    const qsizetype start = order.indexOf(panel.first());
    QVERIFY(start >= 0);
    QCOMPARE(order.mid(start, panel.size()), panel);

    // Back, by keyboard, brings the entries; they are reachable as well.
    display->cmdBack->setFocus(Qt::TabFocusReason);
    // Space presses the focused Back button, as a keyboard user would.
    QTest::keyClick(display->cmdBack, Qt::Key_Space);
    QVERIFY(input->isVisible());
    input->cmdProceed->setFocus(Qt::TabFocusReason);
    const QRect button(input->cmdProceed->mapTo(viewport, QPoint(0, 0)), input->cmdProceed->size());
    // The proceed button in the input window shown again must also be in view once it has the
    // focus.
    QVERIFY(viewport->rect().contains(button));
}

void ZodiacWindowsTest::showJapaneseSignIgnoresUnknownNames()
{
    // Showing a sign with no result window open creates one but does not show it.
    ShowJapaneseSign(QStringLiteral("Tiger"));
    frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::existing();
    QVERIFY(display);
    QVERIFY(!display->isVisible());  // created unseen
    // A name in other letter case, one with a leading blank and an empty name are all ignored: the
    // Tiger sign and its picture stay.
    for (const QString &unknown : {QStringLiteral("tiger"), QStringLiteral(" Tiger"), QString()}) {
        ShowJapaneseSign(unknown);
        QCOMPARE(display->lblJapaneseSign->text(), QStringLiteral("Tora"));
        QVERIFY(samePicture(display->picJapaneseSignSymbol,
                            display->IMGJapaneseSymbol.picture(12, display->devicePixelRatioF())));
    }
    ShowJapaneseSign(QStringLiteral("Boar"));
    QCOMPARE(display->lblJapaneseSign->text(), QStringLiteral("Inoshishi"));
    QVERIFY(samePicture(display->picJapaneseSignSymbol,
                        display->IMGJapaneseSymbol.picture(1, display->devicePixelRatioF())));
    // The window was never shown, so it is closed here explicitly.
    display->close();
}

// The starting pictures are put in only when the window is shown: what a
// reading has put there by then stays.
void ZodiacWindowsTest::resultShownWithoutAReadingShowsTheStartingPictures()
{
    // instance() makes a result window without any reading.
    frmJapaneseZodiacDisplay *empty = frmJapaneseZodiacDisplay::instance();
    empty->show();
    const qreal ratio = empty->devicePixelRatioF();
    // Shown without a reading, both picture boxes get the starting pictures, loaded from the
    // starting paths at the window's device pixel ratio.
    QVERIFY(samePicture(empty->YourPicture, picture(startingWesternPicturePath(), ratio)));
    QVERIFY(samePicture(empty->picJapaneseSignSymbol, picture(startingSymbolPicturePath(), ratio)));
    empty->close();

    // The result window was closed above, so this call gives a new hidden one that has only a sign
    // put in.
    ShowJapaneseSign(QStringLiteral("Boar"));
    frmJapaneseZodiacDisplay *signOnly = frmJapaneseZodiacDisplay::existing();
    signOnly->show();
    QVERIFY(samePicture(signOnly->YourPicture, picture(startingWesternPicturePath(), ratio)));
    // On showing, only the western picture gets the starting picture; the sign's symbol put there
    // before is kept.
    QVERIFY(samePicture(signOnly->picJapaneseSignSymbol, signOnly->IMGJapaneseSymbol.picture(1, ratio)));
    signOnly->close();
}

void ZodiacWindowsTest::valueBoxesAreReadOnly()
{
    frmJapaneseZodiacDisplay *display = readingFor(QStringLiteral("Aiko"), {1, "January", 1936});
    // Keys typed into a line box and a plain-text box change neither one, as the checks below
    // show.
    QTest::keyClicks(display->txtMaleGemStone, QStringLiteral("xyz"));
    QTest::keyClicks(display->txtMalePositiveTraits, QStringLiteral("xyz"));
    QCOMPARE(display->txtMaleGemStone->text(), QStringLiteral("Carbuncle, Red Garnet"));
    QVERIFY(!display->txtMalePositiveTraits->toPlainText().contains(QStringLiteral("xyz")));
    // Their text can still be selected and copied.
    display->txtMaleGemStone->selectAll();
    QCOMPARE(display->txtMaleGemStone->selectedText(), QStringLiteral("Carbuncle, Red Garnet"));
}

QTEST_MAIN(ZodiacWindowsTest)
#include "ZodiacWindowsTest.moc"
