/*
 * Gives every window its shared commands: menu items and labels that open pages on the maker's
 * site, the About and refer-a-friend side windows, a File menu with Exit, the two-week update
 * reminder and the end of a run. A page is opened by appending its key to the base address and
 * handing the result to platform(), which also stores settings, reads the time, shows messages and
 * ends the run. The side windows are reached only through callbacks that RegisterSideWindows
 * stores in one function-local registry, so the Show and Hide calls do nothing until that
 * registration has happened.
 */
#include "modHelp.h"

#include "ClickLabel.h"
#include "Controls.h"
#include "Look.h"
#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QUrl>

#include <vector>

namespace modHelp {

using sorabana::ClickLabel;
using sorabana::platform;

const QString CoBrandText = QStringLiteral(
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
    "Put your site's name &&  link here. See \"Help\" for details.    "
    "Click Here for more info on co-branding.");
const QString FullBrandText = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. "
    "Get this software fully branded for your website. Click here for more details.");
const QString ForumBannerText =
    QStringLiteral("Visit the Kumoya Forums and share your readings with other fans");
const QString ForumNameText = QStringLiteral("Kumoya Forums - talk about Japanese astrology");
const QString VisitSiteText = QStringLiteral("Visit us online for more free Japanese divination");

namespace {

const QString kSettingsSection = QStringLiteral("Settings");
const QString kDurationKey = QStringLiteral("Duration");

// The lambda captures the page key by value, so the caller's string need not outlive the call. The
// item is the connection's context, so the connection ends when the item is deleted.
QAction *addItem(QMenu *menu, const QString &name, const QString &caption, const QString &pageKey)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, item, [pageKey] { OpenWebPage(pageKey); });
    return item;
}

QAction *addSeparator(QMenu *menu, const QString &name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

void openOnClick(ClickLabel *label, const QString &pageKey)
{
    QObject::connect(label, &ClickLabel::clicked, label, [pageKey] { OpenWebPage(pageKey); });
}

// Only the separators and the make-money item take their names from `entry`, so each window keeps
// its own object names for them; the other items always get fixed names. The About connection has
// `window` as its context, so it is dropped if the window is destroyed first.
SharedCommands addMenus(QWidget *window, QMenuBar *menuBar, const WindowCommands &entry)
{
    SharedCommands commands;
    commands.mnuHelp = menuBar->addMenu(QStringLiteral("&Help"));
    commands.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    commands.mnuOnline = addItem(commands.mnuHelp, "mnuOnline", "&Online Help", PageKey::HelpPage);
    commands.mnuVisit = addItem(commands.mnuHelp, "mnuVisit", "&Visit Us Online", PageKey::HomePage);
    commands.helpSeparator1 = addSeparator(commands.mnuHelp, entry.separator1);
    commands.mnuUpdate =
        addItem(commands.mnuHelp, "mnuUpdate", entry.updateCaption, PageKey::DownloadPage);
    commands.helpSeparator2 = addSeparator(commands.mnuHelp, entry.separator2);
    commands.mnuAbout = commands.mnuHelp->addAction(QStringLiteral("&About Software"));
    commands.mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    QObject::connect(commands.mnuAbout, &QAction::triggered, window, [window] { ShowAbout(window); });

    // The make-money item is part of every menu bar but stays switched off.
    commands.makeMoney = menuBar->addAction(QStringLiteral("Make Money &Online"));
    commands.makeMoney->setObjectName(entry.makeMoney);
    commands.makeMoney->setVisible(false);
    QObject::connect(commands.makeMoney, &QAction::triggered, window,
                     [] { OpenWebPage(PageKey::FullyBranded); });
    return commands;
}

} // namespace

QString WebPageAddress(const QString &key)
{
    // For example, the key "help-web-page" gives WebBaseAddress + "ssd.php?page=help-web-page".
    // The key is appended as it is, with no escaping.
    return WebBaseAddress + QStringLiteral("ssd.php?page=") + key;
}

void OpenWebPage(const QString &key)
{
    platform().openUrl(QUrl(WebPageAddress(key)));
}

void UpdateReminder()
{
    const QString stored = platform().readSetting(kSettingsSection, kDurationKey);
    const QDateTime now = platform().now();
    const QString nowText = now.toString(Qt::ISODate);
    // On the first run there is no stored time, so the current time is stored and no question is
    // asked.
    if (stored.isEmpty()) {
        platform().writeSetting(kSettingsSection, kDurationKey, nowText);
        return;
    }
    const QDateTime last = QDateTime::fromString(stored, Qt::ISODate);
    if (!last.isValid())
        return;
    // daysTo counts from now to the stored date, so a date stored in the past gives a negative
    // number. A store 19 days ago gives -19, outside the range, so the question is asked. A stored
    // date more than 14 days ahead, as after the clock is set back, also asks.
    const qint64 days = now.date().daysTo(last.date());
    if (days >= -14 && days <= 14)
        return;

    const sorabana::MessageAnswer answer = platform().showMessage(
        nullptr, {QStringLiteral("There maybe an update to this software available\r"
                                 "Do you want to check for an update?"),
                  sorabana::MessageIcon::Information, sorabana::MessageButtons::YesNo});
    // The time is written before the answer is acted on, so both Yes and No start a fresh two-week
    // wait.
    platform().writeSetting(kSettingsSection, kDurationKey, nowText);
    if (answer == sorabana::MessageAnswer::Yes)
        OpenWebPage(PageKey::DownloadPage);
}

