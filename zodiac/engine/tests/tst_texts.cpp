// The long texts of the catalogue: lengths, voice and single-paragraph form,
// and the famous people, whose birth dates must fall in their sign's years.

#include <QTest>

#include "TestHelpers.h"
#include "zodiac/engine/modJapaneseZodiac.h"

#include <algorithm>
#include <map>

using namespace zodiac_test;
namespace mjz = modJapaneseZodiac;

namespace {

// Length as the user sees it: Unicode code points, not bytes.
qsizetype characters(const QString& text)
{
    // toUcs4 yields one entry per code point, so a character stored as a UTF-16 surrogate pair
    // counts 1 here and 2 in QString::size().
    return text.toUcs4().size();
}

bool hasLineBreak(const QString& text)
{
    // Newline, carriage return, vertical tab, form feed, next line, line separator and paragraph
    // separator. Each is a single UTF-16 unit, so a per-QChar test finds each of them.
    static const QString breaks = QStringLiteral("\n\r\v\f\u0085\u2028\u2029");
    return std::ranges::any_of(text, [](QChar c) { return breaks.contains(c); });
}

QStringList famousPeopleOf(std::string_view sign)
{
    // Splits only on a comma followed by one space. "A,B" stays one name and so changes the count,
    // while "A,  B" leaves a leading space that the trimmed() check in signParagraphs rejects.
    return QString::fromUtf8(mjz::GetSignDetails(sign)[mjz::FamousPersonBorn]).split(QStringLiteral(", "));
}

// One person's name, spelled as in the catalogue, and birth date. The name is the row name and is
// also compared with the catalogue's names.
struct Birth {
    const char* name;
    int year, month, day;
};

// Every person in the catalogue with their date of birth.
const Birth Births[] = {
    {"King Charles III", 1948, 11, 14},
    {"Barack Obama", 1961, 8, 4},
    {"Princess Diana", 1961, 7, 1},
    {"Meryl Streep", 1949, 6, 22},
    {"Jane Fonda", 1937, 12, 21},
    {"Dustin Hoffman", 1937, 8, 8},
    {"Bruce Springsteen", 1949, 9, 23},
    {"George Clooney", 1961, 5, 6},
    {"Tom Cruise", 1962, 7, 3},
    {"Leonardo DiCaprio", 1974, 11, 11},
    {"Stevie Wonder", 1950, 5, 13},
    {"Lady Gaga", 1986, 3, 28},
    {"Jodie Foster", 1962, 11, 19},
    {"Rafael Nadal", 1986, 6, 3},
    {"Johnny Depp", 1963, 6, 9},
    {"Brad Pitt", 1963, 12, 18},
    {"Angelina Jolie", 1975, 6, 4},
    {"David Beckham", 1975, 5, 2},
    {"Lionel Messi", 1987, 6, 24},
    {"Whitney Houston", 1963, 8, 9},
    {"John Lennon", 1940, 10, 9},
    {"Bruce Lee", 1940, 11, 27},
    {"Keanu Reeves", 1964, 9, 2},
    {"Bob Dylan", 1941, 5, 24},
    {"Pierce Brosnan", 1953, 5, 16},
    {"Oprah Winfrey", 1954, 1, 29},  // before the 1954 new year (3 February)
    {"J. K. Rowling", 1965, 7, 31},
    {"Robert Downey Jr.", 1965, 4, 4},
    {"Taylor Swift", 1989, 12, 13},
    {"Paul McCartney", 1942, 6, 18},
    {"Harrison Ford", 1942, 7, 13},
    {"Jackie Chan", 1954, 4, 7},
    {"Halle Berry", 1966, 8, 14},
    {"Emma Watson", 1990, 4, 15},
    {"Mick Jagger", 1943, 7, 26},
    {"Robert De Niro", 1943, 8, 17},
    {"Steve Jobs", 1955, 2, 24},
    {"Bill Gates", 1955, 10, 28},
    {"Nicole Kidman", 1967, 6, 20},
    {"Julia Roberts", 1967, 10, 28},
    {"Diana Ross", 1944, 3, 26},
    {"Tom Hanks", 1956, 7, 9},
    {"Daniel Craig", 1968, 3, 2},
    {"Kylie Minogue", 1968, 5, 28},
    {"Will Smith", 1968, 9, 25},
    {"Hugh Jackman", 1968, 10, 12},
    {"Eric Clapton", 1945, 3, 30},
    {"Jennifer Lopez", 1969, 7, 24},
    {"Roger Federer", 1981, 8, 8},
    {"Serena Williams", 1981, 9, 26},
    {"Bill Clinton", 1946, 8, 19},
    {"Cher", 1946, 5, 20},
    {"Sylvester Stallone", 1946, 7, 6},
    {"Steven Spielberg", 1946, 12, 18},
    {"Madonna", 1958, 8, 16},
    {"Michael Jackson", 1958, 8, 29},
    {"Matt Damon", 1970, 10, 8},
    {"Prince William", 1982, 6, 21},
    {"Elton John", 1947, 3, 25},
    {"Stephen King", 1947, 9, 21},
    {"Arnold Schwarzenegger", 1947, 7, 30},
    {"Ewan McGregor", 1971, 3, 31},
    {"Amy Winehouse", 1983, 9, 14},
};

} // namespace

// Checks the texts returned by GetSignDetails and GetElementDescription and the famous-people
// lists in them.
class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void signParagraphs_data();
    void signParagraphs();
    void elementDescriptions_data();
    void elementDescriptions();
    void famousPeopleAppearOnce();
    void famousPeopleBornInTheirSign_data();
    void famousPeopleBornInTheirSign();
    void everyFamousPersonHasABirthDate();
};

