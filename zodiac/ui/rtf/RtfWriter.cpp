#include "RtfWriter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace sorabana::rtf {

namespace {

constexpr char32_t replacementCharacter = U'\uFFFD';

// Collects RTF tokens. A control word is ended by a space that readers swallow,
// so the stream remembers when one is due and writes it before the next text.
class RtfStream {
public:
    void controlWord(std::string_view word)
    {
        m_out += '\\';
        m_out += word;
        m_delimiterDue = true;
    }

    void controlWord(std::string_view word, long parameter)
    {
        controlWord(word);
        m_out += std::to_string(parameter);
    }

    // Control symbols such as \{ end themselves and take no delimiter.
    void controlSymbol(char symbol) { appendUndelimited('\\', symbol); }

    // \uN? with N the UTF-16 code unit as a signed 16-bit number and "?" as
    // the one fallback character (\uc1) that Unicode-aware readers skip.
    void unicodeUnit(char16_t unit)
    {
        m_out += "\\u";
        m_out += std::to_string(static_cast<std::int16_t>(unit));
        appendUndelimited('?');
    }

    void text(char character)
    {
        if (m_delimiterDue)
            m_out += ' ';
        appendUndelimited(character);
    }

    // The ";" that ends a font or colour table entry.
    void tableEntryEnd() { appendUndelimited(';'); }

    void openGroup() { appendUndelimited('{'); }
    void closeGroup() { appendUndelimited('}'); }

    std::string take() { return std::move(m_out); }

private:
    template <typename... Chars>
    void appendUndelimited(Chars... characters)
    {
        (m_out.push_back(characters), ...);
        m_delimiterDue = false;
    }

    std::string m_out;
    bool m_delimiterDue = false;
};

bool isControlCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isUnicodeScalar(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// U+FDD0 to U+FDEF and the last two code points of every plane are reserved
// for a program's internal use; readers disagree on keeping or dropping them.
bool isNoncharacter(char32_t c)
{
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Writes one character that is not a line break: ASCII as itself (with the
// three RTF specials escaped), everything else as UTF-16 \u escapes.
void writeCharacter(char32_t c, RtfStream &out)
{
    if (c == U'\t') {
        out.controlWord("tab");
    } else if (c == U'\\' || c == U'{' || c == U'}') {
        out.controlSymbol(static_cast<char>(c));
    } else if (isControlCharacter(c)) {
        // Nothing a reader could show.
    } else if (c < 0x7F) {
        out.text(static_cast<char>(c));
    } else {
        if (!isUnicodeScalar(c) || isNoncharacter(c))
            c = replacementCharacter;
        if (c < 0x10000) {
            out.unicodeUnit(static_cast<char16_t>(c));
        } else {
            const char32_t offset = c - 0x10000;
            out.unicodeUnit(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.unicodeUnit(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
}

// Decodes UTF-8, turning each malformed sequence into U+FFFD.
std::u32string decodeUtf8(std::string_view bytes)
{
    std::u32string decoded;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > bytes.size()) {
            decoded += replacementCharacter;
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool wellFormed = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            wellFormed = wellFormed && (next >> 6) == 0x2;
            c = (c << 6) | (next & 0x3F);
        }
        constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!wellFormed || c < smallestOfLength[length]) {
            decoded += replacementCharacter;
            ++i;
            continue;
        }
        decoded += c;
        i += length;
    }
    return decoded;
}

// Writes the runs, switching bold and colour only where they change and only
// for runs that put something into the document, and numbering the colours
// in the order of first use for the colour table.
class BodyWriter {
public:
    explicit BodyWriter(RtfStream &out) : m_out(out) {}

    void write(const Run &run)
    {
        for (const char32_t c : run.text) {
            const bool secondHalfOfCrLf = c == U'\n' && m_afterCarriageReturn;
            m_afterCarriageReturn = c == U'\r';
            if (secondHalfOfCrLf)
                continue;
            if (c == U'\r' || c == U'\n') {
                applyFormat(run);
                m_out.controlWord("par");
            } else if (c == U'\t' || !isControlCharacter(c)) {
                applyFormat(run);
                writeCharacter(c, m_out);
            }
        }
    }

    const std::vector<Colour> &colours() const { return m_colours; }

private:
    void applyFormat(const Run &run)
    {
        if (run.bold != m_bold) {
            m_out.controlWord(run.bold ? "b" : "b0");
            m_bold = run.bold;
        }
        const long index = colourIndex(run.colour);
        if (index != m_colourIndex) {
            m_out.controlWord("cf", index);
            m_colourIndex = index;
        }
    }

    // Index 0 of the table is the reader's automatic colour, so ours start at 1.
    long colourIndex(const Colour &colour)
    {
        auto found = std::find(m_colours.begin(), m_colours.end(), colour);
        if (found == m_colours.end())
            found = m_colours.insert(found, colour);
        return std::distance(m_colours.begin(), found) + 1;
    }

    RtfStream &m_out;
    bool m_bold = false;
    long m_colourIndex = 0;
    bool m_afterCarriageReturn = false;
    std::vector<Colour> m_colours;
};

// \fs counts half-points; a size that makes no sense falls back to 12 point.
long halfPoints(double pointSize)
{
    if (!std::isfinite(pointSize) || pointSize <= 0)
        return 24;
    return std::lround(std::clamp(pointSize * 2, 1.0, 3276.0));
}

void writeFontTable(const std::string &fontName, RtfStream &out)
{
    out.openGroup();
    out.controlWord("fonttbl");
    out.openGroup();
    out.controlWord("f", 0);
    out.controlWord("fnil");
    for (const char32_t c : decodeUtf8(fontName)) {
        // ";" would end the name early; tabs and line breaks have no place in it.
        if (c != U';' && !isControlCharacter(c))
            writeCharacter(c, out);
    }
    out.tableEntryEnd();
    out.closeGroup();
    out.closeGroup();
}

void writeColourTable(const std::vector<Colour> &colours, RtfStream &out)
{
    out.openGroup();
    out.controlWord("colortbl");
    out.tableEntryEnd();
    for (const Colour &colour : colours) {
        out.controlWord("red", colour.red);
        out.controlWord("green", colour.green);
        out.controlWord("blue", colour.blue);
        out.tableEntryEnd();
    }
    out.closeGroup();
}

}  // namespace

std::string WriteRtf(const Document &document)
{
    RtfStream body;
    body.controlWord("uc", 1);
    body.controlWord("pard");
    body.controlWord("f", 0);
    body.controlWord("fs", halfPoints(document.pointSize));
    BodyWriter bodyWriter(body);
    for (const Run &run : document.runs)
        bodyWriter.write(run);
    body.closeGroup();

    RtfStream header;
    header.openGroup();
    header.controlWord("rtf", 1);
    header.controlWord("ansi");
    header.controlWord("ansicpg", 1252);
    header.controlWord("deff", 0);
    writeFontTable(document.fontName, header);
    writeColourTable(bodyWriter.colours(), header);
    return header.take() + body.take();
}

}  // namespace sorabana::rtf
