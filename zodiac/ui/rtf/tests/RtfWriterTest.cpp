/*
 * Checks WriteRtf byte for byte against whole RTF files built by the helpers below, through two
 * QTest data tables. The first table varies the runs of a Verdana 9.75 point document, covering
 * formatting switches, the colour table, escapes, line breaks, control characters and Unicode. The
 * second leaves the body empty and varies the font name and point size. Both test functions
 * compare the complete file, so any change to the writer's spacing or token order breaks every row
 * it touches.
 */
#include "zodiac/ui/rtf/RtfWriter.h"

#include <QTest>

#include <limits>

using sorabana::rtf::Colour;
using sorabana::rtf::Document;
using sorabana::rtf::Run;
using sorabana::rtf::WriteRtf;

// Registers Document as a metatype so that a data row's column can hold it and QFETCH can read it
// back.
Q_DECLARE_METATYPE(Document)

namespace {

constexpr Colour black{0, 0, 0};
constexpr Colour darkRed{128, 0, 0};
constexpr Colour darkBlue{0, 0, 128};
constexpr Colour green{0, 128, 0};

// The single colour entry that runs with the default colour produce; such runs are then written
// with \cf1.
constexpr const char *blackTable = R"(\red0\green0\blue0;)";
constexpr const char *redBlueTable = R"(\red128\green0\blue0;\red0\green0\blue128;)";

Document verdana(std::vector<Run> runs)
{
    // 9.75 point is 19.5 half-points, which lround rounds to 20, the \fs20 in verdanaRtf.
    return Document{"Verdana", 9.75, std::move(runs)};
}

Document plainText(std::u32string text)
{
    return verdana({Run{std::move(text)}});
}

// The whole file for a Verdana 9.75 point document with the given colour
// table entries (after the automatic entry) and body.
QByteArray verdanaRtf(const char *colourTable, const char *body)
{
    return QByteArray(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil Verdana;}}{\colortbl;)")
        + colourTable + R"(}\uc1\pard\f0\fs20)" + body + "}";
}

QByteArray emptyDocumentRtf(const char *fontTableName, const char *fontSize)
{
    // fontTableName carries its own leading space, because the writer emits the delimiter after
    // \fnil only before a plain character; with an empty name, \fnil is followed directly by ";".
    return QByteArray(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil)") + fontTableName
        + R"(;}}{\colortbl;}\uc1\pard\f0\fs)" + fontSize + "}";
}

}  // namespace

class RtfWriterTest : public QObject {
    Q_OBJECT

private slots:
    void writesDocument_data();
    void writesDocument();
    void writesFontTableAndSize_data();
    void writesFontTableAndSize();
};

