// The zodiac report window, driven as a user drives it: choose the program in
// the main window, type a name, pick a date, ask for the reading and press
// Print on the result window. Then the report's text and formatting, saving
// (read back by LibreOffice), printing (read back from the PDF), the live web
// links and closing.

#include "ZodiacDriver.h"
#include "shell/ClickLabel.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "shell/modHelp.h"
#include "shell/StartUp.h"
#include "tests/rtfreader/LibreOfficeRtfReader.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TitleBar.h"
#include "zodiac/engine/modJapaneseZodiac.h"
#include "zodiac/ui/frmJapaneseZodiacDisplay.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"
#include "zodiac/ui/frmJapaneseZodiacSave.h"
#include "zodiac/ui/modRTB.h"
#include "zodiac/ui/rtf/RtfWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QPushButton>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include <cerrno>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace sorabana;
using sorabana::test::BirthDate;
using sorabana::test::FakePlatform;
using sorabana::test::kFirstDay;
namespace zodiac = modJapaneseZodiac;

namespace {

const QColor kDarkRed(128, 0, 0);
const QColor kDarkBlue(0, 0, 128);


// The sign attributes in report order, with their captions exactly.
const std::pair<const char *, zodiac::SignField> kDetailEntries[] = {
    {"Ruling Planet: ", zodiac::RulingPlanet},
    {"Western Zodiac Sign: ", zodiac::WesternZodiacSign},
    {"Positive Traits: ", zodiac::PositiveTraits},
    {"Negative Traits: ", zodiac::NegativeTraits},
    {"GemStone: ", zodiac::GemStone},
    {"Lucky Color: ", zodiac::LuckyColour},
    {"Energy: ", zodiac::Energy},
    {"Lucky Seasons: ", zodiac::LuckySeasons},
    {"Favourable Month: ", zodiac::LuckyMonth},
    {"Lucky Number: ", zodiac::LuckyNumber},
    {"Most Compatible Sign: ", zodiac::MostCompatibleSign},
    {"Least Compatible Sign: ", zodiac::LeastCompatibleSign},
    {"Famous Persons of this Star Sign are: ", zodiac::FamousPersonBorn},
};

// Formatted runs as a reader sees them: adjacent text of the same bold and
// colour joined, each paragraph end a "\n" belonging to the run before it.
class Runs {
public:
    Runs &add(const QString &text, bool bold, const QColor &colour)
    {
        if (text.isEmpty())
            return *this;
        if (!runs_.isEmpty() && runs_.last().bold == bold && runs_.last().colour == colour)
            runs_.last().text += text;
        else
            runs_.append(ReadRun{text, bold, colour});
        return *this;
    }
    Runs &caption(const QString &text) { return add(text, true, kDarkRed); }
    Runs &value(const QString &text) { return add(text + QStringLiteral("\n\n"), false, kDarkBlue); }
    Runs &paragraphEnd(const QTextCharFormat &format)
    {
        if (runs_.isEmpty())
            return add(QStringLiteral("\n"), isBold(format), colourOf(format));
        runs_.last().text += QLatin1Char('\n');
        return *this;
    }

    static bool isBold(const QTextCharFormat &format) { return format.fontWeight() > QFont::Normal; }
    static QColor colourOf(const QTextCharFormat &format)
    {
        return format.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                          : format.foreground().color();
    }

    QList<ReadRun> runs() const { return runs_; }

private:
    QList<ReadRun> runs_;
};

QString japaneseRat()
{
    return QString::fromUtf8(zodiac::FindJapaneseSign("Rat")->japaneseName);
}

// The report for a Rat born in a Fire year on 1 January 1936, from the
// engine's own texts; without the sign's attribute list its values are left
// out, together with their line breaks.
QList<ReadRun> ratFireReport(const QString &name, bool withDetails = true)
{
    const zodiac::SignDetails rat = zodiac::GetSignDetails("Rat");
    Runs report;
    report.caption(QStringLiteral("Name: ")).value(name);
    report.caption(QStringLiteral("Date of Birth: ")).value(QStringLiteral("1 January 1936"));
    report.caption(QStringLiteral("Japanese Sign: ")).value(japaneseRat());
    report.caption(QStringLiteral("English Name : ")).value(QStringLiteral("Rat"));
    report.caption(QStringLiteral("Element: ")).caption(QStringLiteral("Fire: "));
    report.value(QString::fromStdString(zodiac::GetElementDescription("Fire")));
    for (const auto &[caption, field] : kDetailEntries) {
        report.caption(QString::fromLatin1(caption));
        if (withDetails)
            report.value(QString::fromStdString(rat[field]));
    }
    return report.runs();
}

QList<ReadRun> runsOf(const QTextDocument *document)
{
    Runs runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            runs.add(it.fragment().text(), Runs::isBold(format), Runs::colourOf(format));
        }
        if (block.next().isValid())
            runs.paragraphEnd(block.next().charFormat());
    }
    return runs.runs();
}

