#include "modHelp.h"

#include "ClickLabel.h"
#include "Controls.h"
#include "Look.h"
#include "Platform.h"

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

enum class BrandPair { None, FullBrandOnTop, CoBrandOnTop };

// What each window carries of the shared commands.
struct WindowCommands {
    QString form;
    bool hasMenuBar;
    QString updateCaption;
    QString separator1;
    QString separator2;
    QString makeMoney;
    QStringList homeLinks;
    QStringList fullBrandLinks;
    BrandPair brandPair;
};

const QString kUpdate = QStringLiteral("Check for Software &Update");
const QString kUpdateCapitalFor = QStringLiteral("Check For Software &Update");
const QString kUpdateAccessC = QStringLiteral("&Check for Software Update");

const std::vector<WindowCommands> &windowCommands()
{
    static const std::vector<WindowCommands> table{
        {"frmMDI", true, kUpdate, "mnuSep1", "mnuSep2", "mkmoney",
         {"lblKumoyaBanner", "Picture6"}, {"Label7"}, BrandPair::None},
        {"frmJapaneseZodiacMain", true, kUpdate, "mnuSep1", "mnuSep2", "mnumakemoney",
         {"Label1", "Label2"}, {}, BrandPair::FullBrandOnTop},
        {"frmJapaneseZodiacDisplay", true, kUpdateCapitalFor, "mnuHelpSep1", "mnuSepUpdate",
         "mnumakemoney", {"Label1"}, {}, BrandPair::FullBrandOnTop},
        {"frmJapaneseZodiacSave", false, {}, {}, {}, {}, {"Label1", "Label14"}, {"Label16"},
         BrandPair::None},
        {"frmJapaneseAstrologyMain", true, kUpdate, "mnuHelp1", "mnuHelp2", "mnumakemoney",
         {"Label61"}, {}, BrandPair::FullBrandOnTop},
        {"frmJapaneseAstrologyDisplay", true, kUpdateAccessC, "mnuFileSep1", "mnuFileSep2",
         "mnumakemoney", {"Label61"}, {}, BrandPair::CoBrandOnTop},
        {"frmJapaneseKanjiMain", true, kUpdate, "mnuHelp1", "mnuHelp2", "mkmoney", {"Label61"}, {},
         BrandPair::CoBrandOnTop},
        {"frmJapaneseKanjiDisplay", true, kUpdateAccessC, "mnuFileSep1", "mnuFileSep2", "mkmoney",
         {"Label61"}, {}, BrandPair::CoBrandOnTop},
    };
    return table;
}

const WindowCommands *commandsOf(const QString &form)
{
    for (const WindowCommands &entry : windowCommands()) {
        if (entry.form == form)
            return &entry;
    }
    return nullptr;
}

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

void linkLabel(QWidget *window, const QString &name, const QString &pageKey)
{
    if (auto *label = window->findChild<ClickLabel *>(name))
        QObject::connect(label, &ClickLabel::clicked, label, [pageKey] { OpenWebPage(pageKey); });
}

// The two advertising labels share one rectangle; only the top one is seen and clicked.
void stackBrandPair(QWidget *window, BrandPair pair)
{
    auto *coBrand = window->findChild<ClickLabel *>(QStringLiteral("lblCobrand"));
    auto *fullBrand = window->findChild<ClickLabel *>(QStringLiteral("lblFullBrand"));
    if (!coBrand || !fullBrand)
        return;
    QWidget *top = pair == BrandPair::FullBrandOnTop ? fullBrand : coBrand;
    QWidget *under = top == fullBrand ? coBrand : fullBrand;
    top->raise();
    under->hide();
}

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
    if (stored.isEmpty()) {
        platform().writeSetting(kSettingsSection, kDurationKey, nowText);
        return;
    }
    const QDateTime last = QDateTime::fromString(stored, Qt::ISODate);
    if (!last.isValid())
        return;
    const qint64 days = now.date().daysTo(last.date());
    if (days >= -14 && days <= 14)
        return;

    const sorabana::MessageAnswer answer = platform().showMessage(
        nullptr, {QStringLiteral("There maybe an update to this software available\r"
                                 "Do you want to check for an update?"),
                  sorabana::MessageIcon::Information, sorabana::MessageButtons::YesNo});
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
    ending = false;
    platform().endRun();
}

namespace {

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

SharedCommands InstallSharedCommands(QWidget *window, QMenuBar *menuBar)
{
    const WindowCommands *entry = commandsOf(window->objectName());
    if (!entry)
        return {};
    for (const QString &name : entry->homeLinks)
        linkLabel(window, name, PageKey::HomePage);
    for (const QString &name : entry->fullBrandLinks)
        linkLabel(window, name, PageKey::FullyBranded);
    if (entry->brandPair != BrandPair::None) {
        linkLabel(window, QStringLiteral("lblFullBrand"), PageKey::FullyBranded);
        linkLabel(window, QStringLiteral("lblCobrand"), PageKey::CoBrand);
        stackBrandPair(window, entry->brandPair);
    }
    if (entry->hasMenuBar && menuBar)
        return addMenus(window, menuBar, *entry);
    return {};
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
    QObject::connect(exit, &QAction::triggered, window, [window] { window->close(); });
    return exit;
}

sorabana::LinkLabel *AddForumLink(QWidget *parent, const QString &name, const QRect &geometry,
                                  const QColor &colour)
{
    sorabana::LinkLabel *link =
        sorabana::makeLinkLabel(parent, name, ForumBannerText, geometry, sorabana::verdana(8.25), colour);
    link->setAlignment(Qt::AlignCenter);
    return link;
}

} // namespace modHelp
