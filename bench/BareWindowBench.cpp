// The yardstick: a bare Qt program that shows one empty main window the
// same way (maximized) and quits once it is first on screen.

#include "FirstExpose.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    // Full screen even where no window manager honours "maximized", as Sorabana does.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    quitOnFirstExpose(&window);
    return QApplication::exec();
}