QString describe(const ReadRun &run)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(run.bold ? QStringLiteral("bold") : QStringLiteral("regular"), run.colour.name(),
             QString(run.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
}

// Compares run by run, so a failure names the first run that differs.
void compareRuns(const QList<ReadRun> &actual, const QList<ReadRun> &expected)
{
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        QCOMPARE(describe(actual[i]), describe(expected[i]));
    QCOMPARE(actual.size(), expected.size());
}

// The same runs as the RTF writer takes them, paragraph ends as "\r\n".
rtf::Document rtfDocumentOf(const QList<ReadRun> &runs)
{
    rtf::Document document{"Verdana", 9.75, {}};
    for (const ReadRun &run : runs) {
        QString text = run.text;
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        document.runs.push_back(
            {text.toStdU32String(), run.bold,
             rtf::Colour{std::uint8_t(run.colour.red()), std::uint8_t(run.colour.green()),
                         std::uint8_t(run.colour.blue())}});
    }
    return document;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Runs a poppler tool and returns what it writes, or nothing when it fails.
std::optional<QByteArray> poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The text of a PDF, all runs of white space as one blank and ligatures such
// as "ﬁ" as their letters (compatibility normal form). Anything printed
// beside the report (a page number at the foot, say) stays in.
QString pdfText(const QString &path)
{
    const auto text = poppler(QStringLiteral("pdftotext"),
                              {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!text)
        return QStringLiteral("(pdftotext failed)");
    return QString::fromUtf8(*text).normalized(QString::NormalizationForm_KC).simplified();
}

int pdfPageCount(const QString &path)
{
    const auto info = poppler(QStringLiteral("pdfinfo"), {path});
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    return info ? pages.match(QString::fromUtf8(*info)).captured(1).toInt() : 0;
}

// How a printed PDF looks: the colours its text is filled with, whether
// anything other than text is drawn (an underline, say), and its fonts.
struct PrintedLook {
    QSet<QString> textColours;  // "#800000"
    int shapes = 0;             // paths drawn on the pages, outside the glyphs
    QStringList fonts;          // as pdffonts names them
};

QString hexColour(const QString &percentages)
{
    const QStringList parts = percentages.split(QLatin1Char(','));
    if (parts.size() != 3)
        return percentages;
    QColor colour;
    colour.setRgbF(parts[0].chopped(1).toFloat() / 100, parts[1].chopped(1).toFloat() / 100,
                   parts[2].chopped(1).toFloat() / 100);
    return colour.name();
}

std::optional<PrintedLook> printedLook(const QString &pdf)
{
    // pdftocairo draws each glyph as a use of a symbol defined once in <defs>;
    // everything else a page draws is a path of its own.
    const QString svgPath = pdf + QStringLiteral(".svg");
    if (!poppler(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), pdf, svgPath}))
        return std::nullopt;
    QFile svgFile(svgPath);
    if (!svgFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString svg = QString::fromUtf8(svgFile.readAll());
    svg.remove(QRegularExpression(QStringLiteral("<defs>.*?</defs>"),
                                  QRegularExpression::DotMatchesEverythingOption));
    PrintedLook look;
    static const QRegularExpression glyphFill(QStringLiteral("<g style=\"fill:rgb\\(([^)]*)\\);[^\"]*\">\\s*<use"));
    for (const QRegularExpressionMatch &match : glyphFill.globalMatch(svg))
        look.textColours.insert(hexColour(match.captured(1)));
    look.shapes = int(svg.count(QStringLiteral("<path")) + svg.count(QStringLiteral("<rect")));

    const auto fonts = poppler(QStringLiteral("pdffonts"), {pdf});
    if (!fonts)
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(*fonts).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i)  // after the heading and its rule
        look.fonts << lines[i].section(QLatin1Char(' '), 0, 0);
    return look;
}

// Lowers the largest file this process may write, for as long as it lives:
// writing past it then fails with EFBIG (the signal that would end the
// process is ignored meanwhile). Unlike file permissions, it stops root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

// Sets an environment variable for as long as it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char *name, const QString &value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnvironment()
    {
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *name_;
    bool wasSet_;
    QByteArray saved_;
};

// What stands in the way of a save.
enum class Obstacle { None, ReadOnlyFolder, NoRoom };

// Makes a folder refuse new files for as long as it lives: its permission
// bits for an ordinary user; for root, whom permission bits do not stop, the
// file system's immutable flag.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path) : path_(path)
    {
        if (::geteuid() != 0) {
            active_ = QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
            reason_ = qt_error_string(EACCES);
        } else {
            active_ = setImmutable(true);
            reason_ = qt_error_string(EPERM);
        }
    }
    ~ReadOnlyFolder()
    {
        if (!active_)
            return;
        if (::geteuid() != 0)
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            setImmutable(false);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool active() const { return active_; }
    QString reason() const { return reason_; }  // what the system says to a write in it

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    QString path_;
    QString reason_;
    bool active_ = false;
};

// Whether the glyph runs draw `character` with a glyph of its own rather than
// the empty box of a missing one: a run in a font that has the character
// draws its glyph.
bool drawsCharacter(const QList<QGlyphRun> &runs, char32_t character)
{
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        if (!font.supportsCharacter(character))
            continue;
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
        if (glyphs.size() == 1 && glyphs.first() != 0 && run.glyphIndexes().contains(glyphs.first()))
            return true;
    }
    return false;
}

// The glyph runs that draw `text` on one line in `font`, as a label draws it.
QList<QGlyphRun> glyphRunsOf(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// Every file and folder below `folder`, with its size.
QStringList allEntries(const QDir &folder)
{
    QStringList entries;
    QDirIterator it(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << folder.relativeFilePath(it.filePath()) + QLatin1Char(' ')
                       + QString::number(it.fileInfo().isDir() ? -1 : it.fileInfo().size());
    }
    entries.sort();
    return entries;
}

// The text and the position, in `box`'s text area, of the middle of the first
// place where `text` stands.
QPoint pointOnText(QTextEdit *box, const QString &text)
{
    QTextCursor found = box->document()->find(text);
    if (found.isNull())
        return {};
    QTextCursor middle(box->document());
    middle.setPosition(found.selectionStart() + int(text.size() / 2));
    return box->cursorRect(middle).center();
}

// The texts of the links marked in the document, in order.
QStringList linksIn(const QTextDocument *document)
{
    QStringList links;
    bool inLink = false;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        inLink = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor()) {
                inLink = false;
                continue;
            }
            if (!format.fontUnderline() || format.anchorHref().isEmpty())
                return {QStringLiteral("(a link without its look or address)")};
            if (inLink && links.last() != format.anchorHref())
                inLink = false;
            if (!inLink)
                links << format.anchorHref();
            inLink = true;
        }
    }
    return links;
}

// The character format of every stretch of text in the document.
QList<QTextCharFormat> formatsIn(const QTextDocument *document)
{
    QList<QTextCharFormat> formats;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            formats << it.fragment().charFormat();
    }
    return formats;
}

