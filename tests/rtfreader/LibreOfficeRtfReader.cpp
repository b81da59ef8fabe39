/*
 * Turns an RTF file into formatted text runs: LibreOffice's soffice converts it headless to flat
 * ODT, and that XML is read in one streaming pass. FlatOdtReader fills tables of declared bold and
 * colour from style and default-style elements. Each paragraph resolves its style's parent chain
 * over the paragraph default before its inline content is read, and spans lay their text style
 * over the enclosing format. Styles must come before the paragraphs that use them, since lookup
 * happens while paragraphs are read. Adjacent text with equal bold and colour merges into one run,
 * and plainText joins the runs' text.
 */
#include "LibreOfficeRtfReader.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace {

// After two minutes soffice is killed and the read gives no runs.
constexpr int conversionTimeoutMs = 120'000;

const QString officeNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString styleNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString textNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString foNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");

// Character properties as a style declares them; unset ones come from the
// parent style, the enclosing element or the family's default style.
struct DeclaredFormat {
    std::optional<bool> bold;
    std::optional<QColor> colour;

    // A property set here wins and an unset one takes the fallback's: {bold=true, colour unset}
    // over {bold=false, red} gives bold red.
    DeclaredFormat over(const DeclaredFormat &fallback) const
    {
        return {bold ? bold : fallback.bold, colour ? colour : fallback.colour};
    }
};

struct Style {
    QString parent;
    DeclaredFormat format;
};

struct Format {
    bool bold = false;
    QColor colour;

    static Format from(const DeclaredFormat &declared)
    {
        // Bold falls back to false and colour to an invalid QColor, the same value
        // use-window-font-color produces.
        return {declared.bold.value_or(false), declared.colour.value_or(QColor())};
    }
    // Every property counts as set, so an enclosing format fills whatever a span's style chain
    // leaves unset.
    DeclaredFormat asDeclared() const { return {bold, colour}; }
};

bool isBoldWeight(QStringView weight)
{
    bool numeric = false;
    const int value = weight.toInt(&numeric);
    // Numeric weights of 600 and up are bold ("700" is, "500" is not); otherwise only the keyword
    // "bold" counts, so "normal" or "bolder" give false.
    return numeric ? value >= 600 : weight == u"bold";
}

// LibreOffice's RTF import (7.4) writes each blank of a row of several blanks
// as SIX-PER-EM SPACE plus blank; the document's own text is just the blanks.
void removeSpaceWidening(QList<ReadRun> &runs)
{
    for (ReadRun &run : runs)
        run.text.replace(u"\u2006 "_s, u" "_s);
}

class FlatOdtReader {
public:
    explicit FlatOdtReader(const QByteArray &xml) : m_xml(xml) {}

    std::optional<QList<ReadRun>> read()
    {
        // Only start elements reached at this level are dispatched; those readElement does not
        // consume are read through, so their children come up in this loop.
        while (!m_xml.atEnd()) {
            if (m_xml.readNext() == QXmlStreamReader::StartElement)
                readElement();
        }
        if (m_xml.hasError()) {
            qWarning() << "Malformed flat ODF:" << m_xml.errorString();
            return std::nullopt;
        }
        // The widening is removed after all runs are merged, so a pair split across two runs would
        // stay.
        removeSpaceWidening(m_runs);
        return m_runs;
    }

private:
    void readElement()
    {
        const auto ns = m_xml.namespaceUri();
        const auto name = m_xml.name();
        if (ns == styleNamespace && (name == u"style" || name == u"default-style"))
            readStyle();
        else if (ns == officeNamespace && (name == u"master-styles" || name == u"meta" || name == u"settings"))
            m_xml.skipCurrentElement();  // page headers and footers are not the document text
        else if (ns == textNamespace && (name == u"p" || name == u"h"))
            readParagraph();
        // Anything else (body, sections, lists, tables) is read through.
    }

    void readStyle()
    {
        const auto attributes = m_xml.attributes();
        const QString family = attributes.value(styleNamespace, u"family"_s).toString();
        const bool isDefault = m_xml.name() == u"default-style";
        Style style{attributes.value(styleNamespace, u"parent-style-name"_s).toString(), {}};
        // Each child is skipped after its attributes are read, which keeps the reader at the
        // style's level until the style's end tag ends the loop.
        while (m_xml.readNextStartElement()) {
            if (m_xml.namespaceUri() == styleNamespace && m_xml.name() == u"text-properties")
                style.format = readTextProperties();
            m_xml.skipCurrentElement();
        }
        // Default styles are keyed by family alone, named ones by "family/name", so a paragraph
        // style and a text style of one name stay apart.
        if (isDefault)
            m_defaultFormats.insert(family, style.format);
        else
            m_styles.insert(styleKey(family, attributes.value(styleNamespace, u"name"_s).toString()), style);
    }

    DeclaredFormat readTextProperties() const
    {
        const auto attributes = m_xml.attributes();
        DeclaredFormat format;
        if (attributes.hasAttribute(foNamespace, u"font-weight"_s))
            format.bold = isBoldWeight(attributes.value(foNamespace, u"font-weight"_s));
        if (attributes.hasAttribute(foNamespace, u"color"_s))
            format.colour = QColor(attributes.value(foNamespace, u"color"_s));
        // This overrides any fo:color on the same element, giving the invalid colour.
        if (attributes.value(styleNamespace, u"use-window-font-color"_s) == u"true")
            format.colour = QColor();
        return format;
    }

    static QString styleKey(const QString &family, const QString &name) { return family + u'/' + name; }

