#include "frmJapaneseZodiacSave.h"

#include "frmJapaneseZodiacDisplay.h"
#include "modRTB.h"
#include "ReadingText.h"
#include "assets/Pictures.h"
#include "platform/Platform.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "shell/modHelp.h"
#include "zodiac/engine/modJapaneseZodiac.h"
#include "zodiac/ui/rtf/RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <array>
#include <optional>
#include <utility>

using namespace sorabana;
namespace zodiac = modJapaneseZodiac;

namespace {

const QString kTitle = QStringLiteral("Sorabana Japanese Zodiac");
const QColor kCaptionColour{128, 0, 0};  // dark red, bold
const QColor kValueColour{0, 0, 128};    // dark blue, regular
const QString kLineBreak = QStringLiteral("\r\n");

QFont reportFont()
{
    return verdana(9.75);
}

// Qt's line breaking looks ahead to the next place where a line may break,
// afresh for every line. Through a run of text without such a place (a long
// name pasted without blanks, say) laying the run out takes time that grows
// with the square of its length. A run longer than this is broken anywhere
// in any case; the report then wraps anywhere throughout, which is laid out
// in time that grows with the text's length.
constexpr qsizetype kLongestUnbreakableRun = 1000;

QTextOption::WrapMode wrapModeFor(const QString &text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype runStart = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (at - runStart > kLongestUnbreakableRun)
            return QTextOption::WrapAnywhere;
        runStart = at;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// The entries that show one attribute of the sign, in report order.
const std::array<std::pair<const char *, zodiac::SignField>, 13> kDetailEntries{{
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
}};

// The Japanese name as the result window shows it, if there is a result window.
std::optional<QString> japaneseSign()
{
    if (const frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::existing())
        return display->lblJapaneseSign->text();
    return std::nullopt;
}

// Writes the report into a document at its end, entry by entry, as a
// rich-text box takes insertions: the format is set, then text goes in.
class ReportWriter {
public:
    explicit ReportWriter(QTextDocument *document) : cursor_(document) {}

    // A bold dark red caption, then the value in regular dark blue followed by
    // two line breaks; a value that cannot be read is left out, breaks and all.
    void entry(const QString &caption, const std::optional<QString> &value)
    {
        setFormat(true, kCaptionColour);
        insert(caption);
        setFormat(false, kValueColour);
        if (value)
            insert(*value + kLineBreak + kLineBreak);
    }

    // The element entry: the element and ": " belong to the caption's look.
    void elementEntry(const QString &element, const QString &description)
    {
        setFormat(true, kCaptionColour);
        insert(QStringLiteral("Element: "));
        insert(element + QStringLiteral(": "));
        setFormat(false, kValueColour);
        insert(description + kLineBreak + kLineBreak);
    }

private:
    void setFormat(bool bold, const QColor &colour)
    {
        format_.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format_.setForeground(colour);
    }

    // A rich-text box keeps each "\r\n" as one paragraph break.
    void insert(QString text)
    {
        text.replace(kLineBreak, QStringLiteral("\n"));
        cursor_.movePosition(QTextCursor::End);
        cursor_.insertText(text, format_);
    }

    QTextCursor cursor_;
    QTextCharFormat format_;
};

rtf::Run runOf(const QString &text, const QTextCharFormat &format)
{
    const QColor colour = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                                     : format.foreground().color();
    return rtf::Run{text.toStdU32String(), format.fontWeight() > QFont::Normal,
                    rtf::Colour{static_cast<std::uint8_t>(colour.red()),
                                static_cast<std::uint8_t>(colour.green()),
                                static_cast<std::uint8_t>(colour.blue())}};
}

// The document's text with its bold and colours; each paragraph end becomes a
// line break in the format of the text before it.
rtf::Document rtfDocumentOf(const QTextDocument &document, const QFont &font)
{
    rtf::Document result{font.family().toStdString(), font.pointSizeF(), {}};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCharFormat format = block.charFormat();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            format = fragment.charFormat();
            result.runs.push_back(runOf(fragment.text(), format));
        }
        if (block.next().isValid())
            result.runs.push_back(runOf(kLineBreak, format));
    }
    return result;
}

