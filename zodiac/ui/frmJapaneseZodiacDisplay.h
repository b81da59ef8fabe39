#pragma once

#include "shell/modHelp.h"
#include "shell/PictureList.h"
#include "shell/ProgramWindow.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace sorabana {
class LinkLabel;
}
namespace modJapaneseZodiac {
struct ZodiacReadingRecord;
}

// The zodiac result window: one reading in a single panel.
class frmJapaneseZodiacDisplay : public sorabana::ProgramWindow {
    Q_OBJECT
public:
    frmJapaneseZodiacDisplay();

    // The window of this run, created unseen when first touched.
    static frmJapaneseZodiacDisplay *instance();
    static frmJapaneseZodiacDisplay *existing();

    // Fills the panel, the value boxes and the western sign picture from a
    // reading, and shows the window.
    void showReading(const modJapaneseZodiac::ZodiacReadingRecord &reading);

    void cmdBack_Click();
    void cmdPrint_Click();
    void cmdExit_Click();

    sorabana::LinkLabel *Label1;
    QGroupBox *Framale;
    QLabel *Label13;
    QLabel *lblMaleChinesesign;
    QLabel *Label2;
    QLineEdit *txtMaleRulingPlanet;
    QLabel *Label14;
    QLineEdit *txtMaleWesternZodiacSign;
    QLabel *Label3;
    QPlainTextEdit *txtMalePositiveTraits;
    QLabel *Label5;
    QPlainTextEdit *txtMaleNegativeTraits;
    QLabel *Label6;
    QLineEdit *txtMaleGemStone;
    QLabel *Label4;
    QLineEdit *txtMaleLuckycolour;
    QLabel *Label7;
    QLineEdit *txtMaleEnergy;
    QLabel *Label8;
    QLineEdit *txtMaleLuckySeasons;
    QLabel *Label9;
    QLineEdit *txtMaleLuckyMonth;
    QLabel *Label17;
    QLineEdit *txtMaleLuckyNumber;
    QLabel *Label10;
    QLineEdit *txtMaleMostCompatibleSign;
    QLabel *Label11;
    QLineEdit *txtMAleLeastCompatibleSign;
    QLabel *Label12;
    QLineEdit *txtMaleFamousPersonBorn;
    QLabel *YourPicture;
    QFrame *Picture1;
    QLabel *Label39;
    QLabel *lblJapaneseSign;
    QLabel *picJapaneseSignSymbol;
    QFrame *Picture2;
    QLabel *Label15;
    QLabel *lblMaleChineseElements;
    QLabel *Label18;
    QPlainTextEdit *txtMaleElementDescription;
    QFrame *Frame1;
    QPushButton *cmdBack;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;
    sorabana::LinkLabel *lblCobrand;
    sorabana::LinkLabel *lblFullBrand;

    QMenu *mnuFile;
    QAction *mnuBack;
    QAction *mnuFileSep2;
    QAction *mnuPrint;
    QAction *mnuFileSep1;
    QAction *mnuExit;
    modHelp::SharedCommands shared;

    // The western zodiac pictures keyed "Aquarius" … "Virgo", and the
    // animal symbols in alphabetical order of the English sign names.
    const sorabana::PictureList IMG;
    const sorabana::PictureList IMGJapaneseSymbol;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildPanel();
    void buildValueRows();
    void buildSignPictures();
    void buildButtons();
    void buildMenus();
    void orderTabsAsRead();
    void showWesternPicture();
    void showStartingPictures();
};

// Puts the sign's Japanese name and symbol on the result window, creating
// the window unseen if needed; an unknown sign name changes nothing.
void ShowJapaneseSign(const QString &sign);
