// Draws every picture and icon of Sorabana and writes assets.qrc listing them.
//
//   sorabana_drawpictures <assets folder>
//
// Pictures that windows show at a fixed logical size are written twice, as
// NAME.png and as NAME@2x.png with double the pixels; the desktop icon sizes
// under icons/hicolor are written once each. Everything is painted from
// vectors and font outlines, so both scales are equally sharp. The fonts are
// loaded from the files that Debian's font packages install (see
// make-pictures.sh), which keeps the output the same on every machine.

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QSvgGenerator>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>
#include <QTransform>

#include "kanji/engine/modJapaneseKanji.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace {

// ---------------------------------------------------------------- colours

const QColor kNavy(14, 41, 128);
const QColor kDeepNight(4, 10, 40);
const QColor kLavender(192, 192, 255);
const QColor kLightYellow(255, 255, 192);
const QColor kOrange(255, 128, 0);
const QColor kGold(236, 190, 92);
const QColor kCream(255, 246, 224);

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Linear mix of two colours; t = 0 gives a, t = 1 gives b.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "drawpictures: %s\n", qPrintable(message));
    std::exit(1);
}

// ---------------------------------------------------------------- fonts

struct Fonts {
    QString sans;    // DejaVu Sans: zodiac glyphs, small Latin text
    QString serif;   // DejaVu Serif: sign names
    QString mincho;  // IPAex Mincho: kanji with brush-like contrast
    QString gothic;  // IPAex Gothic: kanji that must read at icon size
};

QString loadFontFile(const QString &file)
{
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0)
        fail(QStringLiteral("cannot load font %1 (run make-pictures.sh to install it)").arg(file));
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

Fonts loadFonts()
{
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    Fonts fonts;
    fonts.sans = loadFontFile(dejavu + "DejaVuSans.ttf");
    loadFontFile(dejavu + "DejaVuSans-Bold.ttf");
    loadFontFile(dejavu + "DejaVuSansCondensed-Bold.ttf");
    fonts.serif = loadFontFile(dejavu + "DejaVuSerif.ttf");
    loadFontFile(dejavu + "DejaVuSerif-Bold.ttf");
    loadFontFile(dejavu + "DejaVuSerif-Italic.ttf");
    fonts.mincho = loadFontFile(QStringLiteral("/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf"));
    fonts.gothic = loadFontFile(QStringLiteral("/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf"));
    return fonts;
}

QFont makeFont(const QString &family, int weight = QFont::Normal, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(100);  // outlines are scaled afterwards; the size only sets the precision
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return font;
}

// The outline of a text, with its baseline at y = 0. Refuses characters the
// font lacks, so that no other font's glyph can slip in unnoticed.
QPainterPath textOutline(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    for (const char32_t ch : text.toUcs4()) {
        if (!metrics.inFontUcs4(ch))
            fail(QStringLiteral("font %1 has no glyph for U+%2")
                     .arg(font.family())
                     .arg(uint(ch), 4, 16, QLatin1Char('0')));
    }
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Scales a path uniformly so that its bounding box fits into box, centred.
QPainterPath fitInto(const QPainterPath &path, const QRectF &box)
{
    const QRectF bounds = path.boundingRect();
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

// A line of text of the given pixel height, centred on centreX, on baseline y.
QPainterPath textLine(const QString &text, QFont font, qreal pixelSize, qreal centreX, qreal baseline,
                      qreal letterSpacing = 0)
{
    const qreal scale = pixelSize / font.pixelSize();
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing / scale);
    QPainterPath path = textOutline(text, font);
    const QRectF bounds = path.boundingRect();
    QTransform t;
    t.translate(centreX, baseline);
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), 0);
    return t.map(path);
}

// ---------------------------------------------------------------- output

using Painting = std::function<void(QPainter &)>;

QImage render(QSize logicalSize, qreal scale, const Painting &paint)
{
    QImage image(logicalSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    paint(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

class PictureWriter {
public:
    explicit PictureWriter(const QDir &root) : root_(root) {}

    // NAME.png at the logical size and NAME@2x.png at double the pixels.
    void writeScaled(const QString &name, QSize logicalSize, const Painting &paint)
    {
        save(name + ".png", render(logicalSize, 1, paint));
        save(name + "@2x.png", render(logicalSize, 2, paint));
    }

    // NAME.png at one pixel size only.
    void writeSingle(const QString &name, QSize size, const Painting &paint)
    {
        save(name + ".png", render(size, 1, paint));
    }

    // NAME.svg: the drawing as vectors, `size` units wide and high, for the
    // desktop's scalable icon. It is not a resource of the program.
    void writeVector(const QString &name, QSize size, const QString &title, const Painting &paint)
    {
        const QString path = root_.filePath(name + ".svg");
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title);
        QPainter painter;
        if (!painter.begin(&svg))
            fail(QStringLiteral("cannot write %1").arg(path));
        painter.setRenderHints(QPainter::Antialiasing);
        paint(painter);
        painter.end();
    }

    // Lists every written file under the prefix "/", so that a picture
    // written as western/Leo.png is found at ":/western/Leo.png".
    void writeResourceFile() const
    {
        QSaveFile file(root_.filePath(QStringLiteral("assets.qrc")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            fail(QStringLiteral("cannot write %1").arg(file.fileName()));
        QTextStream out(&file);
        out << "<!DOCTYPE RCC>\n<!-- Written by tools/make-pictures.sh; do not edit. -->\n"
            << "<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n";
        for (const QString &name : written_)
            out << "        <file>" << name << "</file>\n";
        out << "    </qresource>\n</RCC>\n";
        out.flush();
        if (!file.commit())
            fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    }

private:
    void save(const QString &name, const QImage &image)
    {
        const QString path = root_.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path, "PNG", 0))
            fail(QStringLiteral("cannot write %1").arg(path));
        written_ << name;
    }

    QDir root_;
    QStringList written_;
};

// ---------------------------------------------------------------- shared motifs

// A soft round star: a bright core fading into a small halo.
void drawStar(QPainter &p, QPointF centre, qreal radius, QColor colour)
{
    QRadialGradient glow(centre, radius * 2.2);
    glow.setColorAt(0, colour);
    glow.setColorAt(0.35, withAlpha(colour, colour.alpha() * 2 / 3));
    glow.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 2.2, radius * 2.2);
}

// A four-pointed twinkle with concave sides.
void drawSparkle(QPainter &p, QPointF c, qreal radius, QColor colour)
{
    QPainterPath path;
    const qreal w = radius * 0.16;
    path.moveTo(c.x(), c.y() - radius);
    path.quadTo(c.x() + w, c.y() - w, c.x() + radius, c.y());
    path.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + radius);
    path.quadTo(c.x() - w, c.y() + w, c.x() - radius, c.y());
    path.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - radius);
    drawStar(p, c, radius * 0.35, withAlpha(colour, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// Scatters small stars over an area; the seed makes the sky repeatable.
// No star falls into keepClear, where text goes.
void drawStarField(QPainter &p, const QRectF &area, int count, quint32 seed, qreal largest,
                   const QRectF &keepClear = {})
{
    QRandomGenerator rng(seed);
    const std::array<QColor, 3> tints{QColor(255, 255, 255), kLightYellow, kLavender};
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + rng.generateDouble() * area.width(),
                         area.top() + rng.generateDouble() * area.height());
        const qreal size = std::pow(rng.generateDouble(), 2.5);
        const int alpha = 80 + int(size * 150 + rng.generateDouble() * 25);
        const int tint = int(rng.bounded(3));
        if (keepClear.contains(at))
            continue;
        drawStar(p, at, 0.25 + size * largest, withAlpha(tints[std::size_t(tint)], alpha));
    }
}

