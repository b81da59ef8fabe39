/*
 * Builds the suite's main window as a column of bands (banner, program buttons, welcome panel,
 * program-window area, offers band) and opens the registered programs' windows in its MDI area.
 * Programs go into a shared registry through RegisterProgram; the constructor reads that registry
 * once to create one button and one welcome link per program, so a program registered afterwards
 * gets neither. A button or link first closes every open program window and then shows the chosen
 * program's input window. An event filter on the whole application claims F10 and Ctrl+F6 and
 * scrolls the area to follow keyboard focus. Closing the main window closes the program windows
 * and opens the refer-a-friend window.
 */
#include "frmMDI.h"

#include "ClickLabel.h"
#include "Controls.h"
#include "Look.h"
#include "Program.h"
#include "ProgramWindow.h"
#include "WelcomePanel.h"
#include "assets/Pictures.h"
#include "shell/Version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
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

// Set by the constructor. The destructor clears it only while it still points at the window being
// destroyed, so a later main window's pointer survives an earlier one's destruction.
frmMDI *gInstance = nullptr;

// A function-local static, so the list exists on the first call to RegisterProgram or to any
// reader.
QList<Program> &programs()
{
    static QList<Program> registered;
    return registered;
}

// Linear search by choice; returns null when no program has that choice. The pointer stays valid
// only while the list is not changed again.
const Program *programOf(int choice)
{
    for (const Program &program : programs()) {
        if (program.choice == choice)
            return &program;
    }
    return nullptr;
}

// One welcome text's design: its text, twips geometry, colour and point size.
struct CaptionDesign {
    QString text;
    QRect geometry;  // twips
    QColor colour;
    double points;
};

// The welcome texts above the programs' links.
const std::array<CaptionDesign, 3> &welcomeTexts()
{
    // Entries 0 to 2 become lblCaption_0 to lblCaption_2; entry 1 is the paragraph that wraps.
    static const std::array<CaptionDesign, 3> designs{{
        {"Welcome to Sorabana", twipsRect(3255, 240, 5415, 270), colour::Cyan, 12},
        {"Sorabana is a collection of different Japanese based astrology softwares. From "
         "matching personalities with blood type to divination with Kanji stones, you have it "
         "all here. Choose your program to get started.",
         twipsRect(1920, 840, 8055, 705), QColor(255, 0, 0), 8.25},
        {"Sorabana includes the following programs", twipsRect(1920, 1920, 8040, 270),
         colour::Cyan, 12},
    }};
    return designs;
}

// Must match the size of welcomeTexts(). Program links follow at index kWelcomeTexts + choice, so
// choice 0 becomes lblCaption_3.
constexpr int kWelcomeTexts = 3;
constexpr double kProgramLinkPoints = 12;

// The band holds one icon and button per program, left to right, 3600 twips apart.
constexpr int kButtonSlotTwips = 3600;
// For slot 1 the icon starts at 240 + 3600 = 3840 twips. The button starts at 840 + 3600 = 4440
// and, at 2490 wide, ends within its 3600-twip slot.
QRect buttonIconTwips(int slot)
{
    return twipsRect(240 + slot * kButtonSlotTwips, 180, 510, 510);
}
QRect buttonTwips(int slot)
{
    return twipsRect(840 + slot * kButtonSlotTwips, 180, 2490, 495);
}

// Fixed height only; the vertical layout gives the band the window's full width.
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

// The picture is loaded at the parent's device pixel ratio, so it stays sharp on high-density
// screens.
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

// The order matters. The bands must exist before InstallSharedCommands receives their labels, and
// before layOutFor moves them and orderTabStops chains them.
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
    // Filtering on qApp routes every object's events through eventFilter, including those of the
    // program windows' controls.
    qApp->installEventFilter(this);

    buildBottomBand();
    buildMenus();

    // Top to bottom. Only the MDI area has stretch 1, so it takes the height left over; the
    // welcome panel's Maximum policy lets it shrink on short screens.
    bands->addWidget(Picture6);
    bands->addWidget(Picture1);
    bands->addWidget(picMain);
    bands->addWidget(mdiArea, 1);
    bands->addWidget(PicCoBrand);

    shared = modHelp::InstallSharedCommands(
        this, {menuBar(), modHelp::UpdateCaption::Plain, QStringLiteral("mnuSep1"),
               QStringLiteral("mnuSep2"), QStringLiteral("mkmoney"), {lblKumoyaBanner, Picture6},
               {Label7}});
    MDIForm_Load();
    orderTabStops();
    // The run starts on the first program, not on a link that opens a web page.
    if (QPushButton *first = firstProgramButton())
        first->setFocus();
}

