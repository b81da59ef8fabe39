// Placing a birth date in the lunar-year table, and the module's reading
// record.

#include "modJapaneseZodiac.h"

#include <algorithm>

namespace modJapaneseZodiac {

ZodiacReadingRecord ZodiacReading;

namespace {

// The entry whose days include the date, or nullptr. A date that does not
// exist on the calendar (30 February, month 13) lies in no entry.
const LunarYear* FindLunarYear(std::chrono::year_month_day date)
{
    if (!date.ok())
        return nullptr;
    const auto found = std::ranges::find_if(LunarYearTable, [date](const LunarYear& entry) {
        return entry.start <= date && date <= entry.end;
    });
    return found == LunarYearTable.end() ? nullptr : &*found;
}

// Each operation keeps its own last result for the whole run; function-local
// statics so they are ready even for callers running during static
// initialisation.
std::string& LastSign()
{
    static std::string last;
    return last;
}

std::string& LastElement()
{
    static std::string last;
    return last;
}

} // namespace

std::string GetJapaneseZodiacSign(std::chrono::year_month_day birthDate)
{
    if (const LunarYear* entry = FindLunarYear(birthDate))
        LastSign() = entry->sign;
    return LastSign();
}

std::string GetJapaneseElement(std::chrono::year_month_day birthDate)
{
    if (const LunarYear* entry = FindLunarYear(birthDate))
        LastElement() = entry->element;
    return LastElement();
}

} // namespace modJapaneseZodiac
