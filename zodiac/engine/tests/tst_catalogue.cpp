// The sign catalogue's short fields, Japanese forms, unknown names, copies,
// and the element description's kept result.

#include <QTest>

#include "TestHelpers.h"
#include "zodiac/engine/modJapaneseZodiac.h"

#include <algorithm>

using namespace zodiac_test;
namespace mjz = modJapaneseZodiac;

namespace {

// One sign's expected short attribute texts, each field holding the exact string GetSignDetails
// must give at the matching SignField position; the long fields (PositiveTraits, NegativeTraits,
// FamousPersonBorn) are not checked here.
struct ShortFields {
    const char* sign;
    const char* rulingPlanet;
    const char* westernZodiacSign;
    const char* energy;
    const char* luckySeasons;
    const char* luckyMonth;
    const char* mostCompatibleSign;
    const char* leastCompatibleSign;
    const char* luckyColour;
    const char* gemStone;
    const char* luckyNumber;
};

// The stored values, character for character, including the three spellings
// of the Yin label and the ", and" in the Rat's lucky numbers.
const ShortFields ExpectedShortFields[] = {
    {"Rat", "Jupiter", "Sagittarius", "Yin (positive)", "Winter", "December", "Dragon, Monkey",
     "Horse", "Light Blue", "Carbuncle, Red Garnet", "1, 4, 5, 10, 11, 14, 41, 45, 51, and 54"},
    {"Ox", "Saturn", "Capricorn", "Yin (positive)", "End of Winter", "January", "Snake, Rooster",
     "Sheep", "Violet", "White Onyx", "1, 3, 5, 12, 15, 33, 35, 51 and 53"},
    {"Tiger", "Uranus", "Aquarius", "Yang (Negative)", "Early Spring", "February", "Horse, Dog",
     "Monkey", "Green", "Sapphire", "4, 5, 7, 9, 13, 34, 44, 45 and 54"},
    {"Rabbit", "Jupiter", "Pisces", "Yin (positive)", "Mid Spring", "March", "Sheep, Boar",
     "Rooster", "Pale Green", "Chrysolite", "1, 3, 5, 9, 15, 19 and 35"},
    {"Dragon", "Mars", "Aries", "Yang (Negative)", "End of Spring", "April", "Rat, Monkey", "Dog",
     "Turquoise", "Amethyst", "3, 4, 5, 6, 15, 21, 34, 35, 36 and 45"},
    {"Snake", "Venus", "Taurus", "Yin (Positive Energy)", "Early Summer", "May", "Ox, Rooster",
     "Tiger, Boar", "Red", "Mossagate", "1, 2, 4, 6, 13, 24, 42 and 46"},
    {"Horse", "Mercury", "Gemini", "Yang (Negative)", "Mid Summer", "June", "Tiger, Dog", "Rat",
     "Orange", "Beryl", "1, 3, 4, 8, 13, 14, 41 and 43"},
    {"Sheep", "Moon", "Cancer", "Yin (Positive)", "End of Summer", "July", "Rabbit, Boar", "Ox",
     "Pink, Purple", "Emerald", "3, 4, 5, 12, 34, 45 and 54"},
    {"Monkey", "Sun", "Leo", "Yang (Negative)", "Early Autumn", "August", "Rat, Dragon", "Tiger",
     "Yellow, Gold", "Emerald", "3, 4, 5, 7, 16, 23, 34, 45 and 54"},
    {"Rooster", "Mercury", "Virgo", "Yin (Positive)", "Mid Autumn", "September",
     "Ox, Dragon, Snake", "Rabbit", "Peach, Apricot", "Pin Jasper",
     "1, 5, 6, 12, 15, 16, 24 and 51"},
    {"Dog", "Venus", "Libra", "Yang (Negative)", "Winter", "October", "Tiger, Horse", "Dragon",
     "Pale Yellow", "Diamond", "1, 4, 5, 9, 10, 14, 19, 28, 30, 41, 45 and 54"},
    {"Boar", "Mars", "Scorpio", "Yin (Positive)", "Early Winter", "October", "Rabbit, Sheep",
     "Snake", "Dark Blue", "Topaz", "1, 3, 4, 5, 8, 16, 18, 34, 41 and 48"},
};

} // namespace

// QtTest runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that suffix.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void shortFields_data();
    void shortFields();
    void everySignHasAllPositions_data();
    void everySignHasAllPositions();
    void japaneseForm_data();
    void japaneseForm();
    void symbolPicturesFollowAlphabeticalOrder();
    void unknownSignName_data();
    void unknownSignName();
    void returnedListBelongsToTheCaller();
    void elementDescriptionKeepsLastResult();
};

