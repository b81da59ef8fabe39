/*
 * Builds the result window: a frame of four caption and value label pairs, a brand pair, Back and
 * Exit buttons and a File menu. The input window fills it through showProfile and showName before
 * handing over to it. Back returns the focus to an existing input window's name box and closes
 * this window; Exit only closes. Enter and Esc both act as Back.
 */
#include "frmJapaneseAstrologyDisplay.h"

#include "frmJapaneseAstrologyMain.h"
#include "astrology/engine/modJapaneseAstrology.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"

#include <QAction>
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
    // Captions sit in a fixed left column 240 twips in and 2040 twips wide, bold cyan. The caller
    // gives only the top in twips.
    return makeLabel(parent, name, text, twipsRect(240, top, 2040, 255), verdana(8.25, true),
                     colour::Cyan);
}

QLabel *valueLabel(QWidget *parent, const QString &name, const QLabel *caption, const QRect &geometry,
                   const QFont &font, const QColor &colour)
{
    // The reading can be selected and copied, like any text on screen.
    QLabel *label = makeValueLabel(parent, name, caption->text(), geometry, font, colour,
                                   Qt::TextSelectableByMouse);
    // Wrapping keeps long texts, such as four names or a paragraph, inside their fixed rectangle.
    // Top alignment keeps the first line level with its caption.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

frmJapaneseAstrologyDisplay::frmJapaneseAstrologyDisplay()
    : ProgramWindow(QStringLiteral("frmJapaneseAstrologyDisplay"),
                    QStringLiteral("Sorabana Japanese Astrology"), QSize(8415, 4335),
                    OnClose::ShowWelcome)
{
    setBackground(client(), colour::Navy);

    Label61 = modHelp::AddForumLink(client(), QStringLiteral("Label61"), twipsRect(120, 45, 8175, 270),
                                    colour::Orange);

    buildProfile();
    buildBottomBar();
    buildMenus();
    // Runs after buildMenus and after Label61 is made, since it is passed the menu bar and
    // Label61.
    shared = modHelp::InstallSharedCommands(
        this, {menuBar(), modHelp::UpdateCaption::AccessC, QStringLiteral("mnuFileSep1"),
               QStringLiteral("mnuFileSep2"), QStringLiteral("mnumakemoney"), {Label61}, {}});

    // Nothing on this window is lost by going back, so both Enter and Esc
    // return to the entries for another reading; Exit stays a click away.
    setDefaultButton(cmdBack);
    setCancelButton(cmdBack);
    // The chain starts on the first value label, the same control the input window gives the focus
    // to on handover.
    setTabChain({lblJapaneseName, lblKeywords, lblFamousPersonalities, lblCharacteristics, cmdBack,
                 cmdExit});

    finishLoading();
}

frmJapaneseAstrologyDisplay *frmJapaneseAstrologyDisplay::instance()
{
    return FormInstance<frmJapaneseAstrologyDisplay>::get();
}

frmJapaneseAstrologyDisplay *frmJapaneseAstrologyDisplay::existing()
{
    return FormInstance<frmJapaneseAstrologyDisplay>::existing();
}

void frmJapaneseAstrologyDisplay::buildProfile()
{
    fraUser = makeGroup(client(), QStringLiteral("fraUser"), QString(), twipsRect(120, 345, 8175, 3060),
                        colour::Navy, colour::LightYellow, verdana(9.75, true));

    // Only x and width are used. valueAt(765, 255), for example, gives a rectangle in the
    // 2400-twip column that is 5640 twips wide, starts 765 twips down and is 255 twips high.
    const QRect valueColumn = twipsRect(2400, 0, 5640, 0);
    auto valueAt = [&valueColumn](int top, int height) {
        return QRect(valueColumn.x(), twips(top), valueColumn.width(), twips(height));
    };

    Label2 = captionLabel(fraUser, QStringLiteral("Label2"), QStringLiteral("Japanese Name"), 375);
    lblJapaneseName = valueLabel(fraUser, QStringLiteral("lblJapaneseName"), Label2, valueAt(330, 330),
                                 verdana(11.25, true), colour::PaleYellow);

    Label1 = captionLabel(fraUser, QStringLiteral("Label1"), QStringLiteral("Keywords"), 765);
    lblKeywords = valueLabel(fraUser, QStringLiteral("lblKeywords"), Label1, valueAt(765, 255),
                             verdana(8.25, true), colour::Orange);

    Label8 = captionLabel(fraUser, QStringLiteral("Label8"), QStringLiteral("Famous Personalities"),
                          1110);
    lblFamousPersonalities = valueLabel(fraUser, QStringLiteral("lblFamousPersonalities"), Label8,
                                        valueAt(1110, 480), verdana(8.25), colour::Orange);

    Label7 = captionLabel(fraUser, QStringLiteral("Label7"), QStringLiteral("Characteristics"), 1650);
    // The paragraph runs the full width below its caption instead of using the value column.
    lblCharacteristics = valueLabel(fraUser, QStringLiteral("lblCharacteristics"), Label7,
                                    twipsRect(240, 1920, 7800, 1080), verdana(8.25), colour::Orange);
}

void frmJapaneseAstrologyDisplay::buildBottomBar()
{
    const modHelp::BrandPair brand = modHelp::AddBrandPair(
        client(), {twipsRect(120, 3450, 5655, 855), colour::PaleYellow, colour::Navy},
        modHelp::BrandOnTop::CoBrand);
    lblCobrand = brand.lblCobrand;
    lblFullBrand = brand.lblFullBrand;

    cmdBack = makeButton(client(), QStringLiteral("cmdBack"), QStringLiteral("&Back"),
                         twipsRect(5940, 3690, 1110, 405), colour::LightGrey, verdana(8.25, true));
    cmdExit = makeButton(client(), QStringLiteral("cmdExit"), QStringLiteral("&Exit"),
                         twipsRect(7185, 3690, 1110, 405), colour::LightGrey, verdana(8.25, true));
    connect(cmdBack, &QPushButton::clicked, this, &frmJapaneseAstrologyDisplay::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmJapaneseAstrologyDisplay::cmdExit_Click);
}

void frmJapaneseAstrologyDisplay::buildMenus()
{
    mnuFile = modHelp::AddFileMenu(menuBar());
    mnuFileBack = modHelp::AddMenuItem(mnuFile, QStringLiteral("mnuFileBack"), QStringLiteral("&Back"));
    mnuExit = modHelp::AddExitItem(mnuFile, this);
    connect(mnuFileBack, &QAction::triggered, this, &frmJapaneseAstrologyDisplay::mnuFileBack_Click);
}

// Only the four value labels change. If this call is skipped, they keep the previous profile,
// which the input window relies on when no blood type is chosen.
void frmJapaneseAstrologyDisplay::showProfile(const astrology::BloodTypeProfile &profile)
{
    lblJapaneseName->setText(QString::fromUtf8(profile.JapaneseName));
    lblKeywords->setText(QString::fromUtf8(profile.Keywords));
    lblFamousPersonalities->setText(QString::fromUtf8(profile.FamousPersonalities));
    lblCharacteristics->setText(QString::fromUtf8(profile.Characteristics));
}

void frmJapaneseAstrologyDisplay::showName(const QString &name)
{
    setNameCaption(fraUser, name, QStringLiteral("'s Characteristics"));
}

void frmJapaneseAstrologyDisplay::cmdBack_Click()
{
    // existing() never creates a window. If the input window is gone, Back only closes this one.
    // Otherwise the name box gets the focus and this window is closed, not hidden, so the next
    // reading gets a new result window.
    if (frmJapaneseAstrologyMain *input = frmJapaneseAstrologyMain::existing())
        handOverTo(input, input->txtName, Leave::Close);
    else
        close();
}

void frmJapaneseAstrologyDisplay::mnuFileBack_Click()
{
    // The menu command takes the same path as the button.
    cmdBack_Click();
}

void frmJapaneseAstrologyDisplay::cmdExit_Click()
{
    // The window was built with OnClose::ShowWelcome, so closing it brings the welcome panel back
    // while a hidden input window stays hidden.
    close();
}

