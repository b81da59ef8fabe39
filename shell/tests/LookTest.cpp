// The suite's style draws every control exactly as Fusion does; it only
// shares palettes among controls of the same colours.

#include "Look.h"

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
    pressed->setDown(true);
    auto *disabled = new QPushButton(QStringLiteral("E&xit"), group);
    disabled->setGeometry(210, 25, 90, 28);
    disabled->setEnabled(false);

    auto *list = new QComboBox(group);
    list->addItems({QStringLiteral("January"), QStringLiteral("February")});
    list->setGeometry(10, 65, 120, 24);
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
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setPlainText(QStringLiteral("Ambitious, clever, charming, generous, curious, honest, "
                                      "imaginative, intelligent, quick-witted, sociable, witty"));
    QPalette bar = text->verticalScrollBar()->palette();
    bar.setColor(QPalette::Button, colour::Navy.lighter(170));
    text->verticalScrollBar()->setPalette(bar);
    return panel;
}

QImage drawn(QWidget *panel)
{
    panel->show();
    QCoreApplication::processEvents();
    return panel->grab().toImage();
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT
private slots:
    void suiteStyleDrawsAsFusionDoes();
    void extensionArrowsAsFusionDrawsThem_data();
    void extensionArrowsAsFusionDrawsThem();
};

void LookTest::suiteStyleDrawsAsFusionDoes()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage fusion = drawn(colouredPanel().get());

    useSuiteStyle();
    // Twice: the second panel's controls are drawn from what the first left cached.
    const QImage first = drawn(colouredPanel().get());
    const QImage second = drawn(colouredPanel().get());

    QCOMPARE(first, fusion);
    QCOMPARE(second, fusion);
}

// The arrows a menu bar or tool bar shows when its items do not fit: the
// suite's style reads them only when one is drawn (see Look.cpp).
void LookTest::extensionArrowsAsFusionDrawsThem_data()
{
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("menu bar, 16") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(16, 16) << 1.0;
    QTest::newRow("menu bar, 16 at 200 %") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(16, 16) << 2.0;
    QTest::newRow("tool bar, 32") << int(QStyle::SP_ToolBarVerticalExtensionButton) << QSize(32, 32) << 1.0;
}

void LookTest::extensionArrowsAsFusionDrawsThem()
{
    QFETCH(int, arrow);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const auto pixmap = [&](const QStyle &style) {
        const QIcon icon = style.standardIcon(QStyle::StandardPixmap(arrow));
        return std::make_pair(icon.isNull(), icon.pixmap(size, ratio).toImage());
    };
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    useSuiteStyle();

    const auto [suiteNull, suiteImage] = pixmap(*QApplication::style());
    const auto [fusionNull, fusionImage] = pixmap(*fusion);
    QCOMPARE(suiteNull, fusionNull);
    QVERIFY(!suiteImage.isNull());
    QCOMPARE(suiteImage, fusionImage);
}

QTEST_MAIN(LookTest)
#include "LookTest.moc"
