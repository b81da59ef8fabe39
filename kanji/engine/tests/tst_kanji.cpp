// The kanji catalogue, its messages, the index a value of the uniform
// source gives, and the draw into LastKanjiDraw.

#include <QTest>

#include "kanji/engine/modJapaneseKanji.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <limits>

namespace mjk = modJapaneseKanji;

namespace {

// A scripted uniform source: hands out the values in order, then 0.
mjk::UniformSource scripted(QList<double> values)
{
    // The list is captured by value and the lambda is mutable, so each call removes the value it
    // returns. A source built from {0.31, 0.31} therefore gives 0.31 twice, then 0.0.
    return [values = std::move(values)]() mutable {
        // Once the list is used up the source gives 0.0, which KanjiIndexFor maps to stone 1. A
        // test that draws more often than it scripted values would see Actor rather than a crash.
        return values.isEmpty() ? 0.0 : values.takeFirst();
    };
}

// Counts sentence ends: a '.', '!' or '?' followed by whitespace or the end of the text. Example:
// "Watch your step in the days ahead. A hasty decision could cost you dearly." gives 2.
int sentenceCount(const QString &message)
{
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
    return static_cast<int>(message.count(sentenceEnd));
}

} // namespace

// QTest runs these slots in their declared order. lastDrawStartsEmpty must stay first because it
// reads LastKanjiDraw before any slot has drawn.
class KanjiEngineTest : public QObject {
    Q_OBJECT
private slots:
    // Runs first, before anything has drawn.
    void lastDrawStartsEmpty();

    void stones_data();
    void stones();
    void orderIsAlphabeticalSaveTwoStonesPlacedByJapaneseName();
    void namesHaveTheirForms();
    void kanjiAreJapaneseCharactersOnly();
    void messagesHaveTheirForm();
    void findOutsideTheCatalogue();

    void indexForValue_data();
    void indexForValue();
    void drawStoresTheWholeRow_data();
    void drawStoresTheWholeRow();
    void everyIndexIsReachable();
    void sameStoneTwiceInARow();
    void standardSourceCoversEveryStoneAndNothingElse();

    // QTest calls cleanup after every test function. Installing an empty source returns the engine
    // to its own generator, so a scripted source, which gives 0.0 once used up, never leaks into
    // the next test. standardSourceCoversEveryStoneAndNothingElse depends on this.
    void cleanup() { mjk::SetUniformSource({}); }
};

void KanjiEngineTest::lastDrawStartsEmpty()
{
    // Checks the defaults of KanjiDraw: index 0 and four empty strings. These hold until the first
    // DrawKanjiStone.
    QCOMPARE(mjk::LastKanjiDraw.Index, 0);
    QVERIFY(mjk::LastKanjiDraw.EnglishName.empty());
    QVERIFY(mjk::LastKanjiDraw.JapaneseName.empty());
    QVERIFY(mjk::LastKanjiDraw.Kanji.empty());
    QVERIFY(mjk::LastKanjiDraw.Message.empty());
}

void KanjiEngineTest::stones_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("kanji");
    // The rows cover both ends of the catalogue and the stones on each side of the two
    // out-of-order stones, 25 and 35. They also cover the text shapes: one character, kana inside
    // the kanji, two words, and a hyphen.
    QTest::newRow("first") << 1 << "Actor" << "Haiyuu" << "俳優";
    QTest::newRow("one character") << 6 << "Congratulations" << "Kotobuki" << "寿";
    QTest::newRow("with kana") << 20 << "Grace of God" << "Kaminoonchou" << "神の恩寵";
    QTest::newRow("before Self Defence") << 24 << "Jupiter" << "Mokusei" << "木星";
    QTest::newRow("Kenpou") << 25 << "Self Defence" << "Kenpou" << "拳法";
    QTest::newRow("after Self Defence") << 26 << "Leadership" << "Tousotsuryoku" << "統率力";
    QTest::newRow("two words") << 27 << "Lone Wolf" << "Ippikiookami" << "一匹狼";
    QTest::newRow("before It") << 34 << "Nurse" << "Kangofu" << "看護婦";
    QTest::newRow("Oni") << 35 << "It" << "Oni" << "鬼";
    QTest::newRow("after It") << 36 << "Opportunity" << "Kikai" << "機会";
    QTest::newRow("hyphen") << 43 << "Self-Control" << "Jisei" << "自制";
    QTest::newRow("last") << 50 << "Worth" << "Kachi" << "価値";
}

