// The blood-type input and result windows, driven as a user drives them from
// the main window: choose the program, type a name, pick a sex and a blood
// type, ask for the reading, then Back, Exit, the keyboard and the menus.

#include "assets/Pictures.h"
#include "astrology/engine/modJapaneseAstrology.h"
#include "astrology/ui/frmJapaneseAstrologyDisplay.h"
#include "astrology/ui/frmJapaneseAstrologyMain.h"
#include "shell/ClickLabel.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "tests/support/Caption.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"
#include "tests/support/WindowPlace.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QMdiArea>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace sorabana;
using sorabana::test::FakePlatform;
using sorabana::test::placeOf;
namespace astrology = modJapaneseAstrology;

namespace {

using InputWindow = frmJapaneseAstrologyMain;
using ResultWindow = frmJapaneseAstrologyDisplay;

// The ways text reaches the name box.
enum class Entry { Keys, InputMethod, KeyboardPaste, MenuPaste, MiddleClickPaste, Drop };

// These texts must match the windows' messages exactly, since the fake platform records the texts
// instead of showing them.
const QString kOnlyLetters = QStringLiteral("Please Enter only Letters");
const QString kEnterName = QStringLiteral("Please Enter Your Name !");

// Runs what the window has queued, such as a refused character's message.
void settle()
{
    // Delivers only posted queued-slot calls, such as a queued refusal message. Paint events and
    // deferred deletions stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void enterText(QLineEdit *box, Entry entry, const QString &text)
{
    switch (entry) {
    case Entry::Keys:
        for (QChar c : text) {
            // ASCII characters go through keyClick. Any other character is sent as Key_unknown
            // carrying its text, as a key of a national layout would arrive.
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else  // a key of a national keyboard layout
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        break;
    case Entry::InputMethod: {
        // A commit string with no preedit text, as an input method sends when composition ends.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        break;
    }
    case Entry::KeyboardPaste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::MenuPaste: {
        QGuiApplication::clipboard()->setText(text);
        // The menu is owned here and deleted at the end of the case. The Paste item is found by
        // its "&Paste" text, and QVERIFY returns from the helper early if it is missing or
        // disabled.
        std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        const QList<QAction *> items = menu->actions();
        const auto paste = std::find_if(items.begin(), items.end(), [](QAction *item) {
            return item->text().startsWith(QStringLiteral("&Paste"));
        });
        QVERIFY(paste != items.end() && (*paste)->isEnabled());
        (*paste)->trigger();
        break;
    }
    case Entry::MiddleClickPaste:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        // Clicks near the right edge, past the typed text; the rows expect the paste to land after
        // it.
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 4, box->height() / 2));
        break;
    case Entry::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint end(box->width() - 4, box->height() / 2);
        // A drop is preceded by a drag enter, as during a real drag. Both events use the same
        // point near the right edge.
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        break;
    }
    }
    // Every way ends by running queued calls so that any refusal message is already recorded.
    settle();
}

QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // A widget with no accessible interface gives an empty string, which then fails the
    // comparison.
    return face ? face->text(kind) : QString();
}

// Does a word-wrapped label show all of its text?
bool showsAllOf(const QLabel *label)
{
    // heightForWidth gives the height that the wrapped text needs at the current width. The label
    // shows all of it when that height fits in its actual height.
    return label->heightForWidth(label->width()) <= label->height();
}

} // namespace

Q_DECLARE_METATYPE(Entry)

class AstrologyWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshInputWindow();
    void nameFilter_data();
    void nameFilter();
    void refusalIsToldOnceWithTheOldTextShown_data();
    void refusalIsToldOnceWithTheOldTextShown();
    void copyAndEditingKeysAreNoCharacters();
    void emptyNameIsRefusedAndTakesTheFocus_data();
    void emptyNameIsRefusedAndTakesTheFocus();
    void blanksOnlyNamePasses();
    void longPastedNameIsKeptWhole();
    void longNameIsShortenedInTheMiddleOfTheCaption();
    void readingForEachBloodType_data();
    void readingForEachBloodType();
    void sexPlaysNoPart();
    void withoutABloodTypeTheProfileStaysAsItWas();
    void wholePathWithTheWelcomePanel();
    void inputExitAndCloseBringTheWelcomeBack_data();
    void inputExitAndCloseBringTheWelcomeBack();
    void menuCommandsBehaveAsTheButtons();
    void enterAndEscOnBothWindows();
    void resultWindowLayoutAndScreenReader();

