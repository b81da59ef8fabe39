#pragma once

// Where a program window lies in the main window's client area, wherever that
// area has been scrolled to (it scrolls to show the focus on a small screen).

#include "shell/ProgramWindow.h"

#include <QMdiArea>
#include <QScrollBar>

namespace sorabana::test {

inline QPoint placeOf(const ProgramWindow *window)
{
    const QMdiArea *area = window->mdiArea();
    if (!area)
        return window->pos();
    return window->pos() + QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

} // namespace sorabana::test
