#include "frmJapaneseZodiacDisplay.h"

#include "ClickLabel.h"
#include "Controls.h"
#include "Look.h"
#include "Pictures.h"
#include "Text.h"
#include "frmJapaneseZodiacMain.h"
#include "frmMDI.h"
#include "modJapaneseZodiac.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

using namespace sorabana;
namespace zodiac = modJapaneseZodiac;

namespace {

QStringList paths(const QStringList &keys, QString (*pathOf)(const QString &))
{
    QStringList result;
    for (const QString &key : keys)
        result << pathOf(key);
    return result;
}

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// The text at `field` of a reading's attribute list, if the list has it.
std::optional<QString> detail(const zodiac::SignDetails &details, zodiac::SignField field)
{
    if (field >= details.size())
        return std::nullopt;
    return fromUtf8(details[field]);
}

void setValue(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setCursorPosition(0);  // show the beginning of a long value
}

void setValue(QPlainTextEdit *box, const QString &text)
{
    box->setPlainText(text);
}

QLabel *captionLabel(QWidget *parent, const QString &name, const QString &text, int top,
                     int height = 255)
{
    QLabel *label = makeLabel(parent, name, text, twipsRect(120, top, 1980, height), verdana(8.25),
                              colour::Cyan);
    label->setWordWrap(true);
    return label;
}

QLineEdit *valueLine(QWidget *parent, const QString &name, const QString &accessibleName, int top)
{
    return makeReadOnlyLine(parent, name, accessibleName, twipsRect(2160, top, 4335, 285),
                            colour::Navy, colour::Orange);
}

QPlainTextEdit *valueText(QWidget *parent, const QString &name, const QString &accessibleName,
                          int top)
{
    return makeReadOnlyText(parent, name, accessibleName, twipsRect(2160, top, 4335, 735),
                            colour::Navy, colour::Orange);
}

QFrame *pictureBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    QFrame *box = makeFrame(parent, name, geometry, colour::Navy);
    box->setFrameShape(QFrame::NoFrame);
    return box;
}

} // namespace

frmJapaneseZodiacDisplay::frmJapaneseZodiacDisplay()
    : ProgramWindow(QStringLiteral("frmJapaneseZodiacDisplay"),
                    QStringLiteral("Sorabana Japanese Zodiac"), QSize(9990, 7935),
                    OnClose::ShowWelcome),
      IMG(westernSignKeys(), paths(westernSignKeys(), &westernSignPicturePath)),
      IMGJapaneseSymbol(japaneseSymbolKeys(), paths(japaneseSymbolKeys(), &japaneseSymbolPicturePath))
{
    setBackground(client(), colour::Navy);

    Label1 = makeLinkLabel(client(), QStringLiteral("Label1"), modHelp::ForumBannerText,
                           twipsRect(90, 20, 9810, 480), verdana(8.25), colour::Orange);
    Label1->setAlignment(Qt::AlignCenter);

    buildPanel();
    buildButtons();
    buildMenus();
    shared = modHelp::InstallSharedCommands(this, menuBar());

    // Esc goes back to the entries; nothing is lost by it.
    auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    back->setContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QShortcut::activated, this, &frmJapaneseZodiacDisplay::cmdBack_Click);

    finishLoading();
}

frmJapaneseZodiacDisplay *frmJapaneseZodiacDisplay::instance()
{
    return FormInstance<frmJapaneseZodiacDisplay>::get();
}

frmJapaneseZodiacDisplay *frmJapaneseZodiacDisplay::existing()
{
    return FormInstance<frmJapaneseZodiacDisplay>::existing();
}

void frmJapaneseZodiacDisplay::buildPanel()
{
    Framale = makeGroup(client(), QStringLiteral("Framale"), QStringLiteral("Japanese Zodiac Sign"),
                        twipsRect(120, 480, 9735, 6495), colour::Navy, colour::LightYellow,
                        verdana(9.75, true));
    buildValueRows();
    buildSignPictures();
}

