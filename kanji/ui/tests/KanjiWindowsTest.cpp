// The kanji draw and result windows, driven as a user drives them from the
// main window: choose the program, click the kanji (or press Enter on it),
// wait out the pause, read the stone, then Back, Exit, the menus and the
// keys, and every way of leaving while the pause runs.

#include "assets/Pictures.h"
#include "kanji/engine/modJapaneseKanji.h"
#include "kanji/ui/frmJapaneseKanjiDisplay.h"
#include "kanji/ui/frmJapaneseKanjiMain.h"
#include "kanji/ui/KanjiControls.h"
#include "shell/ClickLabel.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "side/frmNagScreen2.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"
#include "tests/support/WindowPlace.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

using namespace sorabana;
using sorabana::test::FakePlatform;
namespace kanji = modJapaneseKanji;

namespace {

// The program's own pause. Only the test of its length waits it out; the
// others draw after a short pause, still long enough to see the busy look
// and to leave the window while it lasts.
constexpr int kPauseMs = 3000;
constexpr int kShortPauseMs = 200;
// Long enough for a result window that is coming to have come.
constexpr int kBeyondThePauseMs = kPauseMs + 1500;
constexpr int kBeyondTheShortPauseMs = kShortPauseMs + 1500;

QImage pixels(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// True when the label shows stone n's own picture file.
bool showsStone(const QLabel *box, int stone)
{
    const QPixmap own = picture(kanjiStonePicturePath(stone), box->devicePixelRatioF());
    return !own.isNull() && pixels(box->pixmap()) == pixels(own);
}

QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

bool isVisibleResult()
{
    frmJapaneseKanjiDisplay *display = frmJapaneseKanjiDisplay::existing();
    return display && display->isVisible();
}

// The r that draws stone n (the middle of its fiftieth of [0, 1)).
double valueFor(int stone)
{
    return (stone - 0.5) / kanji::KanjiStoneCount;
}

} // namespace

class KanjiWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshDrawWindow();
    void drawShowsPleaseWaitForThePauseThenTheStone_data();
    void drawShowsPleaseWaitForThePauseThenTheStone();
    void everyStoneShowsItsOwnRow();
    void backGivesTheReadyLookAndANewDraw_data();
    void backGivesTheReadyLookAndANewDraw();
    void exitClosesOnlyTheResult_data();
    void exitClosesOnlyTheResult();
    void keyboardAloneDraws();
    void leavingDuringThePauseShowsNoResult_data();
    void leavingDuringThePauseShowsNoResult();
    void pauseIsTimedByAMonotonicClockOverMidnight();
    void resultIsReadAloudAndTheKanjiCanBeSelected();

private:
    frmJapaneseKanjiMain *chooseKanji();
    // Clicks the kanji with r scripted and waits for the result window.
    frmJapaneseKanjiDisplay *drawWith(double r);

    std::unique_ptr<FakePlatform> fake_;
    QPointer<frmMDI> main_;
};

void KanjiWindowsTest::init()
{
    fake_ = std::make_unique<FakePlatform>();
    frmJapaneseKanjiMain::setDrawPause(std::chrono::milliseconds(kShortPauseMs));
    main_ = test::openMainWindow();
    QVERIFY(main_);
}

void KanjiWindowsTest::cleanup()
{
    delete main_.data();
    QTRY_VERIFY(!frmJapaneseKanjiMain::existing() && !frmJapaneseKanjiDisplay::existing());
    fake_.reset();
}

frmJapaneseKanjiMain *KanjiWindowsTest::chooseKanji()
{
    QTest::mouseClick(main_->cmdSelectOption[ProgramChoice::Kanji], Qt::LeftButton);
    return frmJapaneseKanjiMain::existing();
}

frmJapaneseKanjiDisplay *KanjiWindowsTest::drawWith(double r)
{
    frmJapaneseKanjiMain *drawWindow = frmJapaneseKanjiMain::existing();
    if (!drawWindow)
        drawWindow = chooseKanji();
    fake_->randomValues = {r};
    QTest::mouseClick(drawWindow->PicKanji, Qt::LeftButton);
    if (!QTest::qWaitFor(isVisibleResult, kBeyondTheShortPauseMs))
        return nullptr;
    return frmJapaneseKanjiDisplay::existing();
}