// The night-sky ground of the western pictures: a deep navy with a lighter
// heart, touched by a tint.
void drawNightSky(QPainter &p, const QRectF &r, QColor tint, quint32 seed, const QRectF &keepClear = {})
{
    QRadialGradient sky(QPointF(r.center().x(), r.top() + r.height() * 0.38), r.width() * 0.78);
    sky.setColorAt(0, mix(QColor(36, 70, 170), tint, 0.14));
    sky.setColorAt(0.5, mix(kNavy, QColor(16, 36, 112), 0.5));
    sky.setColorAt(1, kDeepNight);
    p.fillRect(r, sky);

    // A faint band of light across the sky, like the Milky Way.
    QLinearGradient band(r.topLeft(), r.bottomRight());
    band.setColorAt(0.25, withAlpha(kLavender, 0));
    band.setColorAt(0.5, withAlpha(kLavender, 22));
    band.setColorAt(0.75, withAlpha(kLavender, 0));
    p.fillRect(r, band);

    drawStarField(p, r, int(r.width() * r.height() / 520), seed, r.width() / 160, keepClear);
}

// The gilt double border of the western pictures.
void drawGiltFrame(QPainter &p, const QRectF &r)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kGold, 190), 1.2));
    p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 12, 12);
    p.setPen(QPen(withAlpha(kGold, 80), 0.7));
    p.drawRoundedRect(r.adjusted(6.5, 6.5, -6.5, -6.5), 9.5, 9.5);
    // Small diamonds on the middle of each side.
    const std::array<QPointF, 4> marks{QPointF(r.center().x(), r.top() + 3.5),
                                       QPointF(r.center().x(), r.bottom() - 3.5),
                                       QPointF(r.left() + 3.5, r.center().y()),
                                       QPointF(r.right() - 3.5, r.center().y())};
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    for (const QPointF &m : marks) {
        QPolygonF diamond{QPointF(m.x(), m.y() - 3), QPointF(m.x() + 3, m.y()),
                          QPointF(m.x(), m.y() + 3), QPointF(m.x() - 3, m.y())};
        p.drawPolygon(diamond);
    }
}

// Fills an outline with a warm gold gradient inside a soft coloured glow.
void drawGlowingOutline(QPainter &p, const QPainterPath &outline, QColor glow, qreal glowWidth)
{
    p.setBrush(Qt::NoBrush);
    for (int step = 5; step >= 1; --step) {
        QPen pen(withAlpha(glow, 22 + (5 - step) * 10), glowWidth * step / 5.0);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.drawPath(outline);
    }
    const QRectF bounds = outline.boundingRect();
    QLinearGradient gold(bounds.topLeft(), bounds.bottomLeft());
    gold.setColorAt(0, QColor(255, 255, 236));
    gold.setColorAt(0.45, kLightYellow);
    gold.setColorAt(1, QColor(255, 184, 64));
    p.setPen(QPen(withAlpha(QColor(90, 40, 0), 150), 0.8));
    p.setBrush(gold);
    p.drawPath(outline);
}

// ---------------------------------------------------------------- western signs

enum class Element { Fire, Earth, Air, Water };

QColor elementColour(Element element)
{
    switch (element) {
    case Element::Fire: return kOrange;
    case Element::Earth: return QColor(150, 214, 96);
    case Element::Air: return QColor(96, 232, 255);
    case Element::Water: return QColor(120, 130, 255);
    }
    return kLavender;
}

struct WesternSign {
    const char *key;
    char32_t glyph;
    const char *title;
    Element element;
};

// In the order of the zodiac, starting with Aries.
const std::array<WesternSign, 12> kWesternSigns{{
    {"Aries", U'\u2648', "The Ram", Element::Fire},
    {"Taurus", U'\u2649', "The Bull", Element::Earth},
    {"Gemini", U'\u264A', "The Twins", Element::Air},
    {"Cancer", U'\u264B', "The Crab", Element::Water},
    {"Leo", U'\u264C', "The Lion", Element::Fire},
    {"Virgo", U'\u264D', "The Maiden", Element::Earth},
    {"Libra", U'\u264E', "The Scales", Element::Air},
    {"Scorpio", U'\u264F', "The Scorpion", Element::Water},
    {"Sagittarius", U'\u2650', "The Archer", Element::Fire},
    {"Capricorn", U'\u2651', "The Sea-Goat", Element::Earth},
    {"Aquarius", U'\u2652', "The Water Bearer", Element::Air},
    {"Pisces", U'\u2653', "The Fishes", Element::Water},
}};