private:
    InputWindow *chooseAstrology();
    ResultWindow *readingFor(const QString &name, const QString &bloodType, const QString &sex = "Male");

    // A fresh fake per test records messages and ended runs instead of opening dialogs.
    std::unique_ptr<FakePlatform> fake_;
    frmMDI *main_ = nullptr;
};

void AstrologyWindowsTest::init()
{
    fake_ = std::make_unique<FakePlatform>();
    main_ = test::openMainWindow();
    QVERIFY(main_);
}

void AstrologyWindowsTest::cleanup()
{
    // Deleting the main window also ends both astrology windows. QTRY waits for their deferred
    // deletion so the next test starts with neither window.
    delete main_;
    QTRY_VERIFY(!InputWindow::existing() && !ResultWindow::existing());
    fake_.reset();
}

InputWindow *AstrologyWindowsTest::chooseAstrology()
{
    // Returns whatever input window exists after the click, which is null if the click opened
    // none.
    QTest::mouseClick(main_->cmdSelectOption[ProgramChoice::Astrology], Qt::LeftButton);
    return InputWindow::existing();
}

ResultWindow *AstrologyWindowsTest::readingFor(const QString &name, const QString &bloodType, const QString &sex)
{
    InputWindow *input = InputWindow::existing();
    if (!input)
        input = chooseAstrology();
    // The name is cleared and then typed key by key, so the filter capitalises it as it would for
    // a user.
    input->txtName->clear();
    QTest::keyClicks(input->txtName, name);
    input->cboSex->setCurrentText(sex);
    // Choices are picked by their listed text. The default sex is Male.
    input->cboBloodType->setCurrentText(bloodType);
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    return ResultWindow::existing();
}

void AstrologyWindowsTest::freshInputWindow()
{
    InputWindow *input = chooseAstrology();
    QVERIFY(input && input->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    QCOMPARE(input->windowTitle(), QStringLiteral("Sorabana Japanese Astrology"));
    // These figures are the constructor's 6915 by 3870 divided by 15.
    QCOMPARE(input->client()->size(), QSize(461, 258));
    // The window is centred across the screen and placed at the top.
    QCOMPARE(placeOf(input), QPoint(centredLeft(screenWidth(), input->width()), 0));
    QCOMPARE(input->fraYourDetails->title(), QStringLiteral("Enter Your Details"));
    QCOMPARE(input->Label7->text(),
             QStringLiteral("Sorabana Japanese Astrology is based on matching personalities with blood "
                            "type. Enter your blood type and know more about yourself."));
    QCOMPARE(input->cmdProceed->text(), QStringLiteral("Test My Blood Type Traits"));
    QCOMPARE(input->cmdExit->text(), QStringLiteral("&Exit"));

    QCOMPARE(input->txtName->text(), QString());
    QStringList sexes;
    for (int i = 0; i < input->cboSex->count(); ++i)
        sexes << input->cboSex->itemText(i);
    QCOMPARE(sexes, (QStringList{"Male", "Female"}));
    QStringList bloodTypes;
    for (int i = 0; i < input->cboBloodType->count(); ++i)
        bloodTypes << input->cboBloodType->itemText(i);
    QCOMPARE(bloodTypes, (QStringList{"A+", "A-", "B+", "B-", "AB+", "AB-", "O", "O-"}));
    QCOMPARE(input->cboSex->currentText(), QStringLiteral("Male"));
    QCOMPARE(input->cboBloodType->currentText(), QStringLiteral("A+"));
    // Neither list is editable, so only listed values can be chosen.
    QVERIFY(!input->cboSex->isEditable() && !input->cboBloodType->isEditable());

    // The reading button shows its own pointer.
    const QCursor cursor = input->cmdProceed->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.pixmap().toImage(), picture(bloodTestPointerPath(), input->devicePixelRatioF()).toImage());
    QCOMPARE(cursor.hotSpot(), kBloodTestPointerHotSpot);

    // Tab runs name, sex, blood type, button, Exit.
    QTRY_COMPARE(QApplication::focusWidget(), input->txtName);
    QWidget *expected[] = {input->cboSex, input->cboBloodType, input->cmdProceed, input->cmdExit};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    // Every control says what it is, and lies inside its window.
    for (QWidget *control : input->client()->findChildren<QWidget *>()) {
        // Only direct children of the client area or the frame are checked, which skips the inner
        // parts of composite widgets.
        const bool placed = control->parentWidget() == input->client()
                            || control->parentWidget() == input->fraYourDetails;
        if (!placed)
            continue;
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                 qPrintable(control->objectName()));
    }
    QVERIFY(showsAllOf(input->Label7));
    QVERIFY(showsAllOf(input->lblFullBrand));
}

