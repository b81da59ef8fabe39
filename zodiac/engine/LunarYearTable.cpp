// The lunar years of the zodiac engine, as constant data checked at compile
// time for the properties the lookup relies on.

#include "modJapaneseZodiac.h"

namespace modJapaneseZodiac {

namespace {

// Builds a calendar date from plain numbers so each table row stays short. Nothing is checked or
// normalised here, so a slip such as Day(1950, 2, 30) still compiles; it is TableIsWellFormed
// below that rejects it through ok(), turning the slip into a failed build instead of a date that
// no lookup could ever match.
constexpr std::chrono::year_month_day Day(int y, unsigned m, unsigned d)
{
    // The year, month and day are stored exactly as given; year_month_day never rolls 30 February
    // over into March.
    return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m},
                                       std::chrono::day{d}};
}

} // namespace

// Declared extern in the header, so this constexpr definition has external
// linkage.
constexpr std::array<LunarYear, 72> LunarYearTable{{
    {Day(1936, 1, 1), Day(1937, 2, 10), "Rat", "Fire"},  // 0
    {Day(1937, 2, 11), Day(1938, 1, 30), "Ox", "Fire"},  // 1
    {Day(1938, 1, 31), Day(1939, 2, 18), "Tiger", "Earth"},  // 2
    {Day(1939, 2, 19), Day(1940, 2, 7), "Rabbit", "Earth"},  // 3
    {Day(1940, 2, 8), Day(1941, 1, 26), "Dragon", "Metal"},  // 4
    {Day(1941, 1, 27), Day(1942, 2, 14), "Snake", "Metal"},  // 5
    {Day(1942, 2, 15), Day(1943, 2, 4), "Horse", "Water"},  // 6
    {Day(1943, 2, 5), Day(1944, 1, 24), "Sheep", "Water"},  // 7
    {Day(1944, 1, 25), Day(1945, 2, 12), "Monkey", "Wood"},  // 8
    {Day(1945, 2, 13), Day(1946, 2, 1), "Rooster", "Wood"},  // 9
    {Day(1946, 2, 2), Day(1947, 1, 21), "Dog", "Fire"},  // 10
    {Day(1947, 1, 22), Day(1948, 2, 9), "Boar", "Fire"},  // 11
    {Day(1948, 2, 10), Day(1949, 1, 28), "Rat", "Earth"},  // 12
    {Day(1949, 1, 29), Day(1950, 2, 16), "Ox", "Earth"},  // 13
    {Day(1950, 2, 17), Day(1951, 2, 5), "Tiger", "Metal"},  // 14
    {Day(1951, 2, 6), Day(1952, 1, 26), "Rabbit", "Metal"},  // 15
    {Day(1952, 1, 27), Day(1953, 2, 13), "Dragon", "Water"},  // 16
    {Day(1953, 2, 14), Day(1954, 2, 2), "Snake", "Water"},  // 17
    {Day(1954, 2, 3), Day(1955, 1, 23), "Horse", "Wood"},  // 18
    {Day(1955, 1, 24), Day(1956, 2, 11), "Sheep", "Wood"},  // 19
    {Day(1956, 2, 12), Day(1957, 1, 30), "Monkey", "Fire"},  // 20
    {Day(1957, 1, 31), Day(1958, 2, 17), "Rooster", "Fire"},  // 21
    {Day(1958, 2, 18), Day(1959, 2, 7), "Dog", "Earth"},  // 22
    {Day(1959, 2, 8), Day(1960, 1, 27), "Boar", "Earth"},  // 23
    {Day(1960, 1, 28), Day(1961, 2, 14), "Rat", "Metal"},  // 24
    {Day(1961, 2, 15), Day(1962, 2, 4), "Ox", "Metal"},  // 25
    {Day(1962, 2, 5), Day(1963, 1, 24), "Tiger", "Water"},  // 26
    {Day(1963, 1, 25), Day(1964, 2, 12), "Rabbit", "Water"},  // 27
    {Day(1964, 2, 13), Day(1965, 2, 1), "Dragon", "Wood"},  // 28
    {Day(1965, 2, 2), Day(1966, 1, 20), "Snake", "Wood"},  // 29
    {Day(1966, 1, 21), Day(1967, 2, 8), "Horse", "Fire"},  // 30
    {Day(1967, 2, 9), Day(1968, 1, 29), "Sheep", "Fire"},  // 31
    {Day(1968, 1, 30), Day(1969, 2, 16), "Monkey", "Earth"},  // 32
    {Day(1969, 2, 17), Day(1970, 2, 5), "Rooster", "Earth"},  // 33
    {Day(1970, 2, 6), Day(1971, 1, 26), "Dog", "Metal"},  // 34
    {Day(1971, 1, 27), Day(1972, 2, 14), "Boar", "Metal"},  // 35
    {Day(1972, 2, 15), Day(1973, 2, 2), "Rat", "Water"},  // 36
    {Day(1973, 2, 3), Day(1974, 1, 22), "Ox", "Water"},  // 37
    {Day(1974, 1, 23), Day(1975, 2, 10), "Tiger", "Wood"},  // 38
    {Day(1975, 2, 11), Day(1976, 1, 30), "Rabbit", "Wood"},  // 39
    {Day(1976, 1, 31), Day(1977, 2, 17), "Dragon", "Fire"},  // 40
    {Day(1977, 2, 18), Day(1978, 2, 6), "Snake", "Fire"},  // 41
    {Day(1978, 2, 7), Day(1979, 1, 27), "Horse", "Earth"},  // 42
    {Day(1979, 1, 28), Day(1980, 2, 15), "Sheep", "Earth"},  // 43
    {Day(1980, 2, 16), Day(1981, 2, 4), "Monkey", "Metal"},  // 44
    {Day(1981, 2, 5), Day(1982, 1, 24), "Rooster", "Metal"},  // 45
    {Day(1982, 1, 25), Day(1983, 2, 12), "Dog", "Water"},  // 46
    {Day(1983, 2, 13), Day(1984, 2, 1), "Boar", "Water"},  // 47
    {Day(1984, 2, 2), Day(1985, 2, 19), "Rat", "Wood"},  // 48
    {Day(1985, 2, 20), Day(1986, 2, 8), "Ox", "Wood"},  // 49
    {Day(1986, 2, 9), Day(1987, 1, 28), "Tiger", "Fire"},  // 50
    {Day(1987, 1, 29), Day(1988, 2, 16), "Rabbit", "Fire"},  // 51
    {Day(1988, 2, 17), Day(1989, 2, 5), "Dragon", "Earth"},  // 52
    {Day(1989, 2, 6), Day(1990, 1, 26), "Snake", "Earth"},  // 53
    {Day(1990, 1, 27), Day(1991, 2, 14), "Horse", "Metal"},  // 54
    {Day(1991, 2, 15), Day(1992, 2, 3), "Sheep", "Metal"},  // 55
    {Day(1992, 2, 4), Day(1993, 1, 22), "Monkey", "Water"},  // 56
    {Day(1993, 1, 23), Day(1994, 2, 9), "Rooster", "Water"},  // 57
    {Day(1994, 2, 10), Day(1995, 1, 30), "Dog", "Wood"},  // 58
    {Day(1995, 1, 31), Day(1996, 2, 18), "Boar", "Wood"},  // 59
    {Day(1996, 2, 19), Day(1997, 2, 6), "Rat", "Fire"},  // 60
    {Day(1997, 2, 7), Day(1998, 1, 27), "Ox", "Fire"},  // 61
    {Day(1998, 1, 28), Day(1999, 2, 15), "Tiger", "Earth"},  // 62
    {Day(1999, 2, 16), Day(2000, 2, 4), "Rabbit", "Earth"},  // 63
    {Day(2000, 2, 5), Day(2001, 1, 23), "Dragon", "Metal"},  // 64
    {Day(2001, 1, 24), Day(2002, 2, 11), "Snake", "Metal"},  // 65
    {Day(2002, 2, 12), Day(2003, 1, 31), "Horse", "Water"},  // 66
    {Day(2003, 2, 1), Day(2004, 1, 21), "Sheep", "Water"},  // 67
    {Day(2004, 1, 22), Day(2005, 2, 8), "Monkey", "Wood"},  // 68
    {Day(2005, 2, 9), Day(2006, 1, 28), "Rooster", "Wood"},  // 69
    {Day(2006, 1, 29), Day(2007, 2, 17), "Dog", "Fire"},  // 70
    {Day(2007, 2, 18), Day(2008, 12, 31), "Boar", "Fire"},  // 71
}};

