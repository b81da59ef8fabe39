#pragma once

// The commands every window shares: web pages of the maker's site, the
// About window, Exit, the update reminder and the end of a run.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace sorabana {
class ClickLabel;
class LinkLabel;
} // namespace sorabana

namespace modHelp {

// The product's folder on the maker's web site; every page lies below it.
inline const QString WebBaseAddress = QStringLiteral("https://www.kumoya.com/sorabana/");

namespace PageKey {
inline const QString HomePage = QStringLiteral("home-page");
inline const QString HelpPage = QStringLiteral("help-web-page");
inline const QString DownloadPage = QStringLiteral("download-web-page");
inline const QString FullyBranded = QStringLiteral("fully-branded");
inline const QString CoBrand = QStringLiteral("co-brand");
inline const QString SoftwareCatalogue = QStringLiteral("kumoyasoftwares");
inline const QString ReferAFriend = QStringLiteral("rinka-refer-a-friend");
} // namespace PageKey

// The advertising and banner texts the windows carry.
extern const QString CoBrandText;
extern const QString FullBrandText;
extern const QString ForumBannerText;    // one line naming the forum and inviting a visit
extern const QString ForumNameText;      // one line naming the maker's discussion forum
extern const QString VisitSiteText;      // an invitation to visit the maker's site

// WebBaseAddress + "ssd.php?page=" + key.
QString WebPageAddress(const QString &key);

// Asks the desktop to open the page in the default browser; reports nothing.
void OpenWebPage(const QString &key);

// Once at start-up: every two weeks, offers to look for an update.
void UpdateReminder();

// Closes every open window with its own close handling, then ends the run.
void EndProgram();

// The side windows, which the shell opens without knowing them.
struct SideWindows {
    std::function<void(QWidget *owner)> showAbout;  // modally over `owner`
    std::function<void()> showReferAFriend;          // on top of everything
    std::function<void()> hideReferAFriend;          // when open; never opens it
};
void RegisterSideWindows(SideWindows windows);

// Shows the About window modally over `owner`.
void ShowAbout(QWidget *owner);

// Shows the refer-a-friend window on top of everything.
void ShowReferAFriendWindow();

// Hides the refer-a-friend window when it is open; never opens it.
void HideReferAFriendWindow();

// The shared menu commands of one window, named as that window names them.
struct SharedCommands {
    QMenu *mnuHelp = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *helpSeparator1 = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *helpSeparator2 = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *makeMoney = nullptr;  // mkmoney or mnumakemoney; stored switched off
};

// The captions of the Help menu's update item, as the windows word it.
namespace UpdateCaption {
inline const QString Plain = QStringLiteral("Check for Software &Update");
inline const QString CapitalFor = QStringLiteral("Check For Software &Update");
inline const QString AccessC = QStringLiteral("&Check for Software Update");
} // namespace UpdateCaption

// What a window has of the shared commands.
struct WindowCommands {
    // The Help menu and the make-money item go on this menu bar, if any,
    // with the names the window gives them.
    QMenuBar *menuBar = nullptr;
    QString updateCaption;
    QString separator1;
    QString separator2;
    QString makeMoney;
    // Labels that open the home page and the fully-branded page.
    QList<sorabana::ClickLabel *> homeLinks;
    QList<sorabana::ClickLabel *> fullBrandLinks;
};

// Gives `window` the shared commands it states it has.
SharedCommands InstallSharedCommands(QWidget *window, const WindowCommands &commands);

// The advertising pair: the co-brand and the fully-branded link share one
// rectangle, and only the one on top is seen and clicked.
struct BrandPair {
    sorabana::LinkLabel *lblCobrand = nullptr;
    sorabana::LinkLabel *lblFullBrand = nullptr;
};
enum class BrandOnTop { CoBrand, FullBrand };
struct BrandLook {
    QRect geometry;
    QColor text;
    QColor background;
    bool centred = false;
};
BrandPair AddBrandPair(QWidget *parent, const BrandLook &look, BrandOnTop onTop);

// The window's File menu ("&File", mnuFile) on `menuBar`.
QMenu *AddFileMenu(QMenuBar *menuBar);

// A menu item with its caption and its name (objectName).
QAction *AddMenuItem(QMenu *menu, const QString &name, const QString &caption);

// Adds the Exit item "E&xit" (mnuExit) to a File menu; it closes `window`.
QAction *AddExitItem(QMenu *fileMenu, QWidget *window);

// The program windows' one-line forum link (ForumBannerText), centred in
// `geometry`; InstallSharedCommands makes it open the home page.
sorabana::LinkLabel *AddForumLink(QWidget *parent, const QString &name, const QRect &geometry,
                                  const QColor &colour);

} // namespace modHelp
