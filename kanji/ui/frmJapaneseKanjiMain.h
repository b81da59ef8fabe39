#pragma once

#include "shell/modHelp.h"
#include "shell/PictureList.h"
#include "shell/ProgramWindow.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace sorabana {
class FilledCircle;
class KanjiPicture;
class LinkLabel;
}

// The kanji draw window: the user calms down, thinks of the problem that
// worries them and clicks the kanji; after a three-second pause the result
// window shows the stone that was drawn.
class frmJapaneseKanjiMain : public sorabana::ProgramWindow {
    Q_OBJECT
public:
    frmJapaneseKanjiMain();

    // The window of this run, created when first touched.
    static frmJapaneseKanjiMain *instance();
    static frmJapaneseKanjiMain *existing();

    // The draw: the busy look at once; after the calm pause the draw itself
    // and the result window.
    void PicKanji_Click();

    // The calm pause before a draw.
    static constexpr std::chrono::milliseconds kDrawPause = std::chrono::seconds(3);
    // Sets the pause of the draws that start from now on. Tests that are
    // not about its length, and the memory soak, which draws a thousand
    // times, shorten it.
    static void setDrawPause(std::chrono::milliseconds pause) { drawPause_ = pause; }

    // Waits `pause` on a monotonic clock while the application goes on
    // handling window events, without using the processor meanwhile, then
    // calls `then`. The wait runs on the application's own event loop, not
    // inside the caller: it returns at once. If this window closes during
    // the wait, `then` is never called.
    void WaitSeconds(std::chrono::milliseconds pause, std::function<void()> then);

    // True while a pause is running.
    bool isPausing() const { return pauseTimer_->isActive(); }

    // Ready: the kanji picture shown, no "Please Wait". Busy: the reverse.
    void showReadyLook();
    void showBusyLook();
    bool isBusy() const;

    QFrame *picBanner;
    sorabana::LinkLabel *Label61;
    QFrame *fraKanji;
    QLabel *Label5;
    QLabel *Label4;
    sorabana::KanjiPicture *PicKanji;
    QFrame *picMessage;
    QLabel *pi;
    sorabana::FilledCircle *shp1;
    sorabana::FilledCircle *shp2;
    sorabana::FilledCircle *shp3;
    sorabana::FilledCircle *shp4;
    QLabel *lblClickMessage;
    QFrame *picBottom;
    sorabana::LinkLabel *lblFullBrand;
    sorabana::LinkLabel *lblCobrand;

    QMenu *mnuFile;
    QAction *mnuExit;
    modHelp::SharedCommands shared;

    // The fifty stone pictures in the order of the kanji catalogue: the
    // picture of stone n is item n.
    const sorabana::PictureList IMGKanji;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildBanner();
    void buildMiddle();
    void buildMessagePanel();
    void buildBottom();
    void buildMenus();
    void Form_Load();

    void pauseTimer_Timer();
    void cancelPause();
    // The result window shows the last draw, and this window steps aside.
    void showResult();

    static inline std::chrono::milliseconds drawPause_ = kDrawPause;

    QTimer *pauseTimer_;
    QDeadlineTimer pauseEnd_;
    std::function<void()> afterPause_;
};
