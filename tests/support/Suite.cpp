/*
 * Builds the main window as the program starts it and finds its parts by object name, for tests
 * that click through it. openMainWindow re-registers the whole suite first, so a window that an
 * earlier test put in place with replaceInputWindow does not carry over.
 */
#include "Suite.h"

#include "shell/Program.h"
#include "shell/ProgramWindow.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace sorabana::test {

void registerSuite()
{
    RegisterPrograms();
}

void replaceInputWindow(int choice, std::function<ProgramWindow *()> open)
{
    // Only the first program with a matching choice is changed, by registering an edited copy;
    // with no match nothing changes.
    for (Program program : RegisteredPrograms()) {
        if (program.choice == choice) {
            program.openInputWindow = std::move(open);
            RegisterProgram(std::move(program));
            return;
        }
    }
}

frmMDI *openMainWindow()
{
    registerSuite();
    auto *main = new frmMDI;
    // As the program does: the whole screen even where no window manager maximizes.
    main->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    main->showMaximized();
    main->activateWindow();  // a real X server without a window manager activates nothing
    // A window that never becomes active is deleted here and null is returned, so callers only
    // need to check for null.
    if (!QTest::qWaitForWindowActive(main)) {
        delete main;
        return nullptr;
    }
    return main;
}

ProgramWindow *chooseProgram(frmMDI *main, int choice)
{
    QTest::mouseClick(main->cmdSelectOption[choice], Qt::LeftButton);
    // The first visible program window in the area's list is taken as the one just opened.
    for (QMdiSubWindow *window : programArea(main)->subWindowList()) {
        if (window->isVisible())
            return qobject_cast<ProgramWindow *>(window);
    }
    return nullptr;
}

QWidget *welcomePanel(const frmMDI *main)
{
    return main->findChild<QWidget *>(QStringLiteral("picMain"));
}

QMdiArea *programArea(const frmMDI *main)
{
    return main->findChild<QMdiArea *>(QStringLiteral("MDIClient"));
}

QStringList visibleProgramWindows(const frmMDI *main)
{
    QStringList names;
    for (QMdiSubWindow *window : programArea(main)->subWindowList()) {
        if (window->isVisible())
            names << window->objectName();
    }
    return names;
}

} // namespace sorabana::test
