// The main window as a user meets it: layout on a given screen, choosing
// programs, the welcome labels, the hover effect, every link and menu item,
// and closing, which hands over to the refer-a-friend window.

#include "shell/ClickLabel.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "shell/ProgramWindow.h"
#include "shell/WelcomePanel.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace sorabana;
using sorabana::test::FakePlatform;

namespace {

// Every page a link opens is this prefix followed by the page name from the data rows.
const QString kBase = QStringLiteral("https://www.kumoya.com/sorabana/ssd.php?page=");

// A stand-in program window that notes when it closes.
class StubWindow : public ProgramWindow {
public:
    // The client size is in twips. Names ending in Save close with KeepWelcomeHidden, and every
    // other name with ShowWelcome.
    StubWindow(const QString &name, QStringList *closed, QSize clientTwips = {4500, 3000})
        : ProgramWindow(name, QStringLiteral("Sorabana stub"), clientTwips,
                        name.endsWith(QStringLiteral("Save")) ? OnClose::KeepWelcomeHidden
                                                              : OnClose::ShowWelcome)
    {
        // On unloaded, the window's object name is appended to the test's list, so tests can check
        // which windows closed and in what order.
        connect(this, &ProgramWindow::unloaded, this, [this, closed] { closed->append(objectName()); });
        finishLoading();
    }
};

// The refer-a-friend window, when it is open.
QWidget *referAFriendWindow()
{
    // The window is looked up by object name among the top-level widgets, and nullptr is returned
    // when none is open.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmNagScreen2"))
            return window;
    }
    return nullptr;
}

// Indices 0, 1 and 2 match the astrology, kanji and zodiac choices. They are used both for
// replaceInputWindow(choice, ...) and for the names expected after ProgramChoice values.
const QString kInputNames[3] = {QStringLiteral("frmJapaneseAstrologyMain"),
                                QStringLiteral("frmJapaneseKanjiMain"),
                                QStringLiteral("frmJapaneseZodiacMain")};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layoutCentresOnTheScreen_data();
    void layoutCentresOnTheScreen();
    void choosingAProgram_data();
    void choosingAProgram();
    void choosingClosesEveryProgramWindowInOrder();
    void sameChoiceTwiceStartsAfresh();
    void welcomeTextsCloseProgramsAndOpenNothing_data();
    void welcomeTextsCloseProgramsAndOpenNothing();
    void programWiderThanTheScreenIsCutOffBothSides();
    void hoverUnderlinesUntilThePanelIsCrossed();
    void focusedLabelsShowTheirFocus_data();
    void focusedLabelsShowTheirFocus();
    void linksAndMenuItemsOpenTheirPages_data();
    void linksAndMenuItemsOpenTheirPages();
    void menusAreAsDesigned();
    void exitClosesProgramWindowsThenOpensReferAFriend_data();
    void exitClosesProgramWindowsThenOpensReferAFriend();

private:
    // A fresh fake is made for each test. Its opened addresses, ended runs and messages are what
    // the tests check.
    std::unique_ptr<FakePlatform> fake_;
    frmMDI *main_ = nullptr;
    // closed_ holds the names of unloaded stub windows in order. opened_ holds the input windows
    // the replaced factories built.
    QStringList closed_;
    QStringList opened_;
};

void MainWindowTest::init()
{
    // The fake is created before the main window and reset only after the main window is deleted,
    // so the window never outlives it.
    fake_ = std::make_unique<FakePlatform>();
    closed_.clear();
    opened_.clear();
    test::registerSuite();
    for (int choice = 0; choice < 3; ++choice) {
        // Each factory records the name before building the stub, so opened_ counts every
        // creation, including repeats.
        test::replaceInputWindow(choice, [this, choice] {
            opened_.append(kInputNames[choice]);
            return new StubWindow(kInputNames[choice], &closed_);
        });
    }
    main_ = new frmMDI;
    main_->showMaximized();
    // The test waits for the window to be exposed so that geometry and mouse events apply to a
    // window actually on screen.
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void MainWindowTest::cleanup()
{
    // The main window is deleted before the fake is reset.
    delete main_;
    fake_.reset();
}

void MainWindowTest::layoutCentresOnTheScreen_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::newRow("800") << 800;
    QTest::newRow("1024") << 1024;
    QTest::newRow("1920") << 1920;
    // At 640 px the screen is 9600 twips, narrower than the 10815-twip button container, so its
    // expected left is (9600 - 10815) / 2 = -607.5 twips.
    QTest::newRow("narrower than the buttons") << 640;
}

