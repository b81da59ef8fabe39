/*
 * Window showing one Japanese zodiac reading, built from fixed layouts in twips. The constructor
 * builds the panel, buttons and menus, then sets the tab order; the tab order reads widgets
 * created by the earlier steps, so the order of these calls matters. Two tables of ValueRow
 * entries link each caption and value box, stored through pointers to members, to one field of the
 * attribute list. showReading fills the boxes from a ZodiacReadingRecord and picks the Western
 * picture from the text it has just put in the Western-sign box. ShowJapaneseSign fills the
 * Japanese sign and symbol on the single instance. Starting pictures are decoded only for picture
 * labels still empty when the window is shown.
 */
#include "frmJapaneseZodiacDisplay.h"

#include "frmJapaneseZodiacMain.h"
#include "frmJapaneseZodiacSave.h"
#include "ReadingText.h"
#include "assets/Pictures.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"
#include "shell/Text.h"
#include "zodiac/engine/modJapaneseZodiac.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

using namespace sorabana;
namespace zodiac = modJapaneseZodiac;

namespace {

// Keeps the order of the keys, so path i belongs to key i.
QStringList paths(const QStringList &keys, QString (*pathOf)(const QString &))
{
    QStringList result;
    for (const QString &key : keys)
        result << pathOf(key);
    return result;
}

void setValue(QLineEdit *box, const QString &text)
{
    box->setText(text);
    // Without this, a value longer than the box would show its end rather than its start.
    box->setCursorPosition(0);  // show the beginning of a long value
}

void setValue(QPlainTextEdit *box, const QString &text)
{
    box->setPlainText(text);
}

// All captions share the left column, 120 twips in and 1980 wide. Only the top changes per row.
QLabel *captionLabel(QWidget *parent, const QString &name, const QString &text, int top)
{
    QLabel *label = makeLabel(parent, name, text, twipsRect(120, top, 1980, 255), verdana(8.25),
                              colour::Cyan);
    label->setWordWrap(true);
    return label;
}

// Starts at x = 2160 with the same top as its caption, so the caption and value sit on one row.
QLineEdit *valueLine(QWidget *parent, const QString &name, const QString &accessibleName, int top)
{
    return makeReadOnlyLine(parent, name, accessibleName, twipsRect(2160, top, 4335, 285),
                            colour::Navy, colour::Orange);
}

// Same column as valueLine but 735 twips high, for the long trait texts.
QPlainTextEdit *valueText(QWidget *parent, const QString &name, const QString &accessibleName,
                          int top)
{
    return makeReadOnlyText(parent, name, accessibleName, twipsRect(2160, top, 4335, 735),
                            colour::Navy, colour::Orange);
}

// A borderless frame used to group the Japanese sign and element controls.
QFrame *pictureBox(QWidget *parent, const QString &name, const QString &accessibleName,
                   const QRect &geometry)
{
    QFrame *box = makeFrame(parent, name, geometry, colour::Navy, accessibleName);
    box->setFrameShape(QFrame::NoFrame);
    return box;
}

} // namespace

// Each image list is built from its keys and from paths made from the same keys, so a key's
// position also indexes its picture.
frmJapaneseZodiacDisplay::frmJapaneseZodiacDisplay()
    : ProgramWindow(QStringLiteral("frmJapaneseZodiacDisplay"),
                    QStringLiteral("Sorabana Japanese Zodiac"), QSize(9990, 7935),
                    OnClose::ShowWelcome),
      IMG(westernSignKeys(), paths(westernSignKeys(), &westernSignPicturePath)),
      IMGJapaneseSymbol(japaneseSymbolKeys(), paths(japaneseSymbolKeys(), &japaneseSymbolPicturePath))
{
    setBackground(client(), colour::Navy);

    // The forum link sits across the top, above the group box that starts at 480 twips.
    Label1 = modHelp::AddForumLink(client(), QStringLiteral("Label1"), twipsRect(90, 20, 9810, 480),
                                   colour::Orange);

    // buildPanel and buildButtons must run before orderTabsAsRead and before setDefaultButton,
    // because those use the widgets they create.
    buildPanel();
    buildButtons();
    buildMenus();
    orderTabsAsRead();
    // Receives the menu bar created by buildMenus, so it must come after it.
    shared = modHelp::InstallSharedCommands(
        this, {menuBar(), modHelp::UpdateCaption::CapitalFor, QStringLiteral("mnuHelpSep1"),
               QStringLiteral("mnuSepUpdate"), QStringLiteral("mnumakemoney"), {Label1}, {}});

    // Enter and Esc go back to the entries, as on the other result windows;
    // nothing is lost by it.
    setDefaultButton(cmdBack);
    // Enter and Esc both run cmdBack_Click.
    setCancelButton(cmdBack);

    // Called last, after every control and menu exists.
    finishLoading();
}