QString glyphText(char32_t glyph) { return QString::fromUcs4(&glyph, 1); }

// A fixed seed for a picture's random details (FNV-1a of its key), so that
// redrawing gives the very same stars and specks.
quint32 seedOf(const QString &key)
{
    quint32 hash = 2166136261u;
    for (const QChar ch : key) {
        hash ^= ch.unicode();
        hash *= 16777619u;
    }
    return hash;
}

// The measuring ring behind a sign: two circles with degree ticks between them.
void drawAstrolabeRing(QPainter &p, QPointF c, qreal inner, qreal outer, QColor tint)
{
    QRadialGradient halo(c, outer * 1.25);
    halo.setColorAt(0, withAlpha(tint, 70));
    halo.setColorAt(0.6, withAlpha(tint, 28));
    halo.setColorAt(1, withAlpha(tint, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, outer * 1.25, outer * 1.25);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kGold, 200), 1.1));
    p.drawEllipse(c, inner, inner);
    p.setPen(QPen(withAlpha(kGold, 130), 0.7));
    p.drawEllipse(c, outer, outer);
    for (int degree = 0; degree < 360; degree += 10) {
        const bool major = degree % 30 == 0;
        const qreal a = degree * std::numbers::pi / 180;
        const QPointF dir(std::cos(a), std::sin(a));
        const qreal from = inner;
        const qreal to = major ? outer + 2.5 : inner + (outer - inner) * 0.55;
        p.setPen(QPen(withAlpha(kGold, major ? 200 : 120), major ? 1.0 : 0.6));
        p.drawLine(c + dir * from, c + dir * to);
    }
}

