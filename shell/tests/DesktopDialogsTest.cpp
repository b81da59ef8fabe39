// The desktop's own dialogs as the suite opens them, each looked at once it is
// on screen and then closed by the test as a user would: message boxes with a
// close button only, the save dialog in the folder it is asked for, the
// printer dialog without a choice of pages.

#include "platform/Printing.h"
#include "platform/QtPlatform.h"
#include "tests/support/TitleBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace sorabana;

namespace {

// Runs `look` on the modal dialog of type Dialog as soon as it is on screen;
// `look` notes what it sees and closes the dialog. Should none show within
// ten seconds, the modal window there is (if any) is closed and `shown` stays
// false, so that no test waits on a dialog for ever.
template <class Dialog>
void whenShown(const std::function<void(Dialog *)> &look, bool *shown)
{
    *shown = false;
    auto *poll = new QTimer;
    const QDeadlineTimer deadline(10'000);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            poll->deleteLater();
            *shown = true;
            look(dialog);
        } else if (deadline.hasExpired()) {
            poll->deleteLater();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    poll->start(10);
}

// The controls of the printer dialog that choose pages, by Qt's names for them.
const char *const kPageChoices[] = {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"};

} // namespace

Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)

class DesktopDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxOffersCloseOnly_data();
    void messageBoxOffersCloseOnly();
    void saveDialogOpensInTheFolderAskedFor();
    void printerDialogOffersNoChoiceOfPages_data();
    void printerDialogOffersNoChoiceOfPages();
};

void DesktopDialogsTest::messageBoxOffersCloseOnly_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("pressed");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("OK") << MessageButtons::Ok << QMessageBox::Ok << MessageAnswer::Ok;
    QTest::newRow("Yes or No") << MessageButtons::YesNo << QMessageBox::No << MessageAnswer::No;
}

void DesktopDialogsTest::messageBoxOffersCloseOnly()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(QMessageBox::StandardButton, pressed);
    QFETCH(MessageAnswer, answer);
    QStringList titleBar;
    QString title;
    bool shown = false;
    whenShown<QMessageBox>(
        [&](QMessageBox *box) {
            titleBar = test::titleBarButtons(box);
            title = box->windowTitle();
            if (QAbstractButton *button = box->button(pressed))
                QTest::mouseClick(button, Qt::LeftButton);
            box->close();  // in case there was no such button
        },
        &shown);

    const MessageAnswer given =
        QtPlatform().showMessage(nullptr, {QStringLiteral("Text"), MessageIcon::Information, buttons});

    QVERIFY(shown);
    QCOMPARE(titleBar.last(), QStringLiteral("close"));
    QVERIFY2(!titleBar.contains(QStringLiteral("minimise")) && !titleBar.contains(QStringLiteral("maximise"))
                 && !titleBar.contains(QStringLiteral("whatever the window manager gives")),
             qPrintable(titleBar.join(QLatin1Char(' '))));
    QCOMPARE(title, QStringLiteral("Sorabana"));
    QCOMPARE(given, answer);
}

void DesktopDialogsTest::saveDialogOpensInTheFolderAskedFor()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("Reports"));
    QVERIFY(QDir().mkpath(folder));
    QString opened;
    bool shown = false;
    whenShown<QFileDialog>(
        [&](QFileDialog *dialog) {
            opened = dialog->directory().absolutePath();
            QTest::keyClick(dialog, Qt::Key_Escape);
            dialog->close();
        },
        &shown);

    const std::optional<QString> chosen = QtPlatform().askSaveFileName(
        nullptr, {QStringLiteral("Sorabana"), QStringLiteral("Rich Text Format (*.rtf)"),
                  QStringLiteral("rtf"), folder});

    QVERIFY(shown);
    QCOMPARE(opened, QFileInfo(folder).absoluteFilePath());
    QCOMPARE(chosen, std::nullopt);
}

void DesktopDialogsTest::printerDialogOffersNoChoiceOfPages_data()
{
    QTest::addColumn<bool>("hasSelection");
    QTest::newRow("nothing selected") << false;
    QTest::newRow("text selected") << true;
}

void DesktopDialogsTest::printerDialogOffersNoChoiceOfPages()
{
    QFETCH(bool, hasSelection);
    const PrintingModule printing =
        loadPrintingModule(QFileInfo(QStringLiteral(SORABANA_PRINTING_MODULE)).absolutePath());
    QVERIFY2(printing.print, qPrintable(printing.error));
    QStringList pageChoicesShown;
    int pageChoicesFound = 0;
    bool selectionShown = false;
    bool selectionChosen = false;
    bool allShown = false;
    bool shown = false;
    whenShown<QDialog>(
        [&](QDialog *dialog) {
            // The print range is among the options, which a button unfolds.
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text().startsWith(QStringLiteral("&Options")))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            for (const char *name : kPageChoices) {
                if (auto *control = dialog->findChild<QWidget *>(QLatin1String(name))) {
                    ++pageChoicesFound;
                    if (control->isVisible())
                        pageChoicesShown << QLatin1String(name);
                }
            }
            if (auto *all = dialog->findChild<QRadioButton *>(QStringLiteral("printAll")))
                allShown = all->isVisible();
            if (auto *selection = dialog->findChild<QRadioButton *>(QStringLiteral("printSelection"))) {
                selectionShown = selection->isVisible();
                selectionChosen = selection->isChecked();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
            dialog->close();
        },
        &shown);
    bool printed = false;

    printing.print(nullptr, PrintRequest{hasSelection},
                   [&](QPagedPaintDevice &, const PrintChoice &) { printed = true; });

    QVERIFY(shown);
    QVERIFY(pageChoicesFound > 0);  // the controls are still Qt's, under these names
    QCOMPARE(pageChoicesShown, QStringList());
    // Printing everything stays a choice; the selection is one (and chosen)
    // only when there is one.
    if (hasSelection)
        QVERIFY(allShown);
    QCOMPARE(selectionShown, hasSelection);
    QCOMPARE(selectionChosen, hasSelection);
    QVERIFY(!printed);  // cancelled
}

QTEST_MAIN(DesktopDialogsTest)
#include "DesktopDialogsTest.moc"