// Presses Print on the result window, as a user does, and returns the
// report window once it is on the screen.
frmJapaneseZodiacSave *pressPrint()
{
    frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::existing();
    if (!display || !display->isVisible())
        return nullptr;
    // What the event loop does between two clicks of a user: the main window
    // lays out its bands anew now that the welcome panel is hidden.
    QCoreApplication::processEvents();
    QTest::mouseClick(display->cmdPrint, Qt::LeftButton);
    auto *report = qobject_cast<frmJapaneseZodiacSave *>(QApplication::activeModalWidget());
    if (report && !QTest::qWaitForWindowExposed(report))
        return nullptr;
    return report;
}

// From the main window to the report: choose the program, give the name,
// pick the date, ask for the reading and press Print.
frmJapaneseZodiacSave *askForReport(frmMDI *main, const QString &name, const BirthDate &date)
{
    QTest::mouseClick(main->cmdSelectOption[ProgramChoice::Zodiac], Qt::LeftButton);
    frmJapaneseZodiacMain *input = frmJapaneseZodiacMain::existing();
    if (!input)
        return nullptr;
    if (name.size() > 200) {  // a long text arrives as a user gives it: pasted
        QGuiApplication::clipboard()->setText(name);
        input->txtMaleName->setFocus();
        input->txtMaleName->clear();
        QTest::keySequence(input->txtMaleName, QKeySequence::Paste);
    } else {
        test::typeName(input, name);
    }
    test::pickDate(input, date);
    QTest::mouseClick(input->cmdProceed, Qt::LeftButton);
    return pressPrint();
}

// A read-only rich-text box, as the report's, in `owner` on the screen.
QTextEdit *readOnlyBoxOnScreen(QWidget &owner)
{
    auto *box = new QTextEdit(&owner);
    box->setGeometry(0, 0, 500, 300);
    box->setReadOnly(true);
    owner.show();
    return QTest::qWaitForWindowExposed(&owner) ? box : nullptr;
}

// The links FindLinks sees in `line`, each as the range of its characters.
QStringList linkRanges(const QString &line)
{
    QStringList ranges;
    for (const modRTB::LinkSpan &span : modRTB::FindLinks(line))
        ranges << QStringLiteral("%1..%2").arg(span.start).arg(span.start + span.length);
    return ranges;
}