void paintWesternSign(QPainter &p, const WesternSign &sign, const Fonts &fonts)
{
    const QRectF r(0, 0, 200, 200);
    const QColor tint = elementColour(sign.element);
    drawNightSky(p, r, tint, seedOf(QString::fromLatin1(sign.key)), QRectF(26, 148, 148, 46));

    // Darken the foot of the picture a little so the name stands out.
    QLinearGradient foot(QPointF(0, 140), QPointF(0, 200));
    foot.setColorAt(0, withAlpha(kDeepNight, 0));
    foot.setColorAt(0.5, withAlpha(kDeepNight, 110));
    foot.setColorAt(1, withAlpha(kDeepNight, 150));
    p.fillRect(QRectF(0, 140, 200, 60), foot);

    const QPointF centre(100, 80);
    drawAstrolabeRing(p, centre, 54, 61, tint);

    const QPainterPath glyph =
        fitInto(textOutline(glyphText(sign.glyph), makeFont(fonts.sans)), QRectF(66, 46, 68, 68));
    drawGlowingOutline(p, glyph, tint, 9);

    const QString name = QString::fromLatin1(sign.key).toUpper();
    const qreal nameSize = name.size() > 8 ? 15 : 17;
    const QPainterPath nameLine =
        textLine(name, makeFont(fonts.serif, QFont::Bold), nameSize, 100, 166, name.size() > 8 ? 1.2 : 2.6);
    p.setPen(QPen(withAlpha(kDeepNight, 200), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nameLine);
    p.setPen(Qt::NoPen);
    p.setBrush(kLightYellow);
    p.drawPath(nameLine);

    // A fine rule with the element's colour between the name and the motto.
    QLinearGradient rule(QPointF(55, 0), QPointF(145, 0));
    rule.setColorAt(0, withAlpha(tint, 0));
    rule.setColorAt(0.5, withAlpha(tint, 230));
    rule.setColorAt(1, withAlpha(tint, 0));
    p.fillRect(QRectF(55, 172.2, 90, 0.9), rule);

    const QPainterPath motto =
        textLine(QString::fromLatin1(sign.title), makeFont(fonts.serif, QFont::Normal, true), 11, 100, 186);
    p.setBrush(kLavender);
    p.drawPath(motto);

    drawGiltFrame(p, r);
}

// The wheel of all twelve signs, shown before the first reading.
void paintWesternWheel(QPainter &p, const Fonts &fonts)
{
    const QRectF r(0, 0, 200, 200);
    drawNightSky(p, r, kGold, seedOf(QStringLiteral("wheel")));
    const QPointF c(100, 100);
    const qreal outer = 88, inner = 62, hub = 30;

    QRadialGradient halo(c, outer);
    halo.setColorAt(0, withAlpha(kGold, 60));
    halo.setColorAt(1, withAlpha(kGold, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, outer, outer);

    // The band that carries the signs, darker so the glyphs stand out.
    QPainterPath band;
    band.addEllipse(c, outer, outer);
    band.addEllipse(c, inner, inner);
    p.setBrush(withAlpha(kDeepNight, 150));
    p.drawPath(band);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kGold, 220), 1.2));
    p.drawEllipse(c, outer, outer);
    p.drawEllipse(c, inner, inner);
    p.setPen(QPen(withAlpha(kGold, 120), 0.6));
    p.drawEllipse(c, outer - 3, outer - 3);
    p.drawEllipse(c, hub, hub);

    const QFont glyphFont = makeFont(fonts.sans);
    for (int i = 0; i < 12; ++i) {
        // Dividers between the signs, and a spoke to the hub from each.
        const qreal edge = (i * 30 - 90 - 15) * std::numbers::pi / 180;
        const QPointF edgeDir(std::cos(edge), std::sin(edge));
        p.setPen(QPen(withAlpha(kGold, 170), 0.8));
        p.drawLine(c + edgeDir * inner, c + edgeDir * outer);
        p.setPen(QPen(withAlpha(kGold, 60), 0.6));
        p.drawLine(c + edgeDir * hub, c + edgeDir * inner);

        const qreal mid = (i * 30 - 90) * std::numbers::pi / 180;
        const QPointF at = c + QPointF(std::cos(mid), std::sin(mid)) * ((inner + outer) / 2);
        const WesternSign &sign = kWesternSigns[std::size_t(i)];
        const QPainterPath glyph = fitInto(textOutline(glyphText(sign.glyph), glyphFont),
                                           QRectF(at.x() - 8.5, at.y() - 8.5, 17, 17));
        const QColor colour = mix(elementColour(sign.element), QColor(255, 255, 255), 0.35);
        p.setPen(QPen(withAlpha(elementColour(sign.element), 70), 3, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyph);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(glyph);
    }

    // The hub: a radiant star.
    QRadialGradient sun(c, hub);
    sun.setColorAt(0, withAlpha(kLightYellow, 200));
    sun.setColorAt(0.4, withAlpha(kGold, 90));
    sun.setColorAt(1, withAlpha(kGold, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(c, hub, hub);
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * std::numbers::pi / 4;
        const qreal length = i % 2 == 0 ? 24 : 14;
        QPainterPath ray;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF side(-dir.y(), dir.x());
        ray.moveTo(c + side * 3.2);
        ray.lineTo(c + dir * length);
        ray.lineTo(c - side * 3.2);
        ray.closeSubpath();
        p.setBrush(i % 2 == 0 ? kLightYellow : withAlpha(kGold, 220));
        p.drawPath(ray);
    }
    drawStar(p, c, 3.5, QColor(255, 255, 255));

    drawGiltFrame(p, r);
}

// ---------------------------------------------------------------- Japanese symbols

struct JapaneseSymbol {
    const char *key;
    const char *kanji;  // UTF-8
};

// The twelve earthly branches, in the order of the cycle.
const std::array<JapaneseSymbol, 12> kJapaneseSymbols{{
    {"Rat", "子"},
    {"Ox", "丑"},
    {"Tiger", "寅"},
    {"Rabbit", "卯"},
    {"Dragon", "辰"},
    {"Snake", "巳"},
    {"Horse", "午"},
    {"Sheep", "未"},
    {"Monkey", "申"},
    {"Rooster", "酉"},
    {"Dog", "戌"},
    {"Boar", "亥"},
}};

// A carved seal: a coloured field with a fine border and the characters
// cut out in the ink colour; a light speckle gives it the look of a stamp.
void paintSeal(QPainter &p, const QString &text, const QColor &field, const QColor &ink, const Fonts &fonts,
               quint32 seed)
{
    const QRectF seal(3, 3, 50, 50);
    const qreal radius = 5;

    // Soft shadow under the seal.
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Qt::black, 28));
        p.drawRoundedRect(seal.translated(0, 1).adjusted(-i * 0.5, -i * 0.3, i * 0.5, i * 0.7), radius + i * 0.5,
                          radius + i * 0.5);
    }

    QLinearGradient ground(seal.topLeft(), seal.bottomRight());
    ground.setColorAt(0, field.lighter(118));
    ground.setColorAt(1, field.darker(118));
    p.setBrush(ground);
    p.drawRoundedRect(seal, radius, radius);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.7));
    p.drawRoundedRect(seal.adjusted(3.2, 3.2, -3.2, -3.2), radius - 2, radius - 2);

    // The characters, one under the other. They are scaled by the font's em
    // box rather than by each glyph, so every character keeps its natural
    // size; two characters are set a little flattened, as seal carvers do,
    // and in Gothic, whose even strokes survive the smaller size.
    const QFont font = makeFont(text.size() > 1 ? fonts.gothic : fonts.mincho);
    const int count = int(text.size());
    const QRectF inside = seal.adjusted(count > 1 ? 7 : 8.5, count > 1 ? 6.5 : 8.5, count > 1 ? -7 : -8.5,
                                        count > 1 ? -6.5 : -8.5);
    const qreal cell = inside.height() / count;
    const qreal scaleY = (cell + (count > 1 ? -0.5 : 2.5)) / font.pixelSize();
    const qreal scaleX = std::min((inside.width() + 2.5) / font.pixelSize(), scaleY * 1.25);
    QPainterPath characters;
    for (int i = 0; i < count; ++i) {
        const QPainterPath glyph = textOutline(text.mid(i, 1), font);
        const QRectF bounds = glyph.boundingRect();
        QTransform t;
        t.translate(inside.center().x(), inside.top() + cell * (i + 0.5));
        t.scale(scaleX, scaleY);
        t.translate(-bounds.center().x(), -bounds.center().y());
        characters.addPath(t.map(glyph));
    }
    // Mincho strokes are thin at this size; a matching outline gives them body.
    p.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(characters);

    // Worn spots, as if the seal had been pressed on paper.
    QRandomGenerator rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const QPointF at(seal.left() + 2 + rng.generateDouble() * (seal.width() - 4),
                         seal.top() + 2 + rng.generateDouble() * (seal.height() - 4));
        const qreal size = 0.25 + rng.generateDouble() * 0.55;
        p.setBrush(withAlpha(field.darker(140), 70));
        p.drawEllipse(at, size, size);
    }
}

// ---------------------------------------------------------------- icons

