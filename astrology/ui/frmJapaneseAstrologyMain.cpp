/*
 * Builds the input window: an introduction, a frame with a filtered name box, sex and blood-type
 * lists and a reading button, a brand pair, an Exit button and a File menu. Form_Load fills the
 * blood-type list from BloodTypeChoices, so a list position is the engine's choice index.
 * cmdProceed_Click, reached by the button, Enter or the menu, checks the name and turns the chosen
 * index into a profile. It then fills the result window and hands over to it, hiding this window
 * so the entries survive a return. The sex list takes no part in the reading.
 */
#include "frmJapaneseAstrologyMain.h"

#include "frmJapaneseAstrologyDisplay.h"
#include "assets/Pictures.h"
#include "astrology/engine/modJapaneseAstrology.h"
#include "platform/Platform.h"
#include "shell/CharacterFilter.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace sorabana;
namespace astrology = modJapaneseAstrology;

namespace {

QLabel *captionLabel(QWidget *parent, const QString &name, const QString &text, int top)
{
    // Captions here are 1260 twips wide and not bold, narrower than on the result window.
    return makeLabel(parent, name, text, twipsRect(240, top, 1260, 255), verdana(8.25), colour::Cyan);
}

} // namespace

frmJapaneseAstrologyMain::frmJapaneseAstrologyMain()
    : ProgramWindow(QStringLiteral("frmJapaneseAstrologyMain"),
                    QStringLiteral("Sorabana Japanese Astrology"), QSize(6915, 3870),
                    OnClose::ShowWelcome)
{
    setBackground(client(), colour::Navy);
    buildIntroduction();
    buildEntries();
    buildBottomBar();
    buildMenus();
    shared = modHelp::InstallSharedCommands(
        this, {menuBar(), modHelp::UpdateCaption::Plain, QStringLiteral("mnuHelp1"),
               QStringLiteral("mnuHelp2"), QStringLiteral("mnumakemoney"), {Label61}, {}});

    // Enter in the entries asks for the reading; an open list takes it first.
    setDefaultButton(cmdProceed);

    setTabChain({txtName, cboSex, cboBloodType, cmdProceed, cmdExit});

    // Form_Load fills lists that buildEntries created, so it must run after it and before
    // finishLoading.
    Form_Load();
    finishLoading();
}

frmJapaneseAstrologyMain *frmJapaneseAstrologyMain::instance()
{
    return FormInstance<frmJapaneseAstrologyMain>::get();
}

frmJapaneseAstrologyMain *frmJapaneseAstrologyMain::existing()
{
    return FormInstance<frmJapaneseAstrologyMain>::existing();
}

void frmJapaneseAstrologyMain::buildIntroduction()
{
    Label61 = modHelp::AddForumLink(client(), QStringLiteral("Label61"), twipsRect(120, 45, 6675, 270),
                                    colour::Orange);

    Label7 = makeLabel(client(), QStringLiteral("Label7"),
                       QStringLiteral("Sorabana Japanese Astrology is based on matching personalities "
                                      "with blood type. Enter your blood type and know more about "
                                      "yourself."),
                       twipsRect(120, 345, 6675, 720), verdana(8.25, true), colour::PaleYellow);
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignCenter);
}

void frmJapaneseAstrologyMain::buildEntries()
{
    fraYourDetails = makeGroup(client(), QStringLiteral("fraYourDetails"),
                               QStringLiteral("Enter Your Details"), twipsRect(120, 1095, 6675, 1575),
                               colour::Navy, colour::LightYellow, verdana(8.25, true));

    Label1 = captionLabel(fraYourDetails, QStringLiteral("Label1"), QStringLiteral("Name :-"), 375);
    txtName = makeTextBox(fraYourDetails, QStringLiteral("txtName"), QStringLiteral("Name"),
                          twipsRect(1560, 330, 4875, 315));
    setBackground(txtName, colour::Navy);
    setTextColour(txtName, colour::Orange);
    Label1->setBuddy(txtName);
    // Letters only, shown as capitals, however the text arrives.
    connect(CharacterFilter::install(txtName, &letterOrBlankInCapitals), &CharacterFilter::refused,
            this, &frmJapaneseAstrologyMain::txtName_Refused);

    Label2 = captionLabel(fraYourDetails, QStringLiteral("Label2"), QStringLiteral("Sex :-"), 810);
    cboSex = makeDropDownList(fraYourDetails, QStringLiteral("cboSex"), QStringLiteral("Sex"),
                              twipsRect(1560, 765, 1455, 315));

    Label3 = captionLabel(fraYourDetails, QStringLiteral("Label3"), QStringLiteral("Blood Type :-"),
                          1200);
    cboBloodType = makeDropDownList(fraYourDetails, QStringLiteral("cboBloodType"),
                                    QStringLiteral("Blood Type"), twipsRect(1560, 1155, 1455, 315));

    cmdProceed = makeButton(fraYourDetails, QStringLiteral("cmdProceed"),
                            QStringLiteral("Test My Blood Type Traits"),
                            twipsRect(3240, 765, 3195, 705), colour::LightGrey, verdana(8.25, true));
    // The pointer picture is loaded at the window's device pixel ratio so it stays sharp on
    // high-density screens.
    cmdProceed->setCursor(pointer(bloodTestPointerPath(), kBloodTestPointerHotSpot, devicePixelRatioF()));
    connect(cmdProceed, &QPushButton::clicked, this, &frmJapaneseAstrologyMain::cmdProceed_Click);
}

