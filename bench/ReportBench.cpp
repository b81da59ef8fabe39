// Building the zodiac report for a very long name, for names of the same
// length with and without web addresses in them. Columns, in milliseconds:
// from the press of Print on the result window until the report window has
// been built (wall time, then the processor time the program spent, which a
// busy machine disturbs less), until it stands painted on the screen, and
// from its close box until the result window is back. The time should grow
// with the name's length, never with its square.
// Usage: sorabana_report_bench [--runs N] [--case NAME] [characters ...]
//   characters defaults to 100000 1000000; --runs (default 3) gives the
//   median of N reports (the first report of a run, which takes its memory
//   fresh from the system, is the slowest); --case runs only the named kind
//   of name (repeatable): plain, words, brackets, nested, stops, many,
//   prefixes, schemes.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "BenchSupport.h"
#include "app/Programs.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "zodiac/ui/frmJapaneseZodiacDisplay.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"
#include "zodiac/ui/frmJapaneseZodiacSave.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

void require(bool condition, const char *what)
{
    bench::require(condition, "report bench", what);
}

// Kinds of name, each made to exactly the asked length.
struct NameKind {
    const char *key;
    const char *description;
    std::function<QString(qsizetype)> make;
};

QString repeatedTo(const QString &piece, qsizetype length)
{
    return piece.repeated(length / piece.size() + 1).left(length);
}

const std::vector<NameKind> &nameKinds()
{
    static const std::vector<NameKind> kinds{
        {"plain", "no link", [](qsizetype n) { return QString(n, QLatin1Char('a')); }},
        {"words", "short words, no link", [](qsizetype n) { return repeatedTo(QStringLiteral("abcdefg "), n); }},
        {"brackets", "www.a then closing brackets )",
         [](qsizetype n) { return QStringLiteral("www.a") + QString(n - 5, QLatin1Char(')')); }},
        {"nested", "www.a then (((...)))",
         [](qsizetype n) {
             const qsizetype half = (n - 5) / 2;
             return QStringLiteral("www.a") + QString(half, QLatin1Char('('))
                    + QString(n - 5 - half, QLatin1Char(')'));
         }},
        {"stops", "www.a then full stops",
         [](qsizetype n) { return QStringLiteral("www.a") + QString(n - 5, QLatin1Char('.')); }},
        {"many", "www.a.b, many short links", [](qsizetype n) { return repeatedTo(QStringLiteral("www.a.b "), n); }},
        {"prefixes", "www.www.www... one long link",
         [](qsizetype n) { return repeatedTo(QStringLiteral("www."), n); }},
        {"schemes", "http:http:http... one long link", [](qsizetype n) { return repeatedTo(QStringLiteral("http:"), n); }},
    };
    return kinds;
}

struct Timing {
    double built;  // ms from the press of Print until the report window is built
    double builtCpu; // of which the program spent on the processor
    double shown;  // ms until it is painted
    double closed; // ms from the close box until the result window is back
};

// Asks for the reading of `name` and then the report, as a user does.
Timing timedReport(frmMDI *main, const QString &name)
{
    QTest::mouseClick(main->cmdSelectOption[sorabana::ProgramChoice::Zodiac], Qt::LeftButton);
    bench::settle();
    frmJapaneseZodiacMain *input = frmJapaneseZodiacMain::existing();
    require(input && input->isVisible(), "the zodiac input window did not open");
    input->txtMaleName->setText(name);  // as a paste puts it there
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    bench::settle();
    frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::existing();
    require(display && display->isVisible(), "the zodiac reading did not show");
    // The result window painted whole, so that none of its painting (its
    // frame's caption holds the name) falls into the report's time.
    display->repaint();
    bench::settle();

    QElapsedTimer timer;
    timer.start();
    const double cpuStart = bench::cpuMilliseconds();
    QTest::mouseClick(display->cmdPrint, Qt::LeftButton);
    const double built = double(timer.nsecsElapsed()) / 1e6;
    const double builtCpu = bench::cpuMilliseconds() - cpuStart;
    auto *report = qobject_cast<frmJapaneseZodiacSave *>(QApplication::activeModalWidget());
    require(report && report->isVisible(), "the report did not open");
    bench::settle();
    const double shown = double(timer.nsecsElapsed()) / 1e6;
    require(report->RTB->toPlainText().contains(name.trimmed()), "the report lacks the name");

    timer.restart();
    report->close();
    bench::settle();
    const double closed = double(timer.nsecsElapsed()) / 1e6;
    require(display->isVisible(), "closing the report did not bring the result window back");
    input->mnuExit->trigger();
    bench::settle();
    return {built, builtCpu, shown, closed};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    bench::useOffscreenUnlessTold();
    QApplication application(argc, argv);

    int runs = 3;
    QStringList chosen;
    std::vector<qsizetype> sizes;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--runs") && i + 1 < arguments.size())
            runs = arguments[++i].toInt();
        else if (arguments[i] == QLatin1String("--case") && i + 1 < arguments.size())
            chosen << arguments[++i];
        else
            sizes.push_back(arguments[i].toLongLong());
    }
    if (sizes.empty())
        sizes = {100'000, 1'000'000};
    if (runs < 1 || std::any_of(sizes.begin(), sizes.end(), [](qsizetype n) { return n < 16; })) {
        std::fprintf(stderr, "usage: sorabana_report_bench [--runs N] [--case NAME] [characters >= 16 ...]\n");
        return 2;
    }

    sorabana::useSuiteStyle();
    sorabana::RegisterPrograms();
    auto *main = new frmMDI;
    main->showMaximized();
    bench::settle();

    std::printf("%10s  %-32s %10s %10s %10s %10s   (median of %d; ms)\n", "characters", "name", "built",
                "built CPU", "shown", "closed", runs);
    for (const qsizetype size : sizes) {
        for (const NameKind &kind : nameKinds()) {
            if (!chosen.isEmpty() && !chosen.contains(QLatin1String(kind.key)))
                continue;
            const QString name = kind.make(size);
            std::vector<double> built, builtCpu, shown, closed;
            for (int run = 0; run < runs; ++run) {
                const Timing timing = timedReport(main, name);
                built.push_back(timing.built);
                builtCpu.push_back(timing.builtCpu);
                shown.push_back(timing.shown);
                closed.push_back(timing.closed);
            }
            std::printf("%10lld  %-32s %10.1f %10.1f %10.1f %10.1f\n", static_cast<long long>(size),
                        kind.description, median(built), median(builtCpu), median(shown), median(closed));
            std::fflush(stdout);
        }
    }
    delete main;
    return 0;
}
