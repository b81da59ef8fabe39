#include "ProgramWindow.h"

#include "frmMDI.h"
#include "Look.h"
#include "modHelp.h"
#include "WelcomePanel.h"
#include "assets/Pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorabana {

ProgramWindow::ProgramWindow(const QString &formName, const QString &title, QSize clientTwips,
                             OnClose onClose)
    : content_(new QWidget), client_(new QWidget(content_)), onClose_(onClose)
{
    setObjectName(formName);
    setWindowTitle(title);
    setWindowIcon(suiteIcon());
    setAccessibleName(title);
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed border with a close box only: no minimise or maximise.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setOption(QMdiSubWindow::RubberBandMove, false);
    // The frame is no Tab stop of its own: Tab goes from control to control.
    // (A keyboard move or resize still gives it the focus while it lasts.)
    setFocusPolicy(Qt::NoFocus);
    // Sees the keys of its controls before they do, for its access keys.
    qApp->installEventFilter(this);

    client_->setObjectName(formName + QStringLiteral("_client"));
    client_->setFixedSize(twips(clientTwips.width()), twips(clientTwips.height()));
    client_->setFont(verdana(8.25));

    auto *layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content_);
}

QMenuBar *ProgramWindow::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(content_);
        menuBar_->setObjectName(objectName() + QStringLiteral("_menuBar"));
        menuBar_->setNativeMenuBar(false);
        content_->layout()->setMenuBar(menuBar_);
    }
    return menuBar_;
}

void ProgramWindow::finishLoading()
{
    if (frmMDI *main = frmMDI::instance())
        main->adoptProgramWindow(this);
    // The frame (title bar and borders) is known once the style has polished the window.
    ensurePolished();
    content_->layout()->activate();
    setFixedSize(content_->sizeHint().grownBy(contentsMargins()));
    placeAtTop();
}

void ProgramWindow::placeAtTop()
{
    move(centredLeft(screenWidth(), width()), 0);
}

void ProgramWindow::handOverTo(ProgramWindow *next, QWidget *focus, Leave leave)
{
    next->show();
    if (leave == Leave::Close)
        close();
    else
        hide();
    modHelp::HideReferAFriendWindow();
    if (frmMDI *main = frmMDI::instance())
        main->setWelcomeVisible(false);
    if (focus)
        focus->setFocus();
}

namespace {

bool isAltAlone(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Alt || key.key() == Qt::Key_Meta)
           && key.modifiers() == Qt::AltModifier;
}

bool isMenuBarKey(const QKeyEvent &key)
{
    return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Alt+letter as an access key, or nothing.
QKeySequence accessKeyOf(const QKeyEvent &key)
{
    if (!(key.modifiers() & Qt::AltModifier) || isAltAlone(key))
        return {};
    return QKeySequence(key.keyCombination());
}

bool isUsable(const QAction *action)
{
    return action->isVisible() && action->isEnabled() && !action->isSeparator();
}

QAction *firstMenuTitle(const QMenuBar *bar)
{
    if (!bar || !bar->isVisible())
        return nullptr;
    for (QAction *title : bar->actions()) {
        if (isUsable(title))
            return title;
    }
    return nullptr;
}

QAction *menuTitleFor(const QMenuBar *bar, const QKeySequence &accessKey)
{
    if (!bar || !bar->isVisible() || accessKey.isEmpty())
        return nullptr;
    for (QAction *title : bar->actions()) {
        if (isUsable(title) && QKeySequence::mnemonic(title->text()) == accessKey)
            return title;
    }
    return nullptr;
}

QAbstractButton *buttonFor(const QWidget *window, const QKeySequence &accessKey)
{
    if (accessKey.isEmpty())
        return nullptr;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->isVisible() && button->isEnabled() && button->shortcut() == accessKey)
            return button;
    }
    return nullptr;
}

// A label's access key takes the focus to its buddy.
QWidget *buddyFor(const QWidget *window, const QKeySequence &accessKey)
{
    if (accessKey.isEmpty())
        return nullptr;
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        QWidget *buddy = label->buddy();
        if (buddy && buddy->isVisible() && buddy->isEnabled()
            && QKeySequence::mnemonic(label->text()) == accessKey)
            return buddy;
    }
    return nullptr;
}

bool clickIfUsable(QPushButton *button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace

bool ProgramWindow::usesKey(const QKeyEvent &key) const
{
    if (isAltAlone(key) || isMenuBarKey(key))
        return firstMenuTitle(menuBar_);
    const QKeySequence accessKey = accessKeyOf(key);
    return menuTitleFor(menuBar_, accessKey) || buttonFor(this, accessKey)
           || buddyFor(this, accessKey);
}

void ProgramWindow::pressOwnKey(const QKeyEvent &key)
{
    if (isMenuBarKey(key)) {
        dropDownMenu(menuBar_);
        return;
    }
    const QKeySequence accessKey = accessKeyOf(key);
    if (QAction *title = menuTitleFor(menuBar_, accessKey))
        dropDownMenu(menuBar_, title);
    else if (QAbstractButton *button = buttonFor(this, accessKey))
        button->animateClick();
    else if (QWidget *buddy = buddyFor(this, accessKey))
        buddy->setFocus(Qt::ShortcutFocusReason);
}

bool ProgramWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (!focus || (focus != this && !isAncestorOf(focus)))
        return false;  // the keys of another window
    const auto &key = *static_cast<QKeyEvent *>(event);
    if (!usesKey(key))
        return false;

    if (isAltAlone(key)) {
        // Qt's menu bars take Alt alone by watching their parents for it: this
        // window's menu bar has seen it on its way here, and the main
        // window's menu bar, watching the main window, must not as well.
        if (type == QEvent::ShortcutOverride && watched == this) {
            event->accept();
            return true;
        }
        return false;
    }
    if (watched != focus)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // The key is this window's: no shortcut of the main window answers it,
        // and it comes to the focused control as a key press, taken here.
        event->accept();
        return true;
    }
    pressOwnKey(key);
    return true;
}

void ProgramWindow::keyPressEvent(QKeyEvent *event)
{
    // Only keys that no control inside the window has used arrive here. The
    // frame itself holds the focus only during a keyboard move or resize,
    // and Return, Enter or Escape end just that.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && !hasFocus()) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (clickIfUsable(defaultButton_))
                return;
            break;
        case Qt::Key_Escape:
            if (clickIfUsable(cancelButton_))
                return;
            break;
        default:
            break;
        }
    }
    QMdiSubWindow::keyPressEvent(event);
}

void ProgramWindow::closeEvent(QCloseEvent *event)
{
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    unloaded_ = true;
    emit unloaded();
    if (onClose_ == OnClose::ShowWelcome) {
        if (frmMDI *main = frmMDI::instance())
            main->setWelcomeVisible(true);
    }
}

void dropDownMenu(QMenuBar *bar, QAction *title)
{
    if (!title)
        title = firstMenuTitle(bar);
    if (!bar || !title)
        return;
    QMenu *menu = title->menu();
    if (!menu) {
        title->trigger();
        return;
    }
    bar->setActiveAction(title);
    for (QAction *item : menu->actions()) {
        if (isUsable(item)) {
            menu->setActiveAction(item);
            break;
        }
    }
}

} // namespace sorabana
