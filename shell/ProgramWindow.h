#pragma once

// The common frame of the program windows: a fixed-size child window of the
// main window, placed at the top of its client area and centred on the
// screen width, with an optional menu bar above its designed client area.

#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

class QAction;
class QKeyEvent;
class QMenuBar;

namespace sorabana {

class ProgramWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    enum class OnClose { KeepWelcomeHidden, ShowWelcome };

    // `formName` becomes the objectName, `clientTwips` the designed client area.
    ProgramWindow(const QString &formName, const QString &title, QSize clientTwips, OnClose onClose);

    // The area the controls are placed in, at their designed twips positions.
    QWidget *client() const { return client_; }

    // The window's menu bar, created on first use above the client area.
    QMenuBar *menuBar();

    // Left edge at (screen width − window width) / 2, top edge 0.
    void placeAtTop();

    // Enter or Return that the focused control leaves unused (a text box, a
    // closed drop-down list, a check box) clicks the default button; Esc clicks
    // the cancel button. An open list, a focused link and a focused button
    // take their own Enter first.
    void setDefaultButton(QPushButton *button) { defaultButton_ = button; }
    void setCancelButton(QPushButton *button) { cancelButton_ = button; }

    // True once the window has closed; it is then only waiting to be deleted.
    bool isUnloaded() const { return unloaded_; }

    // What becomes of a window that hands over to another.
    enum class Leave {
        Hide,  // stays, unseen, with its entries (an input window)
        Close  // is discarded (a result window)
    };
    // Shows `next` in this window's place, with the keyboard focus on
    // `focus`: the welcome panel stays hidden and the refer-a-friend window
    // hides. `next` shows before this window leaves, so that it takes over
    // as the active window.
    void handOverTo(ProgramWindow *next, QWidget *focus, Leave leave);

signals:
    // Emitted from the close handling, before the window is discarded.
    void unloaded();

protected:
    // Fixes the outer size around the client area and menu bar, and joins the
    // main window's client area (when there is a main window). Derived
    // windows call it once their controls are built; the window stays unseen.
    void finishLoading();

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // While the window has the keyboard focus it owns its access keys: the
    // "&" letters of its menu bar's titles, its buttons and its labels'
    // buddies (Alt+letter), and F10 and Alt alone for its menu bar. The main
    // window's own keys answer only those the window does not use.
    bool usesKey(const QKeyEvent &key) const;
    // Carries out one of the window's own keys.
    void pressOwnKey(const QKeyEvent &key);

    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
    QWidget *content_;
    QWidget *client_;
    QMenuBar *menuBar_ = nullptr;
    OnClose onClose_;
    bool unloaded_ = false;
};

// Drops down `title`'s menu of `bar` (by default its first) with its first
// item ready, as the menu's access key does; a title without a menu is
// triggered.
void dropDownMenu(QMenuBar *bar, QAction *title = nullptr);

// A form's default instance, created when first touched and forgotten when
// the form closes (and deletes itself).
template <class Form>
class FormInstance {
public:
    static Form *get()
    {
        if (!slot()) {
            Form *form = new Form;
            slot() = form;
            // Forget the form as soon as it closes, not only once deleted,
            // so that the next touch creates a fresh one.
            QObject::connect(form, &Form::unloaded, form, [] { slot() = nullptr; });
        }
        return slot();
    }
    static Form *existing() { return slot(); }

private:
    static QPointer<Form> &slot()
    {
        static QPointer<Form> instance;
        return instance;
    }
};

} // namespace sorabana