void KanjiEngineTest::stones()
{
    QFETCH(int, index);
    QFETCH(QString, english);
    QFETCH(QString, japanese);
    QFETCH(QString, kanji);
    const std::optional<mjk::KanjiStone> stone = mjk::FindKanjiStone(index);
    QVERIFY(stone);
    QCOMPARE(stone->Index, index);
    QCOMPARE(QString::fromUtf8(stone->EnglishName), english);
    QCOMPARE(QString::fromUtf8(stone->JapaneseName), japanese);
    QCOMPARE(QString::fromUtf8(stone->Kanji), kanji);
}

void KanjiEngineTest::orderIsAlphabeticalSaveTwoStonesPlacedByJapaneseName()
{
    // Each stone sorts by its English name, except 25 and 35, which sort
    // where their Japanese names would among the English ones.
    auto sortKey = [](const mjk::KanjiStone &stone) {
        // Example: stone 25 sorts as "Kenpou", between "Jupiter" and "Leadership". Stone 35 sorts
        // as "Oni", between "Nurse" and "Opportunity".
        const bool byJapanese = stone.Index == 25 || stone.Index == 35;
        return QString::fromUtf8(byJapanese ? stone.JapaneseName : stone.EnglishName);
    };
    for (std::size_t i = 1; i < mjk::KanjiCatalogue.size(); ++i) {
        const QString before = sortKey(mjk::KanjiCatalogue[i - 1]);
        const QString after = sortKey(mjk::KanjiCatalogue[i]);
        // The comparison must be strictly less than, so two equal keys next to each other also
        // fail. The failure message names the pair, for example "Saturn / Self-Control".
        QVERIFY2(before.compare(after, Qt::CaseInsensitive) < 0,
                 qPrintable(before + QStringLiteral(" / ") + after));
    }
}

void KanjiEngineTest::namesHaveTheirForms()
{
    // An English name is one capitalised word plus at most two more words, each joined by a space
    // or a hyphen. "Grace of God" uses both extra words; "Self-Control" uses one, joined by a
    // hyphen.
    static const QRegularExpression english(QStringLiteral("^[A-Z][a-z]+(?:[ -][A-Za-z][a-z]*){0,2}$"));
    // The reading is a single capitalised word of ASCII letters. Multi-word readings are therefore
    // written run together, as in "Kaminoonchou".
    static const QRegularExpression japanese(QStringLiteral("^[A-Z][a-z]+$"));
    QSet<QString> seen;
    for (const mjk::KanjiStone &stone : mjk::KanjiCatalogue) {
        QVERIFY2(english.match(QString::fromUtf8(stone.EnglishName)).hasMatch(), stone.EnglishName.data());
        QVERIFY2(japanese.match(QString::fromUtf8(stone.JapaneseName)).hasMatch(), stone.JapaneseName.data());
        // Checked before the insert, so the second stone with a given English name is the one
        // reported.
        QVERIFY2(!seen.contains(QString::fromUtf8(stone.EnglishName)), stone.EnglishName.data());
        seen.insert(QString::fromUtf8(stone.EnglishName));
    }
}

void KanjiEngineTest::kanjiAreJapaneseCharactersOnly()
{
    QSet<QString> seen;
    for (const mjk::KanjiStone &stone : mjk::KanjiCatalogue) {
        const QString word = QString::fromUtf8(stone.Kanji);
        // The size counts UTF-16 units. Every accepted character lies in the Basic Multilingual
        // Plane, so this equals the character count: 1 for "寿" and 4 for "神の恩寵".
        QVERIFY(word.size() >= 1 && word.size() <= 4);
        for (const QChar c : word) {
            // Only CJK Unified Ideographs (U+4E00 to U+9FFF) and Hiragana (U+3040 to U+309F) pass.
            // "の" in "神の恩寵" is U+306E, so it is hiragana. Katakana, Latin letters and spaces all
            // fail.
            const bool ideograph = c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
            const bool hiragana = c.unicode() >= 0x3040 && c.unicode() <= 0x309F;
            QVERIFY2(ideograph || hiragana, qPrintable(word));
        }
        QVERIFY2(!seen.contains(word), qPrintable(word));
        seen.insert(word);
    }
}