void MainWindowTest::layoutCentresOnTheScreen()
{
    QFETCH(int, screenWidth);
    main_->layOutFor(screenWidth);
    // For example, at 1024 px sw is 15360 twips, so the banner is expected at (15360 - 9480) / 2 =
    // 2940 twips.
    const double sw = screenWidth * 15.0;  // twips

    auto expectLeft = [](QWidget *widget, double leftTwips) {
        QCOMPARE(widget->x(), twips(leftTwips));
    };
    expectLeft(main_->lblKumoyaBanner, (sw - 9480) / 2);
    expectLeft(main_->picButtonContainer, (sw - 10815) / 2);
    // These are the designed widths and tops in twips, by caption index.
    const double captionWidths[6] = {5415, 8055, 8040, 2580, 1995, 2190};
    const int captionTops[6] = {240, 840, 1920, 3480, 4245, 2760};
    for (int index = 0; index < 6; ++index) {
        QLabel *caption = main_->lblCaption[index];
        // The designed width, or more where the font needs it to show the whole caption.
        QVERIFY(caption->width() >= twips(captionWidths[index]));
        // A caption that does not wrap must also be at least as wide as its size hint, so a larger
        // font widens it instead of clipping the caption.
        if (!caption->wordWrap())
            QVERIFY(caption->width() >= caption->sizeHint().width());
        // Centring is checked against the caption's actual width, which may exceed the designed
        // one.
        QCOMPARE(caption->x(), centredLeft(screenWidth, caption->width()));
        QCOMPARE(caption->y(), twips(captionTops[index]));
    }
    // The exit button's right edge sits 120 twips from the screen's right. At 800 px that gives
    // 12000 - 1455 = 10545 twips.
    expectLeft(main_->cmdMdiExit, sw - (1335 + 120));
    QCOMPARE(main_->cmdMdiExit->y(), twips(120));
}

void MainWindowTest::choosingAProgram_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opens");
    // Both the buttons and captions 3, 4 and 5 are covered. Indices 0, 1 and 2 pick astrology,
    // kanji and zodiac for buttons and captions alike.
    QTest::newRow("Zodiac button") << "cmdSelectOption_2" << kInputNames[2];
    QTest::newRow("Astrology button") << "cmdSelectOption_0" << kInputNames[0];
    QTest::newRow("Kanji button") << "cmdSelectOption_1" << kInputNames[1];
    QTest::newRow("Zodiac label") << "lblCaption_5" << kInputNames[2];
    QTest::newRow("Astrology label") << "lblCaption_3" << kInputNames[0];
    QTest::newRow("Kanji label") << "lblCaption_4" << kInputNames[1];
}

void MainWindowTest::choosingAProgram()
{
    QFETCH(QString, control);
    QFETCH(QString, opens);
    QWidget *target = main_->findChild<QWidget *>(control);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);

    // Exactly one input window is created, and it is the one chosen.
    QCOMPARE(opened_, QStringList{opens});
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    auto *window = main_->findChild<ProgramWindow *>(opens);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->mdiArea(), test::programArea(main_));
    // The program window is centred across the screen width and sits at the top of the area.
    QCOMPARE(window->pos(), QPoint(centredLeft(screenWidth(), window->width()), 0));
}

void MainWindowTest::choosingClosesEveryProgramWindowInOrder()
{
    // Open all seven, in a scrambled order, some of them hidden.
    const QStringList scrambled{"frmJapaneseZodiacSave",       "frmJapaneseKanjiMain",
                                "frmJapaneseZodiacMain",       "frmJapaneseAstrologyDisplay",
                                "frmJapaneseKanjiDisplay",     "frmJapaneseAstrologyMain",
                                "frmJapaneseZodiacDisplay"};
    for (const QString &name : scrambled) {
        auto *window = new StubWindow(name, &closed_);
        // The Main windows are hidden and the others shown, so closing must reach hidden windows
        // too.
        window->setVisible(!name.endsWith(QStringLiteral("Main")));
    }
    test::welcomePanel(main_)->hide();

    // The expected close order is that of programWindowNames, whatever order or visibility the
    // windows were opened in.
    main_->ShowProgramWindow(ProgramChoice::Kanji);

    QStringList expected;
    for (const QString &name : frmMDI::programWindowNames())
        expected << name;
    QCOMPARE(closed_, expected);
    // Only the Kanji input window is created by the choice.
    QCOMPARE(opened_, QStringList{kInputNames[1]});
    QVERIFY(!test::welcomePanel(main_)->isVisible());
}

