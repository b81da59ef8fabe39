#pragma once

// What the title bar of a top-level window offers, as its flags tell the
// window system (X11, or Wayland where Qt draws the title bar itself).

#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace sorabana::test {

// The buttons the title bar shows, in the order "minimise", "maximise",
// "close"; without a customised title bar, the window manager chooses, which
// the list says.
inline QStringList titleBarButtons(const QWidget *window)
{
    const Qt::WindowFlags flags =
        window->windowHandle() ? window->windowHandle()->flags() : window->windowFlags();
    if (!(flags & Qt::CustomizeWindowHint))
        return {QStringLiteral("whatever the window manager gives")};
    QStringList buttons;
    if (flags & Qt::WindowMinimizeButtonHint)
        buttons << QStringLiteral("minimise");
    if (flags & Qt::WindowMaximizeButtonHint)
        buttons << QStringLiteral("maximise");
    if (flags & Qt::WindowCloseButtonHint)
        buttons << QStringLiteral("close");
    return buttons;
}

} // namespace sorabana::test