// Clears the shared pointer only if it still points at this window.
frmMDI::~frmMDI()
{
    if (gInstance == this)
        gInstance = nullptr;
}

frmMDI *frmMDI::instance()
{
    return gInstance;
}

// Sorted by choice, not by registration order. RegisterProgram keeps choices unique, so the
// unstable sort still gives a fixed order.
QStringList frmMDI::programWindowNames()
{
    QList<const Program *> byChoice;
    for (const Program &program : programs())
        byChoice.append(&program);
    std::sort(byChoice.begin(), byChoice.end(),
              [](const Program *a, const Program *b) { return a->choice < b->choice; });
    QStringList names;
    for (const Program *program : byChoice)
        names += program->windowNames;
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
    // 900 twips high, in the palette's window colour.
    Picture1 = band(centralWidget(), QStringLiteral("Picture1"), QStringLiteral("Programs"), 900,
                    QApplication::palette().color(QPalette::Window));

    picButtonContainer = new QFrame(Picture1);
    nameControl(picButtonContainer, QStringLiteral("picButtonContainer"),
                QStringLiteral("Program buttons"));
    const int slotCount = static_cast<int>(programs().size());
    // The width covers every slot plus 15 twips: with 3 programs, 3 × 3600 + 15 = 10815 twips.
    picButtonContainer->setGeometry(0, 0, twips(slotCount * kButtonSlotTwips + 15), twips(800));

    // The slot is the registration position; the program's choice is independent of it.
    for (int slot = 0; slot < slotCount; ++slot)
        addProgramButton(programs()[slot], slot);
}

void frmMDI::addProgramButton(const Program &program, int slot)
{
    auto *icon = iconPicture(picButtonContainer, QString(), program.caption + QStringLiteral(" icon"),
                             program.iconPath, buttonIconTwips(slot));
    // The band's pictures keep their designed names, numbered left to right.
    static const QStringList iconNames{"Picture4", "Picture2", "Picture3"};
    // The first three slots take their designed names; any further slot is named
    // picProgram_<slot>.
    icon->setObjectName(slot < iconNames.size() ? iconNames[slot]
                                                : QStringLiteral("picProgram_%1").arg(slot));
    const int choice = program.choice;
    auto *button = greyButton(picButtonContainer, QStringLiteral("cmdSelectOption_%1").arg(choice),
                              program.caption, buttonTwips(slot));
    connect(button, &QPushButton::clicked, this, [this, choice] { cmdSelectOption_Click(choice); });
    // cmdSelectOption is indexed by choice, not by slot, and grows as needed. Choices that skip
    // numbers leave default entries in between.
    if (cmdSelectOption.size() <= choice)
        cmdSelectOption.resize(choice + 1);
    cmdSelectOption[choice] = button;
}

void frmMDI::buildWelcomePanel()
{
    picMain = new WelcomePanel(centralWidget());
    nameControl(picMain, QStringLiteral("picMain"), QStringLiteral("Welcome"));
    // Used as the size hint; the panel may get less height on a short screen.
    picMain->setDesignedHeight(twips(8640));
    setBackground(picMain, Qt::black);
    connect(picMain, &WelcomePanel::mouseMoved, this, &frmMDI::picMain_MouseMove);

    for (int index = 0; index < kWelcomeTexts; ++index) {
        const CaptionDesign &design = welcomeTexts()[static_cast<std::size_t>(index)];
        addWelcomeCaption(index, design.text, design.geometry, design.colour, design.points, false);
    }
    // A program's link index follows from its choice, so a click maps back to it in
    // lblCaption_Click.
    for (const Program &program : programs()) {
        addWelcomeCaption(kWelcomeTexts + program.choice, program.caption,
                          program.welcomeLink, program.welcomeLinkColour,
                          kProgramLinkPoints, true);
    }
}

