// Opens every window of the suite as a user does and saves a picture of each
// as the screen shows it, one PNG per window, for the documentation. While at
// it, it lists what would spoil the pictures at the current scale: a picture
// not drawn for the screen's pixel ratio, a pointer likewise, a caption wider
// or taller than its control. scripts/screenshots.sh runs it at 200 %.
//
//   sorabana_screenshots <folder>    (exit status 1 when something is listed)

#include "app/Programs.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "side/frmNagScreen2.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"
#include "tests/support/WindowOpeners.h"
#include "zodiac/ui/frmJapaneseZodiacDisplay.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>

#include <cstdio>
#include <functional>

using namespace sorabana;

namespace {

// A user looks at each window before the next click: its layout is done and drawn.
void letItDraw()
{
    QTest::qWait(200);
}


// The text a control shows, without markup and access-key marks.
QString shownText(const QWidget *widget)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        text = label->text();
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            return document.toPlainText();
        }
        return label->buddy() ? withoutAccessKeys(text) : text;
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return withoutAccessKeys(button->text());
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        return withoutAccessKeys(group->title());
    return {};
}

// What would spoil the picture of this control at the screen's pixel ratio.
QStringList faults(const QWidget *widget, qreal ratio)
{
    QStringList found;
    const QString name = widget->objectName();
    if (auto *label = qobject_cast<const QLabel *>(widget); label && !label->pixmap().isNull()) {
        if (label->pixmap().devicePixelRatio() != ratio)
            found << QStringLiteral("%1: picture drawn for ratio %2").arg(name).arg(label->pixmap().devicePixelRatio());
    }
    if (widget->testAttribute(Qt::WA_SetCursor) && !widget->cursor().pixmap().isNull()
        && widget->cursor().pixmap().devicePixelRatio() != ratio)
        found << QStringLiteral("%1: pointer drawn for ratio %2").arg(name).arg(widget->cursor().pixmap().devicePixelRatio());

    const QString text = shownText(widget);
    if (text.trimmed().isEmpty() || qobject_cast<const QGroupBox *>(widget))
        return found;  // group captions are drawn by the style within the frame's width
    const QRect room = widget->contentsRect();
    const QFontMetrics metrics = widget->fontMetrics();
    auto *label = qobject_cast<const QLabel *>(widget);
    if (label && label->wordWrap()) {
        if (label->heightForWidth(widget->width()) > widget->height())
            found << QStringLiteral("%1: \"%2\" needs %3 px height, has %4")
                         .arg(name, text.left(30)).arg(label->heightForWidth(widget->width())).arg(widget->height());
        return found;
    }
    const int inset = qobject_cast<const QAbstractButton *>(widget) ? 4 : 0;  // the button's frame
    // The advance for the width; the ink for the height, as the line's
    // leading may overhang a tight control without cutting a letter.
    int width = 0;
    int height = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        width = std::max(width, metrics.horizontalAdvance(line));
        height += metrics.tightBoundingRect(line).height();
    }
    if (width > room.width() - 2 * inset || height > room.height())
        found << QStringLiteral("%1: \"%2\" needs %3x%4 px, has %5x%6")
                     .arg(name, text.left(30)).arg(width).arg(height).arg(room.width() - 2 * inset)
                     .arg(room.height());
    return found;
}

QStringList faultsIn(const QWidget *window)
{
    QStringList found;
    const qreal ratio = window->devicePixelRatioF();
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isVisible())
            found << faults(widget, ratio);
    }
    return found;
}

// The window as the screen shows it (a program window: the main window around it).
QPixmap screenPicture(QWidget *window)
{
    QWidget *topLevel = window->window();
    topLevel->raise();
    topLevel->activateWindow();
    if (!QTest::qWaitForWindowExposed(topLevel))
        return {};
    QTest::qWait(300);  // lets the X server finish drawing
    QScreen *screen = topLevel->screen();
    return screen->grabWindow(topLevel->winId());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    useSuiteStyle();  // as the program draws itself
    RegisterPrograms();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!folder.mkpath(QStringLiteral(".")))
        return 2;

    bool clean = true;
    for (const test::WindowOpener &opener : test::windowOpeners()) {
        const QString name = QString(opener.name).replace(QLatin1Char(' '), QLatin1Char('-'));
        test::FakePlatform quiet;
        auto *main = new frmMDI;
        main->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        main->showMaximized();

        QWidget *window = QTest::qWaitForWindowExposed(main) ? opener.open(main, letItDraw) : nullptr;
        if (!window) {
            std::fprintf(stderr, "%s: not opened\n", qPrintable(name));
            clean = false;
        } else {
            const QString file = folder.filePath(name + QStringLiteral(".png"));
            const QPixmap picture = screenPicture(window);
            std::printf("%s: %dx%d pixels at ratio %g\n", qPrintable(file), picture.width(), picture.height(),
                        window->devicePixelRatioF());
            if (picture.isNull() || !picture.save(file, "PNG"))
                clean = false;
            for (const QString &fault : faultsIn(window->window())) {
                std::printf("  %s\n", qPrintable(fault));
                clean = false;
            }
        }
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        delete frmNagScreen2::existing();
        delete main;
    }
    return clean ? 0 : 1;
}
