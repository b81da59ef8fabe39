// The suite with the keyboard only. While a program window is active, its menu
// bar, its buttons and its labels own their access keys, and the main window's
// keys (its File menu holds the Exit that ends the run) never answer in their
// place. Tab reaches every control of a program window without stopping on its
// frame, and Ctrl+Tab or Ctrl+F6 move between them. A keyboard move of a
// program window ends with Return or Escape and does nothing more. The main
// window starts on its first program button and Tab follows the screen. When a
// program window closes, the focus returns to the program's button.

#include "astrology/ui/frmJapaneseAstrologyDisplay.h"
#include "astrology/ui/frmJapaneseAstrologyMain.h"
#include "kanji/ui/frmJapaneseKanjiDisplay.h"
#include "kanji/ui/frmJapaneseKanjiMain.h"
#include "kanji/ui/KanjiControls.h"
#include "shell/ClickLabel.h"
#include "shell/frmMDI.h"
#include "shell/Program.h"
#include "shell/ProgramWindow.h"
#include "side/frmNagScreen2.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"
#include "zodiac/ui/frmJapaneseZodiacDisplay.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <memory>

using namespace sorabana;
using sorabana::test::FakePlatform;

namespace {

enum class Window { ZodiacInput, ZodiacResult, AstrologyInput, AstrologyResult, KanjiDraw, KanjiResult };

// What a key (or a short run of keys) does to the active program window.
enum class Outcome {
    OpensFileMenu,  // the window's own File menu drops down
    OpensHelpMenu,  // the window's own Help menu drops down
    EntersMenuBar,  // the window's own menu bar takes the keys, its first title chosen
    ClosesWindow    // the window closes; the main window stays
};

QWidget *keyboardTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

// Presses each key of `keys` on whatever has the keyboard: the focused
// control, or a menu that has dropped down.
void press(const QKeySequence &keys)
{
    for (int index = 0; index < keys.count(); ++index) {
        QWidget *target = keyboardTarget();
        QVERIFY2(target, "nothing has the keyboard focus");
        const QKeyCombination key = keys[index];
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
}

QString shownText(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

QAction *systemMenuItem(QMdiSubWindow *window, const QString &text)
{
    for (QAction *action : window->systemMenu()->actions()) {
        if (shownText(action->text()) == text)
            return action;
    }
    return nullptr;
}

// The widgets that the focus visits, pressing `key` from the one that has
// it until the focus comes back (at most `limit` presses).
QList<QWidget *> focusCycle(Qt::Key key, int limit = 60)
{
    QList<QWidget *> visited;
    QWidget *first = QApplication::focusWidget();
    if (!first)
        return visited;
    visited << first;
    for (int step = 0; step < limit; ++step) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QWidget *now = QApplication::focusWidget();
        if (now == first || !now)
            break;
        visited << now;
    }
    return visited;
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList list;
    for (const QWidget *widget : widgets)
        list << (widget ? widget->objectName() : QStringLiteral("(none)"));
    return list;
}

// Counts the times a widget itself receives the keyboard focus, however briefly.
class FocusCount : public QObject {
public:
    explicit FocusCount(QWidget *watched) : watched_(watched) { watched->installEventFilter(this); }
    ~FocusCount() override
    {
        if (watched_)
            watched_->removeEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == watched_ && event->type() == QEvent::FocusIn)
            ++count;
        return false;
    }

private:
    QPointer<QWidget> watched_;
};

// A second program window, for moving between windows.
class StandInWindow : public ProgramWindow {
public:
    StandInWindow()
        : ProgramWindow(QStringLiteral("frmStandIn"), QStringLiteral("Stand-in"), QSize(3000, 1500),
                        OnClose::ShowWelcome)
    {
        box = new QLineEdit(client());
        box->setObjectName(QStringLiteral("txtStandIn"));
        box->setGeometry(10, 10, 120, 24);
        auto *caption = new QLabel(QStringLiteral("&Help topic:"), client());
        caption->setGeometry(10, 40, 80, 24);
        topic = new QLineEdit(client());
        topic->setObjectName(QStringLiteral("txtTopic"));
        topic->setGeometry(100, 40, 120, 24);
        caption->setBuddy(topic);
        finishLoading();
    }
    QLineEdit *box;
    QLineEdit *topic;
};

} // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Outcome)

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void accessKeysStayInTheActiveProgramWindow_data();
    void accessKeysStayInTheActiveProgramWindow();
    void mainWindowKeysStillAnswerWhereTheProgramWindowHasNone();
    void aLabelsAccessKeyTakesTheFocusToItsBuddy();
    void f10DropsDownTheMainWindowsFileMenuWhileNoProgramIsOpen();

    void tabReachesEveryControlOfAProgramWindowAndNeverItsFrame_data();
    void tabReachesEveryControlOfAProgramWindowAndNeverItsFrame();
    void ctrlTabMovesBetweenProgramWindows();

    void keyEndingAKeyboardMoveOnlyEndsIt_data();
    void keyEndingAKeyboardMoveOnlyEndsIt();

    void mainWindowStartsOnTheFirstProgramButton();
    void tabOnTheMainWindowFollowsTheScreen();

    void focusReturnsToTheProgramButtonWhenItsWindowCloses_data();
    void focusReturnsToTheProgramButtonWhenItsWindowCloses();
    void backFromAResultKeepsTheFocusInTheProgram_data();
    void backFromAResultKeepsTheFocusInTheProgram();