// Expands each of the twelve ShortFields rows into ten test rows, one per checked field, so 12 ×
// 10 = 120 rows, each named like "Rat RulingPlanet" so that a failure names both the sign and the
// field.
void TestCatalogue::shortFields_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");

    for (const ShortFields& s : ExpectedShortFields) {
        // The lambda captures the current row by reference and is only called within this
        // iteration, so s is still valid; the field travels as an int column and is cast back to
        // an index in shortFields.
        auto row = [&s](const char* fieldName, mjz::SignField field, const char* expected) {
            QTest::addRow("%s %s", s.sign, fieldName)
                << QString::fromUtf8(s.sign) << int(field) << QString::fromUtf8(expected);
        };
        row("RulingPlanet", mjz::RulingPlanet, s.rulingPlanet);
        row("WesternZodiacSign", mjz::WesternZodiacSign, s.westernZodiacSign);
        row("Energy", mjz::Energy, s.energy);
        row("LuckySeasons", mjz::LuckySeasons, s.luckySeasons);
        row("LuckyMonth", mjz::LuckyMonth, s.luckyMonth);
        row("MostCompatibleSign", mjz::MostCompatibleSign, s.mostCompatibleSign);
        row("LeastCompatibleSign", mjz::LeastCompatibleSign, s.leastCompatibleSign);
        row("LuckyColour", mjz::LuckyColour, s.luckyColour);
        row("GemStone", mjz::GemStone, s.gemStone);
        row("LuckyNumber", mjz::LuckyNumber, s.luckyNumber);
    }
}

void TestCatalogue::shortFields()
{
    QFETCH(QString, sign);
    QFETCH(int, field);
    QFETCH(QString, expected);

    // The size is compared first because QCOMPARE returns from the test on failure, so the
    // indexing below only runs once the list is known to hold all 14 positions.
    const mjz::SignDetails details = mjz::GetSignDetails(sign.toStdString());
    QCOMPARE(details.size(), mjz::SignDetailsLength);
    QCOMPARE(QString::fromUtf8(details[std::size_t(field)]), expected);
}

// Rows are named by the sign names themselves; sign.data() works as a C string here because each
// element of SignNames views a null-terminated string literal.
void TestCatalogue::everySignHasAllPositions_data()
{
    QTest::addColumn<QString>("sign");
    for (std::string_view sign : mjz::SignNames)
        QTest::newRow(sign.data()) << QString::fromUtf8(sign);
}

void TestCatalogue::everySignHasAllPositions()
{
    QFETCH(QString, sign);
    const mjz::SignDetails details = mjz::GetSignDetails(sign.toStdString());

    // The loop runs from RulingPlanet (0) to LuckyNumber (12), covering the 13 attribute
    // positions, and passes the position as the failure message so a blank field is named;
    // position 13 must stay empty.
    QCOMPARE(details.size(), std::size_t(14));
    for (std::size_t position = mjz::RulingPlanet; position <= mjz::LuckyNumber; ++position)
        QVERIFY2(!details[position].empty(), qPrintable(QString::number(position)));
    QVERIFY(details[13].empty());
}

// The picture numbers are the alphabetical ranks of the English names: Boar sorts first and gets
// 1, Tiger sorts last and gets 12.
void TestCatalogue::japaneseForm_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("japaneseName");
    QTest::addColumn<int>("symbolPicture");

    QTest::newRow("Rat") << "Rat" << "Nezumi" << 8;
    QTest::newRow("Ox") << "Ox" << "Ushi" << 6;
    QTest::newRow("Tiger") << "Tiger" << "Tora" << 12;
    QTest::newRow("Rabbit") << "Rabbit" << "Usagi" << 7;
    QTest::newRow("Dragon") << "Dragon" << "Tatsu" << 3;
    QTest::newRow("Snake") << "Snake" << "Hebi" << 11;
    QTest::newRow("Horse") << "Horse" << "Uma" << 4;
    QTest::newRow("Sheep") << "Sheep" << "Hitsuji" << 10;
    QTest::newRow("Monkey") << "Monkey" << "Saru" << 5;
    QTest::newRow("Rooster") << "Rooster" << "Tori" << 9;
    QTest::newRow("Dog") << "Dog" << "Inu" << 2;
    QTest::newRow("Boar") << "Boar" << "Inoshishi" << 1;
}

void TestCatalogue::japaneseForm()
{
    QFETCH(QString, sign);
    QFETCH(QString, japaneseName);
    QFETCH(int, symbolPicture);

    const auto japanese = mjz::FindJapaneseSign(sign.toStdString());
    QVERIFY(japanese.has_value());
    QCOMPARE(QString::fromUtf8(japanese->japaneseName), japaneseName);
    QCOMPARE(japanese->symbolPicture, symbolPicture);
}

