// The sign catalogue: each sign's short attributes, its Japanese form, and
// the assembly of its SignDetails list; the element descriptions.

#include "modJapaneseZodiac.h"

#include "SignTexts.h"

#include <algorithm>

namespace modJapaneseZodiac {

namespace {

// The short attributes of one sign; the long ones live in SignTexts.cpp.
struct SignEntry {
    // Must equal SignNames at the same index; CatalogueInCycleOrder checks this, because lookups
    // index Catalogue by cycle position, not by this field.
    std::string_view sign;
    std::string_view rulingPlanet;
    // Display text listing sign names, separated by commas. Nothing parses it, so the names need
    // not match SignNames exactly.
    std::string_view mostCompatibleSign;
    std::string_view leastCompatibleSign;
    std::string_view luckyColour;
    std::string_view gemStone;
    std::string_view energy;  // note the three spellings of the Yin label
    std::string_view luckySeasons;
    std::string_view luckyMonth;
    std::string_view westernZodiacSign;
    // A display sentence of numbers, not a number. Its wording varies from row to row, for example
    // whether "and" is preceded by a comma.
    std::string_view luckyNumber;
    // Returned whole by FindJapaneseSign. This file does not read or explain its number.
    JapaneseSign japanese;
};

// In the cycle order of SignNames.
constexpr std::array<SignEntry, 12> Catalogue{{
    {.sign = "Rat", .rulingPlanet = "Jupiter", .mostCompatibleSign = "Dragon, Monkey",
     .leastCompatibleSign = "Horse", .luckyColour = "Light Blue",
     .gemStone = "Carbuncle, Red Garnet", .energy = "Yin (positive)", .luckySeasons = "Winter",
     .luckyMonth = "December", .westernZodiacSign = "Sagittarius",
     .luckyNumber = "1, 4, 5, 10, 11, 14, 41, 45, 51, and 54",
     .japanese = {"Nezumi", 8}},
    {.sign = "Ox", .rulingPlanet = "Saturn", .mostCompatibleSign = "Snake, Rooster",
     .leastCompatibleSign = "Sheep", .luckyColour = "Violet", .gemStone = "White Onyx",
     .energy = "Yin (positive)", .luckySeasons = "End of Winter", .luckyMonth = "January",
     .westernZodiacSign = "Capricorn", .luckyNumber = "1, 3, 5, 12, 15, 33, 35, 51 and 53",
     .japanese = {"Ushi", 6}},
    {.sign = "Tiger", .rulingPlanet = "Uranus", .mostCompatibleSign = "Horse, Dog",
     .leastCompatibleSign = "Monkey", .luckyColour = "Green", .gemStone = "Sapphire",
     .energy = "Yang (Negative)", .luckySeasons = "Early Spring", .luckyMonth = "February",
     .westernZodiacSign = "Aquarius", .luckyNumber = "4, 5, 7, 9, 13, 34, 44, 45 and 54",
     .japanese = {"Tora", 12}},
    {.sign = "Rabbit", .rulingPlanet = "Jupiter", .mostCompatibleSign = "Sheep, Boar",
     .leastCompatibleSign = "Rooster", .luckyColour = "Pale Green", .gemStone = "Chrysolite",
     .energy = "Yin (positive)", .luckySeasons = "Mid Spring", .luckyMonth = "March",
     .westernZodiacSign = "Pisces", .luckyNumber = "1, 3, 5, 9, 15, 19 and 35",
     .japanese = {"Usagi", 7}},
    {.sign = "Dragon", .rulingPlanet = "Mars", .mostCompatibleSign = "Rat, Monkey",
     .leastCompatibleSign = "Dog", .luckyColour = "Turquoise", .gemStone = "Amethyst",
     .energy = "Yang (Negative)", .luckySeasons = "End of Spring", .luckyMonth = "April",
     .westernZodiacSign = "Aries", .luckyNumber = "3, 4, 5, 6, 15, 21, 34, 35, 36 and 45",
     .japanese = {"Tatsu", 3}},
    {.sign = "Snake", .rulingPlanet = "Venus", .mostCompatibleSign = "Ox, Rooster",
     .leastCompatibleSign = "Tiger, Boar", .luckyColour = "Red", .gemStone = "Mossagate",
     .energy = "Yin (Positive Energy)", .luckySeasons = "Early Summer", .luckyMonth = "May",
     .westernZodiacSign = "Taurus", .luckyNumber = "1, 2, 4, 6, 13, 24, 42 and 46",
     .japanese = {"Hebi", 11}},
    {.sign = "Horse", .rulingPlanet = "Mercury", .mostCompatibleSign = "Tiger, Dog",
     .leastCompatibleSign = "Rat", .luckyColour = "Orange", .gemStone = "Beryl",
     .energy = "Yang (Negative)", .luckySeasons = "Mid Summer", .luckyMonth = "June",
     .westernZodiacSign = "Gemini", .luckyNumber = "1, 3, 4, 8, 13, 14, 41 and 43",
     .japanese = {"Uma", 4}},
    {.sign = "Sheep", .rulingPlanet = "Moon", .mostCompatibleSign = "Rabbit, Boar",
     .leastCompatibleSign = "Ox", .luckyColour = "Pink, Purple", .gemStone = "Emerald",
     .energy = "Yin (Positive)", .luckySeasons = "End of Summer", .luckyMonth = "July",
     .westernZodiacSign = "Cancer", .luckyNumber = "3, 4, 5, 12, 34, 45 and 54",
     .japanese = {"Hitsuji", 10}},
    {.sign = "Monkey", .rulingPlanet = "Sun", .mostCompatibleSign = "Rat, Dragon",
     .leastCompatibleSign = "Tiger", .luckyColour = "Yellow, Gold", .gemStone = "Emerald",
     .energy = "Yang (Negative)", .luckySeasons = "Early Autumn", .luckyMonth = "August",
     .westernZodiacSign = "Leo", .luckyNumber = "3, 4, 5, 7, 16, 23, 34, 45 and 54",
     .japanese = {"Saru", 5}},
    {.sign = "Rooster", .rulingPlanet = "Mercury", .mostCompatibleSign = "Ox, Dragon, Snake",
     .leastCompatibleSign = "Rabbit", .luckyColour = "Peach, Apricot", .gemStone = "Pin Jasper",
     .energy = "Yin (Positive)", .luckySeasons = "Mid Autumn", .luckyMonth = "September",
     .westernZodiacSign = "Virgo", .luckyNumber = "1, 5, 6, 12, 15, 16, 24 and 51",
     .japanese = {"Tori", 9}},
    {.sign = "Dog", .rulingPlanet = "Venus", .mostCompatibleSign = "Tiger, Horse",
     .leastCompatibleSign = "Dragon", .luckyColour = "Pale Yellow", .gemStone = "Diamond",
     .energy = "Yang (Negative)", .luckySeasons = "Winter", .luckyMonth = "October",
     .westernZodiacSign = "Libra", .luckyNumber = "1, 4, 5, 9, 10, 14, 19, 28, 30, 41, 45 and 54",
     .japanese = {"Inu", 2}},
    {.sign = "Boar", .rulingPlanet = "Mars", .mostCompatibleSign = "Rabbit, Sheep",
     .leastCompatibleSign = "Snake", .luckyColour = "Dark Blue", .gemStone = "Topaz",
     .energy = "Yin (Positive)", .luckySeasons = "Early Winter", .luckyMonth = "October",
     .westernZodiacSign = "Scorpio", .luckyNumber = "1, 3, 4, 5, 8, 16, 18, 34, 41 and 48",
     .japanese = {"Inoshishi", 1}},
}};

// Confirms that the catalogue position of each sign is its cycle position, since GetSignDetails
// takes a position from SignNames and uses it on Catalogue directly.
constexpr bool CatalogueInCycleOrder()
{
    // Covers all twelve rows. A misplaced or misspelt sign fails the static_assert below instead
    // of silently giving one sign another sign's attributes.
    for (std::size_t i = 0; i < Catalogue.size(); ++i)
        if (Catalogue[i].sign != SignNames[i])
            return false;
    return true;
}
static_assert(CatalogueInCycleOrder());

// The cycle position of an exactly matching sign name, or nothing.
std::optional<std::size_t> SignPosition(std::string_view sign)
{
    // Exact comparison. "rat", " Rat" or "Rat " match nothing and lead each caller to its
    // not-found result.
    const auto found = std::ranges::find(SignNames, sign);
    if (found == SignNames.end())
        return std::nullopt;
    // The offset from the start is the cycle position; for example, "Tiger" yields 2.
    return static_cast<std::size_t>(found - SignNames.begin());
}

// Merges one sign's short attributes with its long texts into the list callers index by the named
// positions. Both arguments must describe the same sign; GetSignDetails guarantees this by taking
// both from the same position.
SignDetails AssembleDetails(const SignEntry& entry, const texts::SignLongTexts& longTexts)
{
    // Sized to SignDetailsLength first, so every named index written below is in range. Any
    // position not assigned keeps its default value.
    SignDetails details(SignDetailsLength);
    details[RulingPlanet] = entry.rulingPlanet;
    details[PositiveTraits] = longTexts.positiveTraits;
    details[NegativeTraits] = longTexts.negativeTraits;
    details[MostCompatibleSign] = entry.mostCompatibleSign;
    details[LeastCompatibleSign] = entry.leastCompatibleSign;
    details[LuckyColour] = entry.luckyColour;
    details[GemStone] = entry.gemStone;
    details[Energy] = entry.energy;
    details[LuckySeasons] = entry.luckySeasons;
    details[LuckyMonth] = entry.luckyMonth;
    details[FamousPersonBorn] = longTexts.famousPeople;
    details[WesternZodiacSign] = entry.westernZodiacSign;
    details[LuckyNumber] = entry.luckyNumber;
    return details;  // position 13 stays empty
}

// The element description's kept last result; a function-local static so it
// is ready even for callers running during static initialisation.
std::string& LastElementDescription()
{
    // Starts out default-constructed, so GetElementDescription returns an empty description until
    // some element has matched.
    static std::string last;
    return last;
}

} // namespace

// A known sign yields a full-length list. An unknown one yields an empty list with no positions at
// all, so callers must check the size before indexing by RulingPlanet and the other positions.
SignDetails GetSignDetails(std::string_view sign)
{
    // The sign is matched exactly, with no trimming or case folding.
    const auto position = SignPosition(sign);
    if (!position)
        return {};
    // The same position reads both arrays. The cycle-order checks here and in SignTexts.cpp make
    // them describe one sign; for example, "Dog" gives position 10 for both Catalogue and
    // texts::SignTexts.
    return AssembleDetails(Catalogue[*position], texts::SignTexts[*position]);
}

// Unlike GetSignDetails, a name that matches no element does not clear the result: the previous
// match's description comes back again. The kept text is shared by every caller for the whole run.
std::string GetElementDescription(std::string_view element)
{
    // The search looks up the element member of each entry, so the match is by name and does not
    // depend on the array order. The first exact match wins.
    const auto text = std::ranges::find(texts::ElementTexts, element, &texts::ElementText::element);
    // Only a found element replaces the kept description.
    if (text != texts::ElementTexts.end())
        LastElementDescription() = text->description;
    return LastElementDescription();
}

// A sign that is not found gives nullopt. No last result is kept here, so each call stands on its
// own.
std::optional<JapaneseSign> FindJapaneseSign(std::string_view sign)
{
    const auto position = SignPosition(sign);
    if (!position)
        return std::nullopt;
    // Same position as in GetSignDetails; CatalogueInCycleOrder makes it the requested sign's
    // entry.
    return Catalogue[*position].japanese;
}

} // namespace modJapaneseZodiac