private:
    // Opens a program window as a user does; null unless it shows with the focus.
    ProgramWindow *open(Window window);
    // The window as a user reaches it, shown.
    ProgramWindow *reach(Window window);

    std::unique_ptr<FakePlatform> fake_;
    QPointer<frmMDI> main_;
};

void KeyboardTest::initTestCase()
{
    // The kanji draw's pause is not what these tests are about.
    frmJapaneseKanjiMain::setDrawPause(std::chrono::milliseconds::zero());
}

void KeyboardTest::init()
{
    fake_ = std::make_unique<FakePlatform>();
    main_ = test::openMainWindow();
    QVERIFY(main_);
}

void KeyboardTest::cleanup()
{
    delete frmNagScreen2::existing();
    delete main_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake_.reset();
}

ProgramWindow *KeyboardTest::open(Window window)
{
    QPointer<ProgramWindow> program = reach(window);
    const bool focused = program && QTest::qWaitFor([&program] {
        return program && program->isAncestorOf(QApplication::focusWidget());
    });
    return focused ? program.data() : nullptr;
}

ProgramWindow *KeyboardTest::reach(Window window)
{
    switch (window) {
    case Window::ZodiacInput:
        return test::chooseProgram(main_, ProgramChoice::Zodiac);
    case Window::ZodiacResult: {
        auto *input = static_cast<frmJapaneseZodiacMain *>(test::chooseProgram(main_, ProgramChoice::Zodiac));
        QTest::keyClicks(input->txtMaleName, QStringLiteral("Hana"));
        QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
        return frmJapaneseZodiacDisplay::existing();
    }
    case Window::AstrologyInput:
        return test::chooseProgram(main_, ProgramChoice::Astrology);
    case Window::AstrologyResult: {
        auto *input =
            static_cast<frmJapaneseAstrologyMain *>(test::chooseProgram(main_, ProgramChoice::Astrology));
        QTest::keyClicks(input->txtName, QStringLiteral("Hana"));
        QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
        return frmJapaneseAstrologyDisplay::existing();
    }
    case Window::KanjiDraw:
        return test::chooseProgram(main_, ProgramChoice::Kanji);
    case Window::KanjiResult: {
        auto *draw = static_cast<frmJapaneseKanjiMain *>(test::chooseProgram(main_, ProgramChoice::Kanji));
        fake_->randomValues = {0.5};
        QTest::mouseClick(draw->PicKanji, Qt::LeftButton);
        const bool shown = QTest::qWaitFor([] {
            return frmJapaneseKanjiDisplay::existing() && frmJapaneseKanjiDisplay::existing()->isVisible();
        });
        return shown ? frmJapaneseKanjiDisplay::existing() : nullptr;
    }
    }
    return nullptr;
}