// Run as a child of the test, as the program runs: started by StartUp(),
// it asks for the report of a long name and saves it over `path` once the
// files it writes may hold no more than 100,000 bytes. Prints the texts of
// the messages shown and ends normally, unless something ends it first.
int runSaveChild(const QString &path)
{
    std::signal(SIGXFSZ, SIG_DFL);  // as a program starts
    FakePlatform fake;
    test::registerSuite();
    if (!StartUp())
        return 3;
    frmJapaneseZodiacSave *report =
        askForReport(frmMDI::instance(), QStringLiteral("Aiko Tanaka ").repeated(25'000).trimmed(), kFirstDay);
    if (!report)
        return 4;
    fake.saveFileName = path;
    const rlimit limit{100'000, 100'000};  // as `prlimit --fsize=100000` sets it
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 5;
    QTest::mouseClick(report->cmdSave, Qt::LeftButton);
    for (const QString &text : fake.messageTexts())
        std::printf("%s\n", text.toUtf8().constData());
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Obstacle)

class ZodiacReportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void reportOfTheFirstDay();
    void windowAsDesigned();
    void sharedLinks_data();
    void sharedLinks();
    void closingBringsTheResultWindowBack_data();
    void closingBringsTheResultWindowBack();
    void eachOpeningBuildsTheReportAfresh();
    void unreadableValuesAreLeftOutWithTheirBreaks();

    void saveWritesTheReport_data();
    void saveWritesTheReport();
    void cancelledSaveWritesNothingAndSaysNothing();
    void saveDialogOpensInDocumentsThenWhereTheLastReportWent_data();
    void saveDialogOpensInDocumentsThenWhereTheLastReportWent();
    void failedSaveTellsWhyAndKeepsTheOldFile_data();
    void failedSaveTellsWhyAndKeepsTheOldFile();
    void savedFileReadsBackInLibreOffice();
    void saveBeyondTheFileSizeLimitFailsAndTheProgramGoesOn();

    void printing_data();
    void printing();

    void emojiInTheNameDrawAsPictures();

    void typedWebAddressBecomesALink_data();
    void typedWebAddressBecomesALink();
    void linkDetection_data();
    void linkDetection();
    void linkEndsBeforeTheBracketsAroundIt_data();
    void linkEndsBeforeTheBracketsAroundIt();
    void addressBeforeALongRunOfClosingBrackets();
    void everyLinkOfALongTextIsMarkedAndCleared();
    void detectionIsOnOnlyWhileStarted();

private:
    frmJapaneseZodiacSave *openReport(const QString &name, const BirthDate &date = kFirstDay);

    std::unique_ptr<FakePlatform> fake_;
    std::unique_ptr<QTemporaryDir> dir_;
    frmMDI *main_ = nullptr;
};

void ZodiacReportTest::init()
{
    fake_ = std::make_unique<FakePlatform>();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    main_ = test::openMainWindow();
    QVERIFY(main_);
}

void ZodiacReportTest::cleanup()
{
    delete main_;
    QTRY_VERIFY(!frmJapaneseZodiacMain::existing() && !frmJapaneseZodiacDisplay::existing());
    QCOMPARE(modRTB::WatchedBox(), nullptr);
    dir_.reset();
    fake_.reset();
}

frmJapaneseZodiacSave *ZodiacReportTest::openReport(const QString &name, const BirthDate &date)
{
    return askForReport(main_, name, date);
}

void ZodiacReportTest::reportOfTheFirstDay()
{
    frmJapaneseZodiacSave *report = openReport(QStringLiteral("Aiko"));
    QVERIFY(report);
    compareRuns(runsOf(report->RTB->document()), ratFireReport(QStringLiteral("Aiko")));
    if (QTest::currentTestFailed())
        return;
    // Entry 5 in the runs above: "Element: " and "Fire: " dark red and bold, the description dark blue.
    QVERIFY(report->RTB->toPlainText().contains(
        QStringLiteral("\n\nElement: Fire: ")
        + QString::fromStdString(zodiac::GetElementDescription("Fire")) + QStringLiteral("\n\n")));
    QCOMPARE(report->RTB->document()->blockCount(), 18 * 2 + 1);
    QVERIFY(fake_->messages.isEmpty());
}

void ZodiacReportTest::windowAsDesigned()
{
    frmJapaneseZodiacSave *report = openReport(QStringLiteral("Aiko"));
    QVERIFY(report);
    QCOMPARE(report->objectName(), QStringLiteral("frmJapaneseZodiacSave"));
    QCOMPARE(report->windowTitle(), QStringLiteral("Sorabana Japanese Zodiac"));
    QCOMPARE(report->size(), QSize(515, 505));
    QVERIFY(report->isWindow());
    QVERIFY(report->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(report->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(test::titleBarButtons(report), QStringList{QStringLiteral("close")});
    QCOMPARE(report->minimumSize(), report->maximumSize());
    QVERIFY(!report->findChild<QMenuBar *>());
    QCOMPARE(report->palette().color(QPalette::Window), QColor(14, 41, 128));

    // Modal over the result window, which stays in view behind it.
    QCOMPARE(report->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), report);
    QVERIFY(frmJapaneseZodiacDisplay::existing()->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    QCOMPARE(report->pos(), QPoint(centredLeft(screenWidth(), report->width()),
                                   test::programArea(main_)->mapToGlobal(QPoint(0, 0)).y()));

    const std::pair<QWidget *, QRect> controls[] = {
        {report->Label14, twipsRect(1440, 0, 4830, 195)},
        {report->Label1, twipsRect(1620, 180, 4470, 195)},
        {report->RTB, twipsRect(30, 390, 7665, 6135)},
        {report->cmdSave, twipsRect(5400, 6570, 1125, 345)},
        {report->cmdPrint, twipsRect(6555, 6570, 1125, 345)},
        {report->Label16, twipsRect(0, 6960, 7665, 615)},
    };
    for (const auto &[control, geometry] : controls) {
        QCOMPARE(control->geometry(), geometry);
        QVERIFY(!control->accessibleName().isEmpty());
    }
    QCOMPARE(report->cmdSave->text(), QStringLiteral("&Save"));
    QCOMPARE(report->cmdPrint->text(), QStringLiteral("&Print"));
    for (QPushButton *button : {report->cmdSave, report->cmdPrint})
        QCOMPARE(button->palette().color(QPalette::Button), QColor(224, 224, 224));
    QCOMPARE(report->Label16->text(), modHelp::FullBrandText);
    QCOMPARE(report->RTB->document()->defaultFont().pointSizeF(), 9.75);
    QCOMPARE(report->RTB->document()->defaultFont().family(), verdana(9.75).family());

    // Read-only, but the text can be selected with the keyboard.
    QVERIFY(report->RTB->isReadOnly());
    const QString before = report->RTB->toPlainText();
    report->RTB->setFocus();
    QTest::keyClicks(report->RTB, QStringLiteral("xyz"));
    QTest::keyClick(report->RTB, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(report->RTB->toPlainText(), before);
    QVERIFY(report->RTB->textCursor().hasSelection());
}

void ZodiacReportTest::sharedLinks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("page");
    QTest::newRow("Label14") << "Label14" << modHelp::PageKey::HomePage;
    QTest::newRow("Label1") << "Label1" << modHelp::PageKey::HomePage;
    QTest::newRow("Label16") << "Label16" << modHelp::PageKey::FullyBranded;
}

void ZodiacReportTest::sharedLinks()
{
    QFETCH(QString, label);
    QFETCH(QString, page);
    frmJapaneseZodiacSave *report = openReport(QStringLiteral("Aiko"));
    QVERIFY(report);
    auto *link = report->findChild<LinkLabel *>(label);
    QVERIFY(link);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(fake_->openedAddresses(), QStringList{modHelp::WebPageAddress(page)});
    QVERIFY(report->isVisible());
}

void ZodiacReportTest::closingBringsTheResultWindowBack_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close box") << false;
    QTest::newRow("Esc") << true;
}

void ZodiacReportTest::closingBringsTheResultWindowBack()
{
    QFETCH(bool, escape);
    QPointer<frmJapaneseZodiacSave> report = openReport(QStringLiteral("Aiko"));
    QVERIFY(report);
    QCOMPARE(modRTB::WatchedBox(), report->RTB);
    // Whatever hid the result window meanwhile, closing the report shows it.
    frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::existing();
    display->hide();

    if (escape)
        QTest::keyClick(report->RTB, Qt::Key_Escape);
    else
        report->close();

    QCOMPARE(modRTB::WatchedBox(), nullptr);
    QVERIFY(display->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    QTRY_VERIFY(!report);  // discarded with its text
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(frmJapaneseZodiacDisplay::existing(), display);
}

void ZodiacReportTest::eachOpeningBuildsTheReportAfresh()
{
    QPointer<frmJapaneseZodiacSave> first = openReport(QStringLiteral("Aiko"));
    QVERIFY(first);
    const QString text = first->RTB->toPlainText();
    first->close();
    QTRY_VERIFY(!first);

    QPointer<frmJapaneseZodiacSave> second = pressPrint();
    QVERIFY(second);
    QCOMPARE(second->RTB->toPlainText(), text);
    compareRuns(runsOf(second->RTB->document()), ratFireReport(QStringLiteral("Aiko")));
    QCOMPARE(modRTB::WatchedBox(), second->RTB);
}

void ZodiacReportTest::unreadableValuesAreLeftOutWithTheirBreaks()
{
    QVERIFY(openReport(QStringLiteral("Aiko")));
    QApplication::activeModalWidget()->close();
    // A reading whose attribute list has no positions.
    zodiac::ZodiacReading.Details.clear();
    frmJapaneseZodiacSave *report = pressPrint();
    QVERIFY(report);
    compareRuns(runsOf(report->RTB->document()), ratFireReport(QStringLiteral("Aiko"), false));
    const QString text = report->RTB->toPlainText();
    QVERIFY(text.contains(QStringLiteral("\n\nRuling Planet: Western Zodiac Sign: Positive Traits: ")));
    QVERIFY(text.endsWith(QStringLiteral("Least Compatible Sign: Famous Persons of this Star Sign are: ")));
}

void ZodiacReportTest::saveWritesTheReport_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("replacesAFile");
    QTest::newRow("bare name") << "report" << "report.rtf" << false;
    QTest::newRow("with extension") << "report.rtf" << "report.rtf" << false;
    QTest::newRow("other extension kept") << "Report.RTF" << "Report.RTF" << false;
    QTest::newRow("over an existing file") << "old.rtf" << "old.rtf" << true;
}

void ZodiacReportTest::saveWritesTheReport()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, replacesAFile);
    if (replacesAFile)
        QVERIFY(writeFile(dir_->filePath(written), QByteArray(20000, 'x')));
    frmJapaneseZodiacSave *report = openReport(QStringLiteral("Aiko"));
    QVERIFY(report);
    fake_->saveFileName = dir_->filePath(typed);

    QTest::mouseClick(report->cmdSave, Qt::LeftButton);

    QCOMPARE(fake_->saveRequests.size(), 1);
    QCOMPARE(fake_->saveRequests[0].title, QStringLiteral("Sorabana"));
    QCOMPARE(fake_->saveRequests[0].filter, QStringLiteral("Rich Text Format (*.rtf)"));
    QCOMPARE(fake_->saveRequests[0].defaultSuffix, QStringLiteral("rtf"));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{written});
    const std::string expected = rtf::WriteRtf(rtfDocumentOf(ratFireReport(QStringLiteral("Aiko"))));
    QCOMPARE(contentsOf(dir_->filePath(written)), QByteArray::fromStdString(expected));
    QVERIFY(fake_->messages.isEmpty());
    QVERIFY(report->isVisible());
}

