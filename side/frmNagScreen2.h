#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace sorabana {
class LinkLabel;
}

// The refer-a-friend window: the last window of every run. It opens when the
// main window closes, stays above other windows, asks the user to support
// the maker and offers a small form to recommend the suite to a friend.
// Closing it in any way ends the program.
class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    frmNagScreen2();
    ~frmNagScreen2() override;

    // Creates the window if need be, centres it on the screen and shows it
    // above every other window with the focus on the forum check box.
    static frmNagScreen2 *showOnTop();

    // The window, if it has been opened and not closed; never creates it.
    static frmNagScreen2 *existing();

    // The four support appeals, one of which Label2 shows.
    static const QStringList &appeals();

    QLabel *picNagscreen2Icon;
    QLabel *lblNagScreen2Caption;
    QLabel *Label2;
    QCheckBox *Check1;
    QPushButton *cmdClose;
    QGroupBox *Frame2;
    QLineEdit *txtName;
    QLineEdit *txtEmail;
    QLineEdit *txtFriendName;
    QLineEdit *txtFriendEmail;
    QPushButton *cmdSubmit;
    QPlainTextEdit *txtMessage;
    QGroupBox *Frame6;
    QLabel *Label3;
    sorabana::LinkLabel *lblGoToHome;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildHeader();
    void buildReferralForm();
    void buildCatalogue();
    void setTabOrders();

    void Form_Load();
    void Form_Unload();
    void cmdSubmit_Click();
    void cmdClose_Click();
    void Check1_Click(bool ticked);
    void lblGoToHome_Click();

    // Focus rules of the boxes that show a placeholder.
    void emptyOnceFocusIsAnnounced(QWidget *box);
    void emptyLeavingPlaceholder();
    void box_GotFocus(QWidget *box);
    void box_LostFocus(QWidget *box);
    // A typed space in an e-mail box is refused.
    void refuseSpace(QLineEdit *box);

    QString placeholderOf(const QWidget *box) const;
    QString textOf(const QWidget *box) const;
    void setTextOf(QWidget *box, const QString &text);

    // The box whose placeholder goes once its focus has been announced.
    QPointer<QWidget> leavingPlaceholder_;
};
