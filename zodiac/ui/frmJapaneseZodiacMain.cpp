/*
 * Collects a name and a birth date from three drop-down lists, checks that the date exists, and
 * turns it into a reading shown by the result window. The constructor builds the banner, entries,
 * brand frame and menus, then installs the shared commands and fills the lists before
 * finishLoading. The Proceed button and the menu item both run cmdProceed_Click. That method
 * validates the entries and overwrites each field of the shared zodiac::ZodiacReading record,
 * which the result and save windows read. showResult then passes the record to the result window
 * and hides this one.
 */
#include "frmJapaneseZodiacMain.h"

#include "frmJapaneseZodiacDisplay.h"
#include "platform/Platform.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "shell/Text.h"
#include "zodiac/engine/modJapaneseZodiac.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <chrono>

using namespace sorabana;
namespace zodiac = modJapaneseZodiac;

namespace {

// Calendar order matters: a month's list position (0 is January) is the month index that the date
// check and cmdProceed_Click use.
const QStringList kMonths{"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
// The year list holds every year from kFirstYear to kLastYear inclusive, 73 entries.
constexpr int kFirstYear = 1936;
constexpr int kLastYear = 2008;
// Zero-based like the list positions, so February is 1, not 2.
constexpr int kFebruary = 1;  // list positions

// Shows an information message with only text; used for each validation refusal.
void showInformation(QWidget *parent, const QString &text)
{
    platform().showMessage(parent, {text});
}

} // namespace

frmJapaneseZodiacMain::frmJapaneseZodiacMain()
    : ProgramWindow(QStringLiteral("frmJapaneseZodiacMain"), QStringLiteral("Sorabana Japanese Zodiac"),
                    QSize(5295, 4560), OnClose::ShowWelcome)
{
    setBackground(client(), colour::Navy);
    buildBanner();
    buildEntries();
    buildBrandFrame();
    buildMenus();
    // Needs Label1, Label2 and the File menu to exist already, so it must follow buildBanner and
    // buildMenus.
    shared = modHelp::InstallSharedCommands(
        this, {menuBar(), modHelp::UpdateCaption::Plain, QStringLiteral("mnuSep1"),
               QStringLiteral("mnuSep2"), QStringLiteral("mnumakemoney"), {Label1, Label2}, {}});

    // Enter in the entries asks for the reading; an open list takes it first.
    setDefaultButton(cmdProceed);

    // Tab moves through the entries in the order they are read: name, then month, day, year, then
    // the button.
    setTabChain({txtMaleName, cboMaleMonth, CboMaleDate, cboMaleYear, cmdProceed});

    // The lists are filled before finishLoading; each starts at its first entry, so the default
    // date is 1 January 1936.
    Form_Load();
    finishLoading();
}

frmJapaneseZodiacMain *frmJapaneseZodiacMain::instance()
{
    return FormInstance<frmJapaneseZodiacMain>::get();
}

frmJapaneseZodiacMain *frmJapaneseZodiacMain::existing()
{
    return FormInstance<frmJapaneseZodiacMain>::existing();
}

void frmJapaneseZodiacMain::buildBanner()
{
    Frame3 = makeFrame(client(), QStringLiteral("Frame3"), twipsRect(120, 0, 5055, 615), colour::Navy,
                       QStringLiteral("Forum links"));
    Label1 = makeLinkLabel(Frame3, QStringLiteral("Label1"), modHelp::ForumNameText,
                           twipsRect(60, 60, 4935, 240), verdana(8.25), colour::Orange);
    Label2 = makeLinkLabel(Frame3, QStringLiteral("Label2"), modHelp::VisitSiteText,
                           twipsRect(60, 320, 4935, 240), verdana(8.25), colour::PaleYellow);
    // Both banner lines are centred across the frame's width.
    for (LinkLabel *label : {Label1, Label2})
        label->setAlignment(Qt::AlignCenter);

    Frame5 = makeFrame(client(), QStringLiteral("Frame5"), twipsRect(120, 660, 5055, 975), colour::Navy,
                       QStringLiteral("About this program"));
    Label5 = makeLabel(Frame5, QStringLiteral("Label5"),
                       QStringLiteral("Know your Japanese Zodiac Sign. Just enter your name and date "
                                      "of birth and you are set to go."),
                       twipsRect(120, 120, 4815, 735), verdana(8.25, true), colour::PaleYellow);
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignCenter);
}

