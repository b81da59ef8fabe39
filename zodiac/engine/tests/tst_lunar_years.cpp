// Placing birth dates in the lunar-year table: the table's shape, every day
// it covers, its boundaries, times of day and dates outside it.

#include <QTest>

#include <functional>
#include <limits>

#include "TestHelpers.h"
#include "zodiac/engine/modJapaneseZodiac.h"

using namespace std::chrono;
using namespace zodiac_test;
namespace mjz = modJapaneseZodiac;

namespace {

// Fills both kept results with values other than the expected ones, so that
// a lookup which wrongly matches no entry cannot pass by returning them.
void placeElsewhere(const QString& sign, const QString& element)
{
    // Each call of a lookup also sets the result that a later out-of-table lookup returns, as the
    // tests below show. The loop leaves as kept results the first date whose sign and element both
    // differ from the expected pair. For Rabbit/Wood, 1990-05-05 (Horse/Metal) is used; for
    // Horse/Metal, 1990 matches on sign, so 1975-06-01 (Rabbit/Wood) is used.
    for (const year_month_day date : {ymd(1990, 5, 5), ymd(1975, 6, 1)}) {  // Horse Metal, Rabbit Wood
        const bool signDiffers = QString::fromUtf8(mjz::GetJapaneseZodiacSign(date)) != sign;
        // Because of the &&, the element lookup runs only for a date whose sign already differs. A
        // date rejected on its sign still leaves its sign as the kept sign result.
        if (signDiffers && QString::fromUtf8(mjz::GetJapaneseElement(date)) != element)
            return;
    }
    // Reached only when neither date differs in both fields. Horse/Wood is one such pair: 1990
    // matches the sign and 1975 matches the element.
    QFAIL("no other sign and element to place first");
}

// Both lookups for one point in time, of whatever clock and duration.
struct TimePoint {
    // The two std::function members hide the clock and duration type, so rows built from sys_days,
    // local_time, seconds, nanoseconds or double durations can share one data column.
    std::function<std::string()> sign;
    std::function<std::string()> element;
};

// Both lambdas capture the time by value. Each call of sign() or element() runs the lookup again,
// so the test can set the kept results first and look up afterwards.
template <class Time>
TimePoint at(Time time)
{
    return {[time] { return mjz::GetJapaneseZodiacSign(time); },
            [time] { return mjz::GetJapaneseElement(time); }};
}

} // namespace

// Registers TimePoint with the Qt meta-type system, so that QTest::addColumn<TimePoint> and QFETCH
// can store it per row.
Q_DECLARE_METATYPE(TimePoint)

class TestLunarYears : public QObject {
    Q_OBJECT

private slots:
    void tableIsContiguousAndFollowsTheCycles();
    void everyDayGetsTheSignAndElementOfItsYear();
    void boundaryDates_data();
    void boundaryDates();
    void timeOfDayIsIgnored_data();
    void timeOfDayIsIgnored();
    void dateOutsideTableKeepsLastResult_data();
    void dateOutsideTableKeepsLastResult();
    void timeBeyondTheCalendarKeepsLastResult_data();
    void timeBeyondTheCalendarKeepsLastResult();
    void eachOperationKeepsItsOwnResult();
};

// Checks the table on its own, apart from the lookups: its range, that entries follow on without
// gaps, where each year may start, and the sign and element order.
void TestLunarYears::tableIsContiguousAndFollowsTheCycles()
{
    const auto& table = mjz::LunarYearTable;
    // The first entry starts on 1 January rather than on a new-year day, which is why the new-year
    // check below skips k == 0.
    QCOMPARE(text(table.front().start), QStringLiteral("1936-01-01"));
    QCOMPARE(text(table.back().end), QStringLiteral("2008-12-31"));

    for (std::size_t k = 0; k < table.size(); ++k) {
        const auto& entry = table[k];
        const QString where = QStringLiteral("entry %1 (%2 to %3)")
                                  .arg(k).arg(text(entry.start), text(entry.end));
        // ok() rejects dates that do not exist, such as 31 April, before they are compared or
        // converted.
        QVERIFY2(entry.start.ok() && entry.end.ok(), qPrintable(where));
        QVERIFY2(entry.start <= entry.end, qPrintable(where));
        if (k > 0) {
            // Comparing as sys_days lets the month and year roll over. For example, an entry
            // ending 1937-02-10 must be followed by one starting 1937-02-11. A gap or an overlap
            // of even one day fails here.
            QVERIFY2(sys_days{entry.start} == sys_days{table[k - 1].end} + days{1},
                     qPrintable(where + " does not start the day after the previous entry"));
            // Lunar new year falls between 21 January and 20 February.
            QVERIFY2(entry.start >= ymd(int(entry.start.year()), 1, 21)
                         && entry.start <= ymd(int(entry.start.year()), 2, 20),
                     qPrintable(where + " does not start on a possible new-year day"));
        }
        // Entry k has sign k mod 12 and element (k / 2) mod 5, so each element covers two
        // consecutive years. For entry 24 (1960), the sign is index 0 (Rat) and the element is
        // index 12 mod 5 = 2, which is Metal in boundaryDates.
        QCOMPARE(QString::fromUtf8(entry.sign), QString::fromUtf8(mjz::SignNames[k % 12]));
        QCOMPARE(QString::fromUtf8(entry.element), QString::fromUtf8(mjz::ElementNames[(k / 2) % 5]));
    }
}

