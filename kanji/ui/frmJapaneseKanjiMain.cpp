/*
 * Builds the kanji draw window and runs a draw. A click on the kanji picture switches to the busy
 * look and starts a pause timed by a deadline. When the pause ends, a stone is drawn and the
 * result window is shown with that stone's picture from IMGKanji. Busy is not a flag of its own:
 * it is read from whether PicKanji is hidden. The pending action lives in afterPause_, and
 * cancelPause clears it when the window unloads, so a window closed mid-pause draws nothing. The
 * constructor builds every control before the shared commands, the tab chain and Form_Load touch
 * them.
 */
#include "frmJapaneseKanjiMain.h"

#include "frmJapaneseKanjiDisplay.h"
#include "KanjiControls.h"
#include "assets/Pictures.h"
#include "kanji/engine/modJapaneseKanji.h"
#include "platform/Platform.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/frmMDI.h"
#include "shell/Look.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace sorabana;
namespace kanji = modJapaneseKanji;

namespace {

const QColor kRed(255, 0, 0);

// Keys "1" up to kKanjiStoneCount, paired index by index with stonePaths, so stone n's picture
// sits under key n.
QStringList stoneKeys()
{
    QStringList keys;
    for (int stone = 1; stone <= kKanjiStoneCount; ++stone)
        keys << QString::number(stone);
    return keys;
}

QStringList stonePaths()
{
    QStringList paths;
    for (int stone = 1; stone <= kKanjiStoneCount; ++stone)
        paths << kanjiStonePicturePath(stone);
    return paths;
}

} // namespace

frmJapaneseKanjiMain::frmJapaneseKanjiMain()
    : ProgramWindow(QStringLiteral("frmJapaneseKanjiMain"), QStringLiteral("Sorabana Japanese Kanji"),
                    QSize(6570, 4635), OnClose::ShowWelcome),
      IMGKanji(stoneKeys(), stonePaths())
{
    // The draw takes its value from the application's seeded random source.
    kanji::SetUniformSource([] { return platform().nextRandom(); });

    setBackground(client(), Qt::black);
    buildBanner();
    buildMiddle();
    buildBottom();
    buildMenus();
    // Label61 is passed in, so this must follow buildBanner.
    shared = modHelp::InstallSharedCommands(
        this, {menuBar(), modHelp::UpdateCaption::Plain, QStringLiteral("mnuHelp1"),
               QStringLiteral("mnuHelp2"), QStringLiteral("mkmoney"), {Label61}, {}});

    // One single-shot timer serves every pause; pauseTimer_Timer restarts it itself whenever it
    // fires before the deadline.
    pauseTimer_ = new QTimer(this);
    pauseTimer_->setSingleShot(true);
    pauseTimer_->setTimerType(Qt::PreciseTimer);
    connect(pauseTimer_, &QTimer::timeout, this, &frmJapaneseKanjiMain::pauseTimer_Timer);
    // A draw window closed during the pause (by the user, by choosing a
    // program or by closing the main window) shows no result afterwards.
    connect(this, &ProgramWindow::unloaded, this, &frmJapaneseKanjiMain::cancelPause);

    // Runs after all build steps, since every widget in the chain must already exist.
    setTabChain({Label61, PicKanji, lblCobrand});

    // Starts in the ready look, which is what lets the first click through isBusy.
    Form_Load();
    finishLoading();  // also places the window: centred on the screen width, at the top
}

frmJapaneseKanjiMain *frmJapaneseKanjiMain::instance()
{
    return FormInstance<frmJapaneseKanjiMain>::get();
}

frmJapaneseKanjiMain *frmJapaneseKanjiMain::existing()
{
    return FormInstance<frmJapaneseKanjiMain>::existing();
}