// A sakura blossom of five notched petals, centre at c, petal length r.
void drawBlossom(QPainter &p, QPointF c, qreal r, qreal turn, bool detailed, qreal outline)
{
    QPainterPath petal;
    const qreal w = r * 0.58;
    petal.moveTo(0, 0);
    petal.cubicTo(-w * 0.75, -r * 0.22, -w, -r * 0.72, -w * 0.4, -r * 0.98);
    petal.quadTo(-w * 0.15, -r * 1.02, 0, -r * 0.84);
    petal.quadTo(w * 0.15, -r * 1.02, w * 0.4, -r * 0.98);
    petal.cubicTo(w, -r * 0.72, w * 0.75, -r * 0.22, 0, 0);

    QRadialGradient pink(c, r);
    pink.setColorAt(0, QColor(232, 84, 140));
    pink.setColorAt(0.35, QColor(250, 170, 200));
    pink.setColorAt(1, QColor(255, 226, 238));
    for (int i = 0; i < 5; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(turn + i * 72);
        p.setPen(QPen(QColor(190, 50, 110, 200), outline));
        p.setBrush(pink);
        p.drawPath(t.map(petal));
    }
    if (detailed) {
        // Stamens: fine lines ending in golden dots.
        for (int i = 0; i < 10; ++i) {
            const qreal a = (turn + i * 36 + 18) * std::numbers::pi / 180 - std::numbers::pi / 2;
            const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * r * 0.42;
            p.setPen(QPen(QColor(200, 60, 110), r * 0.035));
            p.drawLine(c, tip);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 214, 90));
            p.drawEllipse(tip, r * 0.06, r * 0.06);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 110));
    p.drawEllipse(c, r * 0.12, r * 0.12);
}

// The suite's icon: a blossom in front of a round night sky with a moon.
// Drawn on a 32-unit grid; small sizes leave out the finest details.
void paintSuiteIcon(QPainter &p, int pixels)
{
    const bool detailed = pixels >= 32;
    p.scale(pixels / 32.0, pixels / 32.0);
    const QPointF c(16, 16);
    const qreal radius = pixels <= 16 ? 15.6 : 15.2;

    QRadialGradient sky(QPointF(12, 10), 20);
    sky.setColorAt(0, QColor(52, 92, 200));
    sky.setColorAt(0.55, kNavy);
    sky.setColorAt(1, kDeepNight);
    // Outlines stay about one pixel wide at every size, and no thinner.
    const qreal pixel = 32.0 / pixels;
    p.setPen(QPen(kLavender, std::max(pixel, 0.45)));
    p.setBrush(sky);
    p.drawEllipse(c, radius, radius);

    // A crescent moon, upper left. Path subtraction flattens curves into a
    // few straight pieces per unit, so it is done at a hundred times the size.
    constexpr qreal fine = 100;
    QPainterPath moon;
    moon.addEllipse(QPointF(9.5, 10) * fine, 4.6 * fine, 4.6 * fine);
    QPainterPath bite;
    bite.addEllipse(QPointF(11.6, 8.6) * fine, 4.0 * fine, 4.0 * fine);
    p.setPen(Qt::NoPen);
    p.setBrush(kLightYellow);
    p.drawPath(QTransform::fromScale(1 / fine, 1 / fine).map(moon.subtracted(bite)));

    if (pixels >= 24) {
        drawSparkle(p, QPointF(17.5, 5.5), 1.7, kLightYellow);
        drawStar(p, QPointF(5.5, 19), 0.45, QColor(255, 255, 255));
        drawStar(p, QPointF(13.6, 15.8), 0.35, QColor(255, 255, 255));
    }
    if (detailed) {
        drawStar(p, QPointF(22.5, 8.5), 0.35, QColor(255, 255, 255));
        drawStar(p, QPointF(8.5, 25), 0.3, kLavender);
    }
    if (pixels >= 64) {
        drawStar(p, QPointF(26.5, 11.5), 0.28, QColor(255, 255, 255));
        drawStar(p, QPointF(4.6, 13.8), 0.25, kLightYellow);
        drawStar(p, QPointF(13, 4.3), 0.25, QColor(255, 255, 255));
        drawStar(p, QPointF(10.5, 27.5), 0.22, kLavender);
        drawSparkle(p, QPointF(6.2, 22.6), 0.9, kLavender);
    }

    drawBlossom(p, QPointF(20, 20.5), pixels <= 16 ? 10.5 : 10, -8, detailed, std::max(pixel * 0.6, 0.22));
}

// Program icon of the zodiac: twelve stars in a ring around the dragon.
void paintZodiacIcon(QPainter &p, const Fonts &fonts)
{
    const QPointF c(16, 16);
    QRadialGradient ground(QPointF(13, 11), 19);
    ground.setColorAt(0, QColor(40, 80, 190));
    ground.setColorAt(1, kDeepNight);
    p.setPen(QPen(kGold, 1.0));
    p.setBrush(ground);
    p.drawEllipse(c, 15, 15);

    for (int i = 0; i < 12; ++i) {
        const qreal a = (i * 30 - 90) * std::numbers::pi / 180;
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 11.7;
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? kOrange : kLightYellow);
        const qreal dot = i == 0 ? 1.45 : 1.05;
        p.drawEllipse(at, dot, dot);
    }
    const QPainterPath kanji =
        fitInto(textOutline(QStringLiteral("辰"), makeFont(fonts.gothic)), QRectF(9.5, 9.5, 13, 13));
    p.setBrush(kLightYellow);
    p.drawPath(kanji);
}

