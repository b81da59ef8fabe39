#include "StartUp.h"

#include "Look.h"
#include "Platform.h"
#include "frmMDI.h"
#include "modHelp.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

namespace sorabana {
namespace {

// Readies the fonts the program windows draw with, glyphs included, so that
// the first reading answers as fast as the later ones. Runs once the main
// window's first frame is on screen: nothing of it is needed for that frame.
void prepareProgramFonts()
{
    QImage scratch(320, 24, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz "
                                          "0123456789 '&-:,.!");
    for (const double points : {8.25, 9.75, 11.25, 12.0}) {
        for (const bool bold : {false, true}) {
            painter.setFont(verdana(points, bold));
            painter.drawText(0, 20, sample);
        }
    }
}

// Calls `work` from the event loop once `window` has first been exposed.
void afterFirstFrame(QWidget *window, std::function<void()> work)
{
    struct Watcher : QObject {
        std::function<void()> work;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (work && event->type() == QEvent::Expose
                && static_cast<QWindow *>(watched)->isExposed()) {
                QTimer::singleShot(0, qApp, std::exchange(work, nullptr));
                deleteLater();
            }
            return false;
        }
    };
    window->winId();  // creates the native window
    auto *watcher = new Watcher;
    watcher->work = std::move(work);
    watcher->setParent(window->windowHandle());
    window->windowHandle()->installEventFilter(watcher);
}

} // namespace

bool StartUp()
{
    useSuiteStyle();

    if (!platform().acquireInstanceLock()) {
        platform().showMessage(nullptr, {QStringLiteral("Application is already running")});
        modHelp::EndProgram();
        return false;
    }
    platform().seedRandom(static_cast<quint64>(platform().now().toMSecsSinceEpoch()));
    modHelp::UpdateReminder();

    auto *main = new frmMDI;
    main->setAttribute(Qt::WA_DeleteOnClose);
    // Also fills the screen where no window manager honours "maximized".
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        main->setGeometry(screen->availableGeometry());
    main->showMaximized();
    afterFirstFrame(main, prepareProgramFonts);
    return true;
}

} // namespace sorabana