    // The style's own properties completed from its parent chain.
    DeclaredFormat declaredFormat(const QString &family, QString name) const
    {
        DeclaredFormat format;
        // Walks from the style up through its parents, the nearer style winning each property; an
        // unknown or empty name ends the chain and the 32-step cap ends a parent cycle.
        for (int depth = 0; depth < 32 && !name.isEmpty(); ++depth) {
            const auto style = m_styles.constFind(styleKey(family, name));
            if (style == m_styles.cend())
                break;
            format = format.over(style->format);
            name = style->parent;
        }
        return format;
    }

    void readParagraph()
    {
        const QString styleName = m_xml.attributes().value(textNamespace, u"style-name"_s).toString();
        // The paragraph family's default style sits under the whole chain.
        const Format format = Format::from(
            declaredFormat(u"paragraph"_s, styleName).over(m_defaultFormats.value(u"paragraph"_s)));
        // The newline ending a paragraph is written when the next one starts, so the last
        // paragraph gets none; if no run exists yet, it opens a run in the new paragraph's format.
        if (m_seenParagraph)
            endPreviousParagraph(format);
        m_seenParagraph = true;
        readInlineContent(format);
    }

    void endPreviousParagraph(const Format &format)
    {
        if (m_runs.isEmpty())
            append(u"\n"_s, format);
        else
            m_runs.last().text += u'\n';
    }

    void readInlineContent(const Format &format)
    {
        // Nested elements are consumed by readInlineElement, so the first end tag met here closes
        // the element whose content this is.
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::EndElement:
                return;
            case QXmlStreamReader::Characters:
                append(m_xml.text().toString(), format);
                break;
            case QXmlStreamReader::StartElement:
                readInlineElement(format);
                break;
            default:
                break;
            }
        }
    }

    void readInlineElement(const Format &format)
    {
        const auto name = m_xml.name();
        if (m_xml.namespaceUri() != textNamespace) {
            m_xml.skipCurrentElement();
        } else if (name == u"span") {
            const QString styleName = m_xml.attributes().value(textNamespace, u"style-name"_s).toString();
            // Properties the span's text styles leave unset keep the paragraph's or outer span's
            // values.
            readInlineContent(Format::from(declaredFormat(u"text"_s, styleName).over(format.asDeclared())));
        } else if (name == u"a") {
            // A link's text is read in the surrounding format.
            readInlineContent(format);
        } else if (name == u"s") {
            const auto count = m_xml.attributes().value(textNamespace, u"c"_s);
            // text:s stands for c blanks, one when c is absent: c="3" appends three spaces.
            append(QString(count.isEmpty() ? 1 : count.toInt(), u' '), format);
            m_xml.skipCurrentElement();
        } else if (name == u"tab") {
            append(u"\t"_s, format);
            m_xml.skipCurrentElement();
        } else if (name == u"line-break") {
            append(u"\n"_s, format);
            m_xml.skipCurrentElement();
        } else {
            m_xml.skipCurrentElement();  // notes, bookmarks, frames: not running text
        }
    }

    void append(const QString &text, const Format &format)
    {
        if (text.isEmpty())
            return;
        // Merging keeps runs maximal, so two runs next to each other always differ in bold or
        // colour.
        if (!m_runs.isEmpty() && m_runs.last().bold == format.bold && m_runs.last().colour == format.colour)
            m_runs.last().text += text;
        else
            m_runs.append(ReadRun{text, format.bold, format.colour});
    }

    QXmlStreamReader m_xml;
    QHash<QString, Style> m_styles;
    QHash<QString, DeclaredFormat> m_defaultFormats;
    QList<ReadRun> m_runs;
    bool m_seenParagraph = false;
};

}  // namespace

std::optional<QList<ReadRun>> readFlatOdt(const QByteArray &flatOdt)
{
    return FlatOdtReader(flatOdt).read();
}

std::optional<QList<ReadRun>> readRtfWithLibreOffice(const QString &rtfPath)
{
    // No runs are returned when soffice is not on the PATH, the temporary directory or copy fails,
    // conversion fails or times out, or the output cannot be opened or parsed.
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    QTemporaryDir workDir;
    if (soffice.isEmpty() || !workDir.isValid())
        return std::nullopt;
    // A fixed input name gives a known output name, whatever the caller's file is called.
    const QString input = workDir.filePath(u"input.rtf"_s);
    if (!QFile::copy(rtfPath, input))
        return std::nullopt;

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A profile inside the temporary directory keeps the conversion apart from the user's own
    // LibreOffice profile and from any running instance.
    process.start(soffice,
                          {u"--headless"_s, u"--norestore"_s,
                           u"-env:UserInstallation="_s + QUrl::fromLocalFile(workDir.filePath(u"profile"_s)).toString(),
                           u"--infilter=Rich Text Format"_s, u"--convert-to"_s, u"fodt"_s,
                           u"--outdir"_s, workDir.path(), input});
    if (!process.waitForFinished(conversionTimeoutMs)) {
        qWarning() << "soffice did not finish:" << process.errorString();
        process.kill();
        // Waiting after the kill lets the process end before QProcess and the temporary directory
        // are destroyed.
        process.waitForFinished();
        return std::nullopt;
    }
    // The output takes the input's base name with the fodt extension, so input.rtf becomes
    // input.fodt.
    QFile converted(workDir.filePath(u"input.fodt"_s));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || !converted.open(QIODevice::ReadOnly)) {
        qWarning() << "soffice failed to convert" << rtfPath << ":" << process.readAll();
        return std::nullopt;
    }
    return readFlatOdt(converted.readAll());
}

QString plainText(const QList<ReadRun> &runs)
{
    QString text;
    for (const ReadRun &run : runs)
        text += run.text;
    return text;
}