void TestTexts::signParagraphs_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("famousPeople");

    // Indexed in the order of SignNames. The counts sum to 63, the number of entries in Births.
    const int counts[] = {1, 7, 6, 6, 3, 6, 5, 6, 6, 4, 8, 5};
    for (std::size_t i = 0; i < mjz::SignNames.size(); ++i)
        QTest::newRow(mjz::SignNames[i].data()) << QString::fromUtf8(mjz::SignNames[i]) << counts[i];
}

void TestTexts::signParagraphs()
{
    QFETCH(QString, sign);
    QFETCH(int, famousPeople);
    // The attribute list must hold exactly SignDetailsLength entries before any field is indexed.
    const mjz::SignDetails details = mjz::GetSignDetails(sign.toStdString());
    QCOMPARE(details.size(), mjz::SignDetailsLength);

    const QString positive = QString::fromUtf8(details[mjz::PositiveTraits]);
    // The bounds are inclusive and in code points, so 600 and 1000 both pass.
    QVERIFY2(characters(positive) >= 600 && characters(positive) <= 1000,
             qPrintable(QString::number(characters(positive))));
    // Positive texts must address the reader in the second person.
    QVERIFY(positive.startsWith(QStringLiteral("You are ")));
    QVERIFY(!hasLineBreak(positive));

    const QString negative = QString::fromUtf8(details[mjz::NegativeTraits]);
    QVERIFY2(characters(negative) >= 400 && characters(negative) <= 750,
             qPrintable(QString::number(characters(negative))));
    QVERIFY(negative.startsWith(QStringLiteral("You ")));
    QVERIFY(!hasLineBreak(negative));

    const QStringList people = famousPeopleOf(sign.toStdString());
    QCOMPARE(people.size(), famousPeople);
    for (const QString& person : people) {
        // Rejects empty names, such as those left by a trailing ", ", and names with spaces at
        // either end.
        QVERIFY2(!person.isEmpty() && person == person.trimmed(), qPrintable(person));
        QVERIFY(!hasLineBreak(person));
    }
}

void TestTexts::elementDescriptions_data()
{
    QTest::addColumn<QString>("element");
    for (std::string_view element : mjz::ElementNames)
        QTest::newRow(element.data()) << QString::fromUtf8(element);
}

void TestTexts::elementDescriptions()
{
    QFETCH(QString, element);
    const QString description = QString::fromUtf8(mjz::GetElementDescription(element.toStdString()));

    // Element texts are shorter than sign texts, 300 to 450 code points inclusive.
    QVERIFY2(characters(description) >= 300 && characters(description) <= 450,
             qPrintable(QString::number(characters(description))));
    QVERIFY(description.startsWith(QStringLiteral("You are ")));
    QVERIFY(!hasLineBreak(description));
    // For Metal only, the whole first sentence is fixed.
    if (element == QStringLiteral("Metal"))
        QVERIFY(description.startsWith(QStringLiteral("You are very focused and confident.")));
}

void TestTexts::famousPeopleAppearOnce()
{
    // Maps each person to the first sign they were found under, so a duplicate can name both
    // signs.
    std::map<QString, QString> signOf;
    for (std::string_view sign : mjz::SignNames) {
        for (const QString& person : famousPeopleOf(sign)) {
            // emplace does not replace an existing key. On a duplicate, it points at the earlier
            // entry, whose sign goes into the message.
            const auto [it, inserted] = signOf.emplace(person, QString::fromUtf8(sign));
            QVERIFY2(inserted, qPrintable(person + " is listed under " + it->second + " and "
                                          + QString::fromUtf8(sign)));
        }
    }
}

void TestTexts::famousPeopleBornInTheirSign_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<QDate>("birthDate");
    // One row per person, named after them.
    for (const Birth& birth : Births)
        QTest::newRow(birth.name) << QString::fromUtf8(birth.name)
                                  << QDate(birth.year, birth.month, birth.day);
}

void TestTexts::famousPeopleBornInTheirSign()
{
    QFETCH(QString, person);
    QFETCH(QDate, birthDate);

    // The last sign that lists the person is the one kept. A name listed twice is caught by
    // famousPeopleAppearOnce.
    QString listedUnder;
    for (std::string_view sign : mjz::SignNames)
        if (famousPeopleOf(sign).contains(person))
            listedUnder = QString::fromUtf8(sign);
    // Fails for a person who has a birth date here but appears under no sign.
    QVERIFY2(!listedUnder.isEmpty(), "not in the catalogue");
    // The lookup must place the birthday in the sign that lists the person. Oprah Winfrey's
    // 1954-01-29 falls before the 1954 new year, so she is in the previous year's sign. All dates
    // in Births lie inside the table.
    QCOMPARE(QString::fromUtf8(mjz::GetJapaneseZodiacSign(ymd(birthDate))), listedUnder);
}

// Keeps the birth-date check complete when the lists are edited.
void TestTexts::everyFamousPersonHasABirthDate()
{
    // The reverse of famousPeopleBornInTheirSign: each catalogue name must match a Births name
    // exactly.
    for (std::string_view sign : mjz::SignNames) {
        for (const QString& person : famousPeopleOf(sign)) {
            const bool known = std::ranges::any_of(
                Births, [&person](const Birth& birth) { return person == birth.name; });
            QVERIFY2(known, qPrintable(person + " (" + QString::fromUtf8(sign) + ") has no birth date here"));
        }
    }
}

// Generates a main that runs every private slot with a QCoreApplication.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
