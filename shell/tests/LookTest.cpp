// The suite's style draws every control exactly as Fusion does; it only
// shares palettes among controls of the same colours.

#include "shell/Look.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

using namespace sorabana;

namespace {

// A panel with the controls whose pictures the style caches, coloured the
// way the program windows colour them, in several states.
std::unique_ptr<QWidget> colouredPanel()
{
    // The controls are parented to the panel or to its group box, so destroying the returned panel
    // destroys all of them with it.
    auto panel = std::make_unique<QWidget>();
    panel->resize(420, 260);
    setBackground(panel.get(), colour::Navy);
    auto *group = new QGroupBox(QStringLiteral("Enter Your Details"), panel.get());
    group->setGeometry(5, 5, 410, 250);
    setTextColour(group, colour::LightYellow);

    auto *button = new QPushButton(QStringLiteral("&Back"), group);
    button->setGeometry(10, 25, 90, 28);
    setButtonFace(button, colour::LightGrey);
    auto *pressed = new QPushButton(QStringLiteral("&Print"), group);
    pressed->setGeometry(110, 25, 90, 28);
    setButtonFace(pressed, colour::ButtonGrey);
    // setDown(true) draws the button in its pressed state without any click, so the pressed
    // picture is part of what is compared.
    pressed->setDown(true);
    auto *disabled = new QPushButton(QStringLiteral("E&xit"), group);
    disabled->setGeometry(210, 25, 90, 28);
    // The disabled button keeps its default palette, so it adds the disabled drawing in the
    // style's own colours.
    disabled->setEnabled(false);

    auto *list = new QComboBox(group);
    list->addItems({QStringLiteral("January"), QStringLiteral("February")});
    list->setGeometry(10, 65, 120, 24);
    // Starting from the combo box's own palette leaves every role except Button and ButtonText as
    // the style set them.
    QPalette listPalette = list->palette();
    listPalette.setColor(QPalette::Button, colour::Navy);
    listPalette.setColor(QPalette::ButtonText, colour::Orange);
    list->setPalette(listPalette);

    auto *line = new QLineEdit(QStringLiteral("Jupiter"), group);
    line->setGeometry(140, 65, 150, 24);
    setBackground(line, colour::Navy);
    setTextColour(line, colour::Orange);

    auto *text = new QPlainTextEdit(group);
    text->setGeometry(10, 100, 280, 60);
    // The bar is forced on so its groove and handle are drawn even when the text fits.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setPlainText(QStringLiteral("Ambitious, clever, charming, generous, curious, honest, "
                                      "imaginative, intelligent, quick-witted, sociable, witty"));
    // The scroll bar gets Navy lightened for its Button role, a colour set that none of the other
    // controls share.
    QPalette bar = text->verticalScrollBar()->palette();
    bar.setColor(QPalette::Button, colour::Navy.lighter(170));
    text->verticalScrollBar()->setPalette(bar);
    return panel;
}

QImage drawn(QWidget *panel)
{
    // Showing the panel and processing events lets pending layout and polish work run before
    // grab() paints the panel and its children into a pixmap.
    panel->show();
    QCoreApplication::processEvents();
    return panel->grab().toImage();
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT
private slots:
    void suiteStyleDrawsAsFusionDoes();
    void standardIconsAsFusionDrawsThem_data();
    void standardIconsAsFusionDrawsThem();
};

void LookTest::suiteStyleDrawsAsFusionDoes()
{
    // Fusion is made the application style first, so the reference image is drawn by Fusion
    // itself. The temporary panel lives until the end of each full expression, so it outlives the
    // drawn() call.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage fusion = drawn(colouredPanel().get());

    // From here the application style is the suite's, while the reference image stays as Fusion
    // drew it.
    useSuiteStyle();
    // Twice: the second panel's controls are drawn from what the first left cached.
    const QImage first = drawn(colouredPanel().get());
    const QImage second = drawn(colouredPanel().get());

    // Both panels must match Fusion's image exactly, the uncached first one and the second one
    // drawn from the cache.
    QCOMPARE(first, fusion);
    QCOMPARE(second, fusion);
}

// The style reads standard icons once, and the menu bar's arrows only when
// drawn (see Look.cpp): the pictures are Fusion's all the same, in either
// layout direction, asked for once or twice.
void LookTest::standardIconsAsFusionDrawsThem_data()
{
    // The icon is carried as an int and cast back to QStyle::StandardPixmap in the test.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QSize>("size");
    // The ratio is passed to QIcon::pixmap, so a 16 by 16 request at 2.0 asks for an image at
    // twice the pixel size.
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("rightToLeft");
    // Each call adds one data row, and its name becomes the row tag.
    const auto row = [](const char *name, QStyle::StandardPixmap icon, int pixels, qreal ratio,
                        bool rightToLeft) {
        QTest::newRow(name) << int(icon) << QSize(pixels, pixels) << ratio << rightToLeft;
    };
    row("menu bar arrow", QStyle::SP_ToolBarHorizontalExtensionButton, 16, 1.0, false);
    row("menu bar arrow at 200 %", QStyle::SP_ToolBarHorizontalExtensionButton, 16, 2.0, false);
    row("menu bar arrow, right to left", QStyle::SP_ToolBarHorizontalExtensionButton, 16, 1.0, true);
    row("tool bar arrow", QStyle::SP_ToolBarVerticalExtensionButton, 32, 1.0, false);
    row("title bar close", QStyle::SP_TitleBarCloseButton, 16, 1.0, false);
    row("title bar minimize at 200 %", QStyle::SP_TitleBarMinButton, 16, 2.0, false);
    row("title bar restore", QStyle::SP_TitleBarNormalButton, 16, 1.0, false);
    row("message critical", QStyle::SP_MessageBoxCritical, 32, 1.0, false);
    row("back arrow", QStyle::SP_ArrowBack, 16, 1.0, false);
    row("back arrow, right to left", QStyle::SP_ArrowBack, 16, 1.0, true);
}

void LookTest::standardIconsAsFusionDrawsThem()
{
    QFETCH(int, icon);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(bool, rightToLeft);
    // Whether the icon is null is returned along with its picture, so a style that gives no icon
    // has to match Fusion giving none.
    const auto drawn = [&](const QStyle &style) {
        const QIcon read = style.standardIcon(QStyle::StandardPixmap(icon));
        return std::make_pair(read.isNull(), read.pixmap(size, ratio).toImage());
    };
    // A separate Fusion instance owned here serves as the reference without becoming the
    // application style.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    useSuiteStyle();
    // Asked for in the other direction first, as after a change of language.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    drawn(*QApplication::style());
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    const auto [fusionNull, fusionImage] = drawn(*fusion);
    // The first round is the first request in the direction under test, and the second is served
    // from whatever the first left behind.
    for (int time = 1; time <= 2; ++time) {
        const auto [suiteNull, suiteImage] = drawn(*QApplication::style());
        QCOMPARE(suiteNull, fusionNull);
        // A null image would compare equal to another null image, so the suite's picture must have
        // content.
        QVERIFY(!suiteImage.isNull());
        QCOMPARE(suiteImage, fusionImage);
    }
    // The layout direction is application-wide, so it is set back to keep it from carrying into
    // the next row.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QTEST_MAIN(LookTest)
#include "LookTest.moc"
