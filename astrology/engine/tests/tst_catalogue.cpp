// The blood-type catalogue: which choice gives which group and profile, and
// the forms of the profile texts the result window shows.

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "astrology/engine/modJapaneseAstrology.h"

#include <climits>

namespace mja = modJapaneseAstrology;
using mja::BloodGroup;

// Registers BloodGroup with the meta-type system so it can be a QTest data column and a QFETCH
// type.
Q_DECLARE_METATYPE(mja::BloodGroup)

namespace {

// Sentences end with ".", "!" or "?" before a blank or the end of the text.
QStringList sentencesOf(const QString &paragraph)
{
    // The lookbehind splits only at a blank that follows end punctuation and consumes just the
    // blank, so "calm. You" gives "calm." and "You". The expression is static so it is compiled
    // once for all rows.
    static const QRegularExpression end(QStringLiteral("(?<=[.!?]) "));
    return paragraph.split(end);
}

// Lists all four groups in enum order for the tests that check every profile rather than every
// choice.
constexpr BloodGroup kGroups[] = {BloodGroup::A, BloodGroup::B, BloodGroup::AB, BloodGroup::O};

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void choicesInOrder();
    void choiceGivesItsGroupsProfile_data();
    void choiceGivesItsGroupsProfile();
    void indexOutsideTheChoicesGivesNothing_data();
    void indexOutsideTheChoicesGivesNothing();
    void characteristicsParagraph_data();
    void characteristicsParagraph();
    void keywordsAreFiveCapitalisedWords();
    void famousPersonalitiesAreFourDistinctNames();
};

// Pins the order because a list position is the choice index that BloodGroupOf halves. Swapping
// two entries would silently give a user another group's profile.
void CatalogueTest::choicesInOrder()
{
    QStringList choices;
    for (std::string_view choice : mja::BloodTypeChoices)
        choices << QString::fromUtf8(choice);
    QCOMPARE(choices, (QStringList{"A+", "A-", "B+", "B-", "AB+", "AB-", "O", "O-"}));
}

void CatalogueTest::choiceGivesItsGroupsProfile_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<BloodGroup>("group");
    QTest::addColumn<QString>("japaneseName");
    QTest::addColumn<QString>("keywords");

    const QString farmer = QStringLiteral("The Farmer");
    const QString hunter = QStringLiteral("The Hunter");
    const QString humanist = QStringLiteral("The Humanist");
    const QString warrior = QStringLiteral("The Warrior");
    const QString a = QStringLiteral("Perfectionist,Punctual,Traditional,Stubborn,Obsessive");
    const QString b = QStringLiteral("Achievers,Optimistic,Unconventional,Flexible,Sensitive");
    const QString ab = QStringLiteral("Rational,Aloof,Confused,Responsible,Unforgiving");
    const QString o = QStringLiteral("Extrovert,Leaders,Ambitious,Arrogant,Self-Confident");
    // Both signs of each type appear, so the test proves that the sign never changes the group or
    // its texts.
    QTest::newRow("A+") << 0 << BloodGroup::A << farmer << a;
    QTest::newRow("A-") << 1 << BloodGroup::A << farmer << a;
    QTest::newRow("B+") << 2 << BloodGroup::B << hunter << b;
    QTest::newRow("B-") << 3 << BloodGroup::B << hunter << b;
    QTest::newRow("AB+") << 4 << BloodGroup::AB << humanist << ab;
    QTest::newRow("AB-") << 5 << BloodGroup::AB << humanist << ab;
    QTest::newRow("O") << 6 << BloodGroup::O << warrior << o;
    QTest::newRow("O-") << 7 << BloodGroup::O << warrior << o;
}

void CatalogueTest::choiceGivesItsGroupsProfile()
{
    QFETCH(int, index);
    QFETCH(BloodGroup, group);
    QFETCH(QString, japaneseName);
    QFETCH(QString, keywords);

    QCOMPARE(mja::BloodGroupOf(index), std::optional<BloodGroup>(group));
    const std::optional<mja::BloodTypeProfile> profile = mja::GetBloodTypeProfile(index);
    QVERIFY(profile);
    QCOMPARE(QString::fromUtf8(profile->JapaneseName), japaneseName);
    QCOMPARE(QString::fromUtf8(profile->Keywords), keywords);
    // The long texts are compared with ProfileOf's rather than retyped, which shows that the
    // lookup by index and the lookup by group reach the same entry.
    const mja::BloodTypeProfile &ofGroup = mja::ProfileOf(group);
    QCOMPARE(profile->Characteristics, ofGroup.Characteristics);
    QCOMPARE(profile->FamousPersonalities, ofGroup.FamousPersonalities);
}