void KanjiEngineTest::messagesHaveTheirForm()
{
    static const QRegularExpression toTheReader(QStringLiteral("\\b(you|your|yours|yourself)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    int oneSentence = 0;
    int twoSentences = 0;
    for (const mjk::KanjiStone &stone : mjk::KanjiCatalogue) {
        const QString message = QString::fromUtf8(stone.Message);
        const QByteArray name(stone.EnglishName.data(), qsizetype(stone.EnglishName.size()));
        // The length is in UTF-16 units and the bounds are inclusive. The failure message names
        // the stone by its English name.
        QVERIFY2(message.size() >= 27 && message.size() <= 132, name);
        QVERIFY2(message.at(0).isUpper() && message.endsWith(QLatin1Char('.')), name);
        QVERIFY2(!message.contains(QStringLiteral("  ")) && message == message.trimmed(), name);
        // The word boundaries stop "younger" from counting on its own. Stone 41 still passes
        // through the separate word "you".
        QVERIFY2(toTheReader.match(message).hasMatch(), name);
        // The message counts in the two checks below add up to the fifty stones. A message with
        // three sentences, or one missing its final terminator, fails here.
        const int sentences = sentenceCount(message);
        QVERIFY2(sentences == 1 || sentences == 2, name);
        (sentences == 1 ? oneSentence : twoSentences) += 1;
    }
    QCOMPARE(oneSentence, 30);
    QCOMPARE(twoSentences, 20);
    // Pins one exact message, so that a change to stone 36 alone is noticed even when it keeps the
    // form checked above.
    QCOMPARE(QString::fromUtf8(mjk::FindKanjiStone(36)->Message),
             QStringLiteral("Good opportunities will come your way."));
}

void KanjiEngineTest::findOutsideTheCatalogue()
{
    // Covers both sides of the valid range and 32767, the largest value of std::int16_t.
    // FindKanjiStone takes an int, so any of these reach its range check unchanged.
    for (int index : {-1, 0, 51, 32767})
        QVERIFY(!mjk::FindKanjiStone(index));
}

void KanjiEngineTest::indexForValue_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("index");
    // The largest double below 1: the highest value a source limited to [0, 1) can give.
    const double belowOne = std::nextafter(1.0, 0.0);
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("0") << 0.0 << 1;
    // -0.0 passes the r >= 0.0 test, because -0.0 equals 0.0. It then goes through the multiply:
    // floor(-0.0) converts to 0, and 0 + 1 gives stone 1.
    QTest::newRow("-0") << -0.0 << 1;
    // 0.02 is not exact in binary. These neighbouring rows pin the result of the actual multiply
    // on each side of the boundary between stones 1 and 2.
    QTest::newRow("just below 1/50") << std::nextafter(0.02, 0.0) << 1;
    QTest::newRow("1/50") << 0.02 << 2;
    QTest::newRow("0.5") << 0.5 << 26;
    QTest::newRow("just below 49/50") << std::nextafter(0.98, 0.0) << 49;
    QTest::newRow("49/50") << 0.98 << 50;
    QTest::newRow("just below 1") << belowOne << 50;
    // Outside [0, 1): a faulty source still never gives 0 or 51.
    QTest::newRow("1") << 1.0 << 50;
    QTest::newRow("1.5") << 1.5 << 50;
    QTest::newRow("+inf") << inf << 50;
    // The smallest negative value. It is caught by the first comparison before any multiply.
    QTest::newRow("smallest below 0") << -std::numeric_limits<double>::denorm_min() << 1;
    QTest::newRow("-1") << -1.0 << 1;
    QTest::newRow("-inf") << -inf << 1;
    // NaN fails r >= 0.0, so the negated test sends it to stone 1.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1;
}

void KanjiEngineTest::indexForValue()
{
    QFETCH(double, r);
    QFETCH(int, index);
    QCOMPARE(mjk::KanjiIndexFor(r), index);
}

void KanjiEngineTest::drawStoresTheWholeRow_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("japanese");
    QTest::newRow("r = 0") << 0.0 << 1 << "Actor" << "Haiyuu";
    QTest::newRow("r just below 1") << std::nextafter(1.0, 0.0) << 50 << "Worth" << "Kachi";
    // 24.5 / 50 gives 24.5 after the multiply, which floors to 24 and so gives stone 25. The
    // midpoint of a stone's fiftieth keeps the row far from rounding at either edge.
    QTest::newRow("stone 25") << 24.5 / 50 << 25 << "Self Defence" << "Kenpou";
    QTest::newRow("stone 35") << 34.5 / 50 << 35 << "It" << "Oni";
}