void KeyboardTest::accessKeysStayInTheActiveProgramWindow_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<Outcome>("outcome");

    const struct {
        const char *name;
        Window window;
        const char *exitKey;  // the access key of the window's own Exit button, if it has one
    } windows[] = {
        {"zodiac input", Window::ZodiacInput, nullptr},
        {"zodiac result", Window::ZodiacResult, "Alt+X"},
        {"astrology input", Window::AstrologyInput, "Alt+E"},
        {"astrology result", Window::AstrologyResult, "Alt+E"},
        {"kanji draw", Window::KanjiDraw, nullptr},
        {"kanji result", Window::KanjiResult, "Alt+E"},
    };
    for (const auto &row : windows) {
        auto add = [&](const char *keys, Outcome outcome) {
            QTest::addRow("%s, %s", row.name, keys)
                << row.window << QKeySequence(QString::fromLatin1(keys)) << outcome;
        };
        add("Alt+F", Outcome::OpensFileMenu);
        add("Alt+H", Outcome::OpensHelpMenu);
        add("Alt+F, X", Outcome::ClosesWindow);
        add("F10", Outcome::OpensFileMenu);
        QTest::addRow("%s, Alt", row.name)
            << row.window << QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key_Alt))
            << Outcome::EntersMenuBar;
        if (row.exitKey)
            add(row.exitKey, Outcome::ClosesWindow);
    }
}

void KeyboardTest::accessKeysStayInTheActiveProgramWindow()
{
    QFETCH(Window, window);
    QFETCH(QKeySequence, keys);
    QFETCH(Outcome, outcome);

    QPointer<ProgramWindow> program = open(window);
    QVERIFY(program);
    QWidget *welcome = test::welcomePanel(main_);

    if (outcome == Outcome::ClosesWindow) {
        press(keys);
        QTRY_VERIFY(!program || !program->isVisible());
        QVERIFY(main_);
        QVERIFY(main_->isVisible());
        QVERIFY(welcome->isVisible());
        QVERIFY(!frmNagScreen2::existing() || !frmNagScreen2::existing()->isVisible());
        QVERIFY(fake_->openedUrls.isEmpty());
        return;
    }

    if (outcome == Outcome::EntersMenuBar) {
        QWidget *control = QApplication::focusWidget();
        for (int round = 0; round < 3; ++round) {
            press(keys);
            QCOMPARE(QApplication::focusWidget(), program->menuBar());
            QVERIFY(program->menuBar()->activeAction());
            QCOMPARE(shownText(program->menuBar()->activeAction()->text()), QStringLiteral("File"));
            QVERIFY(!main_->menuBar()->activeAction());
            QTest::keyClick(program->menuBar(), Qt::Key_Escape);
            QTRY_COMPARE(QApplication::focusWidget(), control);
        }
        QVERIFY(program->isVisible() && main_->isVisible());
        return;
    }

    // A menu opens on each press, never the main window's: press, look, close it, again.
    const QString title = outcome == Outcome::OpensFileMenu ? QStringLiteral("File") : QStringLiteral("Help");
    for (int round = 0; round < 3; ++round) {
        press(keys);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY2(menu, qPrintable(QStringLiteral("no menu dropped down at press %1").arg(round + 1)));
        QVERIFY2(program->menuBar()->actions().contains(menu->menuAction()),
                 qPrintable(QStringLiteral("press %1 dropped down \"%2\" of %3")
                                .arg(round + 1)
                                .arg(shownText(menu->menuAction()->text()),
                                     menu->parentWidget() ? menu->parentWidget()->objectName()
                                                          : QString())));
        QCOMPARE(shownText(menu->menuAction()->text()), title);
        QVERIFY(menu->activeAction());  // the first item is ready for Return, as with the mouse's keys
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(program && program->isVisible());
        QVERIFY(main_ && main_->isVisible());
        QVERIFY(!welcome->isVisible());
        // The keys go on into the program window.
        if (QApplication::focusWidget() != program->menuBar())
            QVERIFY(program->isAncestorOf(QApplication::focusWidget()));
    }
    QVERIFY(fake_->openedUrls.isEmpty());
}

