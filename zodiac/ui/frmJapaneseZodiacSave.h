#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace sorabana {
class LinkLabel;
}

// The zodiac report: the current reading as formatted rich text, which the
// user saves as an .rtf file or prints. Web addresses in it are live links.
// It opens modally over the result window, a fresh window each time, and
// brings the result window back when it closes.
class frmJapaneseZodiacSave : public QDialog {
    Q_OBJECT
public:
    // Builds the report from the current reading; the window stays unseen.
    explicit frmJapaneseZodiacSave(QWidget *parent = nullptr);
    ~frmJapaneseZodiacSave() override;

    // Opens a fresh report window modally over `owner`'s window and returns
    // at once; the window discards itself when it closes.
    static frmJapaneseZodiacSave *showModal(QWidget *owner);

    void cmdSave_Click();
    void cmdPrint_Click();

    sorabana::LinkLabel *Label14;
    sorabana::LinkLabel *Label1;
    QTextEdit *RTB;
    QPushButton *cmdSave;
    QPushButton *cmdPrint;
    sorabana::LinkLabel *Label16;

    // Esc closes the window like its close box.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    void placeWindow();
    void buildReport();

    bool unloaded_ = false;
};
