/*
 * Checks the picture API against its compiled-in resources with QTest: every listed picture loads
 * through picture() at its logical size for ratios 1, 1.5 and 2; at ratio 2 the pixels equal the
 * @2x file; both key lists hold twelve sorted, unique keys; keys outside them give empty paths and
 * null pixmaps; the fifty kanji stones are distinct files; and the suite icon holds each size from
 * 16 to 128, drawn exactly. everyListedPicture builds the one table of paths and logical sizes
 * that the first two data functions turn into rows.
 */
#include "assets/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTest>

using namespace sorabana;

namespace {

// A resource path with the logical size its picture family must load at.
struct ListedPicture {
    QString path;
    QSize logicalSize;
};

QList<ListedPicture> everyListedPicture()
{
    QList<ListedPicture> pictures{
        {suiteIconPath(), kProgramIconSize},
        {zodiacIconPath(), kProgramIconSize},
        {astrologyIconPath(), kProgramIconSize},
        {kanjiIconPath(), kProgramIconSize},
        {startingWesternPicturePath(), kWesternPictureSize},
        {startingSymbolPicturePath(), kJapaneseSymbolSize},
        {bloodTestPointerPath(), kPointerSize},
    };
    for (const QString &key : westernSignKeys())
        pictures.append({westernSignPicturePath(key), kWesternPictureSize});
    for (const QString &key : japaneseSymbolKeys())
        pictures.append({japaneseSymbolPicturePath(key), kJapaneseSymbolSize});
    pictures.append({kanjiDrawPicturePath(), kKanjiStoneSize});
    pictures.append({kanjiPointerPath(), kPointerSize});
    // Stones 1 to kKanjiStoneCount inclusive, the whole range kanjiStonePicturePath accepts.
    for (int stone = 1; stone <= kKanjiStoneCount; ++stone)
        pictures.append({kanjiStonePicturePath(stone), kKanjiStoneSize});
    return pictures;
}

QString highResolutionPath(const QString &path)
{
    QString result = path;
    return result.replace(QLatin1String(".png"), QLatin1String("@2x.png"));
}

// A pixmap keeps its pixels premultiplied by alpha, and how a half-transparent
// pixel rounds on the way there and back depends on the processor's vector
// code: compare both pictures in the form a pixmap holds them.
QImage asShown(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesLoadAtTheirLogicalSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("logicalSize");
        QTest::addColumn<qreal>("ratio");
        for (const ListedPicture &listed : everyListedPicture()) {
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                // Each picture gets three rows, named for example ":/icons/kanji.png at 1.5".
                QTest::addRow("%s at %.1f", qPrintable(listed.path), ratio)
                    << listed.path << listed.logicalSize << ratio;
            }
        }
    }

    void picturesLoadAtTheirLogicalSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, logicalSize);
        QFETCH(qreal, ratio);

        const QPixmap pixmap = picture(path, ratio);
        QVERIFY2(!pixmap.isNull(), qPrintable(path));
        // At ratio 1.5 a 216×80 kanji stone must keep 216×80 logical pixels while holding 324×120
        // device pixels (216 × 1.5 and 80 × 1.5).
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), logicalSize);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.size(), (QSizeF(logicalSize) * ratio).toSize());
    }

    // At ratio 2 the pixels must be the drawn @2x picture, not an enlarged
    // copy of the plain one.
    void doubleRatioUsesTheHighResolutionFile_data()
    {
        QTest::addColumn<QString>("path");
        for (const ListedPicture &listed : everyListedPicture())
            QTest::newRow(qPrintable(listed.path)) << listed.path;
    }

    void doubleRatioUsesTheHighResolutionFile()
    {
        QFETCH(QString, path);
        // Read straight from the resource, not through picture() and its pixmap cache.
        const QImage drawn(highResolutionPath(path));
        QVERIFY2(!drawn.isNull(), qPrintable(highResolutionPath(path)));
        // The @2x file must be exactly double the plain one, for example a 56×56 seal drawn at
        // 112×112.
        QCOMPARE(drawn.size(), QImage(path).size() * 2);

        const QImage shown = picture(path, 2).toImage();
        QCOMPARE(asShown(shown), asShown(drawn));
    }

    // Windows address the picture lists by 1-based position as well as by
    // key, so both lists must stay in alphabetical order.
    void keyListsAreAlphabeticalAndComplete_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("western signs") << westernSignKeys();
        QTest::newRow("Japanese symbols") << japaneseSymbolKeys();
    }

    void keyListsAreAlphabeticalAndComplete()
    {
        QFETCH(QStringList, keys);
        QCOMPARE(keys.size(), 12);
        QStringList sorted = keys;
        // Sorting and dropping duplicates leaves the list unchanged only if it is already strictly
        // ascending; a repeated key would shorten sorted and fail the comparison. Case-sensitive
        // order matches the exact key comparison of the path lookups.
        sorted.sort(Qt::CaseSensitive);
        sorted.removeDuplicates();
        QCOMPARE(keys, sorted);
    }

    void keysOutsideTheListsHaveNoPicture_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString();
        QTest::newRow("lower case") << QStringLiteral("leo");
        QTest::newRow("upper case") << QStringLiteral("TIGER");
        QTest::newRow("padded") << QStringLiteral(" Leo ");
        QTest::newRow("unknown sign") << QStringLiteral("Ophiuchus");
        QTest::newRow("starting picture") << QStringLiteral("start");
    }

    void keysOutsideTheListsHaveNoPicture()
    {
        QFETCH(QString, key);
        QVERIFY(westernSignPicturePath(key).isEmpty());
        QVERIFY(japaneseSymbolPicturePath(key).isEmpty());
        // The empty paths that such keys give must yield null pixmaps, both at ratio 1 and at
        // ratio 2.
        QVERIFY(picture(westernSignPicturePath(key), 1).isNull());
        QVERIFY(picture(japaneseSymbolPicturePath(key), 2).isNull());
    }

    void kanjiStonesAreNumberedOneToFifty()
    {
        // Numbers just outside the 1 to 50 range, on both sides.
        for (const int stone : {-1, 0, 51})
            QVERIFY(kanjiStonePicturePath(stone).isEmpty());
        // Fifty different pictures: no stone repeats another's file.
        QSet<QByteArray> seen;
        for (int stone = 1; stone <= kKanjiStoneCount; ++stone) {
            QFile file(kanjiStonePicturePath(stone));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Raw file bytes: identical files collapse into one entry, so a count below fifty
            // means some stone repeats another's picture.
            seen.insert(file.readAll());
        }
        QCOMPARE(seen.size(), kKanjiStoneCount);
    }

    void suiteIconOffersEveryDesktopSize_data()
    {
        QTest::addColumn<int>("pixels");
        // Larger icons come from the installed icon theme (menus, docks, software centres).
        for (const int pixels : {16, 24, 32, 48, 64, 128})
            QTest::addRow("%d", pixels) << pixels;
    }

    void suiteIconOffersEveryDesktopSize()
    {
        QFETCH(int, pixels);
        const QIcon icon = suiteIcon();
        QVERIFY(icon.availableSizes().contains(QSize(pixels, pixels)));
        // Ratio 1.0 asks for the size entry itself rather than a scaled one.
        const QPixmap pixmap = icon.pixmap(QSize(pixels, pixels), 1.0);
        QCOMPARE(pixmap.size(), QSize(pixels, pixels));
        // Drawn for this size, so it matches its own file exactly.
        const QImage drawn(QStringLiteral(":/icons/hicolor/%1x%1/sorabana.png").arg(pixels));
        QCOMPARE(asShown(pixmap.toImage()), asShown(drawn));
    }
};

// QTEST_MAIN supplies main() with a GUI application object, which QPixmap and QIcon need.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
