#pragma once

// Conversions between the engine's standard types and the Qt types that
// QtTest prints and tabulates well.

#include <QDate>
#include <QString>

#include <chrono>
#include <string_view>

namespace zodiac_test {

inline std::chrono::year_month_day ymd(int y, int m, int d)
{
    return std::chrono::year_month_day{std::chrono::year{y},
                                       std::chrono::month{static_cast<unsigned>(m)},
                                       std::chrono::day{static_cast<unsigned>(d)}};
}

inline std::chrono::year_month_day ymd(QDate date)
{
    return ymd(date.year(), date.month(), date.day());
}

inline QString text(std::chrono::year_month_day date)
{
    return QString::asprintf("%04d-%02u-%02u", static_cast<int>(date.year()),
                             static_cast<unsigned>(date.month()),
                             static_cast<unsigned>(date.day()));
}

} // namespace zodiac_test
