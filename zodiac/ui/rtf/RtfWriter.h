#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes formatted text as an RTF 1.x document. Qt can read rich text but not
// write RTF, so the zodiac report uses this writer to save its .rtf file.
namespace sorabana::rtf {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Colour &, const Colour &) = default;
};

// A stretch of text with one character format. The text holds whole Unicode
// code points (QString::toStdU32String() gives it), so every element is one
// character: line breaks and control characters are recognised element by
// element and the writer splits characters beyond the BMP into surrogates
// itself. Invalid code points (surrogates, values above U+10FFFF) and
// noncharacters (U+FDD0 to U+FDEF, U+xFFFE and U+xFFFF) are written as U+FFFD,
// so that every reader sees the same text.
struct Run {
    std::u32string text;
    bool bold = false;
    Colour colour{0, 0, 0};
};

struct Document {
    std::string fontName;  // UTF-8
    double pointSize = 12.0;
    std::vector<Run> runs;
};

// Returns the document as RTF in 7-bit ASCII. Each of "\r\n", "\n" and "\r"
// ends a paragraph; the colour table lists the colours of the written runs in
// order of first use.
std::string WriteRtf(const Document &document);

}  // namespace sorabana::rtf