void RtfWriterTest::writesDocument_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain ASCII") << plainText(U"Hello, world.") << verdanaRtf(blackTable, R"(\cf1 Hello, world.)");
    // With no written characters, applyFormat never runs, so neither \cf nor any colour table
    // entry appears.
    QTest::newRow("empty document") << verdana({}) << verdanaRtf("", "");
    QTest::newRow("empty run") << plainText(U"") << verdanaRtf("", "");
    QTest::newRow("same format written once")
        << verdana({Run{U"ab"}, Run{U"cd"}}) << verdanaRtf(blackTable, R"(\cf1 abcd)");

    QTest::newRow("bold toggles with captions and values")
        << verdana({Run{U"Name: ", true, darkRed}, Run{U"Taro", false, darkBlue},
                    Run{U"Sign: ", true, darkRed}, Run{U"Rat", false, darkBlue}})
        << verdanaRtf(redBlueTable, R"(\b\cf1 Name: \b0\cf2 Taro\b\cf1 Sign: \b0\cf2 Rat)");
    QTest::newRow("bold change alone")
        << verdana({Run{U"A", true}, Run{U"B", false}}) << verdanaRtf(blackTable, R"(\b\cf1 A\b0 B)");
    QTest::newRow("colour change alone")
        << verdana({Run{U"A", true, darkRed}, Run{U": ", true, darkRed}, Run{U"B", true, darkBlue}})
        << verdanaRtf(redBlueTable, R"(\b\cf1 A: \cf2 B)");
    QTest::newRow("colour table lists each colour once")
        << verdana({Run{U"r", false, darkRed}, Run{U"b", false, darkBlue}, Run{U"r", false, darkRed},
                    Run{U"g", false, green}, Run{U"b", false, darkBlue}})
        << verdanaRtf(R"(\red128\green0\blue0;\red0\green0\blue128;\red0\green128\blue0;)",
                      R"(\cf1 r\cf2 b\cf1 r\cf3 g\cf2 b)");
    // The control character is dropped before applyFormat runs, so darkRed is never numbered and
    // bold is never switched on; darkBlue becomes colour 1.
    QTest::newRow("run writing nothing adds no colour")
        << verdana({Run{U"\x01", true, darkRed}, Run{U"x", false, darkBlue}})
        << verdanaRtf(R"(\red0\green0\blue128;)", R"(\cf1 x)");

    QTest::newRow("backslash and braces escaped")
        << plainText(U"a\\b{c}d") << verdanaRtf(blackTable, R"(\cf1 a\\b\{c\}d)");
    // A control symbol ends itself, so \{ follows \cf1 without a space.
    QTest::newRow("escape right after a control word")
        << plainText(U"{x}") << verdanaRtf(blackTable, R"(\cf1\{x\})");

    QTest::newRow("CR LF") << plainText(U"a\r\nb") << verdanaRtf(blackTable, R"(\cf1 a\par b)");
    QTest::newRow("LF") << plainText(U"a\nb") << verdanaRtf(blackTable, R"(\cf1 a\par b)");
    QTest::newRow("CR") << plainText(U"a\rb") << verdanaRtf(blackTable, R"(\cf1 a\par b)");
    QTest::newRow("two CR LF") << plainText(U"a\r\n\r\nb") << verdanaRtf(blackTable, R"(\cf1 a\par\par b)");
    QTest::newRow("CR CR") << plainText(U"a\r\rb") << verdanaRtf(blackTable, R"(\cf1 a\par\par b)");
    // Only CR followed by LF merges into one break; LF then CR gives two paragraphs.
    QTest::newRow("LF CR") << plainText(U"a\n\rb") << verdanaRtf(blackTable, R"(\cf1 a\par\par b)");
    QTest::newRow("LF LF") << plainText(U"a\n\nb") << verdanaRtf(blackTable, R"(\cf1 a\par\par b)");
    // BodyWriter keeps m_afterCarriageReturn across runs, so the LF that opens the second run is
    // skipped.
    QTest::newRow("CR LF split across runs")
        << verdana({Run{U"a\r"}, Run{U"\nb"}}) << verdanaRtf(blackTable, R"(\cf1 a\par b)");
    QTest::newRow("leading and trailing breaks")
        << plainText(U"\nx\r\n") << verdanaRtf(blackTable, R"(\cf1\par x\par)");

    QTest::newRow("tab") << plainText(U"a\tb") << verdanaRtf(blackTable, R"(\cf1 a\tab b)");
    QTest::newRow("other control characters dropped")
        << plainText(U"a\x01" U"b\x1f" U"c\x7f" U"d\x85" U"e") << verdanaRtf(blackTable, R"(\cf1 abcde)");

    QTest::newRow("accent") << plainText(U"Café") << verdanaRtf(blackTable, R"(\cf1 Caf\u233?)");
    QTest::newRow("space after unicode escape kept")
        << plainText(U"é x") << verdanaRtf(blackTable, R"(\cf1\u233? x)");
    QTest::newRow("Japanese") << plainText(U"日本") << verdanaRtf(blackTable, R"(\cf1\u26085?\u26412?)");
    // U+FF21 is 65313, which as a signed 16-bit number is 65313 - 65536 = -223.
    QTest::newRow("code unit above 0x7FFF negative")
        << plainText(U"\uFF21") << verdanaRtf(blackTable, R"(\cf1\u-223?)");
    // U+1F600 has offset 0xF600, which gives the units 0xD83D (-10179) and 0xDE00 (-8704).
    QTest::newRow("surrogate pair beyond the BMP")
        << plainText(U"😀!") << verdanaRtf(blackTable, R"(\cf1\u-10179?\u-8704?!)");
    QTest::newRow("invalid code points replaced")
        << plainText(std::u32string{char32_t(0xD800), char32_t(0x110000)})
        << verdanaRtf(blackTable, R"(\cf1\u-3?\u-3?)");
    // Noncharacters: one reader keeps them, another drops them, so the file
    // holds U+FFFD instead (one \u, also beyond the BMP). Their neighbours stay.
    const std::pair<char32_t, const char *> characters[] = {
        {0xFDCF, R"(\u-561?)"}, {0xFDD0, R"(\u-3?)"}, {0xFDE7, R"(\u-3?)"},
        {0xFDEF, R"(\u-3?)"},   {0xFDF0, R"(\u-528?)"}, {0xFFFC, R"(\u-4?)"},
        {0xFFFD, R"(\u-3?)"},   {0xFFFE, R"(\u-3?)"},  {0xFFFF, R"(\u-3?)"},
        {0x1FFFD, R"(\u-10177?\u-8195?)"}, {0x1FFFE, R"(\u-3?)"}, {0x1FFFF, R"(\u-3?)"},
        {0x20000, R"(\u-10176?\u-9216?)"}, {0xEFFFE, R"(\u-3?)"}, {0xEFFFF, R"(\u-3?)"},
        {0x10FFFD, R"(\u-9217?\u-8195?)"}, {0x10FFFE, R"(\u-3?)"}, {0x10FFFF, R"(\u-3?)"},
    };
    // Each code point sits between "a" and "b", so a row also shows that its neighbours are
    // written unchanged; 0xFDCF and 0xFDF0 sit just outside the noncharacter range.
    for (const auto &[character, written] : characters) {
        QTest::addRow("U+%04X", unsigned(character))
            << plainText(std::u32string{U'a', character, U'b'})
            << verdanaRtf(blackTable, (R"(\cf1 a)" + QByteArray(written) + "b").constData());
    }

    // The delimiter after \cf1 plus the text's own space gives two spaces.
    QTest::newRow("space after control word")
        << plainText(U" x") << verdanaRtf(blackTable, R"(\cf1  x)");
    // The delimiter keeps "1936" from running into the \cf parameter.
    QTest::newRow("digit after control word")
        << plainText(U"1936") << verdanaRtf(blackTable, R"(\cf1 1936)");
    QTest::newRow("hyphen after control word")
        << plainText(U"-5") << verdanaRtf(blackTable, R"(\cf1 -5)");
    QTest::newRow("digit after par") << plainText(U"a\n2") << verdanaRtf(blackTable, R"(\cf1 a\par 2)");
    QTest::newRow("space after tab") << plainText(U"\t x") << verdanaRtf(blackTable, R"(\cf1\tab  x)");
    QTest::newRow("letter after bold off")
        << verdana({Run{U"A", true}, Run{U"b", false}}) << verdanaRtf(blackTable, R"(\b\cf1 A\b0 b)");
}

