#pragma once

// The commands every window shares: web pages of the maker's site, the
// About window, Exit, the update reminder and the end of a run.

#include <QString>

#include <functional>

class QAction;
class QColor;
class QMenu;
class QMenuBar;
class QRect;
class QWidget;

namespace sorabana {
class LinkLabel;
}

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

// Gives `window` its shared commands as the suite's table of windows lists
// them for its objectName: the Help menu and the make-money item on `menuBar`
// (when the window has one), and the web pages behind its link labels, which
// the window has already created as children with their designed names. Where
// the co-brand and fully-branded labels share a rectangle, the one that lies
// on top is raised and the other hidden.
SharedCommands InstallSharedCommands(QWidget *window, QMenuBar *menuBar);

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