void frmJapaneseAstrologyMain::buildBottomBar()
{
    const modHelp::BrandPair brand = modHelp::AddBrandPair(
        client(), {twipsRect(120, 2730, 5235, 1080), colour::PaleYellow, colour::Navy},
        modHelp::BrandOnTop::FullBrand);
    lblCobrand = brand.lblCobrand;
    lblFullBrand = brand.lblFullBrand;

    cmdExit = makeButton(client(), QStringLiteral("cmdExit"), QStringLiteral("&Exit"),
                         twipsRect(5520, 3075, 1275, 405), colour::LightGrey, verdana(8.25, true));
    // Exit closes the window directly. OnClose::ShowWelcome then brings the welcome panel back.
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmJapaneseAstrologyMain::buildMenus()
{
    mnuFile = modHelp::AddFileMenu(menuBar());
    mnuTesBloodType = modHelp::AddMenuItem(mnuFile, QStringLiteral("mnuTesBloodType"),
                                           QStringLiteral("Test My Blood Type Traits"));
    connect(mnuTesBloodType, &QAction::triggered, this,
            &frmJapaneseAstrologyMain::mnuTesBloodType_Click);
    mnuExit = modHelp::AddExitItem(mnuFile, this);
}

void frmJapaneseAstrologyMain::Form_Load()
{
    cboSex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    // Adds the items in BloodTypeChoices order, so currentIndex can go straight to
    // GetBloodTypeProfile.
    for (std::string_view choice : astrology::BloodTypeChoices)
        cboBloodType->addItem(QString::fromUtf8(choice));
    // A fresh window starts on Male and A+ rather than on no selection.
    cboSex->setCurrentIndex(0);
    cboBloodType->setCurrentIndex(0);
}

void frmJapaneseAstrologyMain::showEvent(QShowEvent *event)
{
    // The base handler runs first, then the focus moves to the name box on every show, including a
    // return by Back.
    ProgramWindow::showEvent(event);
    setEntryFocus();
}

void frmJapaneseAstrologyMain::setEntryFocus()
{
    txtName->setFocus();
}

void frmJapaneseAstrologyMain::txtName_Refused()
{
    platform().showMessage(this, {QStringLiteral("Please Enter only Letters"), MessageIcon::Information});
}

bool frmJapaneseAstrologyMain::ValidateUserName()
{
    // No trimming: a name of blanks is a name.
    if (!txtName->text().isEmpty())
        return true;
    platform().showMessage(this, {QStringLiteral("Please Enter Your Name !"), MessageIcon::NoIcon});
    txtName->setFocus();
    return false;
}

void frmJapaneseAstrologyMain::cmdProceed_Click()
{
    if (!ValidateUserName())
        return;
    // instance() makes the result window if there is none. It is fetched before the profile check
    // so the name is shown even without a profile.
    frmJapaneseAstrologyDisplay *display = frmJapaneseAstrologyDisplay::instance();
    // Without a blood type chosen the result keeps what it showed before.
    if (const std::optional<astrology::BloodTypeProfile> profile =
            astrology::GetBloodTypeProfile(cboBloodType->currentIndex()))
        display->showProfile(*profile);
    display->showName(txtName->text());
    // Leave::Hide keeps this window and its entries for Back. The focus goes to the first value
    // label.
    handOverTo(display, display->lblJapaneseName, Leave::Hide);
}

void frmJapaneseAstrologyMain::mnuTesBloodType_Click()
{
    // The menu command shares the whole path, including the name check.
    cmdProceed_Click();
}