// Returns the single window, creating it through FormInstance when needed.
frmJapaneseZodiacDisplay *frmJapaneseZodiacDisplay::instance()
{
    return FormInstance<frmJapaneseZodiacDisplay>::get();
}

// Returns the window without creating it. cmdBack_Click checks the result for null.
frmJapaneseZodiacDisplay *frmJapaneseZodiacDisplay::existing()
{
    return FormInstance<frmJapaneseZodiacDisplay>::existing();
}

// The group box is the parent of every row and picture, so it must be created first.
void frmJapaneseZodiacDisplay::buildPanel()
{
    Framale = makeGroup(client(), QStringLiteral("Framale"), QStringLiteral("Japanese Zodiac Sign"),
                        twipsRect(120, 480, 9735, 6495), colour::Navy, colour::LightYellow,
                        verdana(9.75, true));
    buildValueRows();
    buildSignPictures();
}

namespace {

using Display = frmJapaneseZodiacDisplay;

// One row of the panel: a cyan caption and the box showing one attribute.
template <class Box>
struct ValueRow {
    // A pointer to the window member that receives the created caption label.
    QLabel *Display::*caption;
    const char *captionName;
    const char *captionText;
    // The row's top in twips, shared by the caption and the box.
    int top;
    // A pointer to the window member that receives the created value box.
    Box *Display::*value;
    const char *valueName;
    // The attribute-list position that detail() reads for this row.
    zodiac::SignField field;
};

// The rows follow the screen, not the order of the attribute list.
const ValueRow<QLineEdit> kLineRows[] = {
    {&Display::Label2, "Label2", "Ruling Planet", 840, &Display::txtMaleRulingPlanet,
     "txtMaleRulingPlanet", zodiac::RulingPlanet},
    {&Display::Label14, "Label14", "Western Zodiac Sign", 1200, &Display::txtMaleWesternZodiacSign,
     "txtMaleWesternZodiacSign", zodiac::WesternZodiacSign},
    {&Display::Label6, "Label6", "Gem Stone", 3240, &Display::txtMaleGemStone, "txtMaleGemStone",
     zodiac::GemStone},
    {&Display::Label4, "Label4", "Lucky Color", 3600, &Display::txtMaleLuckycolour,
     "txtMaleLuckycolour", zodiac::LuckyColour},
    {&Display::Label7, "Label7", "Energy", 3960, &Display::txtMaleEnergy, "txtMaleEnergy",
     zodiac::Energy},
    {&Display::Label8, "Label8", "Lucky Seasons", 4320, &Display::txtMaleLuckySeasons,
     "txtMaleLuckySeasons", zodiac::LuckySeasons},
    {&Display::Label9, "Label9", "Lucky Month", 4680, &Display::txtMaleLuckyMonth,
     "txtMaleLuckyMonth", zodiac::LuckyMonth},
    {&Display::Label17, "Label17", "Lucky Number", 5040, &Display::txtMaleLuckyNumber,
     "txtMaleLuckyNumber", zodiac::LuckyNumber},
    {&Display::Label10, "Label10", "Most Compatible Sign", 5400,
     &Display::txtMaleMostCompatibleSign, "txtMaleMostCompatibleSign", zodiac::MostCompatibleSign},
    {&Display::Label11, "Label11", "Least Compatible Sign", 5760,
     &Display::txtMAleLeastCompatibleSign, "txtMAleLeastCompatibleSign",
     zodiac::LeastCompatibleSign},
    {&Display::Label12, "Label12", "Famous Personalities Born Under This Sign", 6120,
     &Display::txtMaleFamousPersonBorn, "txtMaleFamousPersonBorn", zodiac::FamousPersonBorn},
};

// Their tops, 1560 and 2400, fall between the Western Zodiac Sign row (1200) and the Gem Stone row
// (3240), so screen order mixes the two arrays.
const ValueRow<QPlainTextEdit> kTextRows[] = {
    {&Display::Label3, "Label3", "Positive Traits", 1560, &Display::txtMalePositiveTraits,
     "txtMalePositiveTraits", zodiac::PositiveTraits},
    {&Display::Label5, "Label5", "Negative Traits", 2400, &Display::txtMaleNegativeTraits,
     "txtMaleNegativeTraits", zodiac::NegativeTraits},
};

} // namespace

