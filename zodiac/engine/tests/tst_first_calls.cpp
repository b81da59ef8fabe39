// The engine's state at the start of a run. Runs as its own process so that
// no earlier lookup has filled the kept results; the slots run in order.

#include <QTest>

#include "TestHelpers.h"
#include "zodiac/engine/modJapaneseZodiac.h"

using namespace zodiac_test;
namespace mjz = modJapaneseZodiac;

class TestFirstCalls : public QObject {
    Q_OBJECT

private slots:
    void readingRecordStartsEmpty();
    void lookupsOutsideTheTablesReturnEmptyAtFirst();
};

void TestFirstCalls::readingRecordStartsEmpty()
{
    const mjz::ZodiacReadingRecord& reading = mjz::ZodiacReading;
    QVERIFY(reading.Name.empty());
    QVERIFY(reading.BirthDate.empty());
    QVERIFY(reading.Sign.empty());
    QVERIFY(reading.Element.empty());
    QVERIFY(reading.Details.empty());
    QVERIFY(reading.ElementDescription.empty());
}

void TestFirstCalls::lookupsOutsideTheTablesReturnEmptyAtFirst()
{
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(1935, 12, 31))), QString());
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(ymd(1935, 12, 31))), QString());
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(2009, 1, 1))), QString());
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(ymd(2009, 1, 1))), QString());
    QCOMPARE(QString::fromUtf8(mjz::GetElementDescription("Gold")), QString());

    // A sign placed now fills only the sign's kept result.
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(1975, 6, 1))), QStringLiteral("Rabbit"));
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseElement(ymd(2009, 1, 1))), QString());
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(2009, 1, 1))), QStringLiteral("Rabbit"));
}

QTEST_GUILESS_MAIN(TestFirstCalls)
#include "tst_first_calls.moc"
