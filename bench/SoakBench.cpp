// Soak: drives the real program windows offscreen for many cycles, as a user
// would over a long session, and prints resident memory and heap in use.
// Usage: sorabana_soak_bench [cycles=1000] [--plain-fusion] [program ...]
//   programs: zodiac, astrology, kanji (all when none is named); --plain-fusion
//   draws with Qt's Fusion style as it is, for comparison with the suite's.
// Every cycle opens a program's input window from the main window, asks for
// a reading, goes Back and closes the input window with Exit; the zodiac
// also opens and closes its report every third cycle. The kanji draw's calm
// pause is shortened to none: a thousand three-second waits measure nothing.

#include "BenchSupport.h"
#include "app/Programs.h"
#include "astrology/ui/frmJapaneseAstrologyDisplay.h"
#include "astrology/ui/frmJapaneseAstrologyMain.h"
#include "kanji/ui/frmJapaneseKanjiDisplay.h"
#include "kanji/ui/frmJapaneseKanjiMain.h"
#include "kanji/ui/KanjiControls.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "tests/support/Suite.h"
#include "zodiac/ui/frmJapaneseZodiacDisplay.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"
#include "zodiac/ui/frmJapaneseZodiacSave.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

void require(bool condition, const char *what)
{
    bench::require(condition, "soak", what);
}

void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    bench::settle();
}

void zodiacCycle(frmMDI *main, int cycle)
{
    static const QStringList names{QStringLiteral("Akiko"), QStringLiteral("Ben & Jo"),
                                   QStringLiteral("Kenji")};
    click(main->cmdSelectOption[sorabana::ProgramChoice::Zodiac]);
    frmJapaneseZodiacMain *input = frmJapaneseZodiacMain::existing();
    require(input && input->isVisible(), "the zodiac input window did not open");
    // keyClicks types at the cursor on top of any text already there, so the field is emptied
    // first to make the name exactly the chosen one.
    input->txtMaleName->clear();
    QTest::keyClicks(input->txtMaleName, names.at(cycle % names.size()));
    // A different sign every cycle: every picture and text gets its turn.
    input->cboMaleYear->setCurrentIndex(cycle % input->cboMaleYear->count());
    // The modulus of 12 assumes twelve month entries; cycle 13 picks index 1.
    input->cboMaleMonth->setCurrentIndex(cycle % 12);
    click(input->cmdProceed);

    frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::existing();
    require(display && display->isVisible(), "the zodiac reading did not show");
    // Cycles 3, 6, 9 and so on open the report, which is 333 reports in a run of 1000 cycles. The
    // report is opened through showModal on the result window rather than its Print button, then
    // closed before going Back.
    if (cycle % 3 == 0) {
        frmJapaneseZodiacSave *report = frmJapaneseZodiacSave::showModal(display);
        bench::settle();
        report->close();
        bench::settle();
    }
    click(display->cmdBack);
    require(input->isVisible(), "Back did not bring the input window back");
    input->mnuExit->trigger();
    bench::settle();
    require(sorabana::test::welcomePanel(main)->isVisible(), "Exit did not bring the welcome panel back");
}

void astrologyCycle(frmMDI *main, int cycle)
{
    static const QStringList names{QStringLiteral("Akiko"), QStringLiteral("Ben"),
                                   QStringLiteral("Kenji")};
    click(main->cmdSelectOption[sorabana::ProgramChoice::Astrology]);
    frmJapaneseAstrologyMain *input = frmJapaneseAstrologyMain::existing();
    require(input && input->isVisible(), "the astrology input window did not open");
    input->txtName->clear();
    QTest::keyClicks(input->txtName, names.at(cycle % names.size()));
    input->cboSex->setCurrentIndex(cycle % input->cboSex->count());
    // Every blood type gets its turn.
    input->cboBloodType->setCurrentIndex(cycle % input->cboBloodType->count());
    click(input->cmdProceed);

    frmJapaneseAstrologyDisplay *display = frmJapaneseAstrologyDisplay::existing();
    require(display && display->isVisible(), "the astrology reading did not show");
    click(display->cmdBack);
    require(input->isVisible(), "Back did not bring the input window back");
    click(input->cmdExit);
    require(sorabana::test::welcomePanel(main)->isVisible(), "Exit did not bring the welcome panel back");
}