void frmJapaneseZodiacDisplay::buildValueRows()
{
    QWidget *panel = Framale;
    Label13 = captionLabel(panel, QStringLiteral("Label13"), QStringLiteral("English Name"), 360);
    // Takes its accessible name from the caption's text, "English Name".
    lblMaleChinesesign = makeValueLabel(panel, QStringLiteral("lblMaleChinesesign"),
                                        Label13->text(), twipsRect(2160, 360, 1755, 270),
                                        verdana(12, true), colour::PaleYellow);

    for (const ValueRow<QLineEdit> &row : kLineRows) {
        // Assigns through the pointer to member, so each row fills its own named field of the
        // window.
        this->*row.caption = captionLabel(panel, row.captionName, row.captionText, row.top);
        this->*row.value = valueLine(panel, row.valueName, row.captionText, row.top);
    }
    for (const ValueRow<QPlainTextEdit> &row : kTextRows) {
        this->*row.caption = captionLabel(panel, row.captionName, row.captionText, row.top);
        // The accessible name of a box is its caption's text.
        this->*row.value = valueText(panel, row.valueName, row.captionText, row.top);
    }
    // The famous-people caption takes two lines, starting a little higher.
    Label12->setGeometry(twipsRect(120, 5990, 1980, 480));
}

// Tab follows the panel as it is read: the left column from top to bottom,
// then the Japanese sign and element on the right, then the commands.
void frmJapaneseZodiacDisplay::orderTabsAsRead()
{
    // Pairs each value box with its row's top, so that both arrays can be ordered together.
    std::vector<std::pair<int, QWidget *>> rows;
    for (const ValueRow<QLineEdit> &row : kLineRows)
        rows.emplace_back(row.top, this->*row.value);
    for (const ValueRow<QPlainTextEdit> &row : kTextRows)
        rows.emplace_back(row.top, this->*row.value);
    // All thirteen tops differ, so the order is fixed even though std::sort is not stable. For
    // example, Positive Traits at 1560 sorts between Western Zodiac Sign at 1200 and Gem Stone at
    // 3240.
    std::sort(rows.begin(), rows.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });

    // The forum link and the English-name label, which sit above the rows, come first.
    QList<QWidget *> order{Label1, lblMaleChinesesign};
    for (const auto &row : rows)
        order << row.second;
    // The right column comes next, then the three commands, then the brand labels at the bottom
    // left.
    order << lblJapaneseSign << lblMaleChineseElements << txtMaleElementDescription << cmdBack << cmdPrint << cmdExit << lblCobrand << lblFullBrand;
    setTabChain(order);
}

