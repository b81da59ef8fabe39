#pragma once

// Sorabana's pictures and icons, compiled in as Qt resources.
//
// Every picture that a window shows at a fixed logical size exists twice:
// ":/western/Leo.png" at that size and ":/western/Leo@2x.png" with double
// the pixels for high-density screens. picture() picks the right one for a
// device pixel ratio, so callers always name the plain path.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

namespace sorabana {

// Logical sizes of the picture families.
inline constexpr QSize kProgramIconSize{32, 32};
inline constexpr QSize kWesternPictureSize{200, 200};
inline constexpr QSize kJapaneseSymbolSize{56, 56};
inline constexpr QSize kPointerSize{32, 32};
inline constexpr QSize kKanjiStoneSize{216, 80};

// The picture at resourcePath for a screen of the given device pixel ratio:
// its logical size is that of the plain file; above a ratio of 1 its pixels
// come from the @2x file (scaled to the ratio when it is not 2) and the pixmap
// carries the ratio. A null pixmap when there is no such picture.
QPixmap picture(const QString &resourcePath, qreal devicePixelRatio);

// The suite's window icon, 16 to 128 pixels: the sizes window managers draw
// in title bars and switchers, as Qt itself offers for a scalable icon.
// Larger sizes are the installed icon theme's (docks, menus, software centres).
QIcon suiteIcon();

// The suite's 32×32 icon, as shown in the About window.
QString suiteIconPath();

// The 32×32 icons of the three programs in the main window's button band.
QString zodiacIconPath();
QString astrologyIconPath();
QString kanjiIconPath();

// Keys of the western zodiac pictures (200×200), in alphabetical order:
// "Aquarius" ... "Virgo". Position n of the list is picture n + 1 of IMG.
const QStringList &westernSignKeys();

// Keys of the Japanese animal symbols (56×56), in alphabetical order:
// "Boar" ... "Tiger". Position n is picture n + 1 of IMGJapaneseSymbol.
const QStringList &japaneseSymbolKeys();

// Resource path of a key's picture; empty for a key that is not in the list
// (keys are compared exactly, case included).
QString westernSignPicturePath(const QString &key);
QString japaneseSymbolPicturePath(const QString &key);

// The pictures shown before the first reading: the wheel of the twelve
// western signs and a blank seal.
QString startingWesternPicturePath();
QString startingSymbolPicturePath();

// A mouse pointer (kPointerSize) with its hot spot at `hotSpot` (logical
// pixels), sharp at the given device pixel ratio.
QCursor pointer(const QString &resourcePath, QPoint hotSpot, qreal devicePixelRatio);

// The pointer over the blood-type program's reading button: an arrow with a
// blood drop; the arrow's tip is the hot spot.
QString bloodTestPointerPath();
inline constexpr QPoint kBloodTestPointerHotSpot{1, 1};

// The fifty kanji stones (216×80), stone n at position n (1 to 50) of
// IMGKanji; empty for a number outside 1 to 50.
inline constexpr int kKanjiStoneCount = 50;
QString kanjiStonePicturePath(int stone);

// The draw window's kanji picture (216×80) and the pointer over it
// (kPointerSize): a calligraphy brush whose tip is the hot spot.
QString kanjiDrawPicturePath();
QString kanjiPointerPath();
inline constexpr QPoint kKanjiPointerHotSpot{1, 1};

}  // namespace sorabana