void ZodiacReportTest::cancelledSaveWritesNothingAndSaysNothing()
{
    const QByteArray kept("{\\rtf1 an earlier report}");
    QVERIFY(writeFile(dir_->filePath(QStringLiteral("kept.rtf")), kept));
    frmJapaneseZodiacSave *report = openReport(QStringLiteral("Aiko"));
    QVERIFY(report);
    fake_->saveFileName.reset();

    QTest::mouseClick(report->cmdSave, Qt::LeftButton);

    QCOMPARE(fake_->saveRequests.size(), 1);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"kept.rtf"});
    QCOMPARE(contentsOf(dir_->filePath(QStringLiteral("kept.rtf"))), kept);
    QVERIFY(fake_->messages.isEmpty());
    QVERIFY(report->isVisible());
}

void ZodiacReportTest::saveDialogOpensInDocumentsThenWhereTheLastReportWent_data()
{
    QTest::addColumn<bool>("hasDocuments");
    QTest::addColumn<QString>("first");  // where the first save dialog opens, in the home folder
    QTest::newRow("documents folder") << true << "Documents";
    QTest::newRow("no documents folder") << false << "";
}

void ZodiacReportTest::saveDialogOpensInDocumentsThenWhereTheLastReportWent()
{
    QFETCH(bool, hasDocuments);
    QFETCH(QString, first);
    // A home of the user's own, without a list of special folders in it.
    const QDir home(dir_->filePath(QStringLiteral("home")));
    QVERIFY(home.mkpath(QStringLiteral("Reports")));
    if (hasDocuments)
        QVERIFY(home.mkpath(QStringLiteral("Documents")));
    const ScopedEnvironment homeFolder("HOME", home.path());
    const ScopedEnvironment settings("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")));
    QPointer<frmJapaneseZodiacSave> report = openReport(QStringLiteral("Aiko"));
    QVERIFY(report);
    fake_->saveFileName = home.filePath(QStringLiteral("Reports/aiko"));

    QTest::mouseClick(report->cmdSave, Qt::LeftButton);
    QTest::mouseClick(report->cmdSave, Qt::LeftButton);
    // And in a new report window, later in the run.
    report->close();
    QTRY_VERIFY(!report);
    report = pressPrint();
    QVERIFY(report);
    fake_->saveFileName.reset();
    QTest::mouseClick(report->cmdSave, Qt::LeftButton);

    QCOMPARE(fake_->saveRequests.size(), 3);
    QCOMPARE(fake_->saveRequests[0].folder, QDir::cleanPath(home.filePath(first)));
    QCOMPARE(fake_->saveRequests[1].folder, home.filePath(QStringLiteral("Reports")));
    QCOMPARE(fake_->saveRequests[2].folder, home.filePath(QStringLiteral("Reports")));
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("Reports/aiko.rtf"))));
    QVERIFY(fake_->messages.isEmpty());
}

void ZodiacReportTest::failedSaveTellsWhyAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("chosen");   // typed in the save dialog, below the test folder
    QTest::addColumn<QString>("written");  // the file the report goes to
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("reason");   // what the system says
    const QString missing = qt_error_string(ENOENT);
    const QString tooLarge = qt_error_string(EFBIG);
    QTest::newRow("folder missing") << "missing/report" << "missing/report.rtf" << Obstacle::None << missing;
    QTest::newRow("folder missing, name with extension")
        << "missing/deeper/kept.rtf" << "missing/deeper/kept.rtf" << Obstacle::None << missing;
    QTest::newRow("a file stands where the folder should") << "kept.rtf/report" << "kept.rtf/report.rtf"
                                                            << Obstacle::None << qt_error_string(ENOTDIR);
    QTest::newRow("chosen name is a folder") << "folder.rtf" << "folder.rtf" << Obstacle::None
                                             << QStringLiteral("Filename refers to a directory");
    QTest::newRow("read-only folder, new file") << "locked/report" << "locked/report.rtf"
                                                << Obstacle::ReadOnlyFolder << QString();
    QTest::newRow("read-only folder, over an existing file")
        << "locked/kept.rtf" << "locked/kept.rtf" << Obstacle::ReadOnlyFolder << QString();
    // No room for the whole report, as on a full disk: the write fails part way.
    QTest::newRow("no room, new file") << "report" << "report.rtf" << Obstacle::NoRoom << tooLarge;
    QTest::newRow("no room, over an existing file") << "kept" << "kept.rtf" << Obstacle::NoRoom << tooLarge;
}