void KanjiWindowsTest::freshDrawWindow()
{
    frmJapaneseKanjiMain *drawWindow = chooseKanji();
    QVERIFY(drawWindow);
    QVERIFY(drawWindow->isVisible());
    QCOMPARE(drawWindow->windowTitle(), QStringLiteral("Sorabana Japanese Kanji"));
    QCOMPARE(drawWindow->client()->size(), QSize(438, 309));
    QCOMPARE(test::placeOf(drawWindow), QPoint(centredLeft(screenWidth(), drawWindow->width()), 0));
    QCOMPARE(drawWindow->Label5->text(), QStringLiteral("Welcome to the Japanese Kanji !"));
    QCOMPARE(drawWindow->Label4->text(), QStringLiteral("Think about the Problem that has been worrying you"));
    QCOMPARE(drawWindow->lblClickMessage->text(), QStringLiteral("Take a Deep Breath And Click on the Kanji"));
    QCOMPARE(drawWindow->lblClickMessage->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(drawWindow->lblClickMessage->isVisible());

    // Ready: the kanji picture with its own pointer, no "Please Wait".
    QVERIFY(drawWindow->PicKanji->isVisible());
    QCOMPARE(pixels(drawWindow->PicKanji->pixmap()),
             pixels(picture(kanjiDrawPicturePath(), drawWindow->devicePixelRatioF())));
    QCOMPARE(drawWindow->PicKanji->cursor().shape(), Qt::BitmapCursor);
    QVERIFY(!drawWindow->picMessage->isVisible());
    QCOMPARE(drawWindow->IMGKanji.count(), 50);
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), drawWindow->PicKanji);
}

void KanjiWindowsTest::drawShowsPleaseWaitForThePauseThenTheStone_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("stone");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("characters");
    QTest::newRow("r = 0") << 0.0 << 1 << "Actor" << "Haiyuu" << "俳優";
    QTest::newRow("Kenpou") << valueFor(25) << 25 << "Self Defence" << "Kenpou" << "拳法";
    QTest::newRow("r just below 1") << std::nextafter(1.0, 0.0) << 50 << "Worth" << "Kachi" << "価値";
}

void KanjiWindowsTest::drawShowsPleaseWaitForThePauseThenTheStone()
{
    QFETCH(double, r);
    QFETCH(int, stone);
    QFETCH(QString, english);
    QFETCH(QString, japanese);
    QFETCH(QString, characters);

    frmJapaneseKanjiMain *drawWindow = chooseKanji();
    // A second value left in the source shows whether one draw or two took place.
    fake_->randomValues = {r, 0.75};
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(drawWindow->PicKanji, Qt::LeftButton);

    // Busy: the picture is gone (it cannot be clicked twice), "Please Wait"
    // and its four red dots are shown.
    QVERIFY(!drawWindow->PicKanji->isVisible());
    QVERIFY(drawWindow->picMessage->isVisible());
    QCOMPARE(drawWindow->pi->text(), QStringLiteral("Please Wait"));
    for (FilledCircle *dot : {drawWindow->shp1, drawWindow->shp2, drawWindow->shp3, drawWindow->shp4}) {
        QVERIFY(dot->isVisible());
        QCOMPARE(dot->colour(), QColor(255, 0, 0));
    }
    QCOMPARE(QApplication::focusWidget(), drawWindow->picMessage);
    // A stray activation of the hidden picture starts nothing.
    emit drawWindow->PicKanji->clicked();

    QTest::qWait(kShortPauseMs / 2);
    QVERIFY(!isVisibleResult());
    QVERIFY(drawWindow->picMessage->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(isVisibleResult(), kBeyondTheShortPauseMs);
    QVERIFY(clock.elapsed() >= kShortPauseMs);

    frmJapaneseKanjiDisplay *display = frmJapaneseKanjiDisplay::existing();
    QCOMPARE(display->windowTitle(), QStringLiteral("Sorabana Japanese Kanji"));
    QCOMPARE(display->client()->size(), QSize(575, 441));
    QCOMPARE(test::placeOf(display), QPoint(centredLeft(screenWidth(), display->width()), 0));
    QVERIFY(showsStone(display->picResult, stone));
    QCOMPARE(display->lblEnglishName->text(), english);
    QCOMPARE(display->lblJapaneseNme->text(), japanese);
    QCOMPARE(display->lblKanji->text(), characters);
    QCOMPARE(display->lblDescription->text(),
             QString::fromUtf8(kanji::KanjiCatalogue[std::size_t(stone - 1)].Message));
    QCOMPARE(kanji::LastKanjiDraw.Index, stone);
    QCOMPARE(fake_->randomValues, QList<double>{0.75});

    // The draw window waits hidden in its busy look; the welcome stays away.
    QVERIFY(frmJapaneseKanjiMain::existing() == drawWindow);
    QVERIFY(!drawWindow->isVisible());
    QVERIFY(drawWindow->PicKanji->isHidden());
    QVERIFY(!drawWindow->picMessage->isHidden());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), display->lblEnglishName);
}