void CatalogueTest::indexOutsideTheChoicesGivesNothing_data()
{
    QTest::addColumn<int>("index");
    // -1 is a list's nothing-chosen value and 8 is one past "O-". The int extremes check that the
    // bounds test copes with every int.
    QTest::newRow("nothing chosen") << -1;
    QTest::newRow("one past the last") << 8;
    QTest::newRow("far above") << 32767;
    QTest::newRow("far below") << -32768;
    QTest::newRow("largest int") << INT_MAX;
    QTest::newRow("smallest int") << INT_MIN;
}

void CatalogueTest::indexOutsideTheChoicesGivesNothing()
{
    QFETCH(int, index);
    QVERIFY(!mja::BloodGroupOf(index));
    QVERIFY(!mja::GetBloodTypeProfile(index));
}

void CatalogueTest::characteristicsParagraph_data()
{
    QTest::addColumn<BloodGroup>("group");
    QTest::addColumn<int>("sentences");
    QTest::addColumn<QString>("opening");
    QTest::newRow("A") << BloodGroup::A << 7 << "You are a perfectionist";
    QTest::newRow("B") << BloodGroup::B << 7 << "You know exactly what you want";
    QTest::newRow("AB") << BloodGroup::AB << 6 << "You are a mix of many characteristics";
    QTest::newRow("O") << BloodGroup::O << 6 << "You are very social and love being around people.";
}

void CatalogueTest::characteristicsParagraph()
{
    QFETCH(BloodGroup, group);
    QFETCH(int, sentences);
    QFETCH(QString, opening);
    const QString paragraph = QString::fromUtf8(mja::ProfileOf(group).Characteristics);

    // Counts code points (toUcs4), not UTF-16 units, so a character outside the Basic Multilingual
    // Plane counts once toward the 295 to 368 range.
    const qsizetype length = paragraph.toUcs4().size();
    QVERIFY2(length >= 295 && length <= 368, qPrintable(QString::number(length)));
    // One paragraph with no outer blanks, line breaks or double blanks. sentencesOf relies on
    // single blanks between sentences, so a double blank would add an empty part.
    QCOMPARE(paragraph.trimmed(), paragraph);
    QVERIFY(!paragraph.contains(QLatin1Char('\n')) && !paragraph.contains(QLatin1Char('\r')));
    QVERIFY(!paragraph.contains(QStringLiteral("  ")));
    QVERIFY(paragraph.startsWith(opening));

    const QStringList parts = sentencesOf(paragraph);
    // The expected counts are 7, 7, 6 and 6 for A, B, AB and O.
    QCOMPARE(parts.size(), sentences);
    // Every sentence speaks to the reader.
    static const QRegularExpression secondPerson(QStringLiteral("\\b(you|your)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    for (const QString &sentence : parts) {
        // A whole-word "you" or "your" in any case must appear, so "You" at a sentence start
        // counts but "yourself" alone does not.
        QVERIFY2(sentence.contains(secondPerson), qPrintable(sentence));
        QVERIFY2(sentence.at(0).isUpper(), qPrintable(sentence));
    }
}

void CatalogueTest::keywordsAreFiveCapitalisedWords()
{
    for (BloodGroup group : kGroups) {
        // The split is on a bare comma, so a blank after a comma would leave a word starting with
        // a blank and fail the no-blank check.
        const QStringList words = QString::fromUtf8(mja::ProfileOf(group).Keywords).split(QLatin1Char(','));
        QCOMPARE(words.size(), 5);
        for (const QString &word : words) {
            // Checking isEmpty first keeps at(0) away from the empty word that ",," or a trailing
            // comma would produce.
            QVERIFY2(!word.isEmpty() && word.at(0).isUpper(), qPrintable(word));
            QVERIFY2(!word.contains(QLatin1Char(' ')), qPrintable(word));
        }
    }
}

void CatalogueTest::famousPersonalitiesAreFourDistinctNames()
{
    // Collects names across all groups, so the same person listed under two groups also fails.
    QSet<QString> everyone;
    for (BloodGroup group : kGroups) {
        const QStringList names =
            QString::fromUtf8(mja::ProfileOf(group).FamousPersonalities).split(QStringLiteral(", "));
        QCOMPARE(names.size(), 4);
        for (const QString &name : names) {
            // The name must equal its trimmed form, which catches stray blanks around the ", "
            // separator. It must also contain a blank, so each name has at least two words.
            QVERIFY2(name == name.trimmed() && name.contains(QLatin1Char(' ')), qPrintable(name));
            QVERIFY2(!everyone.contains(name), qPrintable(name));
            everyone.insert(name);
        }
    }
}

// No application object is created; only strings and regular expressions are tested.
QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