void KeyboardTest::mainWindowKeysStillAnswerWhereTheProgramWindowHasNone()
{
    // The zodiac input has no Exit button: Alt+E is the main window's Exit.
    QPointer<ProgramWindow> program = open(Window::ZodiacInput);
    QVERIFY(program);
    press(QKeySequence(QStringLiteral("Alt+E")));
    QTRY_VERIFY(!main_ || !main_->isVisible());
    QTRY_VERIFY(frmNagScreen2::existing() && frmNagScreen2::existing()->isVisible());
}

void KeyboardTest::aLabelsAccessKeyTakesTheFocusToItsBuddy()
{
    auto *window = new StandInWindow;
    window->show();
    window->box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), window->box);
    for (int round = 0; round < 2; ++round) {
        window->box->setFocus();
        press(QKeySequence(QStringLiteral("Alt+H")));
        QVERIFY(!QApplication::activePopupWidget());  // not the main window's Help menu
        QCOMPARE(QApplication::focusWidget(), window->topic);
        QVERIFY(window->box->text().isEmpty() && window->topic->text().isEmpty());
    }
    window->close();
}

void KeyboardTest::f10DropsDownTheMainWindowsFileMenuWhileNoProgramIsOpen()
{
    QTRY_VERIFY(main_->isAncestorOf(QApplication::focusWidget()));
    press(QKeySequence(Qt::Key_F10));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu, main_->mnuFile);
    QCOMPARE(menu->activeAction(), main_->mnuExit);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(main_->isVisible());
}

void KeyboardTest::tabReachesEveryControlOfAProgramWindowAndNeverItsFrame_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("forumLink");

    QTest::newRow("zodiac input") << Window::ZodiacInput << QStringLiteral("Label1");
    QTest::newRow("zodiac result") << Window::ZodiacResult << QStringLiteral("Label1");
    QTest::newRow("astrology input") << Window::AstrologyInput << QStringLiteral("Label61");
    QTest::newRow("astrology result") << Window::AstrologyResult << QStringLiteral("Label61");
    QTest::newRow("kanji draw") << Window::KanjiDraw << QStringLiteral("Label61");
    QTest::newRow("kanji result") << Window::KanjiResult << QStringLiteral("Label61");
}

void KeyboardTest::tabReachesEveryControlOfAProgramWindowAndNeverItsFrame()
{
    QFETCH(Window, window);
    QFETCH(QString, forumLink);

    QPointer<ProgramWindow> program = open(window);
    QVERIFY(program);
    auto *link = program->findChild<QWidget *>(forumLink);
    QVERIFY(link);
    // The frame must not take the focus even on the way to a control: a
    // screen reader announces every widget that gets it.
    const FocusCount frameFocus(program);

    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        const QList<QWidget *> stops = focusCycle(key);
        QCOMPARE(frameFocus.count, 0);
        QVERIFY2(stops.contains(link), qPrintable(names(stops).join(QStringLiteral(", "))));
        for (QWidget *stop : stops) {
            QVERIFY2(stop != program, qPrintable(names(stops).join(QStringLiteral(", "))));
            QVERIFY(program->isAncestorOf(stop));
        }
        QCOMPARE(QApplication::focusWidget(), stops.first());
    }
    // Nor when Tab comes from the main window's controls.
    main_->cmdMdiExit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(main_->cmdMdiExit, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(frameFocus.count, 0);
}