void ZodiacReportTest::failedSaveTellsWhyAndKeepsTheOldFile()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, reason);
    const QByteArray kept("{\\rtf1 an earlier report}");
    const QDir folder(dir_->path());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("kept.rtf")), kept));
    QVERIFY(folder.mkdir(QStringLiteral("folder.rtf")));
    QVERIFY(folder.mkdir(QStringLiteral("locked")));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("locked/kept.rtf")), kept));
    frmJapaneseZodiacSave *report = openReport(QStringLiteral("Aiko"));
    QVERIFY(report);
    fake_->saveFileName = folder.filePath(chosen);

    std::optional<ReadOnlyFolder> locked;
    if (obstacle == Obstacle::ReadOnlyFolder) {
        locked.emplace(folder.filePath(QStringLiteral("locked")));
        if (!locked->active())
            QSKIP("cannot make a folder read-only here (as root, setting the immutable flag needs "
                  "CAP_LINUX_IMMUTABLE and a file system that has the flag)");
        reason = locked->reason();
    }
    const auto entriesBefore = allEntries(folder);
    {
        // The report (over two kilobytes) cannot be written whole under this limit.
        std::optional<FileSizeLimit> limit;
        if (obstacle == Obstacle::NoRoom) {
            limit.emplace(1000);
            QVERIFY(limit->active());
        }
        QTest::mouseClick(report->cmdSave, Qt::LeftButton);
    }
    locked.reset();

    // Nothing written, nothing left behind, the earlier files whole.
    QCOMPARE(allEntries(folder), entriesBefore);
    QCOMPARE(contentsOf(folder.filePath(QStringLiteral("kept.rtf"))), kept);
    QCOMPARE(contentsOf(folder.filePath(QStringLiteral("locked/kept.rtf"))), kept);
    QVERIFY(QDir(folder.filePath(QStringLiteral("folder.rtf"))).isEmpty());
    // The user hears which file failed and why.
    QCOMPARE(fake_->messages.size(), 1);
    const Message &message = fake_->messages[0].message;
    QCOMPARE(message.icon, MessageIcon::Critical);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.title, QStringLiteral("Sorabana"));
    QCOMPARE(message.text, QStringLiteral("The report could not be saved as\r%1\r\r%2")
                               .arg(QDir::toNativeSeparators(folder.filePath(written)), reason));
    QCOMPARE(fake_->messages[0].parent, report);
    QVERIFY(report->isVisible());

    // Once the way is clear, the same choice saves.
    if (obstacle != Obstacle::None) {
        fake_->messages.clear();
        QTest::mouseClick(report->cmdSave, Qt::LeftButton);
        QVERIFY(fake_->messages.isEmpty());
        QVERIFY(contentsOf(folder.filePath(written)).startsWith("{\\rtf1"));
        QVERIFY(contentsOf(folder.filePath(written)) != kept);
    }
}

void ZodiacReportTest::savedFileReadsBackInLibreOffice()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty(),
             "soffice not found: install libreoffice-writer-nogui");
    // RTF's own special characters, Japanese and a character beyond the BMP.
    const QString name = QStringLiteral("Taro {Yamada} \\ 日本語 😀");
    frmJapaneseZodiacSave *report = openReport(name);
    QVERIFY(report);
    fake_->saveFileName = dir_->filePath(QStringLiteral("name"));
    QTest::mouseClick(report->cmdSave, Qt::LeftButton);

    const std::optional<QList<ReadRun>> read =
        readRtfWithLibreOffice(dir_->filePath(QStringLiteral("name.rtf")));
    QVERIFY(read);
    // A reader makes no empty paragraph after the last paragraph mark.
    QList<ReadRun> expected = ratFireReport(name);
    expected.last().text.chop(1);
    compareRuns(*read, expected);
}

void ZodiacReportTest::saveBeyondTheFileSizeLimitFailsAndTheProgramGoesOn()
{
    const QString path = dir_->filePath(QStringLiteral("kept.rtf"));
    const QByteArray kept("{\\rtf1 an earlier report}");
    QVERIFY(writeFile(path, kept));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SORABANA_SAVE_CHILD"), path);
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), {});

    QVERIFY(program.waitForFinished(240'000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // not ended by the signal
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()),
             QStringLiteral("The report could not be saved as\r%1\r\r%2\n")
                 .arg(QDir::toNativeSeparators(path), qt_error_string(EFBIG)));
    QCOMPARE(contentsOf(path), kept);
    QCOMPARE(allEntries(QDir(dir_->path())), QStringList{QStringLiteral("kept.rtf %1").arg(kept.size())});
}

void ZodiacReportTest::printing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("selectionOnly");
    QTest::addColumn<bool>("printsSelection");
    QTest::newRow("whole report") << "Aiko" << false << false << false << false;
    QTest::newRow("selection chosen") << "Aiko" << true << false << true << true;
    QTest::newRow("selection present, all chosen") << "Aiko" << true << false << false << false;
    QTest::newRow("cancel") << "Aiko" << true << true << true << false;
    // The box shows the address as a link; the paper shows the report as saved.
    QTest::newRow("name is a web address") << "www.example.org" << false << false << false << false;
    // Page after page, nothing lost or added where one ends.
    QTest::newRow("several pages") << QStringLiteral("Aiko Tanaka ").repeated(1500).trimmed() << false
                                   << false << false << false;
}