void KanjiWindowsTest::everyStoneShowsItsOwnRow()
{
    // The picture list's item n and the catalogue's row n, as the result
    // window puts them together, for all fifty stones.
    frmJapaneseKanjiMain *drawWindow = chooseKanji();
    frmJapaneseKanjiDisplay *display = frmJapaneseKanjiDisplay::instance();
    for (int stone = 1; stone <= kanji::KanjiStoneCount; ++stone) {
        fake_->randomValues = {valueFor(stone)};
        kanji::DrawKanjiStone();
        const kanji::KanjiDraw &draw = kanji::LastKanjiDraw;
        QCOMPARE(draw.Index, stone);
        display->showDraw(draw, drawWindow->IMGKanji.picture(draw.Index, display->devicePixelRatioF()));
        QVERIFY2(showsStone(display->picResult, stone), qPrintable(QString::number(stone)));
        const kanji::KanjiStone &row = kanji::KanjiCatalogue[std::size_t(stone - 1)];
        QCOMPARE(display->lblEnglishName->text(), QString::fromUtf8(row.EnglishName));
        QCOMPARE(display->lblJapaneseNme->text(), QString::fromUtf8(row.JapaneseName));
        QCOMPARE(display->lblKanji->text(), QString::fromUtf8(row.Kanji));
        QCOMPARE(display->lblDescription->text(), QString::fromUtf8(row.Message));
        // The reading and its kanji stand side by side, inside the window.
        QVERIFY(display->lblJapaneseNme->geometry().right() < display->lblKanji->geometry().left());
        QVERIFY(display->lblJapaneseNme->x() >= 0);
        QVERIFY(display->lblKanji->geometry().right() < display->fraResult->width());
    }
}

void KanjiWindowsTest::backGivesTheReadyLookAndANewDraw_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("drawAgain");
    QTest::newRow("Back button, then a new draw") << "cmdOK" << true;
    QTest::newRow("File Back") << "mnuFileBack" << false;
    QTest::newRow("Enter") << "Enter" << false;
    QTest::newRow("Esc") << "Esc" << false;
}

void KanjiWindowsTest::backGivesTheReadyLookAndANewDraw()
{
    QFETCH(QString, how);
    QFETCH(bool, drawAgain);
    frmJapaneseKanjiDisplay *display = drawWith(valueFor(36));
    QVERIFY(display);
    QTRY_COMPARE(QApplication::focusWidget(), display->lblEnglishName);
    if (how == "cmdOK")
        QTest::mouseClick(display->cmdOK, Qt::LeftButton);
    else if (how == "mnuFileBack")
        display->mnuFileBack->trigger();
    else
        QTest::keyClick(QApplication::focusWidget(), how == "Enter" ? Qt::Key_Return : Qt::Key_Escape);

    QTRY_VERIFY(!frmJapaneseKanjiDisplay::existing());
    frmJapaneseKanjiMain *drawWindow = frmJapaneseKanjiMain::existing();
    QVERIFY(drawWindow);
    QVERIFY(drawWindow->isVisible());
    QVERIFY(drawWindow->PicKanji->isVisible());
    QVERIFY(!drawWindow->picMessage->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), drawWindow->PicKanji);
    if (!drawAgain)
        return;

    // Another draw; it may well give the same stone again.
    display = drawWith(valueFor(36));
    QVERIFY(display);
    QCOMPARE(display->lblEnglishName->text(), QStringLiteral("Opportunity"));
    QCOMPARE(display->lblDescription->text(), QStringLiteral("Good opportunities will come your way."));
}