// Walks every day of 1936 to 2008 and compares both lookups with the cycles.
// The sign must change exactly 71 times, always in January or February.
void TestLunarYears::everyDayGetsTheSignAndElementOfItsYear()
{
    const auto& table = mjz::LunarYearTable;
    // k only moves forward, because the days increase and the entries are contiguous. The walk
    // therefore costs one pass over the days plus one over the entries.
    std::size_t k = 0;
    int signChanges = 0;
    // Seeded with the first day's sign, so that the first day counts as no change.
    std::string previousSign = mjz::GetJapaneseZodiacSign(ymd(1936, 1, 1));

    for (sys_days day = sys_days{ymd(1936, 1, 1)}; day <= sys_days{ymd(2008, 12, 31)};
         day += days{1}) {
        const year_month_day date{day};
        // Skips every entry that ends before the current day. At 1937-02-11, for example, this
        // moves past entry 0, which ends 1937-02-10.
        while (k < table.size() && date > table[k].end)
            ++k;
        // k reaches the table size only when the date lies after the last entry's end.
        QVERIFY2(k < table.size(), qPrintable(text(date) + " lies in no entry"));

        // Six years away both the sign and the element differ.
        const year_month_day elsewhere = table[(k + 6) % table.size()].start;
        // The results are discarded. These two calls exist to set the kept results to wrong
        // values, so a day that matches no entry cannot pass.
        mjz::GetJapaneseZodiacSign(elsewhere);
        mjz::GetJapaneseElement(elsewhere);

        const std::string sign = mjz::GetJapaneseZodiacSign(date);
        const std::string element = mjz::GetJapaneseElement(date);
        // Compares as std::string and builds a message only on a mismatch. The message names the
        // date and both results found.
        if (sign != mjz::SignNames[k % 12] || element != mjz::ElementNames[(k / 2) % 5])
            QFAIL(qPrintable(text(date) + ": " + QString::fromUtf8(sign) + "/" + QString::fromUtf8(element)));

        // A new sign counts once, on the first day it appears. Because the first entry starts on 1
        // January, the first change is on 1937-02-11.
        if (sign != previousSign) {
            ++signChanges;
            QVERIFY2(date.month() <= February,
                     qPrintable("sign changes outside January and February on " + text(date)));
            previousSign = sign;
        }
    }
    // Shows that the walk ended inside the last entry, so no entry lies beyond 2008-12-31.
    QCOMPARE(k, table.size() - 1);
    // One change per boundary between consecutive entries, so 71 changes means every entry was
    // reached and each entry has a sign other than its predecessor's.
    QCOMPARE(signChanges, 71);
}

void TestLunarYears::boundaryDates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("element");

    // Each row is named by its ISO date, for example "1937-02-10", so a failure points at the day.
    auto row = [](QDate date, const char* sign, const char* element) {
        QTest::newRow(qPrintable(date.toString(Qt::ISODate)))
            << date << QString::fromLatin1(sign) << QString::fromLatin1(element);
    };
    row(QDate(1936, 1, 1), "Rat", "Fire");      // first day: January 1936 is a Rat year
    row(QDate(1936, 1, 24), "Rat", "Fire");     // lunar new year of 1936
    row(QDate(1937, 2, 10), "Rat", "Fire");     // end dates are inclusive
    row(QDate(1937, 2, 11), "Ox", "Fire");
    // The last day of the Ox year that began on 1937-02-11.
    row(QDate(1938, 1, 30), "Ox", "Fire");
    row(QDate(1938, 1, 31), "Tiger", "Earth");  // element changes with the sign
    // The lunar new year of 1960, which starts a Rat year.
    row(QDate(1960, 1, 28), "Rat", "Metal");
    row(QDate(1961, 2, 14), "Rat", "Metal");
    row(QDate(1961, 2, 15), "Ox", "Metal");
    row(QDate(1975, 6, 1), "Rabbit", "Wood");
    // 1984-02-01 and 1984-02-02 straddle a new year in which both the sign and the element change,
    // from Boar/Water to Rat/Wood.
    row(QDate(1984, 2, 1), "Boar", "Water");
    row(QDate(1984, 2, 2), "Rat", "Wood");
    row(QDate(2007, 2, 17), "Dog", "Fire");
    row(QDate(2007, 2, 18), "Boar", "Fire");
    row(QDate(2008, 2, 7), "Boar", "Fire");     // the 2008 new year starts no entry
    row(QDate(2008, 12, 31), "Boar", "Fire");   // last day
}

