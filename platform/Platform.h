#pragma once

// The seams between Sorabana and the desktop. Production code reaches the
// window system's dialogs, the browser, the settings store, the instance
// lock, the clock and the random source only through platform(); tests
// install a recording fake with ScopedPlatform.

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace sorabana {

enum class MessageIcon { Information, Critical, NoIcon };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The title every message box of the suite carries.
inline const QString kApplicationTitle = QStringLiteral("Sorabana");

struct Message {
    QString text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    QString title = kApplicationTitle;
};

struct SaveFileRequest {
    QString title;
    QString filter;         // e.g. "Rich Text Format (*.rtf)"
    QString defaultSuffix;  // added to a name typed without extension
    QString folder;         // where the dialog opens
};

struct PrintRequest {
    bool hasSelection = false;  // preselect "Selection" in the dialog
};

// What the user chose in the printer dialog.
struct PrintChoice {
    bool selectionOnly = false;
};

// Draws what is printed, page by page, on the printer the user chose.
using PrintPages = std::function<void(QPagedPaintDevice &printer, const PrintChoice &choice)>;

// The dialogs (message box, save and printer dialogs) are modal and return
// only when the user answers. While one is open over `parent`, neither
// `parent` nor a window holding it can close: a close would destroy the
// dialog under the user, from a click that reaches the program through the
// accessibility interface, which modality does not block.
class Platform {
public:
    virtual ~Platform() = default;

    // Shows a modal message box and returns the button pressed.
    MessageAnswer showMessage(QWidget *parent, const Message &message);

    // Hands an address to the desktop's default handler; the outcome is not reported.
    virtual void openUrl(const QUrl &url) = 0;

    // Per-user settings store addressed by section and key; a missing key reads as "".
    virtual QString readSetting(const QString &section, const QString &key) = 0;
    virtual void writeSetting(const QString &section, const QString &key, const QString &value) = 0;

    // False only when another running instance of this user and desktop
    // holds the lock. Otherwise this run holds it until the process ends, or
    // goes on without one when none can be taken.
    virtual bool acquireInstanceLock() = 0;

    // Local date and time.
    virtual QDateTime now() = 0;

    // Seeds the uniform random source; next() draws from [0, 1).
    virtual void seedRandom(quint64 seed) = 0;
    virtual double nextRandom() = 0;

    // Save dialog: the chosen file name, or nothing when the user cancels.
    std::optional<QString> askSaveFileName(QWidget *parent, const SaveFileRequest &request);

    // Ends the run: leaves the event loop, so the process ends.
    virtual void endRun() = 0;

    // Printer dialog: unless the user cancels, hands the printer and the
    // choice to `printPages`, then finishes the print job.
    void print(QWidget *parent, const PrintRequest &request, const PrintPages &printPages);

protected:
    // The dialogs themselves, run while `parent` is kept from closing.
    virtual MessageAnswer runMessageBox(QWidget *parent, const Message &message) = 0;
    virtual std::optional<QString> runSaveDialog(QWidget *parent, const SaveFileRequest &request) = 0;
    virtual void runPrintDialog(QWidget *parent, const PrintRequest &request, const PrintPages &printPages) = 0;
};

// True while a dialog of the platform is open over `window` or over a window
// inside it.
bool holdsOpenDialog(const QWidget *window);

// Gives a fixed-size top-level window (a dialog, a message box) a title bar
// with a close button only, on X11 and Wayland alike: no minimise or
// maximise, which would hide a modal window and leave the suite blocked
// behind it. The window keeps its type and its staying on top.
void useCloseOnlyTitleBar(QWidget *window);

// The platform in use: the Qt one unless a test installed another.
Platform &platform();

// Installs another platform for its lifetime (tests).
class ScopedPlatform {
public:
    explicit ScopedPlatform(Platform &replacement);
    ~ScopedPlatform();
    ScopedPlatform(const ScopedPlatform &) = delete;
    ScopedPlatform &operator=(const ScopedPlatform &) = delete;

private:
    Platform *previous_;
};

} // namespace sorabana