void frmJapaneseZodiacDisplay::buildValueRows()
{
    QWidget *panel = Framale;
    Label13 = captionLabel(panel, QStringLiteral("Label13"), QStringLiteral("English Name"), 360);
    lblMaleChinesesign = makeLabel(panel, QStringLiteral("lblMaleChinesesign"), QString(),
                                   twipsRect(2160, 360, 1755, 270), verdana(12, true),
                                   colour::PaleYellow);
    lblMaleChinesesign->setAccessibleName(QStringLiteral("English Name"));

    Label2 = captionLabel(panel, QStringLiteral("Label2"), QStringLiteral("Ruling Planet"), 840);
    txtMaleRulingPlanet = valueLine(panel, QStringLiteral("txtMaleRulingPlanet"), Label2->text(), 840);
    Label14 = captionLabel(panel, QStringLiteral("Label14"), QStringLiteral("Western Zodiac Sign"), 1200);
    txtMaleWesternZodiacSign =
        valueLine(panel, QStringLiteral("txtMaleWesternZodiacSign"), Label14->text(), 1200);
    Label3 = captionLabel(panel, QStringLiteral("Label3"), QStringLiteral("Positive Traits"), 1560);
    txtMalePositiveTraits =
        valueText(panel, QStringLiteral("txtMalePositiveTraits"), Label3->text(), 1560);
    Label5 = captionLabel(panel, QStringLiteral("Label5"), QStringLiteral("Negative Traits"), 2400);
    txtMaleNegativeTraits =
        valueText(panel, QStringLiteral("txtMaleNegativeTraits"), Label5->text(), 2400);
    Label6 = captionLabel(panel, QStringLiteral("Label6"), QStringLiteral("Gem Stone"), 3240);
    txtMaleGemStone = valueLine(panel, QStringLiteral("txtMaleGemStone"), Label6->text(), 3240);
    Label4 = captionLabel(panel, QStringLiteral("Label4"), QStringLiteral("Lucky Color"), 3600);
    txtMaleLuckycolour = valueLine(panel, QStringLiteral("txtMaleLuckycolour"), Label4->text(), 3600);
    Label7 = captionLabel(panel, QStringLiteral("Label7"), QStringLiteral("Energy"), 3960);
    txtMaleEnergy = valueLine(panel, QStringLiteral("txtMaleEnergy"), Label7->text(), 3960);
    Label8 = captionLabel(panel, QStringLiteral("Label8"), QStringLiteral("Lucky Seasons"), 4320);
    txtMaleLuckySeasons = valueLine(panel, QStringLiteral("txtMaleLuckySeasons"), Label8->text(), 4320);
    Label9 = captionLabel(panel, QStringLiteral("Label9"), QStringLiteral("Lucky Month"), 4680);
    txtMaleLuckyMonth = valueLine(panel, QStringLiteral("txtMaleLuckyMonth"), Label9->text(), 4680);
    Label17 = captionLabel(panel, QStringLiteral("Label17"), QStringLiteral("Lucky Number"), 5040);
    txtMaleLuckyNumber = valueLine(panel, QStringLiteral("txtMaleLuckyNumber"), Label17->text(), 5040);
    Label10 = captionLabel(panel, QStringLiteral("Label10"), QStringLiteral("Most Compatible Sign"), 5400);
    txtMaleMostCompatibleSign =
        valueLine(panel, QStringLiteral("txtMaleMostCompatibleSign"), Label10->text(), 5400);
    Label11 = captionLabel(panel, QStringLiteral("Label11"), QStringLiteral("Least Compatible Sign"), 5760);
    txtMAleLeastCompatibleSign =
        valueLine(panel, QStringLiteral("txtMAleLeastCompatibleSign"), Label11->text(), 5760);
    Label12 = captionLabel(panel, QStringLiteral("Label12"),
                           QStringLiteral("Famous Personalities Born Under This Sign"), 5990, 480);
    txtMaleFamousPersonBorn =
        valueLine(panel, QStringLiteral("txtMaleFamousPersonBorn"), Label12->text(), 6120);
}