void frmJapaneseZodiacMain::buildEntries()
{
    Frame1 = makeGroup(client(), QStringLiteral("Frame1"), QStringLiteral("Enter Your Details"),
                       twipsRect(120, 1680, 5055, 1095), colour::Navy, colour::LightYellow,
                       verdana(8.25, true));
    Label3 = makeLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("Name:-"),
                       twipsRect(240, 285, 1020, 255), verdana(8.25), colour::Cyan);
    txtMaleName = makeTextBox(Frame1, QStringLiteral("txtMaleName"), QStringLiteral("Name"),
                              twipsRect(1320, 240, 3375, 285));
    setBackground(txtMaleName, colour::Navy);
    setTextColour(txtMaleName, colour::Orange);
    Label3->setBuddy(txtMaleName);

    Label4 = makeLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("Birth Day:-"),
                       twipsRect(240, 660, 1020, 255), verdana(8.25), colour::Cyan);
    cboMaleMonth = makeDropDownList(Frame1, QStringLiteral("cboMaleMonth"), QStringLiteral("Birth month"),
                                    twipsRect(1320, 600, 1215, 315));
    CboMaleDate = makeDropDownList(Frame1, QStringLiteral("CboMaleDate"), QStringLiteral("Birth day"),
                                   twipsRect(2640, 600, 855, 315));
    cboMaleYear = makeDropDownList(Frame1, QStringLiteral("cboMaleYear"), QStringLiteral("Birth year"),
                                   twipsRect(3600, 600, 1095, 315));

    cmdProceed = makeButton(client(), QStringLiteral("cmdProceed"),
                            QStringLiteral("Get My &Japanese Zodiac"), twipsRect(120, 2880, 5055, 495),
                            colour::LightGrey, verdana(8.25, true));
    connect(cmdProceed, &QPushButton::clicked, this, &frmJapaneseZodiacMain::cmdProceed_Click);
}

void frmJapaneseZodiacMain::buildBrandFrame()
{
    fraFullBrand = makeFrame(client(), QStringLiteral("fraFullBrand"), twipsRect(120, 3360, 5055, 1095),
                             colour::Navy, QStringLiteral("Offers"));
    const modHelp::BrandPair brand = modHelp::AddBrandPair(
        fraFullBrand, {twipsRect(60, 120, 4935, 900), colour::PaleYellow, colour::Navy, true},
        modHelp::BrandOnTop::FullBrand);
    lblCobrand = brand.lblCobrand;
    lblFullBrand = brand.lblFullBrand;
}

void frmJapaneseZodiacMain::buildMenus()
{
    mnuFile = modHelp::AddFileMenu(menuBar());
    mnuGetJapaneseZodiac = modHelp::AddMenuItem(mnuFile, QStringLiteral("mnuGetJapaneseZodiac"),
                                                QStringLiteral("Get My &Japanese Zodiac"));
    connect(mnuGetJapaneseZodiac, &QAction::triggered, this,
            &frmJapaneseZodiacMain::mnuGetJapaneseZodiac_Click);
    mnuExit = modHelp::AddExitItem(mnuFile, this);
}

void frmJapaneseZodiacMain::Form_Load()
{
    // Every month gets 31 days here; ValidateUserDetails rejects the day numbers a month lacks.
    for (int day = 1; day <= 31; ++day)
        CboMaleDate->addItem(QString::number(day));
    cboMaleMonth->addItems(kMonths);
    for (int year = kFirstYear; year <= kLastYear; ++year)
        cboMaleYear->addItem(QString::number(year));
    for (QComboBox *list : {CboMaleDate, cboMaleMonth, cboMaleYear})
        list->setCurrentIndex(0);
}

