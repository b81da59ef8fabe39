#include "Look.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace sorabana {
namespace {

// An icon read only when it is first drawn or measured.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> load) : load_(std::move(load)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (!loaded_) {
            icon_ = load_();
            loaded_ = true;
        }
        return icon_;
    }

    std::function<QIcon()> load_;
    QIcon icon_;
    bool loaded_ = false;
};

// Fusion caches the pictures of drawn controls under keys that name the
// palette's identity, and every widget gets a palette of its own, so every
// re-created window used to bring new keys; Qt 6.4 never forgets a key, even
// after evicting its picture, and memory grew with every reading. This style
// hands Fusion one shared palette for each set of colours instead: the
// drawing is the same, the keys repeat and the cache stays bounded.
class SharedPaletteStyle final : public QProxyStyle {
public:
    SharedPaletteStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const Shared shared(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const Shared shared(option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        const Shared shared(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // Fusion opens a drop-down list as a menu over the box, as tall as all
    // its items (the year list: the whole screen), and ignores the number of
    // rows a list asks for. As a list below the box, it shows those rows
    // with a scroll bar and the current item in view.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Fusion reads most standard icons from files anew at each call, and
    // every program window's title bar asks for five of them. Asked for
    // without an option, an icon depends only on the layout direction, so
    // each is read once.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (option)
            return readStandardIcon(icon, option, widget);
        const std::pair<int, int> key{int(icon), int(QGuiApplication::layoutDirection())};
        auto read = standardIcons_.constFind(key);
        if (read == standardIcons_.cend())
            read = standardIcons_.insert(key, readStandardIcon(icon, nullptr, widget));
        return *read;
    }

private:
    // Every menu bar asks for the arrow it shows when its menus do not fit,
    // which they always do here. Fusion reads it from a file, and reading a
    // file makes Qt load every image-format plugin and the SVG library: 0.4
    // MiB at start-up. The arrow is read when first drawn instead, from a
    // Fusion style of its own, which outlives this one if need be.
    QIcon readStandardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
    {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        return QIcon(new DeferredIconEngine([icon] {
            const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
            return fusion->standardIcon(icon);
        }));
    }

    mutable QHash<std::pair<int, int>, QIcon> standardIcons_;

    // Puts the shared palette with the same colours into the option for one
    // drawing call. Options are the caller's own stack copies, made for the
    // call; the palette is given back afterwards all the same.
    class Shared {
    public:
        explicit Shared(const QStyleOption *option) : option_(const_cast<QStyleOption *>(option))
        {
            if (option_) {
                own_ = option_->palette;
                option_->palette = sharedPalette(own_);
            }
        }
        ~Shared()
        {
            if (option_)
                option_->palette = own_;
        }
        Shared(const Shared &) = delete;
        Shared &operator=(const Shared &) = delete;

    private:
        QStyleOption *option_;
        QPalette own_;
    };

    static QPalette sharedPalette(const QPalette &palette)
    {
        QByteArray colours;
        colours.reserve(int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * int(sizeof(QRgba64)) + 1);
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const QBrush &brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
                if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                    return palette;  // gradients and textures keep their own palette
                const QRgba64 colour = brush.style() == Qt::NoBrush ? QRgba64() : brush.color().rgba64();
                colours.append(reinterpret_cast<const char *>(&colour), sizeof colour);
            }
        }
        colours.append(char(palette.currentColorGroup()));
        QHash<QByteArray, QPalette> &palettes = sharedPalettes();
        auto shared = palettes.constFind(colours);
        if (shared == palettes.cend())
            shared = palettes.insert(colours, palette);
        return *shared;
    }

    static QHash<QByteArray, QPalette> &sharedPalettes()
    {
        static QHash<QByteArray, QPalette> palettes;
        return palettes;
    }
};

} // namespace

int screenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

QFont verdana(double points, bool bold, bool underline)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setButtonFace(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget->setPalette(palette);
}

void useSuiteStyle()
{
    QApplication::setStyle(new SharedPaletteStyle);
}

void nameControl(QWidget *control, const QString &objectName, const QString &accessibleName)
{
    control->setObjectName(objectName);
    control->setAccessibleName(accessibleName);
}

} // namespace sorabana