// Program icon of the blood-type astrology: a drop marked with the groups.
void paintAstrologyIcon(QPainter &p, const Fonts &fonts)
{
    QPainterPath drop;
    drop.moveTo(16, 1.5);
    drop.cubicTo(18.5, 7, 27.5, 13.5, 27.5, 20);
    drop.cubicTo(27.5, 26.5, 22.3, 30.8, 16, 30.8);
    drop.cubicTo(9.7, 30.8, 4.5, 26.5, 4.5, 20);
    drop.cubicTo(4.5, 13.5, 13.5, 7, 16, 1.5);

    QRadialGradient blood(QPointF(12.5, 15), 17);
    blood.setColorAt(0, QColor(255, 92, 96));
    blood.setColorAt(0.55, QColor(214, 20, 36));
    blood.setColorAt(1, QColor(124, 0, 16));
    p.setPen(QPen(QColor(90, 0, 10), 0.8));
    p.setBrush(blood);
    p.drawPath(drop);

    // Highlight on the upper left.
    QPainterPath shine;
    shine.moveTo(10.2, 15.5);
    shine.cubicTo(10.8, 12.5, 13, 9.5, 14.6, 7.2);
    shine.cubicTo(13.8, 10.5, 12.5, 13, 11.8, 16.2);
    shine.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPath(shine);

    QFont font = makeFont(fonts.sans, QFont::Bold);
    font.setStretch(QFont::Condensed);
    const QPainterPath letters = textLine(QStringLiteral("ABO"), font, 8.6, 16, 25.2, 0.5);
    p.setPen(QPen(QColor(110, 0, 12, 160), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(letters);
}

// Program icon of the kanji divination: a smooth river stone with 占
// ("divination") carved into it.
void paintKanjiIcon(QPainter &p, const Fonts &fonts)
{
    QPainterPath stone;
    stone.moveTo(16, 3.2);
    stone.cubicTo(24.5, 3, 30.5, 9, 30.5, 16.5);
    stone.cubicTo(30.5, 24.5, 24, 29.2, 15.5, 29);
    stone.cubicTo(7, 28.8, 1.5, 24, 1.6, 16.2);
    stone.cubicTo(1.7, 8.5, 7.5, 3.4, 16, 3.2);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(stone.translated(0.4, 1.2));

    QRadialGradient body(QPointF(12, 9), 22);
    body.setColorAt(0, QColor(196, 212, 226));
    body.setColorAt(0.5, QColor(120, 138, 164));
    body.setColorAt(1, QColor(52, 62, 86));
    p.setPen(QPen(QColor(36, 42, 62), 0.7));
    p.setBrush(body);
    p.drawPath(stone);

    // Gloss on the upper left.
    QRadialGradient gloss(QPointF(11, 8.5), 7);
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QPointF(11, 8.5), 7, 4.5);

    // Carved character: a light lower edge under a dark groove.
    const QPainterPath kanji =
        fitInto(textOutline(QStringLiteral("占"), makeFont(fonts.gothic)), QRectF(9, 7.5, 14, 16.5));
    p.setBrush(QColor(236, 242, 250, 170));
    p.drawPath(kanji.translated(0.45, 0.55));
    p.setBrush(QColor(12, 26, 74));
    p.drawPath(kanji);
}

// Pointer over the blood-type program's reading button: the usual arrow,
// its tip on pixel (1, 1), with a blood drop at its foot.
void paintBloodTestPointer(QPainter &p)
{
    QPainterPath drop;
    drop.moveTo(22.5, 10.5);
    drop.cubicTo(24, 14, 30, 18.5, 30, 23.2);
    drop.cubicTo(30, 27.6, 26.6, 30.8, 22.5, 30.8);
    drop.cubicTo(18.4, 30.8, 15, 27.6, 15, 23.2);
    drop.cubicTo(15, 18.5, 21, 14, 22.5, 10.5);

    QRadialGradient blood(QPointF(20, 20.5), 11);
    blood.setColorAt(0, QColor(255, 96, 100));
    blood.setColorAt(0.55, QColor(214, 20, 36));
    blood.setColorAt(1, QColor(124, 0, 16));
    p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(drop);  // a light rim keeps the drop visible on dark backgrounds
    p.setPen(QPen(QColor(90, 0, 10), 0.9));
    p.setBrush(blood);
    p.drawPath(drop);

    QPainterPath shine;
    shine.moveTo(18.3, 22.5);
    shine.cubicTo(18.6, 20.2, 20, 18, 21.2, 16.4);
    shine.cubicTo(20.8, 18.8, 20, 20.8, 19.6, 23);
    shine.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 180));
    p.drawPath(shine);

    QPainterPath arrow;
    // On half pixels, so that the one-pixel outline is sharp at 100 %.
    arrow.moveTo(1.5, 1.5);
    arrow.lineTo(1.5, 18.5);
    arrow.lineTo(5.5, 14.5);
    arrow.lineTo(8.5, 21.5);
    arrow.lineTo(11.5, 20.5);
    arrow.lineTo(8.5, 13.5);
    arrow.lineTo(13.5, 13.5);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(arrow);
}

// ---------------------------------------------------------------- kanji stones

// The natural stones the fifty kanji are carved into. Dark stones carry
// their kanji inlaid in gold, light ones cut into the surface.
struct StoneKind {
    QColor body;
    bool dark;
};

const std::array<StoneKind, 5> kStoneKinds{{
    {QColor(72, 82, 100), true},     // slate
    {QColor(196, 170, 128), false},  // sandstone
    {QColor(56, 108, 88), true},     // jade
    {QColor(152, 158, 166), false},  // river grey
    {QColor(168, 118, 108), false},  // rose granite
}};

// A smooth, slightly irregular pebble filling `r`: a rounded superellipse
// whose outline wobbles a little, differently for every seed.
QPainterPath pebble(const QRectF &r, quint32 seed)
{
    QRandomGenerator rng(seed);
    const qreal phase1 = rng.generateDouble() * 2 * std::numbers::pi;
    const qreal phase2 = rng.generateDouble() * 2 * std::numbers::pi;
    const qreal wobble1 = 0.025 + rng.generateDouble() * 0.02;
    const qreal wobble2 = 0.015 + rng.generateDouble() * 0.015;
    constexpr int kPoints = 96;
    QList<QPointF> points;
    for (int i = 0; i < kPoints; ++i) {
        const qreal a = i * 2 * std::numbers::pi / kPoints;
        const qreal c = std::cos(a);
        const qreal s = std::sin(a);
        // Superellipse with exponent 2.6: fuller than an ellipse, rounder than a box.
        const qreal e = 2 / 2.6;
        const qreal x = std::copysign(std::pow(std::abs(c), e), c);
        const qreal y = std::copysign(std::pow(std::abs(s), e), s);
        const qreal k = 1 - wobble1 - wobble2 + wobble1 * std::cos(2 * a + phase1)
                        + wobble2 * std::cos(3 * a + phase2);
        points << QPointF(r.center().x() + x * k * r.width() / 2, r.center().y() + y * k * r.height() / 2);
    }
    // A smooth curve through the midpoints, with the points as controls.
    QPainterPath path;
    auto mid = [&points](int i) { return (points[i % kPoints] + points[(i + 1) % kPoints]) / 2; };
    path.moveTo(mid(0));
    for (int i = 1; i <= kPoints; ++i)
        path.quadTo(points[i % kPoints], mid(i));
    path.closeSubpath();
    return path;
}