void frmJapaneseZodiacDisplay::buildSignPictures()
{
    YourPicture = new QLabel(Framale);
    nameControl(YourPicture, QStringLiteral("YourPicture"), QStringLiteral("Western zodiac sign picture"));
    YourPicture->setGeometry(twipsRect(6600, 240, 3030, 3030));
    YourPicture->setAlignment(Qt::AlignCenter);
    YourPicture->setPixmap(picture(startingWesternPicturePath(), devicePixelRatioF()));

    Picture1 = pictureBox(Framale, QStringLiteral("Picture1"), twipsRect(6600, 3390, 3015, 1095));
    Label39 = makeLabel(Picture1, QStringLiteral("Label39"), QStringLiteral("Japanese Sign"),
                        twipsRect(120, 240, 1800, 255), verdana(8.25, true), colour::Cyan);
    lblJapaneseSign = makeLabel(Picture1, QStringLiteral("lblJapaneseSign"), QString(),
                                twipsRect(120, 600, 1755, 270), verdana(11.25, true),
                                colour::PaleYellow);
    lblJapaneseSign->setAccessibleName(QStringLiteral("Japanese Sign"));
    picJapaneseSignSymbol = new QLabel(Picture1);
    nameControl(picJapaneseSignSymbol, QStringLiteral("picJapaneseSignSymbol"),
                QStringLiteral("Japanese sign symbol"));
    picJapaneseSignSymbol->setGeometry(twipsRect(2040, 80, 870, 915));
    picJapaneseSignSymbol->setAlignment(Qt::AlignCenter);
    picJapaneseSignSymbol->setPixmap(picture(startingSymbolPicturePath(), devicePixelRatioF()));

    Picture2 = pictureBox(Framale, QStringLiteral("Picture2"), twipsRect(6600, 4560, 3015, 1850));
    Label15 = makeLabel(Picture2, QStringLiteral("Label15"), QStringLiteral("Japanese Element"),
                        twipsRect(120, 0, 2400, 255), verdana(8.25, true), colour::Cyan);
    lblMaleChineseElements = makeLabel(Picture2, QStringLiteral("lblMaleChineseElements"), QString(),
                                       twipsRect(120, 232, 2370, 270), verdana(11.25, true),
                                       colour::Orange);
    lblMaleChineseElements->setAccessibleName(QStringLiteral("Japanese Element"));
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
                       colour::Navy);
    cmdBack = makeButton(Frame1, QStringLiteral("cmdBack"), QStringLiteral("&Back"),
                         twipsRect(6480, 280, 975, 375), colour::LightGrey, verdana(8.25, true));
    cmdPrint = makeButton(Frame1, QStringLiteral("cmdPrint"), QStringLiteral("&Print"),
                          twipsRect(7560, 280, 975, 375), colour::LightGrey, verdana(8.25, true));
    cmdExit = makeButton(Frame1, QStringLiteral("cmdExit"), QStringLiteral("E&xit"),
                         twipsRect(8640, 280, 975, 375), colour::LightGrey, verdana(8.25, true));
    lblCobrand = makeLinkLabel(Frame1, QStringLiteral("lblCobrand"), modHelp::CoBrandText,
                               twipsRect(120, 160, 5985, 615), verdana(8.25), colour::PaleYellow);
    lblFullBrand = makeLinkLabel(Frame1, QStringLiteral("lblFullBrand"), modHelp::FullBrandText,
                                 twipsRect(120, 160, 5985, 615), verdana(8.25), colour::PaleYellow);
    for (LinkLabel *label : {lblCobrand, lblFullBrand})
        setBackground(label, colour::Navy);

    connect(cmdBack, &QPushButton::clicked, this, &frmJapaneseZodiacDisplay::cmdBack_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmJapaneseZodiacDisplay::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmJapaneseZodiacDisplay::cmdExit_Click);
}

