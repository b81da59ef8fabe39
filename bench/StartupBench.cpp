// Sorabana's real start-up sequence up to the first time the main window is
// on screen, then quit. Timed from outside by run-startup-bench.sh.

#include "app/Programs.h"
#include "shell/frmMDI.h"
#include "shell/StartUp.h"

#include "FirstExpose.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    sorabana::RegisterPrograms();
    if (!sorabana::StartUp())
        return 1;
    quitOnFirstExpose(frmMDI::instance());
    return QApplication::exec();
}