// The body of a stone: a soft shadow, a gradient lit from the upper left,
// fine grain and a gloss.
void paintStoneBody(QPainter &p, const QPainterPath &stone, const QColor &body, quint32 seed)
{
    const QRectF r = stone.boundingRect();
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(withAlpha(Qt::black, 45));
        QTransform t;
        t.translate(r.center().x(), r.center().y() + 2.5);
        t.scale(1 + i * 0.008, 1 + i * 0.035);
        t.translate(-r.center().x(), -r.center().y());
        p.drawPath(t.map(stone));
    }

    QRadialGradient light(QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.2), r.width() * 0.75);
    light.setColorAt(0, body.lighter(150));
    light.setColorAt(0.45, body);
    light.setColorAt(1, body.darker(190));
    p.setPen(QPen(body.darker(260), 0.8));
    p.setBrush(light);
    p.drawPath(stone);

    p.save();
    p.setClipPath(stone);
    QRandomGenerator rng(seed ^ 0x5a5a5a5au);
    p.setPen(Qt::NoPen);
    const int grains = int(r.width() * r.height() / 40);
    for (int i = 0; i < grains; ++i) {
        const QPointF at(r.left() + rng.generateDouble() * r.width(), r.top() + rng.generateDouble() * r.height());
        const bool lighter = rng.bounded(2) == 0;
        p.setBrush(withAlpha(lighter ? body.lighter(170) : body.darker(200), 40 + int(rng.bounded(50))));
        const qreal size = 0.3 + rng.generateDouble() * 0.6;
        p.drawEllipse(at, size, size);
    }
    QRadialGradient gloss(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.22), r.height() * 0.5);
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.22), r.width() * 0.26,
                  r.height() * 0.3);
    p.restore();
}

