#pragma once

#include "shell/modHelp.h"
#include "shell/ProgramWindow.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace sorabana {
class LinkLabel;
}
namespace modJapaneseAstrology {
struct BloodTypeProfile;
}

// The blood-type result window: one blood group's profile under the name.
class frmJapaneseAstrologyDisplay : public sorabana::ProgramWindow {
    Q_OBJECT
public:
    frmJapaneseAstrologyDisplay();

    // The window of this run, created unseen when first touched.
    static frmJapaneseAstrologyDisplay *instance();
    static frmJapaneseAstrologyDisplay *existing();

    // Puts the profile's four texts into their labels.
    void showProfile(const modJapaneseAstrology::BloodTypeProfile &profile);
    // The frame caption: the name as typed, then "'s Characteristics"; a name
    // too long for the frame is shortened in the middle.
    void showName(const QString &name);

    void cmdBack_Click();
    void mnuFileBack_Click();
    void cmdExit_Click();

    sorabana::LinkLabel *Label61;
    QGroupBox *fraUser;
    QLabel *Label2;
    QLabel *lblJapaneseName;
    QLabel *Label1;
    QLabel *lblKeywords;
    QLabel *Label8;
    QLabel *lblFamousPersonalities;
    QLabel *Label7;
    QLabel *lblCharacteristics;
    QPushButton *cmdBack;
    QPushButton *cmdExit;
    sorabana::LinkLabel *lblFullBrand;
    sorabana::LinkLabel *lblCobrand;

    QMenu *mnuFile;
    QAction *mnuFileBack;
    QAction *mnuExit;
    modHelp::SharedCommands shared;

private:
    void buildProfile();
    void buildBottomBar();
    void buildMenus();
};