void frmMDI::addWelcomeCaption(int index, const QString &text, const QRect &geometry,
                               const QColor &colour, double points, bool clickable)
{
    auto *label = new ClickLabel(picMain);
    nameControl(label, QStringLiteral("lblCaption_%1").arg(index), text);
    label->setText(text);
    label->setGeometry(geometry);
    label->setFont(verdana(points, true));
    setTextColour(label, colour);
    // Only the paragraph at index 1 wraps and keeps its designed width; every other caption may
    // widen to fit its text.
    if (index == 1) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    } else {
        // The designed widths fit the caption in Verdana; where a wider
        // stand-in font draws it, the caption grows rather than losing
        // its last letter (it stays centred on the screen).
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
    if (clickable) {
        label->setCursor(Qt::PointingHandCursor);
        label->setFocusPolicy(Qt::TabFocus);
    }
    // Every caption is connected, not only the links. Clicking a welcome text closes the program
    // windows, and hovering one is ignored in lblCaption_MouseMove.
    connect(label, &ClickLabel::clicked, this, [this, index] { lblCaption_Click(index); });
    connect(label, &ClickLabel::mouseMoved, this, [this, index] { lblCaption_MouseMove(index); });
    // Indexed like cmdSelectOption. Gaps stay empty when choices skip numbers; orderTabStops and
    // picMain_MouseMove skip them.
    if (lblCaption.size() <= index)
        lblCaption.resize(index + 1);
    lblCaption[index] = label;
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
    // Exit closes the main window and so runs closeEvent.
    connect(cmdMdiExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmMDI::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("frmMDI_menuBar"));
    mnuFile = modHelp::AddFileMenu(menuBar());
    mnuExit = modHelp::AddExitItem(mnuFile, this);
}