void frmJapaneseZodiacDisplay::buildSignPictures()
{
    // Starts with no pixmap. showStartingPictures fills it only if no reading has set one by the
    // time the window is shown.
    YourPicture = new QLabel(Framale);
    nameControl(YourPicture, QStringLiteral("YourPicture"), QStringLiteral("Western zodiac sign picture"));
    YourPicture->setGeometry(twipsRect(6600, 240, 3030, 3030));
    YourPicture->setAlignment(Qt::AlignCenter);

    Picture1 = pictureBox(Framale, QStringLiteral("Picture1"), QStringLiteral("Japanese Sign"),
                          twipsRect(6600, 3390, 3015, 1095));
    Label39 = makeLabel(Picture1, QStringLiteral("Label39"), QStringLiteral("Japanese Sign"),
                        twipsRect(120, 240, 1800, 255), verdana(8.25, true), colour::Cyan);
    // Takes its accessible name from the caption above it.
    lblJapaneseSign = makeValueLabel(Picture1, QStringLiteral("lblJapaneseSign"), Label39->text(),
                                     twipsRect(120, 600, 1755, 270), verdana(11.25, true),
                                     colour::PaleYellow);
    // Starts empty, like YourPicture. Either ShowJapaneseSign or showStartingPictures sets its
    // pixmap.
    picJapaneseSignSymbol = new QLabel(Picture1);
    nameControl(picJapaneseSignSymbol, QStringLiteral("picJapaneseSignSymbol"),
                QStringLiteral("Japanese sign symbol"));
    picJapaneseSignSymbol->setGeometry(twipsRect(2040, 80, 870, 915));
    picJapaneseSignSymbol->setAlignment(Qt::AlignCenter);

    Picture2 = pictureBox(Framale, QStringLiteral("Picture2"), QStringLiteral("Japanese Element"),
                          twipsRect(6600, 4560, 3015, 1850));
    Label15 = makeLabel(Picture2, QStringLiteral("Label15"), QStringLiteral("Japanese Element"),
                        twipsRect(120, 0, 2400, 255), verdana(8.25, true), colour::Cyan);
    lblMaleChineseElements =
        makeValueLabel(Picture2, QStringLiteral("lblMaleChineseElements"), Label15->text(),
                       twipsRect(120, 232, 2370, 270), verdana(11.25, true), colour::Orange);
    Label18 = makeLabel(Picture2, QStringLiteral("Label18"), QStringLiteral("Element  Description"),
                        twipsRect(120, 540, 2400, 255), verdana(8.25, true), colour::Cyan);
    txtMaleElementDescription =
        makeReadOnlyText(Picture2, QStringLiteral("txtMaleElementDescription"),
                         QStringLiteral("Element Description"), twipsRect(120, 800, 2775, 950),
                         colour::Navy, colour::Orange);
}

void frmJapaneseZodiacDisplay::buildButtons()
{
    Frame1 = makeFrame(client(), QStringLiteral("Frame1"), twipsRect(120, 6960, 9735, 855),
                       colour::Navy, QStringLiteral("Commands"));
    // The three buttons sit at the right of the command frame, 1080 twips apart.
    cmdBack = makeButton(Frame1, QStringLiteral("cmdBack"), QStringLiteral("&Back"),
                         twipsRect(6480, 280, 975, 375), colour::LightGrey, verdana(8.25, true));
    cmdPrint = makeButton(Frame1, QStringLiteral("cmdPrint"), QStringLiteral("&Print"),
                          twipsRect(7560, 280, 975, 375), colour::LightGrey, verdana(8.25, true));
    cmdExit = makeButton(Frame1, QStringLiteral("cmdExit"), QStringLiteral("E&xit"),
                         twipsRect(8640, 280, 975, 375), colour::LightGrey, verdana(8.25, true));
    // The brand labels take the left part of the command frame, with the full brand on top.
    const modHelp::BrandPair brand = modHelp::AddBrandPair(
        Frame1, {twipsRect(120, 160, 5985, 615), colour::PaleYellow, colour::Navy},
        modHelp::BrandOnTop::FullBrand);
    lblCobrand = brand.lblCobrand;
    lblFullBrand = brand.lblFullBrand;

    // The buttons and the File menu items below share these handlers.
    connect(cmdBack, &QPushButton::clicked, this, &frmJapaneseZodiacDisplay::cmdBack_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmJapaneseZodiacDisplay::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmJapaneseZodiacDisplay::cmdExit_Click);
}

