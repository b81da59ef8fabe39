/*
 * Shows a single parentless, always-on-top window that deletes itself on close. It holds an appeal
 * drawn at random from four texts, a check box that opens the home page, an Exit button, a
 * refer-a-friend form and a link to the software catalogue. A function-local static QPointer
 * remembers the live window, so showOnTop brings it forward instead of making another. The
 * destructor and an accepted close both clear that pointer. The window filters events on its text
 * boxes: a box swaps its placeholder for empty text when focus arrives and back when it leaves
 * empty, and the two email boxes refuse typed spaces. Closing the window or pressing Exit ends the
 * whole program through modHelp::EndProgram.
 */
#include "frmNagScreen2.h"

#include "modTellAFriend.h"
#include "assets/Pictures.h"
#include "platform/Platform.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/Look.h"
#include "shell/modHelp.h"
#include "shell/Text.h"
#include "shell/Version.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <type_traits>

using namespace sorabana;
namespace placeholder = modTellAFriend::Placeholder;

namespace {

// Colours of the two frames, the check box text and the catalogue link, in that order.
const QColor kDarkBlue(0, 0, 128);
const QColor kCheckBlue(0, 0, 192);
const QColor kYellow(255, 255, 0);

// Being a QPointer, the remembered window reads as null once the window is destroyed, however that
// happens.
QPointer<frmNagScreen2> &slot()
{
    static QPointer<frmNagScreen2> window;
    return window;
}

// The window's big title; MS Sans Serif where the desktop has it.
QFont captionFont()
{
    // Verdana supplies the 18-point size; the family list then takes the first of these fonts the
    // desktop has installed.
    QFont font = verdana(18);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    return font;
}

// A white text box with black text, whatever the frame around it looks like.
template <class Box>
Box *textBox(QWidget *parent, const QString &name, const QString &accessibleName,
             const QRect &geometry)
{
    // Line edits come from makeTextBox; any other box type is built, named, placed and given
    // Verdana 8.25 here.
    Box *box = nullptr;
    if constexpr (std::is_same_v<Box, QLineEdit>) {
        box = makeTextBox(parent, name, accessibleName, geometry);
    } else {
        box = new Box(parent);
        nameControl(box, name, accessibleName);
        box->setGeometry(geometry);
        box->setFont(verdana(8.25));
    }
    // Forcing the base and text colours keeps the boxes white with black text under any style or
    // dark desktop palette.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

QGroupBox *darkBlueFrame(QWidget *parent, const QString &name, const QString &caption,
                         const QRect &geometry)
{
    // makeGroup receives the dark blue and white colours together with Verdana 9.75.
    return makeGroup(parent, name, caption, geometry, kDarkBlue, Qt::white, verdana(9.75, true));
}

QPushButton *faceButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &geometry, const QFont &font)
{
    // Uses the application palette's button colour rather than the window's own palette, which
    // setBackground made white.
    return makeButton(parent, name, caption, geometry,
                      QApplication::palette().color(QPalette::Button), font);
}

bool isTypedSpace(QEvent *event)
{
    // Compares the text the key produces, so only a key press that types exactly one space counts;
    // a pasted space is not caught here.
    return event->type() == QEvent::KeyPress
           && static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ");
}

// Focus that moves between the controls of the window, as opposed to the
// window losing or regaining activation or a context menu opening.
bool movesBetweenControls(QEvent *event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // Focus moving by Tab, by mouse or by code counts; only the window's activation and popups are
    // excluded.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A window of its own, announced as one with its title, rather than as a
// plain widget that "read title" finds nothing in.
QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    // Qt consults the factory for every object that needs an accessible interface. Returning null
    // for anything other than this window's exact class lets Qt's own interfaces apply.
    auto *window = qobject_cast<frmNagScreen2 *>(object);
    return window && className == QLatin1String(frmNagScreen2::staticMetaObject.className())
               ? new QAccessibleWidget(window, QAccessible::Window)
               : nullptr;
}

// Whether the user has typed or pasted into a box since its text was last set.
bool typedIn(const QWidget *box)
{
    // QLineEdit's flag is set by user edits and cleared by setText.
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->isModified();
    // Any box that is not a line edit is taken to be a plain-text edit; txtMessage is the only
    // such box that is watched.
    return static_cast<const QPlainTextEdit *>(box)->document()->isModified();
}

} // namespace