// Tab order: banner link, program buttons in registration order, program links top to bottom,
// offers link, Exit.
void frmMDI::orderTabStops()
{
    QList<QWidget *> order{lblKumoyaBanner};
    for (const Program &program : programs())
        order.append(cmdSelectOption[program.choice]);
    QList<QWidget *> links;
    for (int index = kWelcomeTexts; index < lblCaption.size(); ++index) {
        if (lblCaption[index])
            links.append(lblCaption[index]);
    }
    // stable_sort keeps links at the same height in index order, that is, by choice.
    std::stable_sort(links.begin(), links.end(),
                     [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    order << links << Label7 << cmdMdiExit;
    setTabChain(order);
}

QPushButton *frmMDI::firstProgramButton() const
{
    // The first registered program's button, which may not be the lowest choice; null when no
    // program is registered.
    return programs().isEmpty() ? nullptr : cmdSelectOption[programs().first().choice];
}

QPushButton *frmMDI::programButtonToReturnTo() const
{
    // Falls back to the first button while no program has been chosen yet (lastChoice_ below 0),
    // or when the last choice has no button.
    if (lastChoice_ >= 0 && lastChoice_ < cmdSelectOption.size() && cmdSelectOption[lastChoice_])
        return cmdSelectOption[lastChoice_];
    return firstProgramButton();
}

void frmMDI::MDIForm_Load()
{
    layOutFor(screenWidth());
}

// Centres the banner link, the button container and every caption across the screen width. Exit
// sits 120 twips from the right edge: on a 1920-pixel screen its left edge is 1920 − width −
// twips(120).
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
    // Only keys aimed at the focused widget inside this window are considered. ShortcutOverride is
    // handled as well as KeyPress, so these keys are claimed before any shortcut can take them;
    // returning true consumes the event.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && watched == QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget())
        && answerWindowKey(static_cast<QKeyEvent *>(event)))
        return true;
    // Scrolls only for Tab, Backtab and access-key focus moves, as the inner comment explains.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        // Only where the keyboard moved the focus; a window opening keeps its top in view.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason)
            scrollToShow(static_cast<QWidget *>(watched));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmMDI::answerWindowKey(QKeyEvent *key)
{
    // The keypad flag is masked, so keypad keys match as though no modifier were held.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool press = key->type() == QEvent::KeyPress;
    // F10 drops down the main window's first menu; a program window with a
    // menu bar takes F10 for its own first (ProgramWindow).
    if (key->key() == Qt::Key_F10 && modifiers == Qt::NoModifier) {
        // On the ShortcutOverride the key is only accepted, so Qt delivers it as a key press
        // instead of matching a shortcut; the press then drops down the menu.
        if (press)
            dropDownMenu(menuBar());
        else
            key->accept();
        return true;
    }
    // Ctrl+F6 moves between the program windows as Ctrl+Tab does (Qt knows
    // only the latter), Ctrl+Shift+F6 back.
    if (key->key() == Qt::Key_F6 && (modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier
        && mdiArea->isAncestorOf(QApplication::focusWidget())) {
        if (!press)
            key->accept();
        else if (modifiers & Qt::ShiftModifier)
            mdiArea->activatePreviousSubWindow();
        else
            mdiArea->activateNextSubWindow();
        return true;
    }
    return false;
}

// Scrolls the MDI area just enough to show the control with a 120-twip margin; it does nothing for
// controls outside the area's viewport.
void frmMDI::scrollToShow(QWidget *control)
{
    QWidget *viewport = mdiArea->viewport();
    if (!control || !viewport->isAncestorOf(control))
        return;
    const QRect area = viewport->rect();
    const QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
    auto scrollBy = [](QScrollBar *bar, int delta) { bar->setValue(bar->value() + delta); };
    const int margin = twips(120);
    // The min keeps a control taller than the viewport from scrolling its top out of view. With
    // the area at 0–399 and the control at 380–429 with an 8-pixel margin, it scrolls by min(429 −
    // 399 + 8, 380) = 38.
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

// The button index is the program's choice.
void frmMDI::cmdSelectOption_Click(int index)
{
    ShowProgramWindow(index);
}

void frmMDI::lblCaption_Click(int index)
{
    // A link's index minus 3 gives its choice; a welcome text closes the program windows instead.
    if (index >= kWelcomeTexts)
        ShowProgramWindow(index - kWelcomeTexts);
    else
        closeProgramWindows();
}

// Underlines a program link under the pointer; picMain_MouseMove removes it when the pointer
// reaches the panel's background.
void frmMDI::lblCaption_MouseMove(int index)
{
    if (index < kWelcomeTexts)
        return;
    ClickLabel *label = lblCaption[index];
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
}

void frmMDI::picMain_MouseMove()
{
    for (ClickLabel *label : std::as_const(lblCaption)) {
        if (!label)
            continue;
        QFont plain = label->font();
        plain.setUnderline(false);
        label->setFont(plain);
    }
}

// For each program window name, collects both the MDI sub-windows and the top-level widgets with
// that name. QPointer drops any that an earlier close deletes. Windows already unloaded are
// skipped. Because close() is evaluated before allClosed, every window is asked even after one
// refuses, and a single refusal makes the result false.
bool frmMDI::closeProgramWindows()
{
    bool allClosed = true;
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
                allClosed = window->close() && allClosed;
        }
    }
    return allClosed;
}

// The steps run in order: close the open windows, look up the program, remember its choice, hide
// the welcome panel, then add, show and place its input window.
void frmMDI::ShowProgramWindow(int choice)
{
    // A window that holds an open message box stays, and no program opens over it.
    if (!closeProgramWindows())
        return;
    const Program *program = programOf(choice);
    if (!program || !program->openInputWindow)
        return;  // a program that is not part of this build opens nothing
    lastChoice_ = choice;
    picMain->hide();
    ProgramWindow *input = program->openInputWindow();
    if (!input)
        return;
    adoptProgramWindow(input);
    input->show();
    input->placeAtTop();
}

// A window already in the area, such as a hidden form instance being reused, is not added a second
// time.
void frmMDI::adoptProgramWindow(ProgramWindow *window)
{
    if (window->mdiArea() != mdiArea)
        mdiArea->addSubWindow(window);
}

void frmMDI::setWelcomeVisible(bool visible)
{
    picMain->setVisible(visible);
    // The program's windows have closed: the keys go on from its button.
    // (A window handing over to another stays with the keys.)
    if (visible && !programWindowShown()) {
        if (QPushButton *button = programButtonToReturnTo())
            button->setFocus(Qt::OtherFocusReason);
    }
}

// Closed windows stay in the sub-window list until deleted, so those flagged as unloaded do not
// count.
bool frmMDI::programWindowShown() const
{
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
    return std::any_of(windows.begin(), windows.end(), [](QMdiSubWindow *window) {
        auto *program = qobject_cast<ProgramWindow *>(window);
        return window->isVisible() && !(program && program->isUnloaded());
    });
}

// In global screen coordinates.
int frmMDI::programAreaTop() const
{
    return mdiArea->mapToGlobal(QPoint(0, 0)).y();
}

// Every program window is asked to close, then the close is accepted and the unload step runs.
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
    modHelp::ShowReferAFriendWindow();
}

namespace sorabana {

// A registration with an existing choice replaces that program in its position (and button slot);
// otherwise it is appended. This keeps every choice unique.
void RegisterProgram(Program program)
{
    for (Program &registered : programs()) {
        if (registered.choice == program.choice) {
            registered = std::move(program);
            return;
        }
    }
    programs().append(std::move(program));
}

// A read-only view of the registry in registration order.
const QList<Program> &RegisteredPrograms()
{
    return programs();
}

} // namespace sorabana