void KanjiWindowsTest::exitClosesOnlyTheResult_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("Exit button") << false;
    QTest::newRow("File Exit") << true;
}

void KanjiWindowsTest::exitClosesOnlyTheResult()
{
    QFETCH(bool, menu);
    frmJapaneseKanjiDisplay *display = drawWith(valueFor(35));
    QVERIFY(display);
    QCOMPARE(display->lblEnglishName->text(), QStringLiteral("It"));
    QCOMPARE(display->lblJapaneseNme->text(), QStringLiteral("Oni"));
    QVERIFY(showsStone(display->picResult, 35));
    const QPointer<frmJapaneseKanjiMain> drawWindow = frmJapaneseKanjiMain::existing();
    if (menu)
        display->mnuExit->trigger();
    else
        QTest::mouseClick(display->cmdExit, Qt::LeftButton);

    QTRY_VERIFY(!frmJapaneseKanjiDisplay::existing());
    QVERIFY(test::welcomePanel(main_)->isVisible());
    QVERIFY(fake_->runsEnded == 0);
    // The draw window stays loaded, hidden and busy, until a program is chosen.
    QVERIFY(drawWindow && !drawWindow->isVisible() && drawWindow->isBusy());

    frmJapaneseKanjiMain *fresh = chooseKanji();
    QTRY_VERIFY(!drawWindow);
    QVERIFY(fresh && fresh->isVisible());
    QVERIFY(fresh->PicKanji->isVisible());
    QVERIFY(!fresh->picMessage->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
}

void KanjiWindowsTest::keyboardAloneDraws()
{
    frmJapaneseKanjiMain *drawWindow = chooseKanji();
    QTRY_COMPARE(QApplication::focusWidget(), drawWindow->PicKanji);
    // Tab leaves the picture and Shift+Tab comes back to it.
    QTest::keyClick(drawWindow->PicKanji, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != drawWindow->PicKanji);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), drawWindow->PicKanji);

    fake_->randomValues = {valueFor(9)};
    QTest::keyClick(drawWindow->PicKanji, Qt::Key_Space);
    QVERIFY(drawWindow->isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(isVisibleResult(), kBeyondTheShortPauseMs);
    QCOMPARE(frmJapaneseKanjiDisplay::existing()->lblEnglishName->text(), QStringLiteral("Deer"));
}

void KanjiWindowsTest::leavingDuringThePauseShowsNoResult_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("draw window closed") << "close";
    QTest::newRow("File Exit on the draw window") << "mnuExit";
    QTest::newRow("kanji chosen again") << "kanji";
    QTest::newRow("main window closed") << "main";
}