void KanjiEngineTest::drawStoresTheWholeRow()
{
    QFETCH(double, r);
    QFETCH(int, index);
    QFETCH(QString, english);
    QFETCH(QString, japanese);
    // Installs a one-value source, so this row's draw uses exactly r.
    mjk::SetUniformSource(scripted({r}));
    mjk::DrawKanjiStone();
    const mjk::KanjiDraw &draw = mjk::LastKanjiDraw;
    QCOMPARE(draw.Index, index);
    QCOMPARE(QString::fromUtf8(draw.EnglishName), english);
    QCOMPARE(QString::fromUtf8(draw.JapaneseName), japanese);
    const mjk::KanjiStone &row = mjk::KanjiCatalogue[std::size_t(index - 1)];
    QCOMPARE(QString::fromUtf8(draw.Kanji), QString::fromUtf8(row.Kanji));
    QCOMPARE(QString::fromUtf8(draw.Message), QString::fromUtf8(row.Message));
}

void KanjiEngineTest::everyIndexIsReachable()
{
    // Values near both ends of each fiftieth of [0, 1).
    QList<double> values;
    // For each fiftieth k, one value 1e-9 above its lower edge and one 1e-9 below its upper edge.
    // After the multiply by 50 that margin is 5e-8, far above rounding error. Example: k = 0 gives
    // 1e-9 and 0.02 - 1e-9, and both should give stone 1.
    for (int k = 0; k < mjk::KanjiStoneCount; ++k)
        values << k / 50.0 + 1e-9 << (k + 1) / 50.0 - 1e-9;
    // 100 values for the 100 draws below, in the same order as the nested loops consume them. The
    // fallback 0.0 is never reached.
    mjk::SetUniformSource(scripted(values));
    for (int k = 1; k <= mjk::KanjiStoneCount; ++k) {
        for (int edge = 0; edge < 2; ++edge) {
            mjk::DrawKanjiStone();
            QCOMPARE(mjk::LastKanjiDraw.Index, k);
            QCOMPARE(QString::fromUtf8(mjk::LastKanjiDraw.EnglishName),
                     QString::fromUtf8(mjk::KanjiCatalogue[std::size_t(k - 1)].EnglishName));
        }
    }
}

void KanjiEngineTest::sameStoneTwiceInARow()
{
    mjk::SetUniformSource(scripted({0.31, 0.31}));
    mjk::DrawKanjiStone();
    const int first = mjk::LastKanjiDraw.Index;
    mjk::DrawKanjiStone();
    QCOMPARE(mjk::LastKanjiDraw.Index, first);
    // 0.31 × 50 = 15.5, which floors to 15, so the stone is 16, Fantasy.
    QCOMPARE(first, 16);
}

void KanjiEngineTest::standardSourceCoversEveryStoneAndNothingElse()
{
    // No source installed: the engine's own generator.
    QList<int> seen(mjk::KanjiStoneCount + 2, 0);
    // 20000 draws give each stone about 400 hits on average. The chance that a working generator
    // misses a stone entirely is negligible.
    for (int draw = 0; draw < 20000; ++draw) {
        mjk::DrawKanjiStone();
        const int index = mjk::LastKanjiDraw.Index;
        QVERIFY(index >= 1 && index <= mjk::KanjiStoneCount);
        // The list has KanjiStoneCount + 2 slots (indexes 0 to 51). A failing check above returns
        // from the test before an out-of-range index is used here.
        ++seen[index];
    }
    for (int index = 1; index <= mjk::KanjiStoneCount; ++index)
        QVERIFY2(seen[index] > 0, qPrintable(QString::number(index)));
}

// Starts no QApplication: the engine and these tests need no event loop or widgets.
QTEST_APPLESS_MAIN(KanjiEngineTest)
#include "tst_kanji.moc"