// The cycle number is unused: every draw takes the same steps.
void kanjiCycle(frmMDI *main, int)
{
    click(main->cmdSelectOption[sorabana::ProgramChoice::Kanji]);
    frmJapaneseKanjiMain *draw = frmJapaneseKanjiMain::existing();
    require(draw && draw->isVisible(), "the kanji draw window did not open");
    click(draw->PicKanji);
    // The drawn stone's window appears after the click has been handled, so this polls for up to 5
    // s instead of relying on the settle in click.
    require(QTest::qWaitFor([] { return frmJapaneseKanjiDisplay::existing() != nullptr; }, 5000),
            "the drawn stone did not show");
    frmJapaneseKanjiDisplay *display = frmJapaneseKanjiDisplay::existing();
    require(display->isVisible(), "the drawn stone did not show");
    click(display->cmdOK);
    // The draw window must no longer be busy, or the next cycle's click on the picture could find
    // it still drawing.
    require(draw->isVisible() && !draw->isBusy(), "Back did not bring the ready draw window");
    draw->mnuExit->trigger();
    bench::settle();
    require(sorabana::test::welcomePanel(main)->isVisible(), "Exit did not bring the welcome panel back");
}

struct Program {
    const char *name;
    const char *steps;
    std::function<void(frmMDI *, int)> cycle;
};

// One row per program; the others join here as their windows land.
const std::vector<Program> &programs()
{
    static const std::vector<Program> all{
        {"zodiac", "reading, report every third cycle, Back, Exit", zodiacCycle},
        {"astrology", "reading, Back, Exit", astrologyCycle},
        {"kanji", "draw (pause shortened to none), Back, Exit", kanjiCycle},
    };
    return all;
}

struct Memory {
    double residentMiB;
    double heapMiB;
};

// Resident size is the second field of /proc/self/statm in pages, times the page size; 25600 pages
// of 4096 bytes give 100 MiB. If the file cannot be read or parsed, resident is reported as 0.
// Heap in use adds glibc's bytes in allocated chunks to its mmapped bytes.
Memory memoryNow()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    const struct mallinfo2 heap = mallinfo2();
    return {double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0),
            double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0)};
}

void report(int cycle, const Memory &memory)
{
    std::printf("cycle %6d  resident %7.2f MiB  heap in use %7.2f MiB\n", cycle,
                memory.residentMiB, memory.heapMiB);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::useOffscreenUnlessTold();
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // The cycle count must come first: a first argument that is not a number reads as 0 and fails
    // the check below.
    const int cycles = arguments.isEmpty() ? 1000 : arguments.first().toInt();
    if (cycles < 100) {
        std::fprintf(stderr, "usage: sorabana_soak_bench [cycles >= 100] [--plain-fusion] [program ...]\n");
        return 2;
    }
    // Everything after the count names programs, with --plain-fusion removed from the list
    // wherever it appears.
    QStringList chosen = arguments.mid(1);
    if (chosen.removeAll(QStringLiteral("--plain-fusion")) > 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    else
        sorabana::useSuiteStyle();  // as the program's start-up does
    sorabana::RegisterPrograms();
    // With no pause, each kanji cycle costs only its drawing and windows.
    frmJapaneseKanjiMain::setDrawPause(std::chrono::milliseconds::zero());
    auto *main = new frmMDI;
    main->showMaximized();
    bench::settle();

    for (const Program &program : programs()) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(program.name)))
            continue;
        std::printf("%s: %d cycles (%s)\n", program.name, cycles, program.steps);
        // Zero until cycle 100. The minimum of 100 cycles makes sure it has been taken before the
        // growth is computed.
        Memory atHundred{};
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            program.cycle(main, cycle);
            // Rows come at cycle 100, at each multiple of 1000 and at the last cycle; with 2500
            // cycles that is 100, 1000, 2000 and 2500.
            if (cycle == 100)
                report(cycle, atHundred = memoryNow());
            else if (cycle % 1000 == 0 || cycle == cycles)
                report(cycle, memoryNow());
        }
        const Memory end = memoryNow();
        // The max keeps a run of exactly 100 cycles from dividing by zero; 900 KiB of growth over
        // 1000 cycles reads +1.00 KiB a cycle.
        const double cyclesAfter = std::max(cycles - 100, 1);
        // Differences in MiB times 1024 give KiB, measured from cycle 100 so that caches first
        // filled in early cycles don't count as growth.
        const double resident = 1024.0 * (end.residentMiB - atHundred.residentMiB);
        const double heap = 1024.0 * (end.heapMiB - atHundred.heapMiB);
        std::printf("%s: growth from cycle 100 to %d: resident %+.0f KiB (%+.2f KiB a cycle), "
                    "heap in use %+.0f KiB (%+.2f KiB a cycle)   (goal: under 1 MiB from 100 to 1000)\n",
                    program.name, cycles, resident, resident / cyclesAfter, heap, heap / cyclesAfter);
    }
    delete main;
    return 0;
}
