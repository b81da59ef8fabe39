#include "QtPlatform.h"

#include "Printing.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace sorabana {
namespace {

QSettings userSettings()
{
    // ~/.config/Sorabana/Sorabana.conf on Linux.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Sorabana"),
                     QStringLiteral("Sorabana"));
}

QString settingPath(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// Keeps a display name such as ":0" or "wayland-0" usable in a file name.
QString fileSafe(QString text)
{
    for (QChar &c : text) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    return text;
}

// An absolute folder other than the filesystem root, cleaned; empty when
// `folder` is not one.
QString usableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isAbsolute() || !info.isDir() || info.canonicalFilePath() == QDir::rootPath())
        return {};
    return QDir::cleanPath(info.absoluteFilePath());
}

// A folder of this user's own inside `parent`, made on first use. Used only
// while it is a real folder (not a link) that this user owns and no one
// else may enter, so that no one else can put anything under the lock's
// name in it. Empty when it is anything else.
QString privateFolderIn(const QString &parent)
{
    const QString folder = parent + QStringLiteral("/sorabana-") + QString::number(::getuid());
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::geteuid() || (status.st_mode & 07777) != 0700)
        return {};
    return folder;
}

// The per-user runtime folder; without one, a private folder in the
// temporary folder, which every user may write to. Never the filesystem
// root, and nothing when the folder does not exist.
QString instanceLockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return usableFolder(runtime);
    const QString temporary = usableFolder(QDir::tempPath());
    return temporary.isEmpty() ? QString() : privateFolderIn(temporary);
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::NoIcon:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

MessageAnswer QtPlatform::runMessageBox(QWidget *parent, const Message &message)
{
    // A carriage return alone ends a line in the suite's texts; Qt wants "\n".
    QString text = message.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(boxIcon(message.icon), message.title, text, QMessageBox::NoButton, parent);
    useCloseOnlyTitleBar(&box);
    if (message.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtPlatform::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QString QtPlatform::readSetting(const QString &section, const QString &key)
{
    return userSettings().value(settingPath(section, key)).toString();
}

void QtPlatform::writeSetting(const QString &section, const QString &key, const QString &value)
{
    QSettings settings = userSettings();
    settings.setValue(settingPath(section, key), value);
    settings.sync();
}

QString QtPlatform::instanceLockPath()
{
    const QString folder = instanceLockFolder();
    if (folder.isEmpty())
        return {};
    const QString user = QString::number(::getuid());
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    return folder + QStringLiteral("/sorabana-") + user + QLatin1Char('-')
           + fileSafe(display) + QStringLiteral(".lock");
}

bool QtPlatform::acquireInstanceLock()
{
    // Only a live instance holding the lock turns this one away; when no
    // lock can be taken at all, the run goes on without one.
    return instanceLock_.acquire(instanceLockPath()) != InstanceLock::Outcome::HeldElsewhere;
}

QDateTime QtPlatform::now()
{
    return QDateTime::currentDateTime();
}

void QtPlatform::seedRandom(quint64 seed)
{
    random_.seed(seed);
}

double QtPlatform::nextRandom()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

std::optional<QString> QtPlatform::runSaveDialog(QWidget *parent, const SaveFileRequest &request)
{
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtPlatform::endRun()
{
    QCoreApplication::exit(0);
}

void QtPlatform::runPrintDialog(QWidget *parent, const PrintRequest &request, const PrintPages &printPages)
{
    static const PrintingModule printing = loadPrintingModule(QCoreApplication::applicationDirPath());
    if (!printing.print) {
        showMessage(parent, {QStringLiteral("Printing is not available.\r\r%1").arg(printing.error),
                             MessageIcon::Critical});
        return;
    }
    printing.print(parent, request, printPages);
}

} // namespace sorabana