void MainWindowTest::sameChoiceTwiceStartsAfresh()
{
    main_->ShowProgramWindow(ProgramChoice::Zodiac);
    auto *first = main_->findChild<ProgramWindow *>(kInputNames[2]);
    main_->ShowProgramWindow(ProgramChoice::Zodiac);
    // Choosing the same program again unloads the first window and creates a second one.
    QCOMPARE(closed_, QStringList{kInputNames[2]});
    QCOMPARE(opened_.size(), 2);
    QVERIFY(first->isUnloaded());
    // QTRY_COMPARE keeps processing events until a single sub-window remains.
    QTRY_COMPARE(test::programArea(main_)->subWindowList().size(), 1);
    QVERIFY(test::programArea(main_)->subWindowList().first()->isVisible());
}

void MainWindowTest::welcomeTextsCloseProgramsAndOpenNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("Welcome to Sorabana") << 0;
    QTest::newRow("introduction") << 1;
    QTest::newRow("includes the following programs") << 2;
}

void MainWindowTest::welcomeTextsCloseProgramsAndOpenNothing()
{
    QFETCH(int, index);
    main_->ShowProgramWindow(ProgramChoice::Astrology);
    // The list is cleared so that it reflects only what the click opens.
    opened_.clear();
    // The panel is hidden behind the program window; a click reaches the label itself.
    QTest::mouseClick(main_->lblCaption[index], Qt::LeftButton);
    QCOMPARE(closed_, QStringList{kInputNames[0]});
    QVERIFY(opened_.isEmpty());
    QVERIFY(test::welcomePanel(main_)->isVisible());  // brought back by the closing window
    // Welcome texts never take the hover underline.
    QCOMPARE(main_->lblCaption[index]->font().underline(), false);
}

void MainWindowTest::programWiderThanTheScreenIsCutOffBothSides()
{
    test::replaceInputWindow(ProgramChoice::Zodiac, [this] {
        // The client width is the screen width in twips plus 3000 twips, so the window is wider
        // than the screen and centring gives a negative x.
        return new StubWindow(kInputNames[2], &closed_, QSize(screenWidth() * 15 + 3000, 3000));
    });
    main_->ShowProgramWindow(ProgramChoice::Zodiac);
    auto *window = main_->findChild<ProgramWindow *>(kInputNames[2]);
    QVERIFY(window->x() < 0);
    QCOMPARE(window->x(), centredLeft(screenWidth(), window->width()));
    QCOMPARE(window->y(), 0);
}

void MainWindowTest::hoverUnderlinesUntilThePanelIsCrossed()
{
    // The underline flag of the label's font is read.
    auto underlined = [this](int index) { return main_->lblCaption[index]->font().underline(); };
    QTest::mouseMove(main_->lblCaption[5]);
    QVERIFY(underlined(5));
    // Leaving one label for another keeps the first underlined.
    QTest::mouseMove(main_->lblCaption[3]);
    QVERIFY(underlined(5));
    QVERIFY(underlined(3));
    // The welcome texts do not react.
    QTest::mouseMove(main_->lblCaption[0]);
    QVERIFY(!underlined(0));
    // Crossing the black background clears every underline.
    QTest::mouseMove(test::welcomePanel(main_), QPoint(5, test::welcomePanel(main_)->height() - 5));
    for (int index = 0; index < 6; ++index)
        QVERIFY2(!underlined(index), qPrintable(QString::number(index)));
}

void MainWindowTest::linksAndMenuItemsOpenTheirPages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::newRow("banner label") << "lblKumoyaBanner" << "home-page";
    QTest::newRow("banner band") << "Picture6" << "home-page";
    QTest::newRow("fully branded label") << "Label7" << "fully-branded";
    QTest::newRow("Online Help") << "mnuOnline" << "help-web-page";
    QTest::newRow("Visit Us Online") << "mnuVisit" << "home-page";
    QTest::newRow("Check for Software Update") << "mnuUpdate" << "download-web-page";
    QTest::newRow("Make Money Online") << "mkmoney" << "fully-branded";
}