// The report as it is saved, back in a document for printing: its text with
// bold and colours only, so the link marks of the screen stay off the paper.
void insertRuns(QTextDocument &target, const rtf::Document &source)
{
    target.setDefaultFont(reportFont());
    QTextCursor cursor(&target);
    for (const rtf::Run &run : source.runs) {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setForeground(QColor(run.colour.red, run.colour.green, run.colour.blue));
        cursor.insertText(QString::fromStdU32String(run.text).replace(kLineBreak, QStringLiteral("\n")),
                          format);
    }
    QTextOption option = target.defaultTextOption();
    option.setWrapMode(wrapModeFor(target.toPlainText()));
    target.setDefaultTextOption(option);
}

// Prints the document page by page at the printer's resolution, with the
// margins QTextDocument::print() gives a document (2 cm), but without the page
// numbers it adds at the foot of each page.
void printPages(QTextDocument &document, QPagedPaintDevice &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDocumentMargin(2 / 2.54 * 96);  // in 96-dpi pixels; the layout scales it to the printer
    const QSizeF page(printer.width(), printer.height());
    document.setPageSize(page);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            printer.newPage();
        const QRectF shown(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
    }
}

// Writes the whole file or nothing: a failed write leaves an existing file as
// it was. Returns the system's reason when the write failed.
std::optional<QString> writeWhole(const QString &path, const std::string &contents)
{
    // Unbuffered, so that each write reaches the system at once and fails
    // there: a buffered end of the file would only be written out by commit(),
    // which does not notice that failing and would put a cut file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const auto size = static_cast<qint64>(contents.size());
    // A write that fills the disk stops part way without a reason; the next
    // one meets the system's refusal and says why.
    for (qint64 written = 0; written < size;) {
        const qint64 more = file.write(contents.data() + written, size - written);
        if (more <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += more;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

// The folder of the last report saved in this run.
QString &lastSaveFolder()
{
    static QString folder;
    return folder;
}

// Where the save dialog opens: the folder last saved to in this run, else the
// user's documents folder, else the home folder.
QString saveFolder()
{
    for (const QString &folder :
         {lastSaveFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

} // namespace

frmJapaneseZodiacSave::frmJapaneseZodiacSave(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmJapaneseZodiacSave"));
    setWindowTitle(kTitle);
    setAccessibleName(kTitle);
    setWindowIcon(suiteIcon());
    // A fixed border with a close box only.
    useCloseOnlyTitleBar(this);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(7725), twips(7575));
    setFont(verdana(8.25));
    setBackground(this, colour::Navy);

    buildControls();
    modHelp::InstallSharedCommands(this, {nullptr, {}, {}, {}, {}, {Label1, Label14}, {Label16}});
    Form_Load();
}

frmJapaneseZodiacSave::~frmJapaneseZodiacSave()
{
    // Discarded without closing (with its parent): the box must not stay watched.
    if (modRTB::WatchedBox() == RTB)
        modRTB::StopLinkDetection();
}

frmJapaneseZodiacSave *frmJapaneseZodiacSave::showModal(QWidget *owner)
{
    auto *report = new frmJapaneseZodiacSave(owner ? owner->window() : nullptr);
    report->show();
    report->RTB->setFocus();
    return report;
}

void frmJapaneseZodiacSave::buildControls()
{
    // The two banner lines are a little smaller than the other labels, so
    // that each stays whole on its one line of 13 pixels.
    Label14 = makeLinkLabel(this, QStringLiteral("Label14"), modHelp::ForumNameText,
                            twipsRect(1440, 0, 4830, 195), verdana(7.5), colour::Orange);
    Label1 = makeLinkLabel(this, QStringLiteral("Label1"), modHelp::VisitSiteText,
                           twipsRect(1620, 180, 4470, 195), verdana(7.5), colour::PaleYellow);
    for (LinkLabel *label : {Label14, Label1})
        label->setAlignment(Qt::AlignCenter);

    RTB = new QTextEdit(this);
    nameControl(RTB, QStringLiteral("RTB"), QStringLiteral("Report"));
    RTB->setGeometry(twipsRect(30, 390, 7665, 6135));
    RTB->setFont(reportFont());
    // The report stays as it was built, so what is saved and printed is the
    // reading; its text can still be selected (to print a part) and copied.
    RTB->setReadOnly(true);
    RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RTB->setUndoRedoEnabled(false);
    RTB->setTabChangesFocus(true);
    RTB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette paper = RTB->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    RTB->setPalette(paper);

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"),
                         twipsRect(5400, 6570, 1125, 345), colour::LightGrey, verdana(8.25, true));
    cmdPrint = makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"),
                          twipsRect(6555, 6570, 1125, 345), colour::LightGrey, verdana(8.25, true));

    Label16 = makeLinkLabel(this, QStringLiteral("Label16"), modHelp::FullBrandText,
                            twipsRect(0, 6960, 7665, 615), verdana(8.25), colour::PaleYellow);
    Label16->setWordWrap(true);
    Label16->setAlignment(Qt::AlignCenter);

    connect(cmdSave, &QPushButton::clicked, this, &frmJapaneseZodiacSave::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmJapaneseZodiacSave::cmdPrint_Click);
}

void frmJapaneseZodiacSave::Form_Load()
{
    modRTB::StartLinkDetection(RTB, this);
    placeWindow();
    buildReport();
    RTB->moveCursor(QTextCursor::Start);  // the view opens at the first entry
}

// Centred on the screen's width, with its top at the top of the main window's
// client area, where the program windows stand.
void frmJapaneseZodiacSave::placeWindow()
{
    int top = 0;
    if (const frmMDI *main = frmMDI::instance())
        top = main->programAreaTop();
    move(centredLeft(screenWidth(), width()), top);
}

void frmJapaneseZodiacSave::buildReport()
{
    const zodiac::ZodiacReadingRecord &reading = zodiac::ZodiacReading;
    ReportWriter report(RTB->document());
    report.entry(QStringLiteral("Name: "), QString::fromUtf8(reading.Name));
    report.entry(QStringLiteral("Date of Birth: "), QString::fromUtf8(reading.BirthDate));
    report.entry(QStringLiteral("Japanese Sign: "), japaneseSign());
    report.entry(QStringLiteral("English Name : "), QString::fromUtf8(reading.Sign));
    report.elementEntry(QString::fromUtf8(reading.Element), QString::fromUtf8(reading.ElementDescription));
    for (const auto &[caption, field] : kDetailEntries)
        report.entry(QString::fromLatin1(caption), detail(reading.Details, field));
    RTB->setWordWrapMode(wrapModeFor(RTB->toPlainText()));
}

void frmJapaneseZodiacSave::cmdSave_Click()
{
    const std::optional<QString> chosen = platform().askSaveFileName(
        this, {kApplicationTitle, QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("rtf"),
               saveFolder()});
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".rtf");
    const std::optional<QString> failure =
        writeWhole(path, rtf::WriteRtf(rtfDocumentOf(*RTB->document(), reportFont())));
    if (failure) {
        platform().showMessage(this, {QStringLiteral("The report could not be saved as\r%1\r\r%2")
                                          .arg(QDir::toNativeSeparators(path), *failure),
                                      MessageIcon::Critical});
        return;
    }
    lastSaveFolder() = QFileInfo(path).absolutePath();
}

void frmJapaneseZodiacSave::cmdPrint_Click()
{
    const QTextCursor selected = RTB->textCursor();
    platform().print(this, PrintRequest{selected.hasSelection()},
                     [&](QPagedPaintDevice &printer, const PrintChoice &choice) {
                         QTextDocument printed;
                         if (choice.selectionOnly && selected.hasSelection()) {
                             QTextDocument part;
                             QTextCursor(&part).insertFragment(selected.selection());
                             insertRuns(printed, rtfDocumentOf(part, reportFont()));
                         } else {
                             insertRuns(printed, rtfDocumentOf(*RTB->document(), reportFont()));
                         }
                         printPages(printed, printer);
                     });
}

void frmJapaneseZodiacSave::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    if (modRTB::WatchedBox() == RTB)
        modRTB::StopLinkDetection();
    if (frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::existing())
        display->show();
}

void frmJapaneseZodiacSave::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmJapaneseZodiacSave::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    QDialog::closeEvent(event);
}
