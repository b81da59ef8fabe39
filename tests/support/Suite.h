#pragma once

// The suite as the program starts it, for the tests that drive its windows:
// every program and side window registered, the main window filling the
// screen and active, and what a user sees of it.

#include "app/Programs.h"
#include "shell/frmMDI.h"

#include <QStringList>

#include <functional>

class QMdiArea;

namespace sorabana {
class ProgramWindow;
}

namespace sorabana::test {

// A main window as the program opens it, active; null when it never became active.
frmMDI *openMainWindow();

// Every program and side window of the suite, registered as the program does.
void registerSuite();

// The program registered under `choice` opens `open`'s window instead (a
// stand-in of a test). registerSuite() undoes it.
void replaceInputWindow(int choice, std::function<ProgramWindow *()> open);

// Clicks the program's button on the main window; its input window, shown.
ProgramWindow *chooseProgram(frmMDI *main, int choice);

// The main window's welcome panel and the client area the programs open in.
QWidget *welcomePanel(const frmMDI *main);
QMdiArea *programArea(const frmMDI *main);

// The program windows of the client area that are seen, by name.
QStringList visibleProgramWindows(const frmMDI *main);

} // namespace sorabana::test