void RtfWriterTest::writesDocument()
{
    QFETCH(Document, document);
    QFETCH(QByteArray, expected);

    // The writer's std::string holds ASCII only, so fromStdString gives the exact bytes to
    // compare.
    QCOMPARE(QByteArray::fromStdString(WriteRtf(document)), expected);
}

void RtfWriterTest::writesFontTableAndSize_data()
{
    QTest::addColumn<QByteArray>("fontName");  // UTF-8
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("Verdana 9.75 rounds to 20 half-points")
        << QByteArray("Verdana") << 9.75 << emptyDocumentRtf(" Verdana", "20");
    QTest::newRow("Times New Roman 12") << QByteArray("Times New Roman") << 12.0 << emptyDocumentRtf(" Times New Roman", "24");
    // 10.5 * 2 = 21 exactly, so no rounding takes place.
    QTest::newRow("half point kept") << QByteArray("Arial") << 10.5 << emptyDocumentRtf(" Arial", "21");
    // ";" is dropped because it would end the table entry, while "{", "\" and "}" become control
    // symbols.
    QTest::newRow("specials escaped, semicolon dropped")
        << QByteArray(R"(A;B{\})") << 12.0 << emptyDocumentRtf(R"( AB\{\\\})", "24");
    // The full-width letters U+FF2D and U+FF33 give 65325 - 65536 = -211 and -205, and the ASCII
    // space between the words stays a plain space.
    QTest::newRow("non-ASCII name") << QByteArray("ＭＳ 明朝") << 12.0
                                    << emptyDocumentRtf(R"(\u-211?\u-205? \u26126?\u26397?)", "24");
    // 0xFF is no lead byte; 0xE6 announces three bytes where only two remain, and 0x97 alone is a
    // continuation byte, so each yields one U+FFFD.
    QTest::newRow("malformed UTF-8 replaced")
        << QByteArray("\xff" "A\xe6\x97") << 12.0 << emptyDocumentRtf(R"(\u-3?A\u-3?\u-3?)", "24");
    // EF BF BE decodes to U+FFFE, a noncharacter.
    QTest::newRow("noncharacter in the name replaced")
        << QByteArray("Font\xEF\xBF\xBE") << 12.0 << emptyDocumentRtf(" Font\\u-3?", "24");
    QTest::newRow("empty name") << QByteArray() << 12.0 << emptyDocumentRtf("", "24");
    QTest::newRow("zero size falls back to 12 point") << QByteArray("Arial") << 0.0 << emptyDocumentRtf(" Arial", "24");
    QTest::newRow("NaN size falls back to 12 point")
        << QByteArray("Arial") << std::numeric_limits<double>::quiet_NaN() << emptyDocumentRtf(" Arial", "24");
    // 1e300 * 2 is clamped to 3276 half-points.
    QTest::newRow("huge size capped") << QByteArray("Arial") << 1e300 << emptyDocumentRtf(" Arial", "3276");
}

void RtfWriterTest::writesFontTableAndSize()
{
    QFETCH(QByteArray, fontName);
    QFETCH(double, pointSize);
    QFETCH(QByteArray, expected);

    // No runs, so the body holds only the preamble and the closing brace.
    const Document document{fontName.toStdString(), pointSize, {}};
    QCOMPARE(QByteArray::fromStdString(WriteRtf(document)), expected);
}

// The writer needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(RtfWriterTest)
#include "RtfWriterTest.moc"
