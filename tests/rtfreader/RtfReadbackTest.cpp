/*
 * Writes one document holding every tricky text case with the RTF writer, has LibreOffice read it
 * back once in initTestCase, and compares that with runs derived from the same document. The
 * expected runs are computed when the test object is built, so the data function can name one row
 * per run. The read runs fill m_read in initTestCase, which Qt runs first and whose failure skips
 * every test.
 */
#include "LibreOfficeRtfReader.h"
#include "zodiac/ui/rtf/RtfWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using sorabana::rtf::Colour;
using sorabana::rtf::Document;
using sorabana::rtf::Run;

namespace {

constexpr Colour darkRed{128, 0, 0};
constexpr Colour darkBlue{0, 0, 128};

Run caption(std::u32string text)
{
    // Captions are bold and values regular, so a caption and the value after it never merge into
    // one expected run.
    return Run{std::move(text), true, darkRed};
}

Run value(std::u32string text)
{
    return Run{std::move(text), false, darkBlue};
}

// One report-like document holding every case, so LibreOffice starts once.
Document documentWithAllCases()
{
    return Document{"Verdana", 9.75, {
        caption(U"Name: "), value(U"Taro {Yamada} \\ backslash\r\n\r\n"),
        caption(U"Japanese Sign: "), value(U"日本語 ネズミ\r\n\r\n"),
        caption(U"Accents: "), value(U"Café naïve façade Ångström\n\n"),
        caption(U"Emoji: "), value(U"😀 beyond the BMP\r\r"),
        caption(U"Fullwidth: "), value(U"ＡＢＣ\r\n\r\n"),
        caption(U"Year: "), value(U"1936\r\n\r\n"),
        caption(U"Blanks: "), value(U" leading blank, two  blanks, -5 and a\ttab\r\n\r\n"),
        caption(U"Element: "), caption(U"Fire: "), value(U"Fire is the element of passion.\r\n\r\n"),
        caption(U"Noncharacters: "), value(U"a\uFDD0b\uFDEFc\uFFFEd\uFFFFe\U0001FFFEf\U0010FFFFg\r\n\r\n"),
        caption(U"Bold value: "), Run{U"bold dark blue", true, darkBlue}, value(U" then regular "),
        Run{U"black", false, Colour{0, 0, 0}}, value(U" then blue\r\n\r\n"),
    }};
}

// The writer's promise: noncharacters are written, and so read, as U+FFFD.
std::u32string asWritten(std::u32string text)
{
    for (char32_t &c : text) {
        // A noncharacter is U+FDD0 to U+FDEF, or any code point whose low 16 bits are FFFE or FFFF
        // in any plane. For example, 0x1FFFE & 0xFFFE and 0x10FFFF & 0xFFFE both give 0xFFFE,
        // while 0xFFFD & 0xFFFE gives 0xFFFC and is kept.
        if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
            c = U'\uFFFD';
    }
    return text;
}

// What a reader should see: one "\n" per line break, adjacent runs of the same
// format joined, and no empty paragraph after the final paragraph mark. (Each
// line break above follows text of its own run, as the reader attributes a
// paragraph break to the run before it.)
QList<ReadRun> expectedRuns(const Document &document)
{
    QList<ReadRun> runs;
    for (const Run &run : document.runs) {
        QString text = QString::fromStdU32String(asWritten(run.text));
        // "\r\n" must be replaced before a lone "\r", or each CRLF would count as two breaks;
        // "x\r\r" and "x\r\n\r\n" both end as "x\n\n".
        text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
        const QColor colour(run.colour.red, run.colour.green, run.colour.blue);
        // Runs merge on equal bold and colour, so the captions "Element: " and "Fire: " become one
        // expected run, as the reader merges them.
        if (!runs.isEmpty() && runs.last().bold == run.bold && runs.last().colour == colour)
            runs.last().text += text;
        else
            runs.append(ReadRun{text, run.bold, colour});
    }
    // Only one trailing "\n" is dropped: the last value, " then blue\r\n\r\n", is expected as "
    // then blue\n".
    if (!runs.isEmpty() && runs.last().text.endsWith(u'\n'))
        runs.last().text.chop(1);
    return runs;
}

}  // namespace

class RtfReadbackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsTheSameText();
    void readsEachRunWithItsBoldAndColour_data();
    void readsEachRunWithItsBoldAndColour();

private:
    QTemporaryDir m_dir;
    QList<ReadRun> m_expected = expectedRuns(documentWithAllCases());
    QList<ReadRun> m_read;
};

void RtfReadbackTest::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(u"soffice"_s).isEmpty(),
             "soffice not found: install libreoffice-writer-nogui");
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(u"report.rtf"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(sorabana::rtf::WriteRtf(documentWithAllCases())));
    // The file is closed before LibreOffice reads it, so every written byte is on disk.
    file.close();

    QElapsedTimer timer;
    timer.start();
    const auto read = readRtfWithLibreOffice(path);
    qInfo("LibreOffice read-back took %lld ms", timer.elapsed());
    QVERIFY(read.has_value());
    m_read = *read;
}

void RtfReadbackTest::readsTheSameText()
{
    // Comparing the whole text first reports a wrong or missing character before the run count
    // that differs because of it.
    QCOMPARE(plainText(m_read), plainText(m_expected));
    QCOMPARE(m_read.size(), m_expected.size());
}

void RtfReadbackTest::readsEachRunWithItsBoldAndColour_data()
{
    QTest::addColumn<qsizetype>("index");
    for (qsizetype i = 0; i < m_expected.size(); ++i) {
        // Row names show each run's first 20 characters with line breaks written as a visible \n,
        // so every row name stays on one line.
        const QString start = m_expected[i].text.left(20).replace(u'\n', u"\\n"_s);
        QTest::addRow("%lld %s", i, qPrintable(start)) << i;
    }
}

void RtfReadbackTest::readsEachRunWithItsBoldAndColour()
{
    QFETCH(qsizetype, index);
    // The read list may be shorter than the expected one; without this check the index below could
    // run past its end.
    QVERIFY2(index < m_read.size(), "LibreOffice read fewer runs");

    const ReadRun &read = m_read[index];
    const ReadRun &expected = m_expected[index];
    QCOMPARE(read.text, expected.text);
    QCOMPARE(read.bold, expected.bold);
    QCOMPARE(read.colour.name(), expected.colour.name());
}

QTEST_GUILESS_MAIN(RtfReadbackTest)
#include "RtfReadbackTest.moc"
