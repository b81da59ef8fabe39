#pragma once

#include "shell/modHelp.h"
#include "shell/ProgramWindow.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace sorabana {
class LinkLabel;
}

// The zodiac input window: a name and a date of birth, and the reading
// pipeline that turns them into the result window.
class frmJapaneseZodiacMain : public sorabana::ProgramWindow {
    Q_OBJECT
public:
    frmJapaneseZodiacMain();

    // The window of this run, created when first touched.
    static frmJapaneseZodiacMain *instance();
    static frmJapaneseZodiacMain *existing();

    // True when the entries may be read; otherwise the user has been told why.
    bool ValidateUserDetails();

    void cmdProceed_Click();
    void mnuGetJapaneseZodiac_Click();

    // Puts the keyboard focus into the name box.
    void setEntryFocus();

    sorabana::LinkLabel *Label1;
    sorabana::LinkLabel *Label2;
    QFrame *Frame3;
    QFrame *Frame5;
    QLabel *Label5;
    QGroupBox *Frame1;
    QLabel *Label3;
    QLineEdit *txtMaleName;
    QLabel *Label4;
    QComboBox *cboMaleMonth;
    QComboBox *CboMaleDate;
    QComboBox *cboMaleYear;
    QPushButton *cmdProceed;
    QFrame *fraFullBrand;
    sorabana::LinkLabel *lblCobrand;
    sorabana::LinkLabel *lblFullBrand;

    QMenu *mnuFile;
    QAction *mnuGetJapaneseZodiac;
    QAction *mnuExit;
    modHelp::SharedCommands shared;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildBanner();
    void buildEntries();
    void buildBrandFrame();
    void buildMenus();
    void Form_Load();

    // Once the reading is stored: the result window shows it, and this window steps aside.
    void showResult();
};