void ZodiacReportTest::printing()
{
    QFETCH(QString, name);
    QFETCH(bool, select);
    QFETCH(bool, cancel);
    QFETCH(bool, selectionOnly);
    QFETCH(bool, printsSelection);
    frmJapaneseZodiacSave *report = openReport(name);
    QVERIFY(report);
    const QString selection = QStringLiteral("Date of Birth: 1 January 1936");
    if (select)  // as a drag over those words would
        report->RTB->setTextCursor(report->RTB->document()->find(selection));
    const QString pdf = dir_->filePath(QStringLiteral("printed.pdf"));
    fake_->printToPdf = pdf;
    if (!cancel)
        fake_->printChoice = PrintChoice{selectionOnly};

    QTest::mouseClick(report->cmdPrint, Qt::LeftButton);

    QCOMPARE(fake_->printRequests.size(), 1);
    QCOMPARE(fake_->printRequests[0].hasSelection, select);
    if (cancel) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    // The report's text and nothing else: no page numbers.
    const QString expected = printsSelection ? selection : plainText(ratFireReport(name));
    QCOMPARE(pdfText(pdf), expected.normalized(QString::NormalizationForm_KC).simplified());
    if (name.size() > 10'000)
        QVERIFY(pdfPageCount(pdf) >= 3);
    // Its colours and bold, and no line drawn under a link.
    const std::optional<PrintedLook> look = printedLook(pdf);
    QVERIFY(look);
    QCOMPARE(look->textColours, (QSet<QString>{kDarkRed.name(), kDarkBlue.name()}));
    QCOMPARE(look->shapes, 0);
    QCOMPARE(look->fonts.size(), 2);
    QCOMPARE(look->fonts.filter(QStringLiteral("Bold")).size(), 1);
    QVERIFY(fake_->messages.isEmpty());
    // The box on screen keeps its link marks.
    if (name.startsWith(QStringLiteral("www.")))
        QCOMPARE(linksIn(report->RTB->document()), QStringList{name});
}

// A name with an emoji shows the emoji as a picture on the result window and
// in the report, given the colour-emoji font the package recommends.
void ZodiacReportTest::emojiInTheNameDrawAsPictures()
{
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
        QSKIP("No colour-emoji font here (fonts-noto-color-emoji)");
    const char32_t blossom = U'\U0001F338';
    const QString name = QStringLiteral("Hana ") + QString::fromUcs4(&blossom, 1);
    frmJapaneseZodiacSave *report = openReport(name);
    QVERIFY(report);

    const QGroupBox *caption = frmJapaneseZodiacDisplay::existing()->Framale;
    QVERIFY(caption->title().startsWith(name));
    QVERIFY(drawsCharacter(glyphRunsOf(caption->title(), caption->font()), blossom));
    const QTextBlock nameEntry = report->RTB->document()->firstBlock();
    QCOMPARE(nameEntry.text(), QStringLiteral("Name: ") + name);
    QVERIFY(nameEntry.layout()->lineCount() > 0);  // laid out as the box shows it
    QVERIFY(drawsCharacter(nameEntry.layout()->glyphRuns(0, nameEntry.length()), blossom));
}

void ZodiacReportTest::typedWebAddressBecomesALink_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << "https://example.com/a?b=c" << "https://example.com/a?b=c";
    QTest::newRow("bare www") << "www.example.org" << "http://www.example.org";
}

void ZodiacReportTest::typedWebAddressBecomesALink()
{
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    QPointer<frmJapaneseZodiacSave> report = openReport(typed);
    QVERIFY(report);
    QTextEdit *box = report->RTB;
    QCOMPARE(linksIn(box->document()), QStringList{typed});
    // The marks are for the screen: the report keeps its text and colours.
    compareRuns(runsOf(box->document()), ratFireReport(typed));

    const QPoint onLink = pointOnText(box, typed);
    QTest::mouseClick(box->viewport(), Qt::RightButton, {}, onLink);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, pointOnText(box, QStringLiteral("Name: ")));
    QVERIFY(fake_->openedUrls.isEmpty());
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, onLink);
    QCOMPARE(fake_->openedAddresses(), QStringList{opened});

    report->close();
    QCOMPARE(modRTB::WatchedBox(), nullptr);
    QTRY_VERIFY(!report);
}

void ZodiacReportTest::linkDetection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("firstOpens");
    const QString longAddress = QStringLiteral("https://example.com/") + QString(1100, QLatin1Char('a'));
    QTest::newRow("in a sentence") << "See http://example.com/x. Then more"
                                   << QStringList{"http://example.com/x"} << "http://example.com/x";
    QTest::newRow("every scheme")
        << "https://a.b ftp://c.d file:///tmp/e mailto:f@g.h news:comp.lang telnet://i.j gopher://k.l"
        << QStringList{"https://a.b", "ftp://c.d", "file:///tmp/e", "mailto:f@g.h", "news:comp.lang",
                       "telnet://i.j", "gopher://k.l"}
        << "https://a.b";
    QTest::newRow("bare www, any case") << "visit WWW.Kumoya.com, today"
                                        << QStringList{"WWW.Kumoya.com"} << "http://www.kumoya.com";
    QTest::newRow("scheme in capitals") << "HTTP://EXAMPLE.COM/Path" << QStringList{"HTTP://EXAMPLE.COM/Path"}
                                        << "http://example.com/Path";
    QTest::newRow("brackets") << "(see https://en.wikipedia.org/wiki/Tokyo_(city))"
                              << QStringList{"https://en.wikipedia.org/wiki/Tokyo_(city)"}
                              << "https://en.wikipedia.org/wiki/Tokyo_(city)";
    QTest::newRow("one per line") << "http://a.jp/x\nplain\nwww.b.jp" << QStringList{"http://a.jp/x", "www.b.jp"}
                                  << "http://a.jp/x";
    QTest::newRow("longer than 1024 characters") << longAddress + " end" << QStringList{longAddress}
                                                 << longAddress;
    QTest::newRow("not addresses") << "http: alone, www. alone, xhttp://no, mail a@www.example.org"
                                   << QStringList{} << QString();
}

void ZodiacReportTest::linkDetection()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    QFETCH(QString, firstOpens);
    QWidget owner;
    QTextEdit *box = readOnlyBoxOnScreen(owner);
    QVERIFY(box);
    modRTB::StartLinkDetection(box, &owner);
    box->setPlainText(text);

    QCOMPARE(linksIn(box->document()), links);
    if (!links.isEmpty()) {
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, pointOnText(box, links.first()));
        QCOMPARE(fake_->openedAddresses(), QStringList{firstOpens});
    }
    modRTB::StopLinkDetection();
}