// The symbol pictures are stored in the alphabetical order of the English
// sign names, so picture n must belong to the n-th name in that order.
void TestCatalogue::symbolPicturesFollowAlphabeticalOrder()
{
    // Sorting a copy leaves SignNames untouched; string_view compares byte by byte, which for
    // these capitalised ASCII names gives Boar, Dog, Dragon, Horse, Monkey, Ox, Rabbit, Rat, ...,
    // so Rat at index 7 must have picture 8.
    auto names = mjz::SignNames;
    std::ranges::sort(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto japanese = mjz::FindJapaneseSign(names[i]);
        QVERIFY(japanese.has_value());
        QCOMPARE(japanese->symbolPicture, int(i) + 1);
    }
}

// Near-misses of a valid key, all rejected because lookup is exact and case-sensitive, plus keys
// that belong to other tables (an element, a Japanese name).
void TestCatalogue::unknownSignName_data()
{
    QTest::addColumn<QString>("sign");
    QTest::newRow("leading blank") << " Rat";
    QTest::newRow("trailing blank") << "Rat ";
    QTest::newRow("lower case") << "rat";
    QTest::newRow("upper case") << "RAT";
    QTest::newRow("empty") << "";
    QTest::newRow("element name") << "Fire";
    QTest::newRow("Japanese name") << "Nezumi";
    QTest::newRow("other animal") << "Pig";
}

// Both catalogue lookups have no kept result, so an unknown name must give an empty list from
// GetSignDetails and no value from FindJapaneseSign, whatever was looked up before.
void TestCatalogue::unknownSignName()
{
    QFETCH(QString, sign);
    QVERIFY(mjz::GetSignDetails(sign.toStdString()).empty());
    QVERIFY(!mjz::FindJapaneseSign(sign.toStdString()).has_value());
}

// Writes into the caller's list, including position 13 and past its end, to show that each
// GetSignDetails call hands out a new list rather than shared storage.
void TestCatalogue::returnedListBelongsToTheCaller()
{
    mjz::SignDetails rat = mjz::GetSignDetails("Rat");
    rat[mjz::RulingPlanet] = "Pluto";
    rat[13] = "scribbled";
    rat.push_back("extra");

    const mjz::SignDetails again = mjz::GetSignDetails("Rat");
    QCOMPARE(again.size(), mjz::SignDetailsLength);
    QCOMPARE(QString::fromUtf8(again[mjz::RulingPlanet]), QStringLiteral("Jupiter"));
    QVERIFY(again[13].empty());

    // A list held across later calls keeps what its owner put there.
    const mjz::SignDetails ox = mjz::GetSignDetails("Ox");
    // rat still holds "Pluto" after two later lookups, so the engine keeps no link to a list it
    // has returned.
    QCOMPARE(QString::fromUtf8(rat[mjz::RulingPlanet]), QStringLiteral("Pluto"));
    QCOMPARE(QString::fromUtf8(ox[mjz::RulingPlanet]), QStringLiteral("Saturn"));
}

// Unlike the sign catalogue, GetElementDescription keeps its last result: "Gold", "metal" and ""
// all return the Metal text, and " Water" returns the Water text because blanks are not trimmed.
// The first call uses a known name, so whatever earlier tests left in the kept result does not
// matter.
void TestCatalogue::elementDescriptionKeepsLastResult()
{
    const QString metal = QString::fromUtf8(mjz::GetElementDescription("Metal"));
    QVERIFY(metal.startsWith(QStringLiteral("You are very focused and confident.")));
    QCOMPARE(QString::fromUtf8(mjz::GetElementDescription("Gold")), metal);
    QCOMPARE(QString::fromUtf8(mjz::GetElementDescription("metal")), metal);
    QCOMPARE(QString::fromUtf8(mjz::GetElementDescription("")), metal);

    const QString water = QString::fromUtf8(mjz::GetElementDescription("Water"));
    QVERIFY(water != metal);
    QCOMPARE(QString::fromUtf8(mjz::GetElementDescription(" Water")), water);

    // Each element has its own text.
    QStringList all;
    for (std::string_view element : mjz::ElementNames)
        all << QString::fromUtf8(mjz::GetElementDescription(element));
    // After removing duplicates, a count of 5 shows the five descriptions differ, and the empty
    // check shows no element fell back to an empty kept result.
    all.removeDuplicates();
    QCOMPARE(all.size(), 5);
    QVERIFY(!all.contains(QString()));
}

// Generates a main that runs every slot of TestCatalogue without creating a GUI application.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
