// The random draw of a kanji stone and the module's last draw.

#include "modJapaneseKanji.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace modJapaneseKanji {

KanjiDraw LastKanjiDraw;

namespace {

// The engine's own source, for a program that installed none: a standard
// generator seeded once from the clock.
double StandardUniform()
{
    static std::mt19937_64 generator(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

UniformSource &InstalledSource()
{
    static UniformSource source;
    return source;
}

} // namespace

std::optional<KanjiStone> FindKanjiStone(int index)
{
    if (index < 1 || index > KanjiStoneCount)
        return std::nullopt;
    return KanjiCatalogue[static_cast<std::size_t>(index - 1)];
}

std::int16_t KanjiIndexFor(double r)
{
    // Compared before multiplying, so no value can step outside 1 to 50:
    // not below 0 (nor NaN), not at or above 1.
    if (!(r >= 0.0))
        return 1;
    if (r >= 1.0)
        return KanjiStoneCount;
    const auto index = static_cast<int>(std::floor(r * KanjiStoneCount)) + 1;
    // r just below 1 may round r × 50 up to 50 itself.
    return static_cast<std::int16_t>(std::min(index, KanjiStoneCount));
}

void SetUniformSource(UniformSource source)
{
    InstalledSource() = std::move(source);
}

void DrawKanjiStone()
{
    const UniformSource &source = InstalledSource();
    const double r = source ? source() : StandardUniform();
    const KanjiStone &stone = KanjiCatalogue[static_cast<std::size_t>(KanjiIndexFor(r) - 1)];
    LastKanjiDraw.Index = stone.Index;
    LastKanjiDraw.EnglishName = stone.EnglishName;
    LastKanjiDraw.JapaneseName = stone.JapaneseName;
    LastKanjiDraw.Kanji = stone.Kanji;
    LastKanjiDraw.Message = stone.Message;
}

} // namespace modJapaneseKanji