void AstrologyWindowsTest::nameFilter_data()
{
    QTest::addColumn<QString>("before");  // typed first
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");

    // The "before" text is typed first, so a refusal is seen to leave earlier text intact.
    // Accepted text always shows in capitals.
    QTest::newRow("lower case") << "" << Entry::Keys << "yuki" << "YUKI" << false;
    QTest::newRow("capitals and blank") << "" << Entry::Keys << "Yuki Sato" << "YUKI SATO" << false;
    QTest::newRow("blank bar") << "YUKI" << Entry::Keys << " " << "YUKI " << false;
    QTest::newRow("whole alphabet") << "" << Entry::Keys << "abcdefghijklmnopqrstuvwxyz"
                                    << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << false;
    QTest::newRow("digit") << "YUKI" << Entry::Keys << "7" << "YUKI" << true;
    QTest::newRow("apostrophe") << "O" << Entry::Keys << "'" << "O" << true;
    QTest::newRow("hyphen") << "ANN" << Entry::Keys << "-" << "ANN" << true;
    QTest::newRow("ampersand") << "ANN" << Entry::Keys << "&" << "ANN" << true;
    QTest::newRow("accented letter") << "JOS" << Entry::Keys << "é" << "JOS" << true;
    // '{' follows 'z' in ASCII, so this row tests the upper edge of the letter range.
    QTest::newRow("letter beside z") << "" << Entry::Keys << "{" << "" << true;
    QTest::newRow("Japanese, input method") << "" << Entry::InputMethod << "山田" << "" << true;
    QTest::newRow("accented, input method") << "" << Entry::InputMethod << "É" << "" << true;
    QTest::newRow("letters, input method") << "YU" << Entry::InputMethod << "ki" << "YUKI" << false;
    // A paste with one bad character is refused whole: "ki7" leaves "YU" unchanged.
    QTest::newRow("Ctrl+V with a digit") << "YU" << Entry::KeyboardPaste << "ki7" << "YU" << true;
    QTest::newRow("Ctrl+V letters") << "YU" << Entry::KeyboardPaste << "ki sato" << "YUKI SATO" << false;
    // The name has no length limit: beyond a line edit's usual 32767
    // characters a paste stays whole, and only a refused character is told.
    const int longName = 40000;
    // 40000 is above the default QLineEdit limit of 32767.
    QTest::newRow("Ctrl+V a long name") << "" << Entry::KeyboardPaste << QString(longName, u'a')
                                        << QString(longName, u'A') << false;
    QTest::newRow("Ctrl+V a long name with a digit")
        << "YU" << Entry::KeyboardPaste << QString(longName, u'a') + u'7' << "YU" << true;
    QTest::newRow("menu paste with a digit") << "" << Entry::MenuPaste << "yuki2" << "" << true;
    // A tab counts as a refused character even inside letters.
    QTest::newRow("menu paste with a tab") << "" << Entry::MenuPaste << "yu\tki" << "" << true;
    QTest::newRow("menu paste letters") << "" << Entry::MenuPaste << "yuki" << "YUKI" << false;
    QTest::newRow("middle-click paste with a digit") << "A" << Entry::MiddleClickPaste << "b1" << "A" << true;
    QTest::newRow("middle-click paste letters") << "A" << Entry::MiddleClickPaste << "bc" << "ABC" << false;
    QTest::newRow("drop with a hyphen") << "A" << Entry::Drop << "b-c" << "A" << true;
    QTest::newRow("drop letters") << "A" << Entry::Drop << "bc" << "ABC" << false;
}

