#pragma once

#include "shell/modHelp.h"
#include "shell/ProgramWindow.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace sorabana {
class LinkLabel;
}

// The blood-type input window: a name, a sex and a blood type, and the
// reading pipeline that turns the blood type into the result window.
class frmJapaneseAstrologyMain : public sorabana::ProgramWindow {
    Q_OBJECT
public:
    frmJapaneseAstrologyMain();

    // The window of this run, created when first touched.
    static frmJapaneseAstrologyMain *instance();
    static frmJapaneseAstrologyMain *existing();

    // True when the name is not empty; otherwise the user has been told why
    // and the focus is back in the name box.
    bool ValidateUserName();

    void cmdProceed_Click();
    void mnuTesBloodType_Click();

    // Puts the keyboard focus into the name box.
    void setEntryFocus();

    sorabana::LinkLabel *Label61;
    QLabel *Label7;
    QGroupBox *fraYourDetails;
    QLabel *Label1;
    QLineEdit *txtName;
    QLabel *Label2;
    QComboBox *cboSex;
    QLabel *Label3;
    QComboBox *cboBloodType;
    QPushButton *cmdProceed;
    QPushButton *cmdExit;
    sorabana::LinkLabel *lblCobrand;
    sorabana::LinkLabel *lblFullBrand;

    QMenu *mnuFile;
    QAction *mnuTesBloodType;
    QAction *mnuExit;
    modHelp::SharedCommands shared;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildIntroduction();
    void buildEntries();
    void buildBottomBar();
    void buildMenus();
    void Form_Load();

    // A refused character or paste: the name box already shows its old text.
    void txtName_Refused();
};
