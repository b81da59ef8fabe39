#include "frmMDI.h"

#include "ClickLabel.h"
#include "Controls.h"
#include "Look.h"
#include "Pictures.h"
#include "ProgramWindow.h"
#include "Version.h"
#include "WelcomePanel.h"
#include "frmNagScreen2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace sorabana;

namespace {

frmMDI *gInstance = nullptr;

std::array<frmMDI::InputWindowFactory, 3> &inputWindowFactories()
{
    static std::array<frmMDI::InputWindowFactory, 3> factories;
    return factories;
}

struct CaptionDesign {
    QString text;
    QRect geometry;  // twips
    QColor colour;
    double points;
    bool clickable;
};

const std::array<CaptionDesign, 6> &captionDesigns()
{
    static const std::array<CaptionDesign, 6> designs{{
        {"Welcome to Sorabana", twipsRect(3255, 240, 5415, 270), colour::Cyan, 12, false},
        {"Sorabana is a collection of different Japanese based astrology softwares. From "
         "matching personalities with blood type to divination with Kanji stones, you have it "
         "all here. Choose your program to get started.",
         twipsRect(1920, 840, 8055, 705), QColor(255, 0, 0), 8.25, false},
        {"Sorabana includes the following programs", twipsRect(1920, 1920, 8040, 270),
         colour::Cyan, 12, false},
        {"Japanese Astrology", twipsRect(4650, 3480, 2580, 270), QColor(255, 255, 0), 12, true},
        {"Japanese Kanji", twipsRect(4950, 4245, 1995, 270), QColor(255, 0, 255), 12, true},
        {"Japanese Zodiac", twipsRect(4845, 2760, 2190, 270), QColor(0, 255, 0), 12, true},
    }};
    return designs;
}

const std::array<QString, 3> kProgramCaptions{"Japanese Astrology", "Japanese Kanji",
                                               "Japanese Zodiac"};

QWidget *band(QWidget *parent, const QString &name, const QString &accessibleName, int heightTwips,
              const QColor &background)
{
    auto *widget = new QWidget(parent);
    nameControl(widget, name, accessibleName);
    widget->setFixedHeight(twips(heightTwips));
    setBackground(widget, background);
    return widget;
}

QPushButton *greyButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &geometry)
{
    return makeButton(parent, name, caption, geometry, colour::ButtonGrey, verdana(8.25, true));
}

QLabel *iconPicture(QWidget *parent, const QString &name, const QString &description,
                    const QString &iconPath, const QRect &geometry)
{
    auto *picture = new QLabel(parent);
    nameControl(picture, name, description);
    picture->setGeometry(geometry);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(sorabana::picture(iconPath, parent->devicePixelRatioF()));
    return picture;
}

} // namespace

frmMDI::frmMDI()
{
    gInstance = this;
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(kTitleWithVersion);
    setAccessibleName(windowTitle());
    setWindowIcon(suiteIcon());
    setFont(verdana(8.25));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("MDIClientFrame"));
    auto *bands = new QVBoxLayout(central);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    setCentralWidget(central);

    buildBanner();
    buildButtonBand();
    buildWelcomePanel();

    mdiArea = new QMdiArea(central);
    nameControl(mdiArea, QStringLiteral("MDIClient"), QStringLiteral("Program windows"));
    mdiArea->setBackground(Qt::black);
    // On a small screen a program window may not fit: the area scrolls, and
    // follows the keyboard focus, so that every control can be reached.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    qApp->installEventFilter(this);

    buildBottomBand();
    buildMenus();

    bands->addWidget(Picture6);
    bands->addWidget(Picture1);
    bands->addWidget(picMain);
    bands->addWidget(mdiArea, 1);
    bands->addWidget(PicCoBrand);

    shared = modHelp::InstallSharedCommands(this, menuBar());
    MDIForm_Load();
}

frmMDI::~frmMDI()
{
    if (gInstance == this)
        gInstance = nullptr;
}

frmMDI *frmMDI::instance()
{
    return gInstance;
}

void frmMDI::setInputWindowFactory(int choice, InputWindowFactory factory)
{
    if (choice >= 0 && choice < 3)
        inputWindowFactories()[static_cast<std::size_t>(choice)] = std::move(factory);
}

const std::array<QString, 7> &frmMDI::programWindowNames()
{
    static const std::array<QString, 7> names{
        "frmJapaneseAstrologyDisplay", "frmJapaneseAstrologyMain", "frmJapaneseKanjiDisplay",
        "frmJapaneseKanjiMain",        "frmJapaneseZodiacDisplay", "frmJapaneseZodiacMain",
        "frmJapaneseZodiacSave"};
    return names;
}