void AstrologyWindowsTest::nameFilter()
{
    QFETCH(QString, before);
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, refused);

    // The middle-button selection exists on some platforms only.
    if (entry == Entry::MiddleClickPaste && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("This platform has no selection to paste with the middle button");
    InputWindow *input = chooseAstrology();
    QTest::keyClicks(input->txtName, before);
    enterText(input->txtName, entry, text);

    QCOMPARE(input->txtName->text(), shown);
    // A refusal gives exactly one message, and accepted text gives none.
    QCOMPARE(fake_->messageTexts(), refused ? QStringList{kOnlyLetters} : QStringList());
}

void AstrologyWindowsTest::refusalIsToldOnceWithTheOldTextShown_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::newRow("typed") << Entry::Keys;
    QTest::newRow("pasted") << Entry::KeyboardPaste;
}

void AstrologyWindowsTest::refusalIsToldOnceWithTheOldTextShown()
{
    QFETCH(Entry, entry);
    InputWindow *input = chooseAstrology();
    QTest::keyClicks(input->txtName, QStringLiteral("yuki"));
    // Putting the cursor mid-text shows that a refusal also keeps the cursor where it was.
    input->txtName->setCursorPosition(2);
    QString shownWithMessage;
    // Records the box's text at the moment the message appears, proving the old text is back
    // before the user sees it.
    fake_->onMessage = [&](const Message &) { shownWithMessage = input->txtName->text(); };

    enterText(input->txtName, entry, QStringLiteral("7"));
    QCOMPARE(fake_->messages.size(), 1);
    const Message &message = fake_->messages.first().message;
    QCOMPARE(message.text, kOnlyLetters);
    QCOMPARE(message.title, QStringLiteral("Sorabana"));
    QCOMPARE(message.icon, MessageIcon::Information);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(shownWithMessage, QStringLiteral("YUKI"));
    QCOMPARE(input->txtName->cursorPosition(), 2);

    // Typing goes on where it was.
    QTest::keyClicks(input->txtName, QStringLiteral("a"));
    // The "a" goes in at position 2 and is capitalised: "YU" + "A" + "KI".
    QCOMPARE(input->txtName->text(), QStringLiteral("YUAKI"));
    QCOMPARE(fake_->messages.size(), 1);
}

void AstrologyWindowsTest::copyAndEditingKeysAreNoCharacters()
{
    InputWindow *input = chooseAstrology();
    QTest::keyClicks(input->txtName, QStringLiteral("yukix"));
    // Backspace, Ctrl+A, Ctrl+C and Delete reach the box as keys without text for the filter to
    // refuse; none of them may produce a message.
    QTest::keyClick(input->txtName, Qt::Key_Backspace);
    QCOMPARE(input->txtName->text(), QStringLiteral("YUKI"));
    QTest::keyClick(input->txtName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input->txtName, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("YUKI"));
    QTest::keyClick(input->txtName, Qt::Key_Delete);
    QCOMPARE(input->txtName->text(), QString());
    settle();
    QVERIFY(fake_->messages.isEmpty());
}

void AstrologyWindowsTest::emptyNameIsRefusedAndTakesTheFocus_data()
{
    // The test uses three ways to ask for a reading.
    QTest::addColumn<int>("way");  // 0 button, 1 Enter in the blood-type list, 2 File menu
    QTest::newRow("button") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("File menu") << 2;
}

