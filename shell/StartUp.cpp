#include "StartUp.h"

#include "frmMDI.h"
#include "Look.h"
#include "modHelp.h"
#include "assets/Pictures.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QScreen>

#include <signal.h>

namespace sorabana {
namespace {

void onFileSizeLimit(int) {}

// A write beyond the file-size limit then fails with EFBIG, which a save
// reports as it does a full disk, instead of the signal ending the program.
// Caught rather than set to SIG_IGN, which the programs started from here
// (a browser) would inherit.
void ignoreFileSizeLimitSignal()
{
    struct sigaction action {};
    action.sa_handler = onFileSizeLimit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace

bool StartUp()
{
    ignoreFileSizeLimitSignal();

    // The desktop matches the windows to the menu entry and its icon by the
    // desktop file's name (Wayland) and by the window class (X11), which
    // Qt takes from the application name.
    QGuiApplication::setApplicationName(QStringLiteral("Sorabana"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kumoya.Sorabana"));
    // Every window without an icon of its own, the message boxes of start-up
    // first of all, shows the suite's.
    QApplication::setWindowIcon(suiteIcon());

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
    return true;
}

} // namespace sorabana