// A word set in one line, each character on the font's em box so that
// short and long words keep the same character size, centred in `box`
// and narrowed only when the word is wider than the box.
QPainterPath kanjiWord(const QString &word, const QFont &font, const QRectF &box, qreal emSize)
{
    const QPainterPath path = textOutline(word, font);
    const QRectF bounds = path.boundingRect();
    const qreal scale = std::min(emSize / font.pixelSize(), box.width() / bounds.width());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

// Gold letters laid into a dark stone.
void paintInlaid(QPainter &p, const QPainterPath &word, const QColor &body)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(body.darker(300), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(word);
    const QRectF bounds = word.boundingRect();
    QLinearGradient gold(bounds.topLeft(), bounds.bottomLeft());
    gold.setColorAt(0, QColor(255, 244, 196));
    gold.setColorAt(0.5, kGold);
    gold.setColorAt(1, QColor(176, 120, 40));
    p.setPen(QPen(QColor(255, 226, 150), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(word);
}

// Letters cut into a light stone: a dark groove over a lit lower edge.
void paintCarved(QPainter &p, const QPainterPath &word, const QColor &body)
{
    p.setPen(QPen(withAlpha(body.lighter(170), 170), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(withAlpha(body.lighter(170), 170));
    p.drawPath(word.translated(0.7, 0.9));
    const QColor groove = body.darker(330);
    p.setPen(QPen(groove, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(groove);
    p.drawPath(word);
}

// One of the fifty stones (216×80): the stone's kanji on a pebble.
void paintKanjiStone(QPainter &p, const modJapaneseKanji::KanjiStone &stone, const Fonts &fonts)
{
    const quint32 seed = seedOf(QString::number(stone.Index) + QStringLiteral("stone"));
    const StoneKind &kind = kStoneKinds[std::size_t((stone.Index * 3) % int(kStoneKinds.size()))];
    const QPainterPath body = pebble(QRectF(3, 3, 210, 70), seed);
    paintStoneBody(p, body, kind.body, seed);

    const QString word = QString::fromUtf8(stone.Kanji.data(), qsizetype(stone.Kanji.size()));
    const QPainterPath characters = kanjiWord(word, makeFont(fonts.mincho), QRectF(24, 14, 168, 48), 46);
    if (kind.dark)
        paintInlaid(p, characters, kind.body);
    else
        paintCarved(p, characters, kind.body);
}

// The draw window's picture (216×80): a little pile of stones, the middle
// one glowing with 占 ("divination"), inviting a click.
void paintKanjiDraw(QPainter &p, const Fonts &fonts)
{
    const QColor side(88, 96, 116);
    paintStoneBody(p, pebble(QRectF(6, 30, 74, 44), seedOf(QStringLiteral("left"))), side, 11);
    paintStoneBody(p, pebble(QRectF(136, 28, 74, 46), seedOf(QStringLiteral("right"))), side.darker(110), 12);

    QRadialGradient halo(QPointF(108, 40), 62);
    halo.setColorAt(0, withAlpha(kGold, 120));
    halo.setColorAt(0.6, withAlpha(kGold, 40));
    halo.setColorAt(1, withAlpha(kGold, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(108, 40), 100, 40);

    const QColor indigo(40, 52, 110);
    const QPainterPath middle = pebble(QRectF(58, 5, 100, 68), seedOf(QStringLiteral("middle")));
    paintStoneBody(p, middle, indigo, 13);
    paintInlaid(p, kanjiWord(QStringLiteral("占"), makeFont(fonts.mincho), QRectF(70, 12, 76, 52), 50), indigo);

    drawSparkle(p, QPointF(160, 12), 5, kLightYellow);
    drawSparkle(p, QPointF(52, 18), 3.5, kLightYellow);
    drawStar(p, QPointF(176, 26), 0.9, QColor(255, 255, 255));
}

// The pointer over the draw window's picture (32×32): a calligraphy brush
// whose tip, at the upper-left corner, is the hot spot.
void paintKanjiPointer(QPainter &p)
{
    p.translate(1, 1);
    p.rotate(45);  // the brush lies along the diagonal, tip at the origin
    // Handle: bamboo with two nodes.
    const QRectF handle(15, -2.4, 27, 4.8);
    QLinearGradient bamboo(QPointF(0, -2.4), QPointF(0, 2.4));
    bamboo.setColorAt(0, QColor(236, 200, 120));
    bamboo.setColorAt(0.5, QColor(196, 150, 72));
    bamboo.setColorAt(1, QColor(130, 90, 36));
    p.setPen(QPen(QColor(255, 255, 255), 1.6));  // a light rim shows on dark pictures
    p.setBrush(Qt::NoBrush);
    QPainterPath whole;
    whole.addRoundedRect(handle, 2, 2);
    QPainterPath tuft;
    tuft.moveTo(0.2, 0);
    tuft.cubicTo(4, -1.2, 9, -3.6, 15.5, -3);
    tuft.lineTo(15.5, 3);
    tuft.cubicTo(9, 3.6, 4, 1.2, 0.2, 0);
    whole.addPath(tuft);
    p.drawPath(whole.simplified());

    p.setPen(QPen(QColor(90, 60, 20), 0.6));
    p.setBrush(bamboo);
    p.drawRoundedRect(handle, 2, 2);
    p.setPen(QPen(QColor(120, 80, 30), 0.8));
    for (const qreal x : {24.0, 33.0})
        p.drawLine(QPointF(x, -2.3), QPointF(x, 2.3));
    // Ferrule and ink-soaked tuft.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 30, 30));
    p.drawRect(QRectF(14.5, -3, 2, 6));
    QLinearGradient ink(QPointF(0, 0), QPointF(15, 0));
    ink.setColorAt(0, QColor(0, 0, 0));
    ink.setColorAt(0.7, QColor(30, 30, 36));
    ink.setColorAt(1, QColor(120, 112, 100));
    p.setBrush(ink);
    p.drawPath(tuft);
}

// ---------------------------------------------------------------- all pictures

void drawAll(PictureWriter &out, const Fonts &fonts)
{
    out.writeScaled(QStringLiteral("icons/sorabana"), QSize(32, 32), [](QPainter &p) { paintSuiteIcon(p, 32); });
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256}) {
        out.writeSingle(QStringLiteral("icons/hicolor/%1x%1/sorabana").arg(pixels), QSize(pixels, pixels),
                        [pixels](QPainter &p) { paintSuiteIcon(p, pixels); });
    }
    out.writeVector(QStringLiteral("icons/hicolor/scalable/sorabana"), QSize(256, 256),
                    QStringLiteral("Sorabana"), [](QPainter &p) { paintSuiteIcon(p, 256); });
    out.writeScaled(QStringLiteral("icons/zodiac"), QSize(32, 32),
                    [&fonts](QPainter &p) { paintZodiacIcon(p, fonts); });
    out.writeScaled(QStringLiteral("icons/astrology"), QSize(32, 32),
                    [&fonts](QPainter &p) { paintAstrologyIcon(p, fonts); });
    out.writeScaled(QStringLiteral("icons/kanji"), QSize(32, 32),
                    [&fonts](QPainter &p) { paintKanjiIcon(p, fonts); });

    for (const WesternSign &sign : kWesternSigns) {
        out.writeScaled(QStringLiteral("western/") + QString::fromLatin1(sign.key), QSize(200, 200),
                        [&](QPainter &p) { paintWesternSign(p, sign, fonts); });
    }
    out.writeScaled(QStringLiteral("western/start"), QSize(200, 200),
                    [&fonts](QPainter &p) { paintWesternWheel(p, fonts); });

    const QColor vermilion(206, 38, 30);
    for (const JapaneseSymbol &symbol : kJapaneseSymbols) {
        const QString key = QString::fromLatin1(symbol.key);
        out.writeScaled(QStringLiteral("symbols/") + key, QSize(56, 56), [&](QPainter &p) {
            paintSeal(p, QString::fromUtf8(symbol.kanji), vermilion, kCream, fonts, seedOf(key));
        });
    }
    out.writeScaled(QStringLiteral("symbols/start"), QSize(56, 56), [&fonts](QPainter &p) {
        paintSeal(p, QStringLiteral("干支"), QColor(214, 170, 72), kNavy, fonts, seedOf(QStringLiteral("start")));
    });

    out.writeScaled(QStringLiteral("pointers/blood-test"), QSize(32, 32), paintBloodTestPointer);
    for (const modJapaneseKanji::KanjiStone &stone : modJapaneseKanji::KanjiCatalogue) {
        out.writeScaled(QStringLiteral("kanji/stone%1").arg(stone.Index, 2, 10, QLatin1Char('0')), QSize(216, 80),
                        [&](QPainter &p) { paintKanjiStone(p, stone, fonts); });
    }
    out.writeScaled(QStringLiteral("kanji/draw"), QSize(216, 80), [&fonts](QPainter &p) { paintKanjiDraw(p, fonts); });
    out.writeScaled(QStringLiteral("pointers/kanji-brush"), QSize(32, 32), [](QPainter &p) { paintKanjiPointer(p); });
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        fail(QStringLiteral("usage: sorabana_drawpictures <assets folder>"));
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.exists())
        fail(QStringLiteral("no folder %1").arg(root.path()));

    const Fonts fonts = loadFonts();
    PictureWriter out(root);
    drawAll(out, fonts);
    out.writeResourceFile();
    return 0;
}
