/*
 * Drives the main window as a user would, to reach each window a test may need: it clicks a
 * program's button, types kName into the name box, presses proceed, prints, or closes the main
 * window. Each opener returns the window it reached, or null when a step finds nothing. When the
 * AfterClick callback is set, it runs after every click an opener makes, so a caller can deal with
 * what that click brings up before the next step.
 */
#include "WindowOpeners.h"

#include "Suite.h"
#include "shell/ClickLabel.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace sorabana::test {
namespace {

const QString kName = QStringLiteral("Aiko");

void click(QWidget *control, const AfterClick &afterClick)
{
    QTest::mouseClick(control, Qt::LeftButton);
    if (afterClick)
        afterClick();
}

// The seen program window of the client area with this name (any, when empty).
QWidget *programWindow(frmMDI *main, const QString &name = {})
{
    for (QMdiSubWindow *window : programArea(main)->subWindowList()) {
        if (window->isVisible() && (name.isEmpty() || window->objectName() == name))
            return window;
    }
    return nullptr;
}

QWidget *openProgram(frmMDI *main, int choice, const AfterClick &afterClick)
{
    // A choice with no button, whether past the end or null, gives null instead of a click on
    // nothing.
    if (choice >= main->cmdSelectOption.size() || !main->cmdSelectOption[choice])
        return nullptr;
    click(main->cmdSelectOption[choice], afterClick);
    // The first seen program window is returned.
    return programWindow(main);
}

// Types a name into a program's input window and asks for the reading.
QWidget *openReading(frmMDI *main, int program, const QString &nameBox, const QString &result,
                     const AfterClick &afterClick)
{
    QWidget *input = openProgram(main, program, afterClick);
    if (!input)
        return nullptr;
    QTest::keyClicks(input->findChild<QLineEdit *>(nameBox), kName);
    click(input->findChild<QPushButton *>(QStringLiteral("cmdProceed")), afterClick);
    // Returns null when no window with the result name is seen after proceeding.
    return programWindow(main, result);
}

QWidget *openZodiacResult(frmMDI *main, const AfterClick &afterClick)
{
    return openReading(main, ProgramChoice::Zodiac, QStringLiteral("txtMaleName"),
                       QStringLiteral("frmJapaneseZodiacDisplay"), afterClick);
}

QWidget *openZodiacReport(frmMDI *main, const AfterClick &afterClick)
{
    QWidget *result = openZodiacResult(main, afterClick);
    if (!result)
        return nullptr;
    click(result->findChild<QPushButton *>(QStringLiteral("cmdPrint")), afterClick);
    // The report is whatever modal window is active after the print click and its callback; null
    // when none is.
    return QApplication::activeModalWidget();
}

// Clicks the kanji and waits out the pause for the drawn stone.
QWidget *openKanjiResult(frmMDI *main, const AfterClick &afterClick)
{
    QWidget *input = openProgram(main, ProgramChoice::Kanji, afterClick);
    if (!input)
        return nullptr;
    click(input->findChild<ClickLabel *>(QStringLiteral("PicKanji")), afterClick);
    QWidget *result = nullptr;
    // Polls for up to 10000 ms, storing the window in result as soon as the condition holds; on
    // timeout null is returned.
    const bool shown = QTest::qWaitFor(
        [&] { return (result = programWindow(main, QStringLiteral("frmJapaneseKanjiDisplay"))) != nullptr; },
        10000);
    return shown ? result : nullptr;
}

QWidget *openAbout(frmMDI *main, const AfterClick &)
{
    // The About window is taken to be the active modal widget after the shared About action fires;
    // the callback is not used.
    main->shared.mnuAbout->trigger();
    return QApplication::activeModalWidget();
}

QWidget *openReferAFriend(frmMDI *main, const AfterClick &)
{
    // The window is looked for among the visible top-level windows after the main window is
    // closed.
    main->close();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmNagScreen2") && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

const QList<WindowOpener> &windowOpeners()
{
    // The list is built once, on the first call; tests look openers up by these names, and the
    // main window entry returns main unchanged.
    static const QList<WindowOpener> openers{
        {"main window", [](frmMDI *main, const AfterClick &) -> QWidget * { return main; }},
        {"zodiac input",
         [](frmMDI *main, const AfterClick &after) { return openProgram(main, ProgramChoice::Zodiac, after); }},
        {"zodiac result", openZodiacResult},
        {"zodiac report", openZodiacReport},
        {"astrology input",
         [](frmMDI *main, const AfterClick &after) { return openProgram(main, ProgramChoice::Astrology, after); }},
        {"astrology result",
         [](frmMDI *main, const AfterClick &after) {
             return openReading(main, ProgramChoice::Astrology, QStringLiteral("txtName"),
                                QStringLiteral("frmJapaneseAstrologyDisplay"), after);
         }},
        {"kanji input",
         [](frmMDI *main, const AfterClick &after) { return openProgram(main, ProgramChoice::Kanji, after); }},
        {"kanji result", openKanjiResult},
        {"about", openAbout},
        {"refer a friend", openReferAFriend},
    };
    return openers;
}

} // namespace sorabana::test