namespace {

// Every day from the first start to the last end lies in exactly one entry,
// and the signs and elements follow their cycles (two years per element).
constexpr bool TableIsWellFormed()
{
    using std::chrono::sys_days;
    // Walks every row by index, because the sign and element rules depend on the row's position k
    // and not only on its contents.
    for (std::size_t k = 0; k < LunarYearTable.size(); ++k) {
        const LunarYear& entry = LunarYearTable[k];
        // Each row must hold two real calendar dates and must not end before it starts. A row of
        // one day (start equal to end) would pass. The dates are turned into sys_days so the same
        // day counts serve the neighbour test on the next check.
        if (!entry.start.ok() || !entry.end.ok() || sys_days{entry.end} < sys_days{entry.start})
            return false;
        // Each row must start exactly one day after the previous row ends, so the table has no gap
        // and no overlap. That is why FindLunarYear can stop at the first match. The check is done
        // in day counts so month ends roll over: row 66 ends 2003-01-31, and that plus one day is
        // 2003-02-01, where row 67 starts.
        if (k > 0 && sys_days{entry.start} != sys_days{LunarYearTable[k - 1].end} + std::chrono::days{1})
            return false;
        // Signs repeat every SignNames.size() rows, starting from the first name at row 0. For
        // example, row 14 gives 14 % 12 = 2, the third name, and the row reads "Tiger".
        if (entry.sign != SignNames[k % SignNames.size()])
            return false;
        // Each element covers two consecutive rows and the elements repeat in ElementNames order.
        // For row 14, (14 / 2) % 5 = 2, so the element is the third name; the row reads "Metal",
        // and rows 14 and 15 share it.
        if (entry.element != ElementNames[(k / 2) % ElementNames.size()])
            return false;
    }
    // Reached only when every row has passed all four checks.
    return true;
}

// Runs the whole check at compile time, so any edit that breaks a date, the contiguity, or either
// cycle stops the build.
static_assert(TableIsWellFormed());
// Pins the first covered day. With the contiguity check, this makes the table cover every day from
// here to the last end. A date outside that range lies in no row, so the getters in
// LunarYearLookup.cpp keep and return their previous result.
static_assert(LunarYearTable.front().start == Day(1936, 1, 1));
// Pins the last covered day. Extending the table means adding rows, raising the array size, and
// moving this date.
static_assert(LunarYearTable.back().end == Day(2008, 12, 31));

} // namespace

} // namespace modJapaneseZodiac