void KanjiWindowsTest::leavingDuringThePauseShowsNoResult()
{
    QFETCH(QString, how);
    const QPointer<frmJapaneseKanjiMain> drawWindow = chooseKanji();
    fake_->randomValues = {0.5};
    kanji::LastKanjiDraw = {};
    QTest::mouseClick(drawWindow->PicKanji, Qt::LeftButton);
    QVERIFY(drawWindow->isPausing());
    QTest::qWait(kShortPauseMs / 4);

    if (how == "close") {
        drawWindow->close();
    } else if (how == "mnuExit") {
        drawWindow->mnuExit->trigger();
    } else if (how == "kanji") {
        QTest::mouseClick(main_->cmdSelectOption[ProgramChoice::Kanji], Qt::LeftButton);
    } else {
        // As in the program itself, the main window goes away when it closes.
        main_->setAttribute(Qt::WA_DeleteOnClose);
        main_->close();
    }
    QTRY_VERIFY(!drawWindow);

    QTest::qWait(2 * kShortPauseMs);  // well beyond the end the pause would have had
    QVERIFY(!frmJapaneseKanjiDisplay::existing());
    QCOMPARE(kanji::LastKanjiDraw.Index, 0);  // nothing was drawn
    if (how == "kanji") {
        // The fresh draw window is untouched by the old pause.
        frmJapaneseKanjiMain *fresh = frmJapaneseKanjiMain::existing();
        QVERIFY(fresh && fresh->isVisible() && !fresh->isBusy() && !fresh->isPausing());
    } else if (how == "main") {
        // Only the refer-a-friend window is left; closing it ends the run.
        QVERIFY(!main_);
        frmNagScreen2 *referral = frmNagScreen2::existing();
        QVERIFY(referral && referral->isVisible());
        referral->close();
        QCOMPARE(fake_->runsEnded, 1);
    } else {
        QVERIFY(!frmJapaneseKanjiMain::existing());
        QVERIFY(test::welcomePanel(main_)->isVisible());
    }
}

void KanjiWindowsTest::pauseIsTimedByAMonotonicClockOverMidnight()
{
    // A draw started a second before midnight: the time of day jumps back
    // to 00:00 during the pause, which still ends three seconds later. The
    // program's own pause, on the real clock.
    frmJapaneseKanjiMain::setDrawPause(frmJapaneseKanjiMain::kDrawPause);
    fake_->clock = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
    frmJapaneseKanjiMain *drawWindow = chooseKanji();
    fake_->randomValues = {0.0};
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(drawWindow->PicKanji, Qt::LeftButton);
    QTest::qWait(1000);
    fake_->clock = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0));
    QVERIFY(!isVisibleResult());
    QVERIFY(drawWindow->picMessage->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(isVisibleResult(), kBeyondThePauseMs);
    QVERIFY(clock.elapsed() >= kPauseMs);
    QVERIFY(clock.elapsed() < kBeyondThePauseMs);
}

void KanjiWindowsTest::resultIsReadAloudAndTheKanjiCanBeSelected()
{
    frmJapaneseKanjiDisplay *display = drawWith(valueFor(20));
    QVERIFY(display);
    // A value label is read with its caption and what it shows.
    QCOMPARE(accessibleText(display->lblEnglishName, QAccessible::Name),
             QStringLiteral("English Name: Grace of God"));
    QCOMPARE(accessibleText(display->lblJapaneseNme, QAccessible::Name),
             QStringLiteral("Japanese Name: Kaminoonchou"));
    QCOMPARE(accessibleText(display->lblKanji, QAccessible::Name),
             QStringLiteral("Japanese Name in kanji: 神の恩寵"));
    QCOMPARE(accessibleText(display->lblDescription, QAccessible::Name),
             QStringLiteral("More About Kanji: ") + QString::fromUtf8(kanji::KanjiCatalogue[19].Message));

    // The kanji can be reached with Tab and selected with the keyboard.
    QVERIFY(display->lblKanji->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(display->lblKanji->textInteractionFlags() & Qt::TextSelectableByMouse);
    QTRY_COMPARE(QApplication::focusWidget(), display->lblEnglishName);
    QTest::keyClick(display->lblEnglishName, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), display->lblJapaneseNme);
    QTest::keyClick(display->lblJapaneseNme, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), display->lblKanji);
    QTest::keyClick(display->lblKanji, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(display->lblKanji->selectedText(), QStringLiteral("神の恩寵"));
    // Enter on the selectable kanji still goes back.
    QTest::keyClick(display->lblKanji, Qt::Key_Return);
    QTRY_VERIFY(!frmJapaneseKanjiDisplay::existing());
}

QTEST_MAIN(KanjiWindowsTest)
#include "KanjiWindowsTest.moc"
