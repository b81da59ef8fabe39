#include "ProgramWindow.h"

#include "Look.h"
#include "assets/Pictures.h"
#include "WelcomePanel.h"
#include "frmMDI.h"
#include "modHelp.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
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

bool clickIfUsable(QPushButton *button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace

void ProgramWindow::keyPressEvent(QKeyEvent *event)
{
    // Only keys that no control inside the window has used arrive here.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain) {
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

} // namespace sorabana
