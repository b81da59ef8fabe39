#include "Platform.h"

#include "QtPlatform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace sorabana {
namespace {

// The windows over which a dialog is open, innermost last.
QList<QPointer<QWidget>> &dialogParents()
{
    static QList<QPointer<QWidget>> parents;
    return parents;
}

// Refuses the close of every window that holds an open dialog, whoever asks
// for it: the dialog is a child of that window and lives in the frame of the
// call that opened it.
class CloseRefusal final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType()
            && holdsOpenDialog(static_cast<QWidget *>(watched))) {
            event->ignore();
            return true;
        }
        return false;
    }
};

// Keeps `parent` from closing for as long as it lives.
class DialogHold {
public:
    explicit DialogHold(QWidget *parent)
    {
        static CloseRefusal refusal;
        if (QCoreApplication *application = QCoreApplication::instance())
            application->installEventFilter(&refusal);  // once: a second install only moves it
        dialogParents().append(parent);
    }
    ~DialogHold()
    {
        dialogParents().removeLast();
    }
    DialogHold(const DialogHold &) = delete;
    DialogHold &operator=(const DialogHold &) = delete;
};

Platform *&installed()
{
    static Platform *current = nullptr;
    return current;
}

} // namespace

bool holdsOpenDialog(const QWidget *window)
{
    for (const QPointer<QWidget> &parent : std::as_const(dialogParents())) {
        if (parent && window && (parent == window || window->isAncestorOf(parent)))
            return true;
    }
    return false;
}

MessageAnswer Platform::showMessage(QWidget *parent, const Message &message)
{
    DialogHold hold(parent);
    return runMessageBox(parent, message);
}

std::optional<QString> Platform::askSaveFileName(QWidget *parent, const SaveFileRequest &request)
{
    DialogHold hold(parent);
    return runSaveDialog(parent, request);
}

void Platform::print(QWidget *parent, const PrintRequest &request, const PrintPages &printPages)
{
    DialogHold hold(parent);
    runPrintDialog(parent, request, printPages);
}

void useCloseOnlyTitleBar(QWidget *window)
{
    const Qt::WindowFlags kept = window->windowFlags() & (Qt::WindowType_Mask | Qt::WindowStaysOnTopHint);
    window->setWindowFlags(kept | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

Platform &platform()
{
    if (Platform *current = installed())
        return *current;
    static QtPlatform desktop;
    return desktop;
}

ScopedPlatform::ScopedPlatform(Platform &replacement) : previous_(installed())
{
    installed() = &replacement;
}

ScopedPlatform::~ScopedPlatform()
{
    installed() = previous_;
}

} // namespace sorabana