void TestLunarYears::boundaryDates()
{
    QFETCH(QDate, date);
    QFETCH(QString, sign);
    QFETCH(QString, element);

    // Sets the kept results to some other pair, so a lookup that matches no entry fails instead of
    // returning the expected values by chance.
    placeElsewhere(sign, element);
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(date))), sign);
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(ymd(date))), element);
}

void TestLunarYears::timeOfDayIsIgnored_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("secondsIntoDay");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("element");

    // These two rows straddle the 1975 new year: 23:00 on the eve is still Tiger, and midnight is
    // already Rabbit.
    QTest::newRow("1975-02-10 23:00") << QDate(1975, 2, 10) << 23 * 3600 << "Tiger" << "Wood";
    QTest::newRow("1975-02-11 00:00") << QDate(1975, 2, 11) << 0 << "Rabbit" << "Wood";
    // Before 1970: rounding toward zero instead of down would give the next day.
    QTest::newRow("1937-02-10 23:59:59") << QDate(1937, 2, 10) << 86399 << "Rat" << "Fire";
    // Before 1970 the count of days is negative, so any time after midnight would truncate toward
    // zero into the next day. Here that day is 1937-02-11, an Ox day.
    QTest::newRow("1937-02-10 00:00:01") << QDate(1937, 2, 10) << 1 << "Rat" << "Fire";
    QTest::newRow("2008-12-31 12:00") << QDate(2008, 12, 31) << 12 * 3600 << "Boar" << "Fire";
}

void TestLunarYears::timeOfDayIsIgnored()
{
    QFETCH(QDate, date);
    QFETCH(int, secondsIntoDay);
    QFETCH(QString, sign);
    QFETCH(QString, element);

    // The time is given to the lookup as a UTC time_point in milliseconds, not as a date.
    const sys_time<milliseconds> utc = sys_days{ymd(date)} + seconds{secondsIntoDay};
    placeElsewhere(sign, element);
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(utc)), sign);
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(utc)), element);

    // The same instant as a local_time in seconds, which the lookup receives as a separate clock
    // type.
    const local_time<seconds> local = local_days{ymd(date)} + seconds{secondsIntoDay};
    // Repeated because the UTC lookups just above left the expected values as the kept results.
    placeElsewhere(sign, element);
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(local)), sign);
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(local)), element);
}

void TestLunarYears::dateOutsideTableKeepsLastResult_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");

    // The days on either side of the table's range, 1936-01-01 to 2008-12-31.
    QTest::newRow("day before the table") << 1935 << 12 << 31;
    QTest::newRow("day after the table") << 2009 << 1 << 1;
    QTest::newRow("far past") << 1900 << 1 << 31;
    QTest::newRow("far future") << 2100 << 6 << 15;
    // The last three rows are dates that do not exist, for which year_month_day::ok() is false.
    QTest::newRow("29 February of a common year") << 1981 << 2 << 29;
    QTest::newRow("31 April") << 1990 << 4 << 31;
    QTest::newRow("month 13") << 1975 << 13 << 1;
}

void TestLunarYears::dateOutsideTableKeepsLastResult()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    const year_month_day outside = ymd(year, month, day);

    // Twice, so the kept value is shown to be the latest one, not the first.
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(1975, 6, 1))), QStringLiteral("Rabbit"));
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(ymd(1975, 6, 1))), QStringLiteral("Wood"));
    // The out-of-table date returns the sign kept from the 1975 lookup.
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(outside)), QStringLiteral("Rabbit"));
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(outside)), QStringLiteral("Wood"));

    // Changes both kept results to Horse/Metal before looking up the same date again.
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(1990, 5, 5))), QStringLiteral("Horse"));
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(ymd(1990, 5, 5))), QStringLiteral("Metal"));
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(outside)), QStringLiteral("Horse"));
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(outside)), QStringLiteral("Metal"));
}