void EndProgram()
{
    // A window closed here may call back in (the refer-a-friend window ends
    // the program when it closes); the run ends once, below.
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    // Closing one window may open another (the main window opens the
    // refer-a-friend window), so look again until every window was asked.
    QList<const QWidget *> asked;
    // Each pass gathers the top-level widgets not yet asked and closes the visible ones. A pass
    // that closes nothing ends the loop. Hidden windows are never closed or recorded. The QPointer
    // copies skip any window that an earlier close in the same pass deleted.
    for (bool more = true; more;) {
        more = false;
        QList<QPointer<QWidget>> windows;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!asked.contains(window))
                windows.append(window);
        }
        for (const QPointer<QWidget> &window : windows) {
            if (window && window->isVisible()) {
                asked.append(window);
                window->close();
                more = true;
            }
        }
    }
    // The guard is cleared before endRun, so it blocks only re-entry from within the closing loop.
    ending = false;
    platform().endRun();
}

namespace {

// As a function-local static, the registry is built on first use from any file. A later
// RegisterSideWindows call replaces all three callbacks together.
SideWindows &sideWindows()
{
    static SideWindows registered;
    return registered;
}

} // namespace

void RegisterSideWindows(SideWindows windows)
{
    sideWindows() = std::move(windows);
}

void ShowAbout(QWidget *owner)
{
    // An empty std::function is skipped, so before registration, or for a callback left empty,
    // each of these calls does nothing.
    if (sideWindows().showAbout)
        sideWindows().showAbout(owner);
}

void ShowReferAFriendWindow()
{
    if (sideWindows().showReferAFriend)
        sideWindows().showReferAFriend();
}

void HideReferAFriendWindow()
{
    if (sideWindows().hideReferAFriend)
        sideWindows().hideReferAFriend();
}

SharedCommands InstallSharedCommands(QWidget *window, const WindowCommands &commands)
{
    // The labels are wired even when the window has no menu bar. In that case the returned
    // SharedCommands holds only null pointers.
    for (ClickLabel *label : commands.homeLinks)
        openOnClick(label, PageKey::HomePage);
    for (ClickLabel *label : commands.fullBrandLinks)
        openOnClick(label, PageKey::FullyBranded);
    if (!commands.menuBar)
        return {};
    return addMenus(window, commands.menuBar, commands);
}

BrandPair AddBrandPair(QWidget *parent, const BrandLook &look, BrandOnTop onTop)
{
    BrandPair pair;
    // The lambda captures `parent` and `look` by reference, which is safe here because it is used
    // only during this call. Both labels get the same geometry from `look`.
    auto link = [&](const QString &name, const QString &text, const QString &pageKey) {
        sorabana::LinkLabel *label = sorabana::makeLinkLabel(parent, name, text, look.geometry,
                                                             sorabana::verdana(8.25), look.text);
        if (look.centred)
            label->setAlignment(Qt::AlignCenter);
        sorabana::setBackground(label, look.background);
        openOnClick(label, pageKey);
        return label;
    };
    pair.lblCobrand = link(QStringLiteral("lblCobrand"), CoBrandText, PageKey::CoBrand);
    pair.lblFullBrand = link(QStringLiteral("lblFullBrand"), FullBrandText, PageKey::FullyBranded);
    QWidget *top = onTop == BrandOnTop::FullBrand ? pair.lblFullBrand : pair.lblCobrand;
    QWidget *under = top == pair.lblFullBrand ? pair.lblCobrand : pair.lblFullBrand;
    // Raising the chosen label and hiding the other leaves only that one seen and able to take
    // clicks.
    top->raise();
    under->hide();
    return pair;
}

QMenu *AddFileMenu(QMenuBar *menuBar)
{
    QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    return file;
}

QAction *AddMenuItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

QAction *AddExitItem(QMenu *fileMenu, QWidget *window)
{
    QAction *exit = AddMenuItem(fileMenu, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));
    // Exit only closes the window, and the window's own close handling decides what follows.
    QObject::connect(exit, &QAction::triggered, window, [window] { window->close(); });
    return exit;
}

// The link is created without any connection; it opens a page only once it is passed in
// WindowCommands::homeLinks.
sorabana::LinkLabel *AddForumLink(QWidget *parent, const QString &name, const QRect &geometry,
                                  const QColor &colour)
{
    sorabana::LinkLabel *link =
        sorabana::makeLinkLabel(parent, name, ForumBannerText, geometry, sorabana::verdana(8.25), colour);
    link->setAlignment(Qt::AlignCenter);
    return link;
}

} // namespace modHelp
