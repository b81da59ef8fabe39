/*
 * Builds and runs the window that shows one drawn kanji stone. The constructor lays out a banner,
 * a black result area and a command bar, then adds menus, shared commands, Enter/Esc handling and
 * the Tab order. The caller passes a KanjiDraw and the stone's pixmap to showDraw, which fills the
 * picture and labels and then centres the reading and its kanji as one pair. Back (the button, the
 * menu item, Enter or Esc) restores the draw window's ready look and hands over to it, or just
 * closes this window when no draw window exists. Exit closes the window.
 */
#include "frmJapaneseKanjiDisplay.h"

#include "frmJapaneseKanjiMain.h"
#include "KanjiControls.h"
#include "kanji/engine/modJapaneseKanji.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

using namespace sorabana;
namespace kanji = modJapaneseKanji;

namespace {

QLabel *captionLabel(QWidget *parent, const QString &name, const QString &text, int top)
{
    QLabel *label = makeLabel(parent, name, text, twipsRect(0, top, 8625, 270), verdana(8.25, true),
                              colour::Cyan);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A font for kanji: the desktop's Japanese Gothic, at a size that matches
// the reading beside it.
QFont kanjiFont()
{
    QFont font;
    // Families are tried in order, so the first one installed on the desktop supplies the glyphs.
    font.setFamilies({QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("IPAGothic"), QStringLiteral("VL Gothic")});
    font.setPointSizeF(15);
    return font;
}

// Used only by centreJapaneseName, between the two label widths.
constexpr int kNameGap = 12;  // pixels between the reading and its kanji

} // namespace

frmJapaneseKanjiDisplay::frmJapaneseKanjiDisplay()
    : ProgramWindow(QStringLiteral("frmJapaneseKanjiDisplay"), QStringLiteral("Sorabana Japanese Kanji"),
                    QSize(8625, 6615), OnClose::ShowWelcome)
{
    setBackground(client(), Qt::black);
    buildBanner();
    buildMiddle();
    buildBottom();
    buildMenus();
    shared = modHelp::InstallSharedCommands(
        this, {menuBar(), modHelp::UpdateCaption::AccessC, QStringLiteral("mnuFileSep1"),
               QStringLiteral("mnuFileSep2"), QStringLiteral("mkmoney"), {Label61}, {}});

    // Enter and Esc both go back to the draw window: nothing is lost by it,
    // and the next draw is one click away.
    setDefaultButton(cmdOK);
    // Enter and Esc both go to cmdOK, so both keys take the Back path.
    setCancelButton(cmdOK);

    // Tab moves through the four result texts before reaching the two buttons.
    setTabChain({lblEnglishName, lblJapaneseNme, lblKanji, lblDescription, cmdOK, cmdExit});

    finishLoading();  // also places the window: centred on the screen width, at the top
}

frmJapaneseKanjiDisplay *frmJapaneseKanjiDisplay::instance()
{
    return FormInstance<frmJapaneseKanjiDisplay>::get();
}

frmJapaneseKanjiDisplay *frmJapaneseKanjiDisplay::existing()
{
    return FormInstance<frmJapaneseKanjiDisplay>::existing();
}

void frmJapaneseKanjiDisplay::buildBanner()
{
    picBanner = makeFrame(client(), QStringLiteral("picBanner"), twipsRect(0, 0, 8625, 495),
                          colour::Lavender, QStringLiteral("Forum link"));
    picBanner->setFrameShape(QFrame::NoFrame);
    Label61 = modHelp::AddForumLink(picBanner, QStringLiteral("Label61"), twipsRect(60, 30, 8505, 435),
                                    Qt::black);
}

void frmJapaneseKanjiDisplay::buildMiddle()
{
    fraResult = makeFrame(client(), QStringLiteral("fraResult"), twipsRect(0, 495, 8625, 5160),
                          Qt::black, QStringLiteral("Your Kanji"));
    fraResult->setFrameShape(QFrame::NoFrame);

    picResult = new QLabel(fraResult);
    nameControl(picResult, QStringLiteral("picResult"), QStringLiteral("Kanji stone"));
    // The left edge 2692.5 plus half the width, 1620, gives 4312.5, which is half of 8625. This
    // centres the picture in the frame.
    picResult->setGeometry(twipsRect(2692.5, 150, 3240, 1200));
    picResult->setAlignment(Qt::AlignCenter);

    Label2 = captionLabel(fraResult, QStringLiteral("Label2"), QStringLiteral("English Name"), 1440);
    lblEnglishName = makeValueLabel(fraResult, QStringLiteral("lblEnglishName"), Label2->text(),
                                    twipsRect(0, 1710, 8625, 360), verdana(12, true), colour::PaleYellow);
    lblEnglishName->setAlignment(Qt::AlignCenter);

    Label3 = captionLabel(fraResult, QStringLiteral("Label3"), QStringLiteral("Japanese Name"), 2160);
    // This starting geometry, together with lblKanji's, splits the row into two halves with a 225
    // gap (4200 + 225 + 4200 = 8625). centreJapaneseName replaces both geometries on each draw.
    lblJapaneseNme = makeValueLabel(fraResult, QStringLiteral("lblJapaneseNme"), Label3->text(),
                                    twipsRect(0, 2430, 4200, 420), verdana(12, true), colour::PaleYellow);
    lblJapaneseNme->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The characters can be selected and copied, with the mouse or the keyboard.
    lblKanji = makeValueLabel(fraResult, QStringLiteral("lblKanji"), Label3->text() + QStringLiteral(" in kanji"),
                              twipsRect(4425, 2430, 4200, 420), kanjiFont(), colour::PaleYellow,
                              Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblKanji->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Label4 = captionLabel(fraResult, QStringLiteral("Label4"), QStringLiteral("More About Kanji"), 2940);
    lblDescription = makeValueLabel(fraResult, QStringLiteral("lblDescription"), Label4->text(),
                                    twipsRect(300, 3240, 8025, 1800), verdana(9.75, true), Qt::white,
                                    Qt::TextSelectableByMouse);
    lblDescription->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Long messages wrap onto several lines within the 1800-high area, instead of widening the
    // label.
    lblDescription->setWordWrap(true);
}

void frmJapaneseKanjiDisplay::buildBottom()
{
    picBottom = makeFrame(client(), QStringLiteral("picBottom"), twipsRect(0, 5655, 8625, 960),
                          colour::Lavender, QStringLiteral("Commands"));
    picBottom->setFrameShape(QFrame::NoFrame);
    const modHelp::BrandPair brand = modHelp::AddBrandPair(
        picBottom, {twipsRect(120, 60, 5700, 840), Qt::black, colour::Lavender, true},
        modHelp::BrandOnTop::CoBrand);
    lblCobrand = brand.lblCobrand;
    lblFullBrand = brand.lblFullBrand;
    cmdOK = makeButton(picBottom, QStringLiteral("cmdOK"), QStringLiteral("&Back"),
                       twipsRect(6000, 255, 1200, 450), colour::ButtonGrey, verdana(8.25, true));
    cmdExit = makeButton(picBottom, QStringLiteral("cmdExit"), QStringLiteral("&Exit"),
                         twipsRect(7305, 255, 1200, 450), colour::ButtonGrey, verdana(8.25, true));
    connect(cmdOK, &QPushButton::clicked, this, &frmJapaneseKanjiDisplay::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmJapaneseKanjiDisplay::cmdExit_Click);
}

void frmJapaneseKanjiDisplay::buildMenus()
{
    mnuFile = modHelp::AddFileMenu(menuBar());
    mnuFileBack = modHelp::AddMenuItem(mnuFile, QStringLiteral("mnuFileBack"), QStringLiteral("&Back"));
    mnuExit = modHelp::AddExitItem(mnuFile, this);
    connect(mnuFileBack, &QAction::triggered, this, &frmJapaneseKanjiDisplay::mnuFileBack_Click);
}

void frmJapaneseKanjiDisplay::showDraw(const kanji::KanjiDraw &draw, const QPixmap &stonePicture)
{
    picResult->setPixmap(stonePicture);
    lblEnglishName->setText(QString::fromUtf8(draw.EnglishName));
    lblJapaneseNme->setText(QString::fromUtf8(draw.JapaneseName));
    lblKanji->setText(QString::fromUtf8(draw.Kanji));
    lblDescription->setText(QString::fromUtf8(draw.Message));
    // Must follow the setText calls, because the centring measures each label's size hint, and
    // that depends on its new text.
    centreJapaneseName();
}

void frmJapaneseKanjiDisplay::centreJapaneseName()
{
    const int reading = lblJapaneseNme->sizeHint().width();
    const int characters = lblKanji->sizeHint().width();
    // Centres the pair "reading, gap, kanji" as one block. Example: frame 575 wide, reading 120,
    // kanji 60 gives left = (575 - 192) / 2 = 191. A pair wider than the frame gives a negative
    // left.
    const int left = (fraResult->width() - (reading + kNameGap + characters)) / 2;
    // Keeps each label's y and height from buildMiddle and changes only its x and width.
    lblJapaneseNme->setGeometry(left, lblJapaneseNme->y(), reading, lblJapaneseNme->height());
    lblKanji->setGeometry(left + reading + kNameGap, lblKanji->y(), characters, lblKanji->height());
}

void frmJapaneseKanjiDisplay::cmdOK_Click()
{
    // existing() is used here, so Back works from an already open draw window.
    if (frmJapaneseKanjiMain *drawWindow = frmJapaneseKanjiMain::existing()) {
        drawWindow->showReadyLook();
        handOverTo(drawWindow, drawWindow->PicKanji, Leave::Close);
    } else {
        // With no draw window to go back to, Back only closes this window.
        close();
    }
}

void frmJapaneseKanjiDisplay::mnuFileBack_Click()
{
    // The menu item shares the button's path, so both behave the same.
    cmdOK_Click();
}

void frmJapaneseKanjiDisplay::cmdExit_Click()
{
    close();
}

