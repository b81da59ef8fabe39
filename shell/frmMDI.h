#pragma once

#include "modHelp.h"
#include "WelcomePanel.h"

#include <QList>
#include <QMainWindow>


class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;

namespace sorabana {
class ClickLabel;
class LinkLabel;
class ProgramWindow;
struct Program;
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

    // The windows of every registered program, in the order in which they
    // close: program by program in the order of their choices.
    static QStringList programWindowNames();

    // Closes every program window, then opens the input window of the
    // program registered under `choice`, the welcome panel hidden.
    void ShowProgramWindow(int choice);

    // Takes a program window into the client area.
    void adoptProgramWindow(sorabana::ProgramWindow *window);
    // The welcome panel fills the client area while no program is in use.
    void setWelcomeVisible(bool visible);
    // The top of the client area, on the screen.
    int programAreaTop() const;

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
    // One button per program, and the welcome texts followed by one link per
    // program, indexed by choice (lblCaption at 3 + choice); null where no
    // program is registered under a choice.
    QList<QPushButton *> cmdSelectOption;
    QList<sorabana::ClickLabel *> lblCaption;
    QWidget *PicCoBrand;
    sorabana::LinkLabel *Label7;
    QPushButton *cmdMdiExit;

    QMenu *mnuFile;
    QAction *mnuExit;
    modHelp::SharedCommands shared;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBanner();
    void addProgramButton(const sorabana::Program &program, int slot);
    void addWelcomeCaption(int index, const QString &text, const QRect &twipsGeometry,
                           const QColor &colour, double points, bool clickable);
    void buildButtonBand();
    void buildWelcomePanel();
    void buildBottomBand();
    void buildMenus();
    // Tab follows the screen: the banner link, the program buttons left to
    // right, the welcome links top to bottom, the bottom link, Exit.
    void orderTabStops();
    // The leftmost program button.
    QPushButton *firstProgramButton() const;
    // The button of the program last opened, or the first program button.
    QPushButton *programButtonToReturnTo() const;
    // True while a program window that is not closing is seen.
    bool programWindowShown() const;

    void MDIForm_Load();
    void MDIForm_Unload();
    void cmdSelectOption_Click(int index);
    void lblCaption_Click(int index);
    void lblCaption_MouseMove(int index);
    void picMain_MouseMove();

    // The keys the main window answers for itself before any control: F10,
    // and Ctrl+F6 between program windows. True when the key was one of them.
    bool answerWindowKey(QKeyEvent *key);

    // Scrolls the client area so that a control of a program window is seen.
    void scrollToShow(QWidget *control);

    // Every program window closes, in order; false when one refused.
    bool closeProgramWindows();

    sorabana::WelcomePanel *picMain;
    QMdiArea *mdiArea;
    int lastChoice_ = -1;  // the program last opened
};
