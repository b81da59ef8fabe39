#pragma once

// What the benchmark programs share: letting the windows settle, stopping a
// run that went wrong, and the processor time spent so far.

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

// Offscreen unless told otherwise: the windows are real, the screen is not.
// Call before the application is made.
inline void useOffscreenUnlessTold()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype");
}

// Lets the windows paint and discards what was closed, as the event loop does.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Stops the run when a window did not do what a user would have seen.
inline void require(bool condition, const char *program, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "%s: %s\n", program, what);
        std::exit(1);
    }
}

// Processor time of this process, in milliseconds.
inline double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace bench