void frmJapaneseZodiacDisplay::buildMenus()
{
    mnuFile = modHelp::AddFileMenu(menuBar());
    mnuBack = modHelp::AddMenuItem(mnuFile, QStringLiteral("mnuBack"), QStringLiteral("&Back"));
    mnuFileSep2 = mnuFile->addSeparator();
    mnuFileSep2->setObjectName(QStringLiteral("mnuFileSep2"));
    mnuPrint = modHelp::AddMenuItem(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    mnuFileSep1 = mnuFile->addSeparator();
    mnuFileSep1->setObjectName(QStringLiteral("mnuFileSep1"));
    // The exit item is made by AddExitItem and is not connected here.
    mnuExit = modHelp::AddExitItem(mnuFile, this);

    connect(mnuBack, &QAction::triggered, this, &frmJapaneseZodiacDisplay::cmdBack_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmJapaneseZodiacDisplay::cmdPrint_Click);
}

// Every step works on this window, which showReading also shows.
void frmJapaneseZodiacDisplay::showReading(const zodiac::ZodiacReadingRecord &reading)
{
    // Titles the group box with the reading's name followed by "'s Characteristic".
    setNameCaption(Framale, QString::fromUtf8(reading.Name), QStringLiteral("'s Characteristic"));
    lblMaleChinesesign->setText(QString::fromUtf8(reading.Sign));
    lblMaleChineseElements->setText(QString::fromUtf8(reading.Element));

    // A list without positions leaves every box as it was.
    auto fill = [this, &reading](const auto &rows) {
        for (const auto &row : rows) {
            if (const std::optional<QString> text = detail(reading.Details, row.field))
                setValue(this->*row.value, *text);
        }
    };
    fill(kLineRows);
    // Must follow fill(kLineRows), because it reads the Western-sign box that was just filled.
    showWesternPicture();
    // The long texts go in once the window is shown (it is painted later):
    // a text box lays its text out again when first shown at its size.
    show();
    fill(kTextRows);
    // Set unconditionally, even when ElementDescription is empty.
    setValue(txtMaleElementDescription, QString::fromUtf8(reading.ElementDescription));
}

void frmJapaneseZodiacDisplay::showWesternPicture()
{
    // Blanks around the box text are trimmed before the lookup. An unknown key leaves the current
    // picture in place.
    const QString key = trimBlanks(txtMaleWesternZodiacSign->text());
    if (const std::optional<int> position = IMG.positionOf(key))
        YourPicture->setPixmap(IMG.picture(*position, devicePixelRatioF()));
}

// Sets the starting pictures before the base handler runs.
void frmJapaneseZodiacDisplay::showEvent(QShowEvent *event)
{
    showStartingPictures();
    ProgramWindow::showEvent(event);
}

// The starting pictures show until a reading replaces them. The reading
// nearly always comes before the window is first shown, so they are decoded
// only for a window shown without one: decoding the wheel was the largest
// single cost of a first reading.
void frmJapaneseZodiacDisplay::showStartingPictures()
{
    // A null pixmap means that neither a reading nor ShowJapaneseSign has set this picture yet.
    if (YourPicture->pixmap().isNull())
        YourPicture->setPixmap(picture(startingWesternPicturePath(), devicePixelRatioF()));
    if (picJapaneseSignSymbol->pixmap().isNull())
        picJapaneseSignSymbol->setPixmap(picture(startingSymbolPicturePath(), devicePixelRatioF()));
}

// Returns to the entry window, with focus on its name box, and closes this one. With no entry
// window, this window just closes.
void frmJapaneseZodiacDisplay::cmdBack_Click()
{
    if (frmJapaneseZodiacMain *input = frmJapaneseZodiacMain::existing())
        handOverTo(input, input->txtMaleName, Leave::Close);
    else
        close();
}

void frmJapaneseZodiacDisplay::cmdPrint_Click()
{
    // Opens the save window modally over this one.
    frmJapaneseZodiacSave::showModal(this);
}

void frmJapaneseZodiacDisplay::cmdExit_Click()
{
    close();
}

// An unknown sign returns before instance(), so no window is created or changed.
void ShowJapaneseSign(const QString &sign)
{
    const std::optional<zodiac::JapaneseSign> japanese = zodiac::FindJapaneseSign(sign.toStdString());
    if (!japanese)
        return;
    // Creates the window if it does not exist yet, so this can run before showReading.
    frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::instance();
    display->lblJapaneseSign->setText(QString::fromUtf8(japanese->japaneseName));
    // Picks the picture by the sign's symbolPicture position, at the window's pixel ratio.
    display->picJapaneseSignSymbol->setPixmap(
        display->IMGJapaneseSymbol.picture(japanese->symbolPicture, display->devicePixelRatioF()));
}
