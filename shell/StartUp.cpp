#include "StartUp.h"

#include "Look.h"
#include "Platform.h"
#include "frmMDI.h"
#include "modHelp.h"

#include <QApplication>
#include <QScreen>

namespace sorabana {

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
    return true;
}

} // namespace sorabana