void KeyboardTest::ctrlTabMovesBetweenProgramWindows()
{
    QPointer<ProgramWindow> zodiac = open(Window::ZodiacInput);
    QVERIFY(zodiac);
    auto *other = new StandInWindow;
    other->show();
    other->box->setFocus();
    QMdiArea *area = test::programArea(main_);
    QTRY_COMPARE(area->activeSubWindow(), other);

    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)}) {
        press(keys);
        QTRY_COMPARE(area->activeSubWindow(), zodiac.data());
        QTRY_VERIFY(zodiac->isAncestorOf(QApplication::focusWidget()));
        press(keys);
        QTRY_COMPARE(area->activeSubWindow(), other);
        QTRY_COMPARE(QApplication::focusWidget(), other->box);
    }
    other->close();
}

void KeyboardTest::keyEndingAKeyboardMoveOnlyEndsIt_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("key");

    // The zodiac input's default button asks for a name; the astrology
    // result's cancel button goes Back.
    QTest::newRow("zodiac input, Return") << Window::ZodiacInput << int(Qt::Key_Return);
    QTest::newRow("zodiac input, Enter") << Window::ZodiacInput << int(Qt::Key_Enter);
    QTest::newRow("astrology result, Escape")
        << Window::AstrologyResult << int(Qt::Key_Escape);
    QTest::newRow("astrology result, Return")
        << Window::AstrologyResult << int(Qt::Key_Return);
}

void KeyboardTest::keyEndingAKeyboardMoveOnlyEndsIt()
{
    QFETCH(Window, window);
    QFETCH(int, key);

    QPointer<ProgramWindow> program = open(window);
    QVERIFY(program);
    QWidget *control = QApplication::focusWidget();
    const int messagesBefore = int(fake_->messages.size());

    // System menu → Move, as its access key chooses it.
    program->showSystemMenu();
    QTRY_VERIFY(QApplication::activePopupWidget() == program->systemMenu());
    QAction *move = systemMenuItem(program, QStringLiteral("Move"));
    QVERIFY(move && move->isEnabled());
    QTest::keyClick(program->systemMenu(), Qt::Key_M);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    const QPoint start = program->pos();
    press(QKeySequence(Qt::Key_Right));
    press(QKeySequence(Qt::Key_Down));
    QVERIFY(program->pos() != start);
    const QPoint moved = program->pos();

    press(QKeySequence(key));
    QCOMPARE(int(fake_->messages.size()), messagesBefore);
    QVERIFY(program && program->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    QCOMPARE(program->pos(), moved);

    // The move has ended: the focus is back on the control it came from,
    // and the same key now does its own work there.
    QTRY_COMPARE(QApplication::focusWidget(), control);
    press(QKeySequence(key));
    if (window == Window::ZodiacInput) {
        QCOMPARE(fake_->messageTexts(), QStringList{QStringLiteral("Please Enter your Name")});
    } else {
        QTRY_VERIFY(!program || !program->isVisible());  // Back, to the input window
        QVERIFY(frmJapaneseAstrologyMain::existing() && frmJapaneseAstrologyMain::existing()->isVisible());
    }
}

void KeyboardTest::mainWindowStartsOnTheFirstProgramButton()
{
    QPushButton *first = main_->cmdSelectOption[RegisteredPrograms().first().choice];
    QCOMPARE(first->text(), QStringLiteral("Japanese Zodiac"));
    QTRY_COMPARE(QApplication::focusWidget(), first);
}

void KeyboardTest::tabOnTheMainWindowFollowsTheScreen()
{
    const QList<QWidget *> screenOrder{
        main_->lblKumoyaBanner,
        main_->cmdSelectOption[ProgramChoice::Zodiac],
        main_->cmdSelectOption[ProgramChoice::Astrology],
        main_->cmdSelectOption[ProgramChoice::Kanji],
        main_->lblCaption[3 + ProgramChoice::Zodiac],
        main_->lblCaption[3 + ProgramChoice::Astrology],
        main_->lblCaption[3 + ProgramChoice::Kanji],
        main_->Label7,
        main_->cmdMdiExit,
    };
    main_->lblKumoyaBanner->setFocus(Qt::OtherFocusReason);
    QCOMPARE(names(focusCycle(Qt::Key_Tab)), names(screenOrder));

    QList<QWidget *> backwards{main_->lblKumoyaBanner};
    for (qsizetype index = screenOrder.size() - 1; index > 0; --index)
        backwards << screenOrder[index];
    main_->lblKumoyaBanner->setFocus(Qt::OtherFocusReason);
    QCOMPARE(names(focusCycle(Qt::Key_Backtab)), names(backwards));
}

void KeyboardTest::focusReturnsToTheProgramButtonWhenItsWindowCloses_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QKeySequence>("closeKeys");
    QTest::addColumn<int>("program");

    QTest::newRow("zodiac input, File, Exit")
        << Window::ZodiacInput << QKeySequence(QStringLiteral("Alt+F, X")) << int(ProgramChoice::Zodiac);
    QTest::newRow("zodiac result, Exit")
        << Window::ZodiacResult << QKeySequence(QStringLiteral("Alt+X")) << int(ProgramChoice::Zodiac);
    QTest::newRow("astrology input, Exit")
        << Window::AstrologyInput << QKeySequence(QStringLiteral("Alt+E")) << int(ProgramChoice::Astrology);
    QTest::newRow("astrology result, File, Exit")
        << Window::AstrologyResult << QKeySequence(QStringLiteral("Alt+F, X"))
        << int(ProgramChoice::Astrology);
    QTest::newRow("kanji draw, File, Exit")
        << Window::KanjiDraw << QKeySequence(QStringLiteral("Alt+F, X")) << int(ProgramChoice::Kanji);
    QTest::newRow("kanji result, Exit")
        << Window::KanjiResult << QKeySequence(QStringLiteral("Alt+E")) << int(ProgramChoice::Kanji);
}

