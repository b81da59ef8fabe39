#pragma once

#include "shell/modHelp.h"
#include "shell/ProgramWindow.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPixmap;
class QPushButton;

namespace sorabana {
class LinkLabel;
}
namespace modJapaneseKanji {
struct KanjiDraw;
}

// The kanji result window: the stone that was drawn, with its picture,
// English name, Japanese name (with its kanji) and message.
class frmJapaneseKanjiDisplay : public sorabana::ProgramWindow {
    Q_OBJECT
public:
    frmJapaneseKanjiDisplay();

    // The window of this run, created unseen when first touched.
    static frmJapaneseKanjiDisplay *instance();
    static frmJapaneseKanjiDisplay *existing();

    // Shows a drawn stone: its picture and the texts of the draw.
    void showDraw(const modJapaneseKanji::KanjiDraw &draw, const QPixmap &stonePicture);

    // Back to the draw window, ready for another draw.
    void cmdOK_Click();
    void mnuFileBack_Click();
    void cmdExit_Click();

    QFrame *picBanner;
    sorabana::LinkLabel *Label61;
    QFrame *fraResult;
    QLabel *picResult;
    QLabel *Label2;
    QLabel *lblEnglishName;
    QLabel *Label3;
    QLabel *lblJapaneseNme;
    QLabel *lblKanji;  // the Japanese name in kanji, beside its reading
    QLabel *Label4;
    QLabel *lblDescription;
    QFrame *picBottom;
    QPushButton *cmdOK;
    QPushButton *cmdExit;
    sorabana::LinkLabel *lblFullBrand;
    sorabana::LinkLabel *lblCobrand;

    QMenu *mnuFile;
    QAction *mnuFileBack;
    QAction *mnuExit;
    modHelp::SharedCommands shared;

private:
    void buildBanner();
    void buildMiddle();
    void buildBottom();
    void buildMenus();
    // Centres the reading and its kanji together as one line.
    void centreJapaneseName();
};