void AstrologyWindowsTest::emptyNameIsRefusedAndTakesTheFocus()
{
    QFETCH(int, way);
    InputWindow *input = chooseAstrology();
    // Starting with the focus in the blood-type list shows that the name box gets the focus back
    // from elsewhere.
    input->cboBloodType->setFocus();
    QTRY_VERIFY(input->cboBloodType->hasFocus());
    if (way == 0)
        QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    else if (way == 1)
        QTest::keyClick(input->cboBloodType, Qt::Key_Return);
    else
        input->mnuTesBloodType->trigger();

    QCOMPARE(fake_->messageTexts(), QStringList{kEnterName});
    const Message &message = fake_->messages.first().message;
    QCOMPARE(message.icon, MessageIcon::NoIcon);
    QCOMPARE(message.title, QStringLiteral("Sorabana"));
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QTRY_VERIFY(input->txtName->hasFocus());
    QVERIFY(input->isVisible());
    // The name check runs before instance(), so a refused reading never creates the result window.
    QVERIFY(!ResultWindow::existing());
}

void AstrologyWindowsTest::blanksOnlyNamePasses()
{
    // Three blanks with "B-" give index 3, so 3 / 2 = 1, which is B, "The Hunter".
    ResultWindow *display = readingFor(QStringLiteral("   "), QStringLiteral("B-"));
    QVERIFY(fake_->messages.isEmpty());
    QVERIFY(display && display->isVisible());
    QCOMPARE(display->fraUser->title(), QStringLiteral("   's Characteristics"));
    QCOMPARE(display->lblJapaneseName->text(), QStringLiteral("The Hunter"));
}

