#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Quits the application right after `widget`'s window is first exposed
// (painted on screen), so a run measures start-up and nothing more.
inline void quitOnFirstExpose(QWidget *widget)
{
    struct Watcher : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Expose)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return false;
        }
    };
    widget->winId();
    widget->windowHandle()->installEventFilter(new Watcher);
}