void frmJapaneseZodiacDisplay::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuBack = mnuFile->addAction(QStringLiteral("&Back"));
    mnuBack->setObjectName(QStringLiteral("mnuBack"));
    mnuFileSep2 = mnuFile->addSeparator();
    mnuFileSep2->setObjectName(QStringLiteral("mnuFileSep2"));
    mnuPrint = mnuFile->addAction(QStringLiteral("&Print"));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuFileSep1 = mnuFile->addSeparator();
    mnuFileSep1->setObjectName(QStringLiteral("mnuFileSep1"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    connect(mnuBack, &QAction::triggered, this, &frmJapaneseZodiacDisplay::cmdBack_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmJapaneseZodiacDisplay::cmdPrint_Click);
    connect(mnuExit, &QAction::triggered, this, &frmJapaneseZodiacDisplay::cmdExit_Click);
}

void frmJapaneseZodiacDisplay::showReading(const zodiac::ZodiacReadingRecord &reading)
{
    Framale->setTitle(fromUtf8(reading.Name) + QStringLiteral("'s Characteristic"));
    Framale->setAccessibleName(Framale->title());
    lblMaleChinesesign->setText(fromUtf8(reading.Sign));
    lblMaleChineseElements->setText(fromUtf8(reading.Element));

    // A list without positions leaves every box as it was.
    const zodiac::SignDetails &details = reading.Details;
    auto fill = [&details](auto *box, zodiac::SignField field) {
        if (const std::optional<QString> text = detail(details, field))
            setValue(box, *text);
    };
    fill(txtMaleRulingPlanet, zodiac::RulingPlanet);
    fill(txtMaleWesternZodiacSign, zodiac::WesternZodiacSign);
    fill(txtMalePositiveTraits, zodiac::PositiveTraits);
    fill(txtMaleNegativeTraits, zodiac::NegativeTraits);
    fill(txtMaleGemStone, zodiac::GemStone);
    fill(txtMaleLuckycolour, zodiac::LuckyColour);
    fill(txtMaleEnergy, zodiac::Energy);
    fill(txtMaleLuckySeasons, zodiac::LuckySeasons);
    fill(txtMaleLuckyMonth, zodiac::LuckyMonth);
    fill(txtMaleLuckyNumber, zodiac::LuckyNumber);
    fill(txtMaleMostCompatibleSign, zodiac::MostCompatibleSign);
    fill(txtMAleLeastCompatibleSign, zodiac::LeastCompatibleSign);
    fill(txtMaleFamousPersonBorn, zodiac::FamousPersonBorn);

    setValue(txtMaleElementDescription, fromUtf8(reading.ElementDescription));
    showWesternPicture();
}

void frmJapaneseZodiacDisplay::showWesternPicture()
{
    const QString key = trimBlanks(txtMaleWesternZodiacSign->text());
    if (const std::optional<int> position = IMG.positionOf(key))
        YourPicture->setPixmap(IMG.picture(*position, devicePixelRatioF()));
}

void frmJapaneseZodiacDisplay::cmdBack_Click()
{
    if (frmJapaneseZodiacMain *input = frmJapaneseZodiacMain::existing())
        input->show();
    close();
    if (frmMDI *main = frmMDI::instance())
        main->picMain->hide();
    if (frmJapaneseZodiacMain *input = frmJapaneseZodiacMain::existing())
        input->setEntryFocus();
}

void frmJapaneseZodiacDisplay::cmdPrint_Click()
{
    // The report window joins here.
}

void frmJapaneseZodiacDisplay::cmdExit_Click()
{
    close();
}

void ShowJapaneseSign(const QString &sign)
{
    const std::optional<zodiac::JapaneseSign> japanese = zodiac::FindJapaneseSign(sign.toStdString());
    if (!japanese)
        return;
    frmJapaneseZodiacDisplay *display = frmJapaneseZodiacDisplay::instance();
    display->lblJapaneseSign->setText(QString::fromUtf8(japanese->japaneseName.data(),
                                                        qsizetype(japanese->japaneseName.size())));
    display->picJapaneseSignSymbol->setPixmap(
        display->IMGJapaneseSymbol.picture(japanese->symbolPicture, display->devicePixelRatioF()));
}
