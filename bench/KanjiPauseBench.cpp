// Processor time the program uses during the kanji draw's three-second
// pause, beside the wall time, for a few draws in a row; and, side by side
// in the same run, a pause that spins on the event loop for the same three
// seconds (the busy way), for comparison.
//
//   xvfb-run -a -s "-screen 0 1366x768x24" build/bench/kanji_pause_bench [draws]
//   (bench/run-kanji-pause-bench.sh does this)

#include "app/Programs.h"
#include "kanji/ui/frmJapaneseKanjiDisplay.h"
#include "kanji/ui/frmJapaneseKanjiMain.h"
#include "kanji/ui/KanjiControls.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// User plus system time of the whole process (every thread), in seconds.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wallSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct Sample {
    double wall;
    double processor;
    double percent() const { return 100.0 * processor / wall; }
};

// Runs the event loop until the result window has been shown.
void waitForResultWindow()
{
    struct Watcher : QObject {
        QEventLoop loop;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show
                && watched->objectName() == QLatin1String("frmJapaneseKanjiDisplay"))
                loop.quit();
            return false;
        }
    } watcher;
    qApp->installEventFilter(&watcher);
    watcher.loop.exec();
    qApp->removeEventFilter(&watcher);
}

// One draw: from the click on the kanji until the result window is shown.
Sample oneDraw(frmJapaneseKanjiMain *drawWindow)
{
    const double wall = wallSeconds();
    const double processor = processorSeconds();
    QTest::mouseClick(drawWindow->PicKanji, Qt::LeftButton);
    waitForResultWindow();
    return {wallSeconds() - wall, processorSeconds() - processor};
}

// The busy way: hand control to the window system on every turn for three
// seconds, with no sleep in between.
Sample spinningPause()
{
    const double wall = wallSeconds();
    const double processor = processorSeconds();
    const QDeadlineTimer end(3000, Qt::PreciseTimer);
    while (!end.hasExpired())
        QCoreApplication::processEvents();
    return {wallSeconds() - wall, processorSeconds() - processor};
}

void print(const char *what, const Sample &sample)
{
    std::printf("%-28s wall %6.3f s   cpu %7.4f s   %6.2f %% of one core\n", what, sample.wall,
                sample.processor, sample.percent());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int draws = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    sorabana::RegisterPrograms();

    frmMDI main;
    main.showMaximized();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    main.cmdSelectOption[sorabana::ProgramChoice::Kanji]->click();
    frmJapaneseKanjiMain *drawWindow = frmJapaneseKanjiMain::existing();
    if (!drawWindow || !QTest::qWaitForWindowExposed(drawWindow))
        return 1;
    QTest::qWait(300);  // let the first paint settle

    std::vector<double> percents;
    for (int draw = 1; draw <= draws; ++draw) {
        const Sample sample = oneDraw(drawWindow);
        char label[32];
        std::snprintf(label, sizeof label, "draw %d (pause)", draw);
        print(label, sample);
        percents.push_back(sample.percent());
        // Back, ready for the next draw.
        frmJapaneseKanjiDisplay::existing()->cmdOK->click();
        QTest::qWait(300);
    }
    std::sort(percents.begin(), percents.end());
    std::printf("median over %d draws: %.2f %% of one core (goal: under 2 %%)\n", draws,
                percents[percents.size() / 2]);
    print("spinning pause, for scale", spinningPause());
    return 0;
}