// The name has no length limit: a paste far beyond a line edit's default
// 32,767 characters arrives whole, in capitals, and is read whole.
void AstrologyWindowsTest::longPastedNameIsKeptWhole()
{
    InputWindow *input = chooseAstrology();
    QVERIFY(input);
    QString name;
    // Each chunk has 10 characters, so the loop stops at exactly 100000, and "end" makes it
    // 100003.
    while (name.size() < 100'000)
        name += QStringLiteral("aiko sora ");
    name += QStringLiteral("end");
    // Waits for the focus so that Ctrl+V goes to the name box.
    QTRY_COMPARE(QApplication::focusWidget(), input->txtName);

    enterText(input->txtName, Entry::KeyboardPaste, name);

    QVERIFY(fake_->messages.isEmpty());
    QCOMPARE(input->txtName->text().size(), name.size());
    QCOMPARE(input->txtName->text(), name.toUpper());
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    ResultWindow *display = ResultWindow::existing();
    QVERIFY(display && display->isVisible());
    // An empty result from captionProblem means the caption passed; otherwise its text is shown as
    // the failure.
    const QString problem =
        test::captionProblem(display->fraUser, name.toUpper(), QStringLiteral("'s Characteristics"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// However long the name, "'s Characteristics" stays in view: the name gives
// way in its middle; a screen reader still reads all of it.
void AstrologyWindowsTest::longNameIsShortenedInTheMiddleOfTheCaption()
{
    // A 62-character name: 5 + 50 + 7.
    const QString name = QStringLiteral("aiko ") + QString(50, QLatin1Char('m')) + QStringLiteral(" tanaka");
    ResultWindow *display = readingFor(name, QStringLiteral("A+"));
    QVERIFY(display && display->isVisible());

    const QString problem =
        test::captionProblem(display->fraUser, name.toUpper(), QStringLiteral("'s Characteristics"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // U+2026 is the horizontal ellipsis, which marks where the name was cut.
    QVERIFY(display->fraUser->title().contains(QChar(0x2026)));
    // The accessible name keeps the whole name even though the title is cut.
    QCOMPARE(accessibleText(display->fraUser, QAccessible::Name),
             name.toUpper() + QStringLiteral("'s Characteristics"));
}

void AstrologyWindowsTest::readingForEachBloodType_data()
{
    QTest::addColumn<QString>("bloodType");
    QTest::addColumn<QString>("japaneseName");
    QTest::addColumn<QString>("keywords");
    const QString a = QStringLiteral("Perfectionist,Punctual,Traditional,Stubborn,Obsessive");
    const QString b = QStringLiteral("Achievers,Optimistic,Unconventional,Flexible,Sensitive");
    const QString ab = QStringLiteral("Rational,Aloof,Confused,Responsible,Unforgiving");
    const QString o = QStringLiteral("Extrovert,Leaders,Ambitious,Arrogant,Self-Confident");
    QTest::newRow("A+") << "A+" << "The Farmer" << a;
    QTest::newRow("A-") << "A-" << "The Farmer" << a;
    QTest::newRow("B+") << "B+" << "The Hunter" << b;
    QTest::newRow("B-") << "B-" << "The Hunter" << b;
    QTest::newRow("AB+") << "AB+" << "The Humanist" << ab;
    QTest::newRow("AB-") << "AB-" << "The Humanist" << ab;
    QTest::newRow("O") << "O" << "The Warrior" << o;
    QTest::newRow("O-") << "O-" << "The Warrior" << o;
}

void AstrologyWindowsTest::readingForEachBloodType()
{
    QFETCH(QString, bloodType);
    QFETCH(QString, japaneseName);
    QFETCH(QString, keywords);

    ResultWindow *display = readingFor(QStringLiteral("yuki"), bloodType);
    QVERIFY(display && display->isVisible());
    QVERIFY(!InputWindow::existing()->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    QVERIFY(fake_->messages.isEmpty());
    QCOMPARE(display->fraUser->title(), QStringLiteral("YUKI's Characteristics"));
    QCOMPARE(display->lblJapaneseName->text(), japaneseName);
    QCOMPARE(display->lblKeywords->text(), keywords);

    // The profile is looked up by the list's current index, which cross-checks the engine against
    // what the window shows. Dereferencing is valid because a listed type is selected.
    const astrology::BloodTypeProfile profile =
        *astrology::GetBloodTypeProfile(InputWindow::existing()->cboBloodType->currentIndex());
    QCOMPARE(display->lblCharacteristics->text(), QString::fromUtf8(profile.Characteristics));
    QCOMPARE(display->lblFamousPersonalities->text(), QString::fromUtf8(profile.FamousPersonalities));
    // All of it is on screen, nothing cut off.
    for (QLabel *value : {display->lblJapaneseName, display->lblKeywords,
                          display->lblFamousPersonalities, display->lblCharacteristics})
        QVERIFY2(showsAllOf(value), qPrintable(value->objectName()));
}

void AstrologyWindowsTest::sexPlaysNoPart()
{
    // Reads all five texts, then goes Back so the next call starts again from the input window.
    auto shownFor = [this](const QString &sex) {
        ResultWindow *display = readingFor(QStringLiteral("Ren"), QStringLiteral("AB-"), sex);
        const QStringList shown{display->fraUser->title(), display->lblJapaneseName->text(),
                                display->lblKeywords->text(), display->lblFamousPersonalities->text(),
                                display->lblCharacteristics->text()};
        display->cmdBack_Click();
        return shown;
    };
    const QStringList male = shownFor(QStringLiteral("Male"));
    QCOMPARE(male.at(1), QStringLiteral("The Humanist"));
    QCOMPARE(shownFor(QStringLiteral("Female")), male);
}

void AstrologyWindowsTest::withoutABloodTypeTheProfileStaysAsItWas()
{
    ResultWindow *display = readingFor(QStringLiteral("Mei"), QStringLiteral("O"));
    InputWindow *input = InputWindow::existing();
    // The window is still up (say, behind another) when a reading comes without a choice.
    input->show();
    // -1 clears the selection, and cmdProceed_Click is called directly, not through the button.
    input->cboBloodType->setCurrentIndex(-1);
    input->txtName->clear();
    QTest::keyClicks(input->txtName, QStringLiteral("Sora"));
    input->cmdProceed_Click();

    // The same result window is reused. Only the caption changes; the profile is still The Warrior
    // from the earlier "O" reading.
    QCOMPARE(ResultWindow::existing(), display);
    QCOMPARE(display->fraUser->title(), QStringLiteral("SORA's Characteristics"));
    QCOMPARE(display->lblJapaneseName->text(), QStringLiteral("The Warrior"));
    QVERIFY(display->isVisible());
}

void AstrologyWindowsTest::wholePathWithTheWelcomePanel()
{
    QVERIFY(test::welcomePanel(main_)->isVisible());
    QPointer<ResultWindow> first = readingFor(QStringLiteral("yuki"), QStringLiteral("AB+"), "Female");
    QPointer<InputWindow> input = InputWindow::existing();
    QVERIFY(first && first->isVisible());
    QVERIFY(!input->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    // Once the main window has laid itself out again.
    QTRY_COMPARE(placeOf(first), QPoint(centredLeft(screenWidth(), first->width()), 0));
    // These figures are the constructor's 8415 by 4335 divided by 15.
    QCOMPARE(first->client()->size(), QSize(561, 289));

    // Back: the entries are as the user left them.
    QTest::mouseClick(first->cmdBack, Qt::LeftButton);
    QVERIFY(input->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    // The QPointer goes null once Back's close has destroyed the result window.
    QTRY_VERIFY(!first);
    QCOMPARE(input->txtName->text(), QStringLiteral("YUKI"));
    QCOMPARE(input->cboSex->currentText(), QStringLiteral("Female"));
    QCOMPARE(input->cboBloodType->currentText(), QStringLiteral("AB+"));
    QTRY_VERIFY(input->txtName->hasFocus());

    // Another blood type: a fresh result window.
    input->cboBloodType->setCurrentText(QStringLiteral("O-"));
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    QPointer<ResultWindow> second = ResultWindow::existing();
    QVERIFY(second && second->isVisible());
    QCOMPARE(second->lblJapaneseName->text(), QStringLiteral("The Warrior"));
    QCOMPARE(second->lblKeywords->text(), QStringLiteral("Extrovert,Leaders,Ambitious,Arrogant,Self-Confident"));

    // Exit on the result: the welcome panel returns, the input stays hidden.
    QTest::mouseClick(second->cmdExit, Qt::LeftButton);
    QVERIFY(test::welcomePanel(main_)->isVisible());
    QVERIFY(input && !input->isVisible());
    QTRY_VERIFY(!second);
    // The fake platform records no ended run; Exit leaves the main window running.
    QCOMPARE(fake_->runsEnded, 0);

    // The welcome label opens the program afresh.
    ClickLabel *welcomeLabel = main_->lblCaption[3];
    QCOMPARE(welcomeLabel->text(), QStringLiteral("Japanese Astrology"));
    QTest::mouseClick(welcomeLabel, Qt::LeftButton);
    // Reopening replaces the hidden input window: the old one is destroyed and the new one has the
    // default entries.
    QTRY_VERIFY(!input);
    InputWindow *fresh = InputWindow::existing();
    QVERIFY(fresh && fresh->isVisible());
    QCOMPARE(fresh->txtName->text(), QString());
    QCOMPARE(fresh->cboSex->currentText(), QStringLiteral("Male"));
    QCOMPARE(fresh->cboBloodType->currentText(), QStringLiteral("A+"));
    QVERIFY(!test::welcomePanel(main_)->isVisible());
}

void AstrologyWindowsTest::inputExitAndCloseBringTheWelcomeBack_data()
{
    QTest::addColumn<int>("way");  // 0 Exit button, 1 File Exit, 2 close box
    QTest::newRow("Exit button") << 0;
    QTest::newRow("File, Exit") << 1;
    QTest::newRow("close box") << 2;
}

void AstrologyWindowsTest::inputExitAndCloseBringTheWelcomeBack()
{
    QFETCH(int, way);
    QPointer<InputWindow> input = chooseAstrology();
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    if (way == 0)
        QTest::mouseClick(input->cmdExit, Qt::LeftButton);
    else if (way == 1)
        input->mnuExit->trigger();
    else
        input->close();
    QVERIFY(test::welcomePanel(main_)->isVisible());
    QTRY_VERIFY(!input);
    QCOMPARE(fake_->runsEnded, 0);
}

void AstrologyWindowsTest::menuCommandsBehaveAsTheButtons()
{
    InputWindow *input = chooseAstrology();
    QTest::keyClicks(input->txtName, QStringLiteral("Sora"));
    input->mnuTesBloodType->trigger();
    QPointer<ResultWindow> display = ResultWindow::existing();
    QVERIFY(display && display->isVisible());

    // The menu Back behaves like the button: the input window returns and the result window is
    // destroyed.
    display->mnuFileBack->trigger();
    QVERIFY(input->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    QTRY_VERIFY(!display);

    input->mnuTesBloodType->trigger();
    display = ResultWindow::existing();
    display->mnuExit->trigger();
    QVERIFY(test::welcomePanel(main_)->isVisible());
    // File, Exit on the result window shows the welcome panel but leaves the input window hidden.
    QVERIFY(!input->isVisible());
    QTRY_VERIFY(!display);
}

void AstrologyWindowsTest::enterAndEscOnBothWindows()
{
    InputWindow *input = chooseAstrology();
    QTest::keyClicks(input->txtName, QStringLiteral("Hana"));
    // Return in the name box goes to the default button, cmdProceed.
    QTest::keyClick(input->txtName, Qt::Key_Return);
    QPointer<ResultWindow> display = ResultWindow::existing();
    QVERIFY(display && display->isVisible());
    // The handover puts the focus on the first value label.
    QTRY_VERIFY(display->lblJapaneseName->hasFocus());

    // Enter on the result goes back to the entries...
    QTest::keyClick(display->cmdBack, Qt::Key_Return);
    QVERIFY(input->isVisible());
    QTRY_VERIFY(!display);

    // ... also from the reading's text, which a click may have focused...
    input->cmdProceed->click();
    display = ResultWindow::existing();
    // Clicking a selectable label focuses it. Return from there still reaches the default button,
    // Back.
    QTest::mouseClick(display->lblCharacteristics, Qt::LeftButton);
    QTest::keyClick(display->lblCharacteristics, Qt::Key_Return);
    QVERIFY(input->isVisible());
    QTRY_VERIFY(!display);

    // ... and so does Esc, wherever the focus is.
    input->cboBloodType->setFocus();
    // The keypad Enter key works like Return.
    QTest::keyClick(input->cboBloodType, Qt::Key_Enter);
    display = ResultWindow::existing();
    QVERIFY(display && display->isVisible());
    display->cmdExit->setFocus();
    // Esc triggers the cancel button, Back, even while Exit has the focus.
    QTest::keyClick(display->cmdExit, Qt::Key_Escape);
    QVERIFY(input->isVisible());
    QTRY_VERIFY(!display);

    // A focused Exit button takes its own Enter.
    input->cmdProceed->click();
    display = ResultWindow::existing();
    display->cmdExit->setFocus();
    // A focused button takes Return itself instead of the default button, so this Return runs
    // Exit.
    QTest::keyClick(display->cmdExit, Qt::Key_Return);
    QVERIFY(test::welcomePanel(main_)->isVisible());
    QTRY_VERIFY(!display);
}

void AstrologyWindowsTest::resultWindowLayoutAndScreenReader()
{
    ResultWindow *display = readingFor(QStringLiteral("yuki"), QStringLiteral("B+"));
    QCOMPARE(display->windowTitle(), QStringLiteral("Sorabana Japanese Astrology"));
    const std::pair<QLabel *, QString> rows[] = {
        {display->Label2, "Japanese Name"},
        {display->Label1, "Keywords"},
        {display->Label8, "Famous Personalities"},
        {display->Label7, "Characteristics"},
    };
    for (const auto &[caption, text] : rows)
        QCOMPARE(caption->text(), text);

    // A value is read with its caption.
    QCOMPARE(accessibleText(display->lblJapaneseName, QAccessible::Name),
             QStringLiteral("Japanese Name: The Hunter"));
    QCOMPARE(accessibleText(display->lblCharacteristics, QAccessible::Name),
             QStringLiteral("Characteristics: ") + display->lblCharacteristics->text());
    QCOMPARE(accessibleText(display->fraUser, QAccessible::Name), QStringLiteral("YUKI's Characteristics"));

    // This checks every descendant, not only direct children as on the input window.
    for (QWidget *control : display->client()->findChildren<QWidget *>()) {
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                 qPrintable(control->objectName()));
    }
    QVERIFY(showsAllOf(display->lblCobrand));
    // The Back button must not cover the brand label.
    QVERIFY(display->cmdBack->geometry().intersected(display->lblCobrand->geometry()).isEmpty());
}

// QTEST_MAIN creates the application object that widget tests need.
QTEST_MAIN(AstrologyWindowsTest)
#include "AstrologyWindowsTest.moc"
