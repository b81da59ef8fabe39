/*
 * Registers the programs, then runs the event loop unless StartUp() declines.
 */
#include "app/Programs.h"
#include "shell/StartUp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    sorabana::RegisterPrograms();
    // A declined start ends with exit status 0.
    if (!sorabana::StartUp())
        return 0;
    return QApplication::exec();
}