void frmJapaneseKanjiMain::buildBanner()
{
    picBanner = makeFrame(client(), QStringLiteral("picBanner"), twipsRect(0, 0, 6570, 495),
                          colour::Lavender, QStringLiteral("Forum link"));
    picBanner->setFrameShape(QFrame::NoFrame);
    Label61 = modHelp::AddForumLink(picBanner, QStringLiteral("Label61"), twipsRect(60, 30, 6450, 435),
                                    Qt::black);
}

void frmJapaneseKanjiMain::buildMiddle()
{
    fraKanji = makeFrame(client(), QStringLiteral("fraKanji"), twipsRect(0, 495, 6570, 3240),
                         Qt::black, QStringLiteral("Japanese Kanji"));
    fraKanji->setFrameShape(QFrame::NoFrame);

    Label5 = makeLabel(fraKanji, QStringLiteral("Label5"), QStringLiteral("Welcome to the Japanese Kanji !"),
                       twipsRect(0, 120, 6570, 330), verdana(12, true), colour::PaleYellow);
    Label4 = makeLabel(fraKanji, QStringLiteral("Label4"),
                       QStringLiteral("Think about the Problem that has been worrying you"),
                       twipsRect(0, 510, 6570, 270), verdana(8.25, true), colour::Cyan);
    for (QLabel *label : {Label5, Label4})
        label->setAlignment(Qt::AlignCenter);

    PicKanji = new KanjiPicture(fraKanji);
    nameControl(PicKanji, QStringLiteral("PicKanji"), QStringLiteral("Kanji"));
    PicKanji->setAccessibleDescription(QStringLiteral("Take a Deep Breath And Click on the Kanji"));
    PicKanji->setGeometry(twipsRect(1665, 900, 3240, 1200));
    PicKanji->setPixmap(picture(kanjiDrawPicturePath(), devicePixelRatioF()));
    PicKanji->setCursor(pointer(kanjiPointerPath(), kKanjiPointerHotSpot, devicePixelRatioF()));
    connect(PicKanji, &ClickLabel::clicked, this, &frmJapaneseKanjiMain::PicKanji_Click);

    buildMessagePanel();

    lblClickMessage = makeLabel(fraKanji, QStringLiteral("lblClickMessage"),
                                QStringLiteral("Take a Deep Breath And Click on the Kanji"),
                                twipsRect(0, 2730, 6570, 300), verdana(9.75, true), kRed);
    lblClickMessage->setAlignment(Qt::AlignCenter);
}

void frmJapaneseKanjiMain::buildMessagePanel()
{
    picMessage = makeFrame(fraKanji, QStringLiteral("picMessage"), twipsRect(2070, 2190, 2430, 390),
                           Qt::black, QStringLiteral("Please Wait"));
    picMessage->setFrameShape(QFrame::NoFrame);
    // It takes the focus while it is shown, so a screen reader says "Please Wait".
    picMessage->setFocusPolicy(Qt::TabFocus);
    pi = makeLabel(picMessage, QStringLiteral("pi"), QStringLiteral("Please Wait"),
                   twipsRect(120, 45, 1500, 300), verdana(9.75, true), kRed);
    // Pointers to the four members let one loop create and store the dots; their left edges fall
    // at 1680, 1845, 2010 and 2175 twips.
    std::array<FilledCircle **, 4> shapes{&shp1, &shp2, &shp3, &shp4};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        auto *dot = new FilledCircle(picMessage, kRed);
        dot->setObjectName(QStringLiteral("shp%1").arg(i + 1));
        dot->setGeometry(twipsRect(1680 + 165 * double(i), 135, 120, 120));
        *shapes[i] = dot;
    }
    // Hidden until showBusyLook; busy-ness itself is judged from PicKanji, not from this panel.
    picMessage->hide();
}

void frmJapaneseKanjiMain::buildBottom()
{
    picBottom = makeFrame(client(), QStringLiteral("picBottom"), twipsRect(0, 3735, 6570, 900),
                          colour::Lavender, QStringLiteral("Offers"));
    picBottom->setFrameShape(QFrame::NoFrame);
    const modHelp::BrandPair brand = modHelp::AddBrandPair(
        picBottom, {twipsRect(120, 60, 6330, 780), Qt::black, colour::Lavender, true},
        modHelp::BrandOnTop::CoBrand);
    lblCobrand = brand.lblCobrand;
    lblFullBrand = brand.lblFullBrand;
}