void KeyboardTest::focusReturnsToTheProgramButtonWhenItsWindowCloses()
{
    QFETCH(Window, window);
    QFETCH(QKeySequence, closeKeys);
    QFETCH(int, program);

    QPointer<ProgramWindow> opened = open(window);
    QVERIFY(opened);
    press(closeKeys);
    QTRY_VERIFY(!opened || !opened->isVisible());
    QVERIFY(test::welcomePanel(main_)->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), main_->cmdSelectOption[program]);
    QVERIFY(QApplication::activeWindow() == main_);
}

void KeyboardTest::backFromAResultKeepsTheFocusInTheProgram_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("program");

    QTest::newRow("zodiac") << Window::ZodiacResult << int(ProgramChoice::Zodiac);
    QTest::newRow("astrology") << Window::AstrologyResult << int(ProgramChoice::Astrology);
    QTest::newRow("kanji") << Window::KanjiResult << int(ProgramChoice::Kanji);
}

void KeyboardTest::backFromAResultKeepsTheFocusInTheProgram()
{
    QFETCH(Window, window);
    QFETCH(int, program);

    QPointer<ProgramWindow> result = open(window);
    QVERIFY(result);
    // A screen reader would announce the program button if the focus passed it on the way.
    const FocusCount buttonFocus(main_->cmdSelectOption[program]);
    press(QKeySequence(QStringLiteral("Alt+B")));
    QTRY_VERIFY(!result || !result->isVisible());
    const QStringList shown = test::visibleProgramWindows(main_);
    QCOMPARE(shown.size(), 1);
    auto *input = test::programArea(main_)->findChild<ProgramWindow *>(shown.first());
    QTRY_VERIFY(input->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(buttonFocus.count, 0);
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