// Days that year_month_day cannot hold (beyond the years -32767 to 32767)
// must not wrap around into the table.
void TestLunarYears::timeBeyondTheCalendarKeepsLastResult_data()
{
    // Each row holds a TimePoint, so that the rows can use different clocks and durations.
    QTest::addColumn<TimePoint>("time");

    const sys_days june1975{1975y / June / 1};
    const local_days localJune1975{1975y / June / 1};
    // NaN and the infinities can only be held by floating-point durations, as in the last three
    // rows.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // 65536 Gregorian years: a year number cut to 16 bits lands in 1975 again.
    const days wrapsToSameYear{146097LL * 65536 / 400};

    // The largest count that days can hold, far beyond any year that year_month_day can hold.
    QTest::newRow("last day of days") << at(sys_days{days::max()});
    QTest::newRow("first day of days") << at(sys_days{days::min()});
    // A day count cut to 32 bits would land on 1975-06-01 again and match a table entry.
    QTest::newRow("2^32 days after 1975-06-01") << at(june1975 + days{1LL << 32});
    QTest::newRow("2^32 days before 1975-06-01") << at(june1975 - days{1LL << 32});
    // 146097 days make one 400-year Gregorian cycle. 146097 * 65536 / 400 truncates to 23936532
    // days, which still lands within 1975.
    QTest::newRow("65536 years after 1975-06-01") << at(june1975 + wrapsToSameYear);
    QTest::newRow("65536 years before 1975-06-01") << at(june1975 - wrapsToSameYear);
    // 1970 + 65541 = 67511 = 1975 + 65536, so a year number cut to 16 bits gives 1975.
    QTest::newRow("65541 years after 1970, in years") << at(sys_time<years>{years{65541}});
    QTest::newRow("local, 2^32 days after 1975-06-01") << at(localJune1975 + days{1LL << 32});
    QTest::newRow("local, last day of days") << at(local_days{days::max()});
    QTest::newRow("last second") << at(sys_seconds{seconds::max()});
    // The smallest nanoseconds count lies about 292 years before 1970. That is a year the calendar
    // holds, but it falls before the table.
    QTest::newRow("first nanosecond") << at(sys_time<nanoseconds>{nanoseconds::min()});
    // One day past 31 December of year::max(), the last day that year_month_day can name.
    QTest::newRow("day after the calendar's last")
        << at(sys_days{year::max() / December / 31} + days{1});
    QTest::newRow("day before the calendar's first")
        << at(sys_days{year::min() / January / 1} - days{1});
    // The calendar's last day itself can be represented, but it lies outside the table.
    QTest::newRow("calendar's last day") << at(sys_days{year::max() / December / 31});
    // Still the same day, because 86399 seconds is one second short of a whole day.
    QTest::newRow("calendar's last second")
        << at(sys_days{year::max() / December / 31} + seconds{86399});
    QTest::newRow("calendar's first day") << at(local_days{year::min() / January / 1});
    // A NaN count is neither below nor above any bound, and converting NaN or an infinity to an
    // integer is undefined in C++.
    QTest::newRow("NaN seconds") << at(sys_time<duration<double>>{duration<double>{nan}});
    QTest::newRow("infinite seconds") << at(sys_time<duration<double>>{duration<double>{infinity}});
    QTest::newRow("minus infinite seconds")
        << at(local_time<duration<double>>{duration<double>{-infinity}});
}

// The same two-step check as dateOutsideTableKeepsLastResult, but each lookup goes through the
// row's stored TimePoint.
void TestLunarYears::timeBeyondTheCalendarKeepsLastResult()
{
    QFETCH(TimePoint, time);

    // Twice with different kept results, so that a wrapped day that happens
    // to give the first one cannot pass.
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(1975, 6, 1))), QStringLiteral("Rabbit"));
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(ymd(1975, 6, 1))), QStringLiteral("Wood"));
    // sign() runs the lookup now, after the 1975 lookups set Rabbit/Wood as the kept results.
    QCOMPARE(QString::fromUtf8(time.sign()), QStringLiteral("Rabbit"));
    QCOMPARE(QString::fromUtf8(time.element()), QStringLiteral("Wood"));

    // Changes the kept results to Horse/Metal, so a wrapped time that happens to land on a
    // Rabbit/Wood day fails.
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(1990, 5, 5))), QStringLiteral("Horse"));
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(ymd(1990, 5, 5))), QStringLiteral("Metal"));
    QCOMPARE(QString::fromUtf8(time.sign()), QStringLiteral("Horse"));
    QCOMPARE(QString::fromUtf8(time.element()), QStringLiteral("Metal"));
}

// Sets the sign's kept result and the element's kept result from different dates, then reads both
// back through a date outside the table.
void TestLunarYears::eachOperationKeepsItsOwnResult()
{
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(1975, 6, 1))), QStringLiteral("Rabbit"));
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(ymd(1990, 5, 5))), QStringLiteral("Metal"));

    // Neither lookup above touched the other's kept result.
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(2009, 1, 1))), QStringLiteral("Rabbit"));
    // The element lookup on 2009-01-01 returns Metal from the 1990 element lookup, unaffected by
    // the 1975 sign lookup before it.
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(ymd(2009, 1, 1))), QStringLiteral("Metal"));
}

// Generates a main that runs every private slot with a QCoreApplication. Each slot with a matching
// _data slot runs once per row.
QTEST_GUILESS_MAIN(TestLunarYears)
#include "tst_lunar_years.moc"