void frmMDI::buildBanner()
{
    Picture6 = new ClickLabel(centralWidget());
    nameControl(Picture6, QStringLiteral("Picture6"), QStringLiteral("Kumoya banner"));
    Picture6->setFixedHeight(twips(560));
    Picture6->setCursor(Qt::PointingHandCursor);
    setBackground(Picture6, colour::Lavender);

    lblKumoyaBanner = new LinkLabel(Picture6);
    nameControl(lblKumoyaBanner, QStringLiteral("lblKumoyaBanner"), modHelp::ForumBannerText);
    lblKumoyaBanner->setText(modHelp::ForumBannerText);
    lblKumoyaBanner->setGeometry(twipsRect(960, 0, 9480, 465));
    lblKumoyaBanner->setAlignment(Qt::AlignCenter);
    lblKumoyaBanner->setWordWrap(false);
    lblKumoyaBanner->setFont(verdana(9.75, true, true));
    setTextColour(lblKumoyaBanner, Qt::black);
}

void frmMDI::buildButtonBand()
{
    Picture1 = band(centralWidget(), QStringLiteral("Picture1"), QStringLiteral("Programs"), 900,
                    QApplication::palette().color(QPalette::Window));

    picButtonContainer = new QFrame(Picture1);
    nameControl(picButtonContainer, QStringLiteral("picButtonContainer"),
                QStringLiteral("Program buttons"));
    picButtonContainer->setGeometry(0, 0, twips(10815), twips(800));

    Picture4 = iconPicture(picButtonContainer, QStringLiteral("Picture4"),
                           QStringLiteral("Japanese Zodiac icon"), zodiacIconPath(),
                           twipsRect(240, 180, 510, 510));
    cmdSelectOption[2] = greyButton(picButtonContainer, QStringLiteral("cmdSelectOption_2"),
                                    kProgramCaptions[2], twipsRect(840, 180, 2490, 495));
    Picture2 = iconPicture(picButtonContainer, QStringLiteral("Picture2"),
                           QStringLiteral("Japanese Astrology icon"), astrologyIconPath(),
                           twipsRect(3840, 180, 510, 510));
    cmdSelectOption[0] = greyButton(picButtonContainer, QStringLiteral("cmdSelectOption_0"),
                                    kProgramCaptions[0], twipsRect(4440, 180, 2490, 495));
    Picture3 = iconPicture(picButtonContainer, QStringLiteral("Picture3"),
                           QStringLiteral("Japanese Kanji icon"), kanjiIconPath(),
                           twipsRect(7440, 180, 510, 510));
    cmdSelectOption[1] = greyButton(picButtonContainer, QStringLiteral("cmdSelectOption_1"),
                                    kProgramCaptions[1], twipsRect(8040, 180, 2490, 495));

    for (int index = 0; index < 3; ++index) {
        connect(cmdSelectOption[static_cast<std::size_t>(index)], &QPushButton::clicked, this,
                [this, index] { cmdSelectOption_Click(index); });
    }
    // The buttons stand left to right as Zodiac, Astrology, Kanji.
    setTabChain({cmdSelectOption[2], cmdSelectOption[0], cmdSelectOption[1]});
}

void frmMDI::buildWelcomePanel()
{
    picMain = new WelcomePanel(centralWidget());
    nameControl(picMain, QStringLiteral("picMain"), QStringLiteral("Welcome"));
    picMain->setDesignedHeight(twips(8640));
    setBackground(picMain, Qt::black);
    connect(picMain, &WelcomePanel::mouseMoved, this, &frmMDI::picMain_MouseMove);

    for (int index = 0; index < 6; ++index) {
        const CaptionDesign &design = captionDesigns()[static_cast<std::size_t>(index)];
        auto *label = new ClickLabel(picMain);
        nameControl(label, QStringLiteral("lblCaption_%1").arg(index), design.text);
        label->setText(design.text);
        label->setGeometry(design.geometry);
        label->setFont(verdana(design.points, true));
        setTextColour(label, design.colour);
        if (index == 1) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        } else {
            // The designed widths fit the caption in Verdana; where a wider
            // stand-in font draws it, the caption grows rather than losing
            // its last letter (it stays centred on the screen).
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        }
        if (design.clickable) {
            label->setCursor(Qt::PointingHandCursor);
            label->setFocusPolicy(Qt::TabFocus);
        }
        connect(label, &ClickLabel::clicked, this, [this, index] { lblCaption_Click(index); });
        connect(label, &ClickLabel::mouseMoved, this, [this, index] { lblCaption_MouseMove(index); });
        lblCaption[static_cast<std::size_t>(index)] = label;
    }
}