void frmJapaneseKanjiMain::buildMenus()
{
    mnuFile = modHelp::AddFileMenu(menuBar());
    mnuExit = modHelp::AddExitItem(mnuFile, this);
}

void frmJapaneseKanjiMain::Form_Load()
{
    showReadyLook();
}

void frmJapaneseKanjiMain::showEvent(QShowEvent *event)
{
    ProgramWindow::showEvent(event);
    // While busy, picMessage keeps the focus that showBusyLook gave it.
    if (!isBusy())
        PicKanji->setFocus();
}

void frmJapaneseKanjiMain::showReadyLook()
{
    picMessage->hide();
    PicKanji->show();
}

void frmJapaneseKanjiMain::showBusyLook()
{
    PicKanji->hide();
    picMessage->show();
    picMessage->setFocus();
}

bool frmJapaneseKanjiMain::isBusy() const
{
    // Anything else that hides PicKanji would also block all draws through PicKanji_Click.
    return PicKanji->isHidden();
}

void frmJapaneseKanjiMain::PicKanji_Click()
{
    if (isBusy())
        return;  // one draw at a time
    showBusyLook();
    // The stone is drawn only inside the callback, after the pause, so leaving during the pause
    // leaves LastKanjiDraw untouched.
    WaitSeconds(drawPause_, [this] {
        kanji::DrawKanjiStone();
        showResult();
    });
}

void frmJapaneseKanjiMain::WaitSeconds(std::chrono::milliseconds pause, std::function<void()> then)
{
    // Monotonic: a change of the wall clock (midnight, a clock set back)
    // neither shortens nor stretches the pause.
    pauseEnd_ = QDeadlineTimer(std::max(pause, std::chrono::milliseconds::zero()), Qt::PreciseTimer);
    // A new wait replaces any callback still pending; a negative pause is clamped to zero above
    // and so ends at once.
    afterPause_ = std::move(then);
    // For a 3000 ms pause this starts the timer for about 3000 ms; the clamp keeps an already
    // expired deadline at 0.
    pauseTimer_->start(static_cast<int>(std::max<qint64>(pauseEnd_.remainingTime(), 0)));
}

void frmJapaneseKanjiMain::pauseTimer_Timer()
{
    if (!pauseEnd_.hasExpired()) {
        // Timers are not exact; the clock decides when the pause is over.
        pauseTimer_->start(static_cast<int>(std::max<qint64>(pauseEnd_.remainingTime(), 1)));
        return;
    }
    // The callback is taken out before it runs, so it runs at most once and may itself start a new
    // wait.
    if (const std::function<void()> then = std::exchange(afterPause_, nullptr))
        then();
}

void frmJapaneseKanjiMain::cancelPause()
{
    pauseTimer_->stop();
    // pauseEnd_ is left as it is; with no callback stored, a later timeout does nothing.
    afterPause_ = nullptr;
}

void frmJapaneseKanjiMain::showResult()
{
    // DrawKanjiStone has just filled LastKanjiDraw in the pause callback.
    const kanji::KanjiDraw &draw = kanji::LastKanjiDraw;
    frmJapaneseKanjiDisplay *display = frmJapaneseKanjiDisplay::instance();
    // Index is the stone number from 1, matching the keys that stoneKeys gave IMGKanji; the
    // picture is made at the result window's pixel ratio.
    display->showDraw(draw, IMGKanji.picture(draw.Index, display->devicePixelRatioF()));
    // This window is hidden but keeps its busy look, so it takes no click until showReadyLook runs
    // again.
    handOverTo(display, display->lblEnglishName, Leave::Hide);
}

