#pragma once

// The zodiac engine: turns a birth date into the animal sign and element of
// its lunar year, and holds the constant catalogue of the twelve signs and
// five elements. Pure standard C++; all strings are UTF-8.
//
// The engine never fails: a key outside its tables yields an empty result or
// the operation's kept last result, as documented per function.

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modJapaneseZodiac {

// ---------------------------------------------------------------------------
// Names. These exact, case-sensitive strings are the lookup keys of the whole
// zodiac program.

// The twelve animal signs in the order of the cycle (position 0 is "Rat").
inline constexpr std::array<std::string_view, 12> SignNames{
    "Rat",   "Ox",    "Tiger",  "Rabbit",  "Dragon", "Snake",
    "Horse", "Sheep", "Monkey", "Rooster", "Dog",    "Boar"};

// The five elements in the order of their cycle; each governs two
// consecutive lunar years.
inline constexpr std::array<std::string_view, 5> ElementNames{
    "Fire", "Earth", "Metal", "Water", "Wood"};

// ---------------------------------------------------------------------------
// Lunar-year table.

// One lunar year: every day from start to end, both included, has the given
// sign and element.
struct LunarYear {
    std::chrono::year_month_day start;
    std::chrono::year_month_day end;
    std::string_view sign;
    std::string_view element;
};

// The 72 lunar years covering every day from 1936-01-01 to 2008-12-31, in
// date order and without gaps. Entries 1 to 71 start on a lunar new-year day;
// entry 0 starts on 1936-01-01 so that January 1936 counts as a Rat year, and
// entry 71 runs to 2008-12-31 so that all of 2008 counts as a Boar year.
// Constant data (defined constexpr in LunarYearTable.cpp).
extern const std::array<LunarYear, 72> LunarYearTable;

// The sign name of the lunar year containing birthDate. Keeps its own last
// result, which starts empty: a date outside the table (or a date that does
// not exist, such as 30 February) returns the last result unchanged.
std::string GetJapaneseZodiacSign(std::chrono::year_month_day birthDate);

// The element name of the lunar year containing birthDate. Same rules as
// GetJapaneseZodiacSign, with a last result of its own.
std::string GetJapaneseElement(std::chrono::year_month_day birthDate);

namespace detail {

// The calendar day of a point in time given as its distance from the clock's
// epoch, rounded down. A day beyond the years that year_month_day can hold
// (±32767) would wrap into an ordinary date; it gives a date that does not
// exist instead, so that it lies in no entry like every other day outside the
// table. The range is checked in floating point, where no count overflows;
// inside it the day is computed exactly in the duration's own arithmetic.
template <class Rep, class Period>
std::chrono::year_month_day CalendarDay(std::chrono::duration<Rep, Period> sinceEpoch)
{
    using namespace std::chrono;
    constexpr sys_days first{year::min() / January / 1};
    constexpr sys_days last{year::max() / December / 31};
    const long double inDays = duration<long double, days::period>(sinceEpoch).count();
    const bool representable = inDays >= first.time_since_epoch().count()
                               && inDays < last.time_since_epoch().count() + 1;
    if (!representable)  // NaN included
        return year_month_day{year{0}, month{0}, day{0}};
    return year_month_day{sys_days{floor<days>(sinceEpoch)}};
}

} // namespace detail

// Overloads for a point in time: only the calendar day counts, the time of
// day is dropped (rounded down, so times before 1970 stay on their own day).
// A time whose day lies beyond the calendar's years is outside the table.
template <class Duration>
std::string GetJapaneseZodiacSign(std::chrono::sys_time<Duration> birthTime)
{
    return GetJapaneseZodiacSign(detail::CalendarDay(birthTime.time_since_epoch()));
}

template <class Duration>
std::string GetJapaneseZodiacSign(std::chrono::local_time<Duration> birthTime)
{
    return GetJapaneseZodiacSign(detail::CalendarDay(birthTime.time_since_epoch()));
}

template <class Duration>
std::string GetJapaneseElement(std::chrono::sys_time<Duration> birthTime)
{
    return GetJapaneseElement(detail::CalendarDay(birthTime.time_since_epoch()));
}

template <class Duration>
std::string GetJapaneseElement(std::chrono::local_time<Duration> birthTime)
{
    return GetJapaneseElement(detail::CalendarDay(birthTime.time_since_epoch()));
}

// ---------------------------------------------------------------------------
// Sign catalogue.

// The attribute texts of one sign, addressed by SignField. A catalogue list
// has SignDetailsLength positions: 0 to 12 hold the attributes, position 13
// is always the empty string.
using SignDetails = std::vector<std::string>;

inline constexpr std::size_t SignDetailsLength = 14;

enum SignField : std::size_t {
    RulingPlanet = 0,
    PositiveTraits = 1,   // one paragraph, "You are ..."
    NegativeTraits,       // one paragraph, same voice
    MostCompatibleSign,   // two or three sign names joined by ", "
    LeastCompatibleSign,  // one or two sign names joined by ", "
    LuckyColour,
    GemStone,
    Energy,
    LuckySeasons,
    LuckyMonth,
    FamousPersonBorn,     // names joined by ", "
    WesternZodiacSign,
    LuckyNumber,
};

// A fresh copy of the sign's attribute list (the caller may change or keep
// it). An unknown name (wrong case, blanks around it, empty) gives an empty
// list with no positions at all.
SignDetails GetSignDetails(std::string_view sign);

// The description of an element: one paragraph addressed to the reader.
// Keeps its last result, which starts empty; an unknown element name returns
// the last result unchanged.
std::string GetElementDescription(std::string_view element);

// The Japanese form of a sign: its Japanese name and the 1-based position of
// its symbol picture in the result screen's picture list (the pictures are
// ordered by English sign name, alphabetically).
struct JapaneseSign {
    std::string_view japaneseName;
    int symbolPicture;
};

// The Japanese form of a sign name (exact, case-sensitive), or nothing for an
// unknown name.
std::optional<JapaneseSign> FindJapaneseSign(std::string_view sign);

// ---------------------------------------------------------------------------
// The current reading.

// One person's zodiac reading; all fields start empty and each reading
// overwrites them field by field.
struct ZodiacReadingRecord {
    std::string Name;       // the name as typed, without surrounding blanks
    std::string BirthDate;  // e.g. "7 July 1975"
    std::string Sign;
    std::string Element;
    SignDetails Details;
    std::string ElementDescription;
};

// The module's one reading record, living for the whole run: the input screen
// writes it, the report reads it.
extern ZodiacReadingRecord ZodiacReading;

} // namespace modJapaneseZodiac