void frmMDI::buildBottomBand()
{
    PicCoBrand = band(centralWidget(), QStringLiteral("PicCoBrand"), QStringLiteral("Offers"), 735,
                      colour::Lavender);

    Label7 = new LinkLabel(PicCoBrand);
    nameControl(Label7, QStringLiteral("Label7"), modHelp::FullBrandText);
    Label7->setText(modHelp::FullBrandText);
    Label7->setGeometry(twipsRect(120, 0, 6975, 615));
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label7->setFont(verdana(8.25, true, true));

    cmdMdiExit = greyButton(PicCoBrand, QStringLiteral("cmdMdiExit"), QStringLiteral("&Exit"),
                            twipsRect(0, 120, 1335, 495));
    connect(cmdMdiExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmMDI::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("frmMDI_menuBar"));
    mnuFile = modHelp::AddFileMenu(menuBar());
    mnuExit = modHelp::AddExitItem(mnuFile, this);
}

void frmMDI::MDIForm_Load()
{
    layOutFor(screenWidth());
}

void frmMDI::layOutFor(int screenWidthPixels)
{
    auto centre = [screenWidthPixels](QWidget *widget) {
        widget->move(centredLeft(screenWidthPixels, widget->width()), widget->y());
    };
    centre(lblKumoyaBanner);
    centre(picButtonContainer);
    for (ClickLabel *label : lblCaption)
        centre(label);
    cmdMdiExit->move(screenWidthPixels - (cmdMdiExit->width() + twips(120)), cmdMdiExit->y());
}

bool frmMDI::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        // Only where the keyboard moved the focus; a window opening keeps its top in view.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason)
            scrollToShow(static_cast<QWidget *>(watched));
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMDI::scrollToShow(QWidget *control)
{
    QWidget *viewport = mdiArea->viewport();
    if (!control || !viewport->isAncestorOf(control))
        return;
    const QRect area = viewport->rect();
    const QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
    auto scrollBy = [](QScrollBar *bar, int delta) { bar->setValue(bar->value() + delta); };
    const int margin = twips(120);
    if (place.bottom() > area.bottom())
        scrollBy(mdiArea->verticalScrollBar(),
                 std::min(place.bottom() - area.bottom() + margin, place.top() - area.top()));
    else if (place.top() < area.top())
        scrollBy(mdiArea->verticalScrollBar(), place.top() - area.top() - margin);
    if (place.right() > area.right())
        scrollBy(mdiArea->horizontalScrollBar(),
                 std::min(place.right() - area.right() + margin, place.left() - area.left()));
    else if (place.left() < area.left())
        scrollBy(mdiArea->horizontalScrollBar(), place.left() - area.left() - margin);
}

void frmMDI::cmdSelectOption_Click(int index)
{
    ShowProgramWindow(index);
}

void frmMDI::lblCaption_Click(int index)
{
    if (index >= 3)
        ShowProgramWindow(index - 3);
    else
        closeProgramWindows();
}

void frmMDI::lblCaption_MouseMove(int index)
{
    if (index < 3)
        return;
    ClickLabel *label = lblCaption[static_cast<std::size_t>(index)];
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
}

void frmMDI::picMain_MouseMove()
{
    for (ClickLabel *label : lblCaption) {
        QFont plain = label->font();
        plain.setUnderline(false);
        label->setFont(plain);
    }
}

void frmMDI::closeProgramWindows()
{
    for (const QString &name : programWindowNames()) {
        // The report window may stand outside the client area, as a dialog.
        QList<QPointer<QWidget>> open;
        for (QMdiSubWindow *window : mdiArea->subWindowList()) {
            if (window->objectName() == name)
                open.append(window);
        }
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name)
                open.append(window);
        }
        for (const QPointer<QWidget> &window : open) {
            auto *program = qobject_cast<ProgramWindow *>(window.data());
            if (window && !(program && program->isUnloaded()))
                window->close();
        }
    }
}

void frmMDI::ShowProgramWindow(int choice)
{
    closeProgramWindows();
    if (choice < 0 || choice > 2 || !inputWindowFactories()[static_cast<std::size_t>(choice)])
        return;  // a program that is not part of this build opens nothing
    picMain->hide();
    ProgramWindow *input = inputWindowFactories()[static_cast<std::size_t>(choice)]();
    if (!input)
        return;
    if (input->mdiArea() != mdiArea)
        mdiArea->addSubWindow(input);
    input->show();
    input->move(centredLeft(screenWidth(), input->width()), 0);
}

void frmMDI::closeEvent(QCloseEvent *event)
{
    closeProgramWindows();
    event->accept();
    MDIForm_Unload();
}

void frmMDI::MDIForm_Unload()
{
    // The refer-a-friend window takes the main window's place; the run goes
    // on until that window closes.
    frmNagScreen2::showOnTop();
}
