#pragma once

#include "WelcomePanel.h"
#include "modHelp.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;

namespace sorabana {
class ClickLabel;
class LinkLabel;
class ProgramWindow;
} // namespace sorabana

// The main window: banner, program chooser, welcome panel and the client
// area in which the program windows open.
class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    frmMDI();
    ~frmMDI() override;

    // The main window of this run, if one is open.
    static frmMDI *instance();

    // The program choices: 0 astrology, 1 kanji, 2 zodiac.
    enum Choice { Astrology = 0, Kanji = 1, Zodiac = 2 };
    using InputWindowFactory = std::function<sorabana::ProgramWindow *()>;
    // Each program tells the main window how to open its input window.
    static void setInputWindowFactory(int choice, InputWindowFactory factory);

    // The program windows, in the order in which they are closed.
    static const std::array<QString, 7> &programWindowNames();

    void ShowProgramWindow(int choice);

    // Centres the banner, the buttons and the welcome labels on a screen of
    // the given width (pixels) and puts Exit at its right edge.
    void layOutFor(int screenWidthPixels);

    // Bands and controls, named as the window names them.
    sorabana::ClickLabel *Picture6;
    sorabana::LinkLabel *lblKumoyaBanner;
    QWidget *Picture1;
    QFrame *picButtonContainer;
    QLabel *Picture4;
    QLabel *Picture2;
    QLabel *Picture3;
    std::array<QPushButton *, 3> cmdSelectOption;
    sorabana::WelcomePanel *picMain;
    std::array<sorabana::ClickLabel *, 6> lblCaption;
    QWidget *PicCoBrand;
    sorabana::LinkLabel *Label7;
    QPushButton *cmdMdiExit;
    QMdiArea *mdiArea;

    QMenu *mnuFile;
    QAction *mnuExit;
    modHelp::SharedCommands shared;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBanner();
    void buildButtonBand();
    void buildWelcomePanel();
    void buildBottomBand();
    void buildMenus();

    void MDIForm_Load();
    void MDIForm_Unload();
    void cmdSelectOption_Click(int index);
    void lblCaption_Click(int index);
    void lblCaption_MouseMove(int index);
    void picMain_MouseMove();

    // Scrolls the client area so that a control of a program window is seen.
    void scrollToShow(QWidget *control);

    // The first thing choosing a program does: every program window closes, in order.
    void closeProgramWindows();
};
