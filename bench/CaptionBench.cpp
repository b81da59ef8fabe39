// A result caption for a very long name: the time to shorten the name into
// the frame (Controls.h, setNameCaption), for names of growing length. Every
// pass over the name is linear, so the time per character stays flat.
// Prints one line per length: characters, milliseconds, nanoseconds per character.
// Usage: QT_QPA_PLATFORM=offscreen caption_bench

#include "shell/Controls.h"
#include "shell/Look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    sorabana::useSuiteStyle();
    QWidget window;
    QGroupBox *frame = sorabana::makeGroup(&window, QStringLiteral("Framale"), QString(),
                                           sorabana::twipsRect(120, 480, 9735, 6495), Qt::darkBlue,
                                           Qt::yellow, sorabana::verdana(9.75, true));
    for (qsizetype length = 128 * 1024; length <= 2 * 1024 * 1024; length *= 2) {
        QString name;
        name.reserve(length);
        while (name.size() < length)
            name += QStringLiteral("Aiko & Tanaka 山田 ");
        name.truncate(length);
        double best = 1e300;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer timer;
            timer.start();
            sorabana::setNameCaption(frame, name, QStringLiteral("'s Characteristic"));
            best = std::min(best, double(timer.nsecsElapsed()));
        }
        std::printf("%9lld chars %9.2f ms %7.1f ns/char\n", length, best / 1e6,
                    best / double(length));
    }
    return 0;
}