void MainWindowTest::linksAndMenuItemsOpenTheirPages()
{
    QFETCH(QString, control);
    QFETCH(QString, page);
    if (auto *label = main_->findChild<ClickLabel *>(control)) {
        // The click lands near the label's top-right corner, so the whole label reacts. The right
        // click that follows must not add a second address.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 3, 3));
        // A right click is not a click.
        QTest::mouseClick(label, Qt::RightButton);
    } else {
        auto *item = main_->findChild<QAction *>(control);
        QVERIFY2(item, qPrintable(control));
        // Menu items are QActions and are triggered directly rather than clicked.
        item->trigger();
    }
    QCOMPARE(fake_->openedAddresses(), QStringList{kBase + page});
    // Opening a page leaves the main window shown.
    QVERIFY(main_->isVisible());
}

void MainWindowTest::menusAreAsDesigned()
{
    QStringList bar;
    for (QAction *item : main_->menuBar()->actions())
        bar << item->objectName() + QLatin1Char('=') + item->text();
    QCOMPARE(bar, (QStringList{"=&File", "=&Help", "mkmoney=Make Money &Online"}));
    QCOMPARE(main_->mnuFile->menuAction()->text(), QStringLiteral("&File"));
    QCOMPARE(main_->mnuExit->text(), QStringLiteral("E&xit"));
    QStringList help;
    for (QAction *item : main_->shared.mnuHelp->actions())
        help << item->objectName() + QLatin1Char('=') + (item->isSeparator() ? "-" : item->text());
    QCOMPARE(help, (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online", "mnuSep1=-",
                                "mnuUpdate=Check for Software &Update", "mnuSep2=-",
                                "mnuAbout=&About Software"}));
    // The make-money item is switched off: not shown.
    QVERIFY(!main_->shared.makeMoney->isVisible());
}

void MainWindowTest::exitClosesProgramWindowsThenOpensReferAFriend_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "cmdMdiExit";
    QTest::newRow("File, Exit") << "mnuExit";
    QTest::newRow("close box") << "close";
}

void MainWindowTest::exitClosesProgramWindowsThenOpensReferAFriend()
{
    QFETCH(QString, how);
    main_->ShowProgramWindow(ProgramChoice::Zodiac);
    // Each row exits a different way, and all must end the same.
    if (how == QLatin1String("cmdMdiExit"))
        QTest::mouseClick(main_->cmdMdiExit, Qt::LeftButton);
    else if (how == QLatin1String("mnuExit"))
        main_->mnuExit->trigger();
    else
        main_->close();
    QCOMPARE(closed_, QStringList{kInputNames[2]});
    QVERIFY(!main_->isVisible());
    // The refer-a-friend window takes over; the run ends only when it closes.
    QWidget *referAFriend = referAFriendWindow();
    QVERIFY(referAFriend);
    QVERIFY(referAFriend->isVisible());
    // No run has ended while the refer-a-friend window is open.
    QCOMPARE(fake_->runsEnded, 0);
    QVERIFY(fake_->messages.isEmpty());  // no confirmation is asked
    // The window is deleted here so it does not stay open into the next test.
    delete referAFriend;
}

void MainWindowTest::focusedLabelsShowTheirFocus_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("banner link") << "lblKumoyaBanner";
    QTest::newRow("Japanese Astrology") << "lblCaption_3";
    QTest::newRow("Japanese Zodiac") << "lblCaption_5";
}

void MainWindowTest::focusedLabelsShowTheirFocus()
{
    QFETCH(QString, label);
    auto *shown = main_->findChild<QLabel *>(label);
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    // The exit button takes focus first, so giving it to the label is a real change of focus.
    main_->cmdMdiExit->setFocus();  // the banner link may hold the first focus
    QTRY_COMPARE(QApplication::focusWidget(), main_->cmdMdiExit);
    // The unfocused picture is grabbed before the label receives focus.
    const QImage unfocused = shown->grab().toImage();
    // TabFocusReason gives the focus as keyboard navigation would.
    shown->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), shown);
    QVERIFY2(shown->grab().toImage() != unfocused, "a focused label looks like an unfocused one");
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
