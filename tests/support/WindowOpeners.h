#pragma once

// Every window of the suite, each opened from a fresh main window as a user
// opens it: the screen-reader walk and the screenshots go through the same rows.

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class frmMDI;

namespace sorabana::test {

// Runs after each click of an opener: the screenshots let every window lay
// itself out and draw before the next click.
using AfterClick = std::function<void()>;

struct WindowOpener {
    QString name;  // "zodiac result"; as a file name "zodiac-result"
    // The window, or nullptr when it is not part of this build.
    std::function<QWidget *(frmMDI *main, const AfterClick &afterClick)> open;
};

// Add a row for each new window.
const QList<WindowOpener> &windowOpeners();

} // namespace sorabana::test
