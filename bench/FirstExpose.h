#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

// Leaves the event loop right after `widget`'s window is first exposed and
// painted, before anything the program schedules for later, so a run
// measures start-up and nothing more. exit() rather than quit(): quit()
// would close every window first, and closing is not part of start-up.
inline void quitOnFirstExpose(QWidget *widget)
{
    struct Watcher : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            // The window paints while it handles this event; the loop
            // returns once it is done.
            if (event->type() == QEvent::Expose)
                QCoreApplication::exit(0);
            return false;
        }
    };
    widget->winId();
    widget->windowHandle()->installEventFilter(new Watcher);
}