frmNagScreen2::frmNagScreen2() : QWidget(nullptr)
{
    // The comma expression initialises a function-local static, so the factory is installed once
    // per process however many windows are made.
    static const bool accessible = (QAccessible::installFactory(&accessibleWindow), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("frmNagScreen2"));
    setAttribute(Qt::WA_DeleteOnClose);
    useCloseOnlyTitleBar(this);
    setFixedSize(twips(11115), twips(4725));
    setBackground(this, Qt::white);
    setFont(verdana(8.25));
    // Registers this window before anything else, so existing() and showOnTop find it from
    // construction on.
    slot() = this;

    // Form_Load sets text on the caption, icon and appeal labels, so the build steps must come
    // first; the tab chain likewise needs every control to exist.
    buildHeader();
    buildReferralForm();
    buildCatalogue();
    setTabOrders();
    Form_Load();
    // Every box shows its placeholder until the user chooses one.
    Check1->setFocus();
}

frmNagScreen2::~frmNagScreen2()
{
    // Cleared only if the slot still points here, so a newer window that took the slot is left
    // registered.
    if (slot() == this)
        slot() = nullptr;
}

frmNagScreen2 *frmNagScreen2::existing()
{
    return slot();
}

frmNagScreen2 *frmNagScreen2::showOnTop()
{
    // Either the live window or a new one; either way it is recentred on the screen area that
    // excludes panels, then raised and activated.
    frmNagScreen2 *window = existing() ? existing() : new frmNagScreen2;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QPoint centre = screen->availableGeometry().center();
        window->move(centre - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// Four texts; Form_Load picks one by an index clamped to 0–3.
const QStringList &frmNagScreen2::appeals()
{
    static const QStringList texts{
        QStringLiteral("Thank you for using Sorabana! It stays free thanks to people like you. "
                       "Please support us by visiting the Kumoya Forums regularly and taking part "
                       "in the discussions there."),
        QStringLiteral("Enjoyed your readings? The best way to say thanks is to drop by the Kumoya "
                       "Forums every now and then, share what the stars told you and join the "
                       "conversations."),
        QStringLiteral("Help Sorabana grow: visit the Kumoya Forums often, ask questions, answer "
                       "other members and join the discussions. Every post helps us make better "
                       "free software."),
        QStringLiteral("Kumoya is a small team that lives on its community. Please support us by "
                       "making the Kumoya Forums one of your regular stops and adding your voice to "
                       "the discussions."),
    };
    return texts;
}

void frmNagScreen2::buildHeader()
{
    picNagscreen2Icon = new QLabel(this);
    nameControl(picNagscreen2Icon, QStringLiteral("picNagscreen2Icon"),
                QStringLiteral("Sorabana icon"));
    picNagscreen2Icon->setGeometry(twipsRect(360, 120, 540, 540));
    picNagscreen2Icon->setAlignment(Qt::AlignCenter);

    lblNagScreen2Caption = new QLabel(this);
    lblNagScreen2Caption->setObjectName(QStringLiteral("lblNagScreen2Caption"));
    lblNagScreen2Caption->setFont(captionFont());
    lblNagScreen2Caption->move(twips(1080), twips(240));
    setTextColour(lblNagScreen2Caption, Qt::black);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(120, 840, 6975, 1095));
    Label2->setFont(verdana(9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(Label2, Qt::black);

    // The check box acts as a one-shot button: ticking it opens the home page and it unticks
    // itself at once.
    Check1 = new QCheckBox(
        QStringLiteral("Yes, take me to the Kumoya Forums now"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twipsRect(30, 2040, 7185, 555));
    Check1->setFont(verdana(14.25));
    Check1->setCursor(Qt::PointingHandCursor);
    setTextColour(Check1, kCheckBlue);
    connect(Check1, &QCheckBox::toggled, this, &frmNagScreen2::Check1_Click);

    cmdClose = faceButton(this, QStringLiteral("cmdClose"), QStringLiteral("E&xit"),
                          twipsRect(6000, 2760, 1245, 375), verdana(8.25));
    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);
}

void frmNagScreen2::buildReferralForm()
{
    // The form's controls are children of the frame, so their twip positions count from the
    // frame's corner.
    Frame2 = darkBlueFrame(this, QStringLiteral("Frame2"), QStringLiteral("Refer A Friend"),
                           twipsRect(120, 3240, 7065, 1455));
    txtName = textBox<QLineEdit>(Frame2, QStringLiteral("txtName"), QStringLiteral("Your name"),
                                 twipsRect(85, 360, 3375, 285));
    txtEmail = textBox<QLineEdit>(Frame2, QStringLiteral("txtEmail"),
                                  QStringLiteral("Your email address"),
                                  twipsRect(3600, 360, 3375, 285));
    txtFriendName = textBox<QLineEdit>(Frame2, QStringLiteral("txtFriendName"),
                                       QStringLiteral("Friend's name"),
                                       twipsRect(85, 720, 3375, 285));
    txtFriendEmail = textBox<QLineEdit>(Frame2, QStringLiteral("txtFriendEmail"),
                                        QStringLiteral("Friend's email address"),
                                        twipsRect(3600, 720, 3375, 285));
    cmdSubmit = faceButton(Frame2, QStringLiteral("cmdSubmit"), QStringLiteral("Refer A Friend &Now"),
                           twipsRect(1920, 1080, 3375, 285), verdana(8.25, true));

    // The message box lies below the frame's visible area: the user never
    // sees or reaches it, and its initial text travels with the request.
    txtMessage = textBox<QPlainTextEdit>(Frame2, QStringLiteral("txtMessage"),
                                         QStringLiteral("Your message"),
                                         twipsRect(4800, 3600, 1815, 495));
    // Tab leaves the box instead of inserting a tab character, and the box stays hidden.
    txtMessage->setTabChangesFocus(true);
    txtMessage->hide();

    txtName->setText(placeholder::Name);
    txtEmail->setText(placeholder::Email);
    txtFriendName->setText(placeholder::FriendName);
    txtFriendEmail->setText(placeholder::FriendEmail);
    // The message starts as its placeholder followed by a carriage return and line feed.
    setTextOf(txtMessage, placeholder::Message + QStringLiteral("\r\n"));

    // All five boxes are filtered, so focus changes and key presses on each pass through
    // eventFilter first.
    for (QWidget *box : {static_cast<QWidget *>(txtName), static_cast<QWidget *>(txtEmail),
                         static_cast<QWidget *>(txtFriendName),
                         static_cast<QWidget *>(txtFriendEmail),
                         static_cast<QWidget *>(txtMessage)})
        box->installEventFilter(this);
    // Enter in any box of the form submits it.
    for (QLineEdit *box : {txtName, txtEmail, txtFriendName, txtFriendEmail})
        connect(box, &QLineEdit::returnPressed, this, &frmNagScreen2::cmdSubmit_Click);
    // Pressing the button and pressing Enter in a box run the same submit code.
    connect(cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
}

void frmNagScreen2::buildCatalogue()
{
    Frame6 = darkBlueFrame(this, QStringLiteral("Frame6"), QStringLiteral("Download Kumoya Softwares"),
                           twipsRect(7320, 120, 3735, 4575));
    Label3 = new QLabel(
        QStringLiteral("Kumoya Softwares makes more free programs for everyone who loves Japanese "
                       "culture and fortune telling: calendars of lucky days, name and number "
                       "readings, kanji learning tools, tarot and I Ching readers, compatibility "
                       "testers and more.\n\nEvery one of them is free to download, easy to use "
                       "and comes without advertising software. Visit our catalogue and find "
                       "your next favourite."),
        Frame6);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twipsRect(120, 360, 3495, 3855));
    Label3->setFont(verdana(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(Label3, Qt::white);

    lblGoToHome = makeLinkLabel(Frame6, QStringLiteral("lblGoToHome"),
                                QStringLiteral("Click Here To Visit Kumoya Softwares"),
                                twipsRect(75, 4250, 3585, 210), verdana(9), kYellow);
    // Where the link is wider than its place (fonts differ between desktops),
    // it wraps and grows upwards, keeping its bottom edge; the paragraph above
    // gives way.
    const int linkHeight = lblGoToHome->heightForWidth(lblGoToHome->width());
    if (linkHeight > lblGoToHome->height()) {
        const int bottom = lblGoToHome->geometry().bottom();
        lblGoToHome->setGeometry(lblGoToHome->x(), bottom + 1 - linkHeight, lblGoToHome->width(),
                                 linkHeight);
        // The paragraph can only shrink, to end where the link now begins; it never grows.
        Label3->setFixedHeight(std::min(Label3->height(), lblGoToHome->y() - Label3->y()));
    }
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmNagScreen2::lblGoToHome_Click);
}

void frmNagScreen2::setTabOrders()
{
    // The hidden message box is left out of the chain, so Tab never reaches it.
    setTabChain({Check1, cmdClose, txtName, txtEmail, txtFriendName, txtFriendEmail, cmdSubmit,
                 lblGoToHome});
}

void frmNagScreen2::Form_Load()
{
    setWindowTitle(kTitleWithVersion);
    setAccessibleName(kTitleWithVersion);
    lblNagScreen2Caption->setText(kTitleWithVersion);
    // The caption is as wide as its text and 435 twips high.
    lblNagScreen2Caption->resize(lblNagScreen2Caption->sizeHint().width(), twips(435));

    setWindowIcon(suiteIcon());
    picNagscreen2Icon->setPixmap(picture(suiteIconPath(), devicePixelRatioF()));

    // Seeded from the current time in milliseconds. nextRandom() × 4 is truncated toward zero, so
    // 0.3 gives 1.2 and then index 1; the clamp keeps any result of 4 or more, or below 0, within
    // the list.
    platform().seedRandom(static_cast<quint64>(platform().now().toMSecsSinceEpoch()));
    const auto drawn = static_cast<qsizetype>(platform().nextRandom() * 4);
    Label2->setText(appeals().at(std::clamp<qsizetype>(drawn, 0, 3)));

    // Runs from the constructor, before the window is shown; changing flags on a visible widget
    // would hide it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void frmNagScreen2::closeEvent(QCloseEvent *event)
{
    // The base handler accepts the event; only an accepted close goes on to the steps below.
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Cleared at once: with deletion on close, the widget outlives the close until the event loop
    // deletes it, and showOnTop must not reuse it meanwhile.
    if (slot() == this)
        slot() = nullptr;
    Form_Unload();
}

void frmNagScreen2::Form_Unload()
{
    // Closing this window ends the whole program, just as Exit does.
    modHelp::EndProgram();
}

void frmNagScreen2::cmdClose_Click()
{
    modHelp::EndProgram();
}

void frmNagScreen2::cmdSubmit_Click()
{
    // Every field is trimmed, and a placeholder still in a box is passed as it stands. The fields
    // follow the aggregate's order: the user's name, email and message, then the friend's name and
    // email.
    const modTellAFriend::Referral referral{
        trimBlanks(textOf(txtName)),       trimBlanks(textOf(txtEmail)),
        trimBlanks(textOf(txtMessage)),    trimBlanks(textOf(txtFriendName)),
        trimBlanks(textOf(txtFriendEmail))};
    // A non-empty result is the text of the problem: it is shown as a critical message, and
    // nothing is sent.
    if (const auto problem = modTellAFriend::ReferralProblem(referral)) {
        platform().showMessage(this, {*problem, MessageIcon::Critical});
        return;
    }
    modTellAFriend::SendReferral(referral);
}

void frmNagScreen2::Check1_Click(bool ticked)
{
    if (!ticked)
        return;  // unticked again just below
    // Unticking emits toggled(false), which the check above returns from. The box is therefore
    // clear again before the browser opens and can be clicked once more.
    Check1->setChecked(false);
    modHelp::OpenWebPage(modHelp::PageKey::HomePage);
}

void frmNagScreen2::lblGoToHome_Click()
{
    modHelp::OpenWebPage(modHelp::PageKey::SoftwareCatalogue);
}

bool frmNagScreen2::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    // Focus moving between controls swaps placeholders. Other events only matter when they are key
    // presses.
    if (box && movesBetweenControls(event)) {
        if (event->type() == QEvent::FocusIn)
            emptyOnceFocusIsAnnounced(box);
        else
            box_LostFocus(box);
    } else if (event->type() == QEvent::KeyPress) {
        if (watched == leavingPlaceholder_)
            emptyLeavingPlaceholder();  // a key typed at once goes into the emptied box
        // Returning true swallows the key, so the space never reaches the box.
        if ((watched == txtEmail || watched == txtFriendEmail) && isTypedSpace(event)) {
            refuseSpace(static_cast<QLineEdit *>(watched));
            return true;
        }
    }
    // All other events go on to the box as usual.
    return QWidget::eventFilter(watched, event);
}

// Qt tells a screen reader of the new focus only after the box's focus
// handling; a screen reader told of the box's change before that takes the
// change for the focus and never announces the box. So the placeholder goes
// just after (or at the first key typed into the box, if that comes sooner).
void frmNagScreen2::emptyOnceFocusIsAnnounced(QWidget *box)
{
    // Only one box can be pending; a later focus change replaces it.
    leavingPlaceholder_ = box;
    // The queued call runs only after the current focus event and Qt's accessibility notice for it
    // have been handled.
    QMetaObject::invokeMethod(this, &frmNagScreen2::emptyLeavingPlaceholder, Qt::QueuedConnection);
}

// Unless the box has lost the focus or been written into meanwhile.
void frmNagScreen2::emptyLeavingPlaceholder()
{
    QWidget *box = leavingPlaceholder_;
    leavingPlaceholder_ = nullptr;
    // Does nothing if the key-press path already emptied the box, since the pointer is then null.
    if (box && box->hasFocus() && !typedIn(box))
        box_GotFocus(box);
}

void frmNagScreen2::box_GotFocus(QWidget *box)
{
    // Only text that, once trimmed, equals the placeholder is cleared; anything the user wrote
    // stays.
    if (trimBlanks(textOf(box)) == placeholderOf(box))
        setTextOf(box, QString());
}

void frmNagScreen2::box_LostFocus(QWidget *box)
{
    // A box left blank, or holding only blanks, shows its placeholder again.
    if (trimBlanks(textOf(box)).isEmpty())
        setTextOf(box, placeholderOf(box));
}

void frmNagScreen2::refuseSpace(QLineEdit *box)
{
    platform().showMessage(this, {QStringLiteral("Email Address Cannot Contain Space"),
                                  MessageIcon::Critical});
    // The message may have taken the focus, so it is put back on the box.
    box->setFocus();
}

QString frmNagScreen2::placeholderOf(const QWidget *box) const
{
    if (box == txtName)
        return placeholder::Name;
    if (box == txtEmail)
        return placeholder::Email;
    if (box == txtFriendName)
        return placeholder::FriendName;
    if (box == txtFriendEmail)
        return placeholder::FriendEmail;
    // Every box not named above, which here means txtMessage, falls back to the message
    // placeholder.
    return placeholder::Message;
}

QString frmNagScreen2::textOf(const QWidget *box) const
{
    if (box == txtMessage) {
        // A multi-line box's lines end in a carriage return and a line feed.
        return txtMessage->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
    // Every other box is taken to be a line edit.
    return static_cast<const QLineEdit *>(box)->text();
}

void frmNagScreen2::setTextOf(QWidget *box, const QString &text)
{
    if (box == txtMessage)
        txtMessage->setPlainText(text);
    else
        static_cast<QLineEdit *>(box)->setText(text);
}
