#include "Pictures.h"

#include <QImageReader>
#include <QPixmapCache>

// Registers the compiled-in pictures. Their object file registers itself when
// it is linked, but from a static library the linker takes it only if
// something refers to it: this reference makes every program that uses any
// function of this file take it too. Registering twice is harmless.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace sorabana {

namespace {

// The pixel sizes of the window icon under :/icons/hicolor. The 256-pixel
// drawing stays out: decoded and handed to the window system with each
// window it cost 0.25 MiB for as long as the program runs and three times that
// while a window opens, for a size no title bar or switcher draws.
constexpr int kSuiteIconSizes[] = {16, 24, 32, 48, 64, 128};

// Reads one of our PNG pictures, through the application's pixmap cache as
// QPixmap's own loading does, so that a window opened again finds its
// pictures decoded. QPixmap's loading itself asks every image-format plugin
// whether it reads PNG before it falls back to the built-in reader, which
// loads all of them (and the SVG library) into memory; naming the format
// without detection goes straight to the built-in reader.
QPixmap readPng(const QString &resourcePath)
{
    const QString key = QStringLiteral("sorabana:") + resourcePath;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QImageReader reader(resourcePath, "png");
    reader.setAutoDetectImageFormat(false);
    const QPixmap read = QPixmap::fromImage(reader.read());
    if (!read.isNull())
        QPixmapCache::insert(key, read);
    return read;
}

QString pathForKey(const QStringList &keys, const QString &folder, const QString &key)
{
    if (!keys.contains(key, Qt::CaseSensitive))
        return {};
    return QStringLiteral(":/%1/%2.png").arg(folder, key);
}

// "x/Leo.png" -> "x/Leo@2x.png": the same picture drawn with double the pixels.
QString highResolutionPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return path + QLatin1String("@2x");
    return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

}  // namespace

QPixmap picture(const QString &resourcePath, qreal devicePixelRatio)
{
    registerPictures();
    const QPixmap plain = readPng(resourcePath);
    if (plain.isNull() || devicePixelRatio <= 1)
        return plain;

    QPixmap sharp = readPng(highResolutionPath(resourcePath));
    if (sharp.isNull())
        sharp = plain;
    // Ratios other than 2 (say 1.5) are scaled down from the @2x drawing.
    const QSize pixels = (QSizeF(plain.size()) * devicePixelRatio).toSize();
    if (sharp.size() != pixels)
        sharp = sharp.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    sharp.setDevicePixelRatio(devicePixelRatio);
    return sharp;
}

QIcon suiteIcon()
{
    // Loaded once and shared by every window that carries it, rather than
    // decoded afresh for each new window (a reading opens one).
    static const QIcon *const icon = [] {
        registerPictures();
        auto *loaded = new QIcon;
        // Pixmaps rather than file names: a file name makes QIcon look through the
        // icon-engine plugins (and load the SVG one) at start-up.
        for (const int pixels : kSuiteIconSizes)
            loaded->addPixmap(readPng(QStringLiteral(":/icons/hicolor/%1x%1/sorabana.png").arg(pixels)));
        return loaded;
    }();
    return *icon;
}

QString suiteIconPath() { return QStringLiteral(":/icons/sorabana.png"); }
QString zodiacIconPath() { return QStringLiteral(":/icons/zodiac.png"); }
QString astrologyIconPath() { return QStringLiteral(":/icons/astrology.png"); }
QString kanjiIconPath() { return QStringLiteral(":/icons/kanji.png"); }

const QStringList &westernSignKeys()
{
    static const QStringList keys{
        QStringLiteral("Aquarius"), QStringLiteral("Aries"),  QStringLiteral("Cancer"),
        QStringLiteral("Capricorn"), QStringLiteral("Gemini"), QStringLiteral("Leo"),
        QStringLiteral("Libra"),    QStringLiteral("Pisces"), QStringLiteral("Sagittarius"),
        QStringLiteral("Scorpio"),  QStringLiteral("Taurus"), QStringLiteral("Virgo"),
    };
    return keys;
}

const QStringList &japaneseSymbolKeys()
{
    static const QStringList keys{
        QStringLiteral("Boar"),   QStringLiteral("Dog"),    QStringLiteral("Dragon"),  QStringLiteral("Horse"),
        QStringLiteral("Monkey"), QStringLiteral("Ox"),     QStringLiteral("Rabbit"),  QStringLiteral("Rat"),
        QStringLiteral("Rooster"), QStringLiteral("Sheep"), QStringLiteral("Snake"),   QStringLiteral("Tiger"),
    };
    return keys;
}

QString westernSignPicturePath(const QString &key)
{
    return pathForKey(westernSignKeys(), QStringLiteral("western"), key);
}

QString japaneseSymbolPicturePath(const QString &key)
{
    return pathForKey(japaneseSymbolKeys(), QStringLiteral("symbols"), key);
}

QString startingWesternPicturePath() { return QStringLiteral(":/western/start.png"); }
QString startingSymbolPicturePath() { return QStringLiteral(":/symbols/start.png"); }

QCursor pointer(const QString &resourcePath, QPoint hotSpot, qreal devicePixelRatio)
{
    return QCursor(picture(resourcePath, devicePixelRatio), hotSpot.x(), hotSpot.y());
}

QString bloodTestPointerPath() { return QStringLiteral(":/pointers/blood-test.png"); }
QString kanjiStonePicturePath(int stone)
{
    if (stone < 1 || stone > kKanjiStoneCount)
        return {};
    return QStringLiteral(":/kanji/stone%1.png").arg(stone, 2, 10, QLatin1Char('0'));
}

QString kanjiDrawPicturePath() { return QStringLiteral(":/kanji/draw.png"); }
QString kanjiPointerPath() { return QStringLiteral(":/pointers/kanji-brush.png"); }

}  // namespace sorabana