void frmJapaneseZodiacMain::showEvent(QShowEvent *event)
{
    // The base handling runs first; focus then returns to the name box each time the window is
    // shown.
    ProgramWindow::showEvent(event);
    setEntryFocus();
}

void frmJapaneseZodiacMain::setEntryFocus()
{
    txtMaleName->setFocus();
}

bool frmJapaneseZodiacMain::ValidateUserDetails()
{
    // Only a wholly empty name is refused, and focus goes back to the box so the user can type at
    // once.
    if (txtMaleName->text().isEmpty()) {
        showInformation(this, QStringLiteral("Please Enter your Name"));
        txtMaleName->setFocus();
        return false;
    }
    // Divisibility by 4 alone is enough for 1936–2008: the one century year in range, 2000, is a
    // leap year.
    const bool leapYear = cboMaleYear->currentText().toInt() % 4 == 0;
    const int month = cboMaleMonth->currentIndex();
    // The list position is one less than the day number, so comparing against 28 catches the 29th
    // onward.
    const int day = CboMaleDate->currentIndex();  // 0 is the 1st
    // For 1937, picking "29" gives index 28, and 28 >= 28 is refused. In 1940 the limit is 29, so
    // the 29th passes and the 30th (index 29) is refused.
    if (month == kFebruary && day >= (leapYear ? 29 : 28)) {
        showInformation(this, QStringLiteral("Please Enter Correct Date Or Month!"));
        return false;
    }
    // Positions 3, 5, 8 and 10 are April, June, September and November; position 30 is the 31st.
    const bool thirtyDays = month == 3 || month == 5 || month == 8 || month == 10;
    if (thirtyDays && day == 30) {
        showInformation(this, QStringLiteral("Please Enter Correct Date Or Month !"));
        return false;
    }
    return true;
}

void frmJapaneseZodiacMain::cmdProceed_Click()
{
    if (!ValidateUserDetails())
        return;
    // The global record is written in place; every field below is replaced, so nothing from an
    // earlier reading survives.
    zodiac::ZodiacReadingRecord &reading = zodiac::ZodiacReading;
    reading.Name = trimBlanks(txtMaleName->text()).toStdString();
    // Built from the texts shown in the lists, for example "5 March 1972".
    reading.BirthDate = (trimBlanks(CboMaleDate->currentText()) + QLatin1Char(' ')
                         + trimBlanks(cboMaleMonth->currentText()) + QLatin1Char(' ')
                         + trimBlanks(cboMaleYear->currentText()))
                            .toStdString();

    // List positions plus one give the calendar numbers (position 2 becomes month 3); validation
    // has already ruled out days the month lacks.
    const std::chrono::year_month_day birthDate{
        std::chrono::year{cboMaleYear->currentText().toInt()},
        std::chrono::month{static_cast<unsigned>(cboMaleMonth->currentIndex() + 1)},
        std::chrono::day{static_cast<unsigned>(CboMaleDate->currentIndex() + 1)}};
    // The details and description are looked up from the sign and element just found, so these
    // four steps must run in this order.
    reading.Sign = zodiac::GetJapaneseZodiacSign(birthDate);
    reading.Element = zodiac::GetJapaneseElement(birthDate);
    reading.Details = zodiac::GetSignDetails(reading.Sign);
    reading.ElementDescription = zodiac::GetElementDescription(reading.Element);
    showResult();
}

void frmJapaneseZodiacMain::showResult()
{
    const zodiac::ZodiacReadingRecord &reading = zodiac::ZodiacReading;
    // Per its declaration, this creates the result window unseen if needed, so instance() below
    // returns that same window.
    ShowJapaneseSign(QString::fromStdString(reading.Sign));
    frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::instance();
    // Fills the panel, the value boxes and the western sign picture from the reading, and shows
    // the window.
    display->showReading(reading);
    // The reading starts at its first value, where a screen reader begins to
    // read; Enter or Esc from there goes back to the entries.
    handOverTo(display, display->lblMaleChinesesign, Leave::Hide);
}

void frmJapaneseZodiacMain::mnuGetJapaneseZodiac_Click()
{
    // The menu item goes through the same validation and pipeline as the button.
    cmdProceed_Click();
}
