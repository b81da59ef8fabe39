// Where start-up time goes: runs Sorabana's start-up steps one by one and
// prints the wall and CPU time of each, up to the first frame on screen.
// Fonts and pictures are loaded ahead of the main window here, so that their
// cost shows on its own line; the sum is the start-up of the program.
// Usage: sorabana_startup_phases   (under X, e.g. through xvfb-run)

#include "BenchSupport.h"
#include "app/Programs.h"
#include "assets/Pictures.h"
#include "platform/Platform.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "shell/modHelp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

class Phases {
public:
    Phases() { wall_.start(); }
    void done(const char *phase)
    {
        const double wall = double(wall_.nsecsElapsed()) / 1e6;
        const double cpu = bench::cpuMilliseconds();
        std::printf("%-34s %7.2f ms wall %7.2f ms CPU\n", phase, wall - lastWall_, cpu - lastCpu_);
        lastWall_ = wall;
        lastCpu_ = cpu;
    }
    void total()
    {
        std::printf("%-34s %7.2f ms wall %7.2f ms CPU (process CPU since exec)\n", "total",
                    double(wall_.nsecsElapsed()) / 1e6, bench::cpuMilliseconds());
    }

private:
    QElapsedTimer wall_;
    double lastWall_ = 0;
    double lastCpu_ = bench::cpuMilliseconds();
};

} // namespace

int main(int argc, char *argv[])
{
    std::printf("%-34s %7.2f ms CPU\n", "before main (loading libraries)", bench::cpuMilliseconds());
    Phases phases;
    QApplication application(argc, argv);
    phases.done("QApplication");
    sorabana::RegisterPrograms();
    sorabana::useSuiteStyle();
    phases.done("style");
    sorabana::platform().acquireInstanceLock();
    sorabana::platform().seedRandom(quint64(sorabana::platform().now().toMSecsSinceEpoch()));
    modHelp::UpdateReminder();
    phases.done("lock, seed, update reminder");
    for (double points : {8.25, 9.75, 12.0}) {
        for (bool bold : {false, true})
            QFontMetrics(sorabana::verdana(points, bold)).horizontalAdvance(QStringLiteral("Sorabana"));
    }
    phases.done("fonts");
    sorabana::suiteIcon();
    for (const QString &path : {sorabana::zodiacIconPath(), sorabana::astrologyIconPath(),
                                sorabana::kanjiIconPath()})
        sorabana::picture(path, 1.0);
    phases.done("pictures");
    auto *main = new frmMDI;
    phases.done("main window widgets");
    main->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    main->showMaximized();
    phases.done("show (window created)");

    struct Watcher : QObject {
        Phases *phases;
        bool exposed = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && !exposed) {
                exposed = true;
                phases->done("until first expose");
                // The window paints while it handles the event.
                QTimer::singleShot(0, qApp, [this] {
                    phases->done("first paint");
                    phases->total();
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
    } watcher;
    watcher.phases = &phases;
    main->windowHandle()->installEventFilter(&watcher);
    return QApplication::exec();
}
