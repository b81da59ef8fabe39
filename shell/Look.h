#pragma once

// Units, fonts and colours shared by every window of the suite.
// Layouts are designed in twips: 1440 to the inch, 15 to a pixel at 96 dpi.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace sorabana {

constexpr double kTwipsPerPixel = 15.0;

// Twips to device-independent pixels, rounded to the nearest pixel.
constexpr int twips(double value)
{
    const double pixels = value / kTwipsPerPixel;
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

constexpr QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Left edge, in pixels, that centres something of `width` on a screen
// `screenWidth` wide (both in pixels). Negative when it is wider.
constexpr int centredLeft(int screenWidth, int width)
{
    return twips((screenWidth - width) * kTwipsPerPixel / 2.0);
}

// Width of the primary screen in device-independent pixels.
int screenWidth();

namespace colour {
inline const QColor Navy{14, 41, 128};
inline const QColor LightYellow{255, 255, 192};
inline const QColor PaleYellow{255, 255, 128};
inline const QColor Cyan{0, 255, 255};
inline const QColor Orange{255, 128, 0};
inline const QColor LightGrey{224, 224, 224};
inline const QColor ButtonGrey{192, 192, 192};
inline const QColor Lavender{192, 192, 255};
} // namespace colour

// Verdana in the given size; where Verdana is not installed the nearest
// humanist sans serif the desktop has stands in for it.
QFont verdana(double points, bool bold = false, bool underline = false);

// Sets the background (filled) and/or text colour of a widget through its palette.
void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);
void setButtonFace(QWidget *widget, const QColor &colour);

// Makes the suite's style the application's: Fusion, which draws the
// designed face colours the same on every desktop, keeping its cache of
// drawn controls bounded over a long session (see Look.cpp).
void useSuiteStyle();

// Names a control for code (objectName) and for screen readers.
void nameControl(QWidget *control, const QString &objectName, const QString &accessibleName);

} // namespace sorabana
