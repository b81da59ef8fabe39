#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QFrame;

namespace sorabana {
class LinkLabel;
}

// The About window: the suite's name, version, what it does and two links.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Opens a fresh About window modally over `owner` and returns at once;
    // the window discards itself when it closes.
    static frmAbout *showModal(QWidget *owner);

    QLabel *Picture1;
    QLabel *Label2;
    QLabel *Label1;
    sorabana::LinkLabel *lblHomePage;
    QLabel *Label3;
    sorabana::LinkLabel *lblCobrand;
    QFrame *Line1;
    QPushButton *cmdOK;

private:
    void lblHomePage_Click();
    void lblCobrand_Click();
};
