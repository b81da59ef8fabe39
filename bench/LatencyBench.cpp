// Reading latency: from the click on "Get My Japanese Zodiac" until the
// result window has been painted, for the first reading of a run and for
// the readings after it. Prints one line per reading, wall and CPU time:
//   first <wall ms> <cpu ms>   or   later <wall ms> <cpu ms>
// Run it many times with run-latency-bench.sh, which starts a fresh process
// for each first reading and prints medians and 95th percentiles.
// Usage: sorabana_latency_bench [later readings = 20]

#include "app/Programs.h"
#include "shell/frmMDI.h"
#include "shell/StartUp.h"
#include "zodiac/ui/frmJapaneseZodiacDisplay.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"

#include "BenchSupport.h"
#include "FirstExpose.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Notes when the result window's panel has been painted.
struct PaintWatcher : QObject {
    bool painted = false;
    bool eventFilter(QObject *watched, QEvent *event) override
    {

        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("Framale"))
            painted = true;
        return false;
    }
};

void waitUntil(const bool &condition)
{
    QElapsedTimer limit;
    limit.start();
    while (!condition) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (limit.elapsed() > 10000) {
            std::fprintf(stderr, "latency: nothing painted within 10 s\n");
            std::exit(1);
        }
    }
}

struct Latency {
    double wall;
    double cpu;
};

// One reading, timed from the click until the panel has been painted and
// the frame handed to the window system.
Latency timedReading(frmJapaneseZodiacMain *input, int index, PaintWatcher &watcher)
{
    input->cboMaleYear->setCurrentIndex(index % input->cboMaleYear->count());
    watcher.painted = false;
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = bench::cpuMilliseconds();
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    waitUntil(watcher.painted);
    QCoreApplication::processEvents();  // the rest of the frame
    return {double(timer.nsecsElapsed()) / 1e6, bench::cpuMilliseconds() - cpuStart};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int later = argc > 1 ? std::atoi(argv[1]) : 20;

    // The program as it starts; run-latency-bench.sh gives it private folders.
    sorabana::RegisterPrograms();
    if (!sorabana::StartUp()) {
        std::fprintf(stderr, "latency: another instance holds the lock\n");
        return 1;
    }
    frmMDI *main = frmMDI::instance();
    quitOnFirstExpose(main);
    QApplication::exec();

    PaintWatcher watcher;
    qApp->installEventFilter(&watcher);
    QTest::mouseClick(main->cmdSelectOption[sorabana::ProgramChoice::Zodiac], Qt::LeftButton);
    QCoreApplication::processEvents();
    frmJapaneseZodiacMain *input = frmJapaneseZodiacMain::existing();
    if (!input) {
        std::fprintf(stderr, "latency: the zodiac input window did not open\n");
        return 1;
    }
    QTest::keyClicks(input->txtMaleName, QStringLiteral("Akiko"));
    QCoreApplication::processEvents();

    for (int reading = 0; reading <= later; ++reading) {
        const Latency latency = timedReading(input, reading * 7, watcher);
        std::printf("%s %.3f %.3f\n", reading == 0 ? "first" : "later", latency.wall, latency.cpu);
        QTest::mouseClick(frmJapaneseZodiacDisplay::existing()->cmdBack, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    delete main;
    return 0;
}