void ZodiacReportTest::linkEndsBeforeTheBracketsAroundIt_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("links");  // the ranges of their characters
    const qsizetype run = 1'000'000;
    QTest::newRow("in brackets, closing a sentence") << "(see www.a.org)." << QStringList{"5..14"};
    QTest::newRow("its own brackets") << "(www.a.org/x_(y)))" << QStringList{"1..16"};
    QTest::newRow("long run of closing brackets")
        << QStringLiteral("www.a") + QString(run, u')') << QStringList{"0..5"};
    QTest::newRow("long run of every kind")
        << QStringLiteral("see http://a.jp/") + QStringLiteral(")]}").repeated(run / 3)
        << QStringList{"4..16"};
    QTest::newRow("long runs the address opened")
        << QStringLiteral("www.a/") + QString(run, u'(') + QString(2 * run, u')')
        << QStringList{QStringLiteral("0..%1").arg(6 + 2 * run)};
    QTest::newRow("brackets and full stops") << QStringLiteral("www.a") + QStringLiteral(").").repeated(run / 2)
                                             << QStringList{"0..5"};
    QTest::newRow("only brackets after the prefix")
        << QStringLiteral("www.") + QString(run, u')') << QStringList{};
}

void ZodiacReportTest::linkEndsBeforeTheBracketsAroundIt()
{
    QFETCH(QString, line);
    QFETCH(QStringList, links);
    QCOMPARE(linkRanges(line), links);
}

// A pasted address followed by a million closing brackets: the report
// opens with the address alone as its link, the brackets after it.
void ZodiacReportTest::addressBeforeALongRunOfClosingBrackets()
{
    const QString name = QStringLiteral("www.a") + QString(1'000'000, u')');
    frmJapaneseZodiacSave *report = openReport(name);
    QVERIFY(report);
    QCOMPARE(linksIn(report->RTB->document()), QStringList{QStringLiteral("www.a")});
    QVERIFY(report->RTB->toPlainText().startsWith(QStringLiteral("Name: ") + name + QStringLiteral("\n\n")));
    QTest::mouseClick(report->RTB->viewport(), Qt::LeftButton, {},
                      pointOnText(report->RTB, QStringLiteral("www.a")));
    QCOMPARE(fake_->openedAddresses(), QStringList{QStringLiteral("http://www.a")});
}

// Twenty thousand addresses in one paragraph of a box on the screen: all
// become links, and all are plain text again once detection stops.
void ZodiacReportTest::everyLinkOfALongTextIsMarkedAndCleared()
{
    QWidget owner;
    QTextEdit *box = readOnlyBoxOnScreen(owner);
    QVERIFY(box);
    const QString text = QStringLiteral("www.a.jp ").repeated(20'000);
    box->setPlainText(text);
    const QTextCharFormat plain = formatsIn(box->document()).constFirst();

    modRTB::StartLinkDetection(box, &owner);
    const QStringList links = linksIn(box->document());
    QCOMPARE(links.size(), 20'000);
    QCOMPARE(links.count(QStringLiteral("www.a.jp")), 20'000);

    modRTB::StopLinkDetection();
    QCOMPARE(linksIn(box->document()), QStringList{});
    for (const QTextCharFormat &format : formatsIn(box->document()))
        QCOMPARE(format, plain);
    QCOMPARE(box->toPlainText(), text);
}

void ZodiacReportTest::detectionIsOnOnlyWhileStarted()
{
    QWidget owner;
    auto *box = new QTextEdit(&owner);
    box->setGeometry(0, 0, 500, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QTextCharFormat red;
    red.setForeground(kDarkRed);
    QTextCursor(box->document()).insertText(QStringLiteral("red http://a.jp "), red);
    QCOMPARE(linksIn(box->document()), QStringList{});

    // Addresses already there and those that come later are links.
    modRTB::StartLinkDetection(box, &owner);
    QCOMPARE(modRTB::WatchedBox(), box);
    QCOMPARE(linksIn(box->document()), QStringList{"http://a.jp"});
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(QStringLiteral("and www.b.jp"));
    QCOMPARE(linksIn(box->document()), (QStringList{"http://a.jp", "www.b.jp"}));
    const QPoint onLink = pointOnText(box, QStringLiteral("http://a.jp"));
    QMouseEvent move(QEvent::MouseMove, onLink, box->viewport()->mapToGlobal(onLink), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &move);
    QCOMPARE(box->viewport()->cursor().shape(), Qt::PointingHandCursor);

    // Editing follows: a changed address is the new link.
    QTextCursor edit = box->document()->find(QStringLiteral("www.b.jp"));
    edit.insertText(QStringLiteral("www.c.jp/longer"));
    QCOMPARE(linksIn(box->document()), (QStringList{"http://a.jp", "www.c.jp/longer"}));

    // Stopped: no marks, the text keeps its own format, and clicks open nothing.
    modRTB::StopLinkDetection();
    QCOMPARE(modRTB::WatchedBox(), nullptr);
    QCOMPARE(linksIn(box->document()), QStringList{});
    for (const QTextCharFormat &format : formatsIn(box->document()))
        QCOMPARE(format, red);
    QCOMPARE(box->viewport()->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, onLink);
    QVERIFY(fake_->openedUrls.isEmpty());
    modRTB::StopLinkDetection();  // stopping again does nothing

    // At most one box is watched: starting on another releases the first.
    auto *other = new QTextEdit(&owner);
    modRTB::StartLinkDetection(box, &owner);
    modRTB::StartLinkDetection(other, &owner);
    QCOMPARE(modRTB::WatchedBox(), other);
    QCOMPARE(linksIn(box->document()), QStringList{});
    modRTB::StopLinkDetection();
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    const QString saveChild = qEnvironmentVariable("SORABANA_SAVE_CHILD");
    if (!saveChild.isEmpty())
        return runSaveChild(saveChild);
    ZodiacReportTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "ZodiacReportTest.moc"
