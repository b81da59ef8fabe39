#pragma once

// The kanji engine: the fifty kanji stones and the random draw of one of
// them. Pure standard C++; all strings are UTF-8.
//
// The engine never fails: every index it gives is a stone of the catalogue.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace modJapaneseKanji {

// One kanji stone.
struct KanjiStone {
    std::int16_t Index;             // 1 to 50; also the position of its picture
    std::string_view EnglishName;   // one to three words, e.g. "Grace of God"
    std::string_view JapaneseName;  // the romanised reading as one word, e.g. "Kaminoonchou"
    std::string_view Kanji;         // the word in kanji, e.g. "神の恩寵"
    std::string_view Message;       // one or two sentences addressed to the reader
};

inline constexpr int KanjiStoneCount = 50;

// The fifty stones in the order of their pictures: alphabetical by English
// name, except that "Self Defence" (Kenpou) stands at 25 and "It" (Oni) at 35,
// where their Japanese names sort. Position p holds stone p + 1.
extern const std::array<KanjiStone, KanjiStoneCount> KanjiCatalogue;

// The stone with the given index, or nothing outside 1 to 50.
std::optional<KanjiStone> FindKanjiStone(int index);

// The index a draw gives for a value r of the uniform source: the whole part
// of r × 50 + 1. A value outside [0, 1) (or not a number) still gives a
// stone: below 0 gives 1, 1 and above give 50.
std::int16_t KanjiIndexFor(double r);

// The most recent draw: its index and copies of the stone's texts. Before
// the first draw the index is 0 and the texts are empty.
struct KanjiDraw {
    std::int16_t Index = 0;
    std::string EnglishName;
    std::string JapaneseName;
    std::string Kanji;
    std::string Message;
};

// The module's last draw, living for the whole run; DrawKanjiStone writes it.
extern KanjiDraw LastKanjiDraw;

// The application's uniform pseudo-random source of values in [0, 1).
using UniformSource = std::function<double()>;

// Installs the source DrawKanjiStone takes its value from. The program
// installs its own seeded generator; until then (or after an empty source)
// the engine uses a standard generator seeded once from the clock.
void SetUniformSource(UniformSource source);

// Takes the next value r of the uniform source and stores stone
// KanjiIndexFor(r) in LastKanjiDraw. Draws have no memory: the same stone
// can come twice in a row.
void DrawKanjiStone();

} // namespace modJapaneseKanji
