// The About window: opened modally by "&About Software", closed by OK, Enter
// or Esc without opening anything, its links opening pages while it stays.

#include "shell/ClickLabel.h"
#include "shell/frmMDI.h"
#include "side/frmAbout.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"
#include "tests/support/TitleBar.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace sorabana;
using sorabana::test::FakePlatform;

// Drives the About window through the real main window's menu, with a FakePlatform that records
// every page the window asks to open.
class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensModallyOverTheMainWindow();
    void keysAndOkClose_data();
    void keysAndOkClose();
    void linksOpenPagesAndKeepItOpen_data();
    void linksOpenPagesAndKeepItOpen();
    void keyboardReachesTheLinksWhichShowTheirFocus_data();
    void keyboardReachesTheLinksWhichShowTheirFocus();

private:
    frmAbout *openAbout();

    std::unique_ptr<FakePlatform> fake_;
    frmMDI *main_ = nullptr;
};

void AboutTest::init()
{
    test::registerSuite();
    // A fresh fake for each test, so its lists of opened addresses start empty.
    fake_ = std::make_unique<FakePlatform>();
    main_ = new frmMDI;
    main_->show();
    // The menu is triggered only once the main window is on screen, so the modal window has
    // something to block.
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void AboutTest::cleanup()
{
    // The About window's parent is the main window, so this also deletes any About window a test
    // left open.
    delete main_;
    fake_.reset();
}

frmAbout *AboutTest::openAbout()
{
    // trigger returns while the window is still open, which shows that the window is not run in
    // its own event loop. Otherwise the next line would only run after it closed.
    main_->shared.mnuAbout->trigger();
    // Null when no modal window is up or it is of another type, and the caller's QVERIFY then
    // fails.
    auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
    // Returns null on a timeout, so the test fails at its QVERIFY rather than later on a window
    // without focus.
    if (about && !QTest::qWaitForWindowActive(about))
        return nullptr;
    return about;
}

void AboutTest::opensModallyOverTheMainWindow()
{
    frmAbout *about = openAbout();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);
    QCOMPARE(about->windowTitle(), QStringLiteral("Sorabana v1.15"));
    QCOMPARE(about->Label2->text(), QStringLiteral("Sorabana v1.15"));
    QVERIFY(about->lblHomePage->text().startsWith(QStringLiteral("Click here to visit ")));
    QCOMPARE(about->lblCobrand->text(), QStringLiteral("Click here for more details."));
    // The size is compared exactly, so any layout change to the window must update this number.
    QCOMPARE(about->size(), QSize(454, 258));
    // Minimised, a modal window would leave the suite blocked behind nothing.
    QCOMPARE(test::titleBarButtons(about), QStringList{QStringLiteral("close")});
    // It blocks the main window until it closes.
    QCOMPARE(QApplication::activeModalWidget(), about);
    // With the main window as its parent, it is centred over it and deleted with it.
    QCOMPARE(about->parentWidget(), main_);
}

void AboutTest::keysAndOkClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("OK") << "ok";
    QTest::newRow("close box") << "close";
}

void AboutTest::keysAndOkClose()
{
    QFETCH(QString, how);
    // A QPointer turns null once the window is deleted. The QTRY_VERIFY below then waits for the
    // deferred deletion, proving the window was discarded and not merely hidden.
    QPointer<frmAbout> about = openAbout();
    QVERIFY(about);
    if (how == QLatin1String("enter"))
        QTest::keyClick(about, Qt::Key_Return);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(about, Qt::Key_Escape);
    else if (how == QLatin1String("ok"))
        QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    else
        about->close();
    QTRY_VERIFY(!about);  // closed and discarded
    QVERIFY(!QApplication::activeModalWidget());
    // None of the four ways of closing opens a page.
    QVERIFY(fake_->openedUrls.isEmpty());
}

void AboutTest::linksOpenPagesAndKeepItOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("page");
    QTest::newRow("home page") << "lblHomePage" << "home-page";
    QTest::newRow("more details") << "lblCobrand" << "fully-branded";
}

void AboutTest::linksOpenPagesAndKeepItOpen()
{
    QFETCH(QString, link);
    QFETCH(QString, page);
    frmAbout *about = openAbout();
    QVERIFY(about);
    // The label is found by its object name, so the row's name must match the label's objectName
    // or the click gets a null widget.
    QTest::mouseClick(about->findChild<ClickLabel *>(link), Qt::LeftButton);
    QCOMPARE(fake_->openedAddresses(),
             QStringList{QStringLiteral("https://www.kumoya.com/sorabana/ssd.php?page=") + page});
    QVERIFY(about->isVisible());
    // Closed here so the next test starts without a modal window in the way.
    about->close();
}

void AboutTest::keyboardReachesTheLinksWhichShowTheirFocus_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("page");
    QTest::newRow("home page, Enter") << "lblHomePage" << int(Qt::Key_Return) << "home-page";
    QTest::newRow("home page, Space") << "lblHomePage" << int(Qt::Key_Space) << "home-page";
    QTest::newRow("more details, Enter") << "lblCobrand" << int(Qt::Key_Enter) << "fully-branded";
}

void AboutTest::keyboardReachesTheLinksWhichShowTheirFocus()
{
    QFETCH(QString, link);
    QFETCH(int, key);
    QFETCH(QString, page);
    QPointer<frmAbout> about = openAbout();
    QVERIFY(about);
    auto *label = about->findChild<ClickLabel *>(link);
    about->activateWindow();  // a real X server without a window manager activates nothing
    // QTRY, because focus reaches OK only after activation is processed.
    QTRY_COMPARE(QApplication::focusWidget(), about->cmdOK);
    // A picture taken before focus, to prove the focused link is drawn differently.
    const QImage unfocused = label->grab().toImage();
    // At most five Tabs: a focus chain that never reaches the label ends the loop, and the check
    // below fails instead of looping forever.
    for (int tabs = 0; tabs < 5 && QApplication::focusWidget() != label; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), label);
    QVERIFY2(label->grab().toImage() != unfocused, "a focused link looks like an unfocused one");

    // The column stores the key as an int, so it is cast back to Qt::Key here.
    QTest::keyClick(label, Qt::Key(key));
    QCOMPARE(fake_->openedAddresses(),
             QStringList{QStringLiteral("https://www.kumoya.com/sorabana/ssd.php?page=") + page});
    QVERIFY(about->isVisible());

    // Enter on OK still closes the window.
    for (int tabs = 0; tabs < 5 && QApplication::focusWidget() != about->cmdOK; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(about->cmdOK, Qt::Key_Return);
    QTRY_VERIFY(!about);
    // Exactly one address: the link's. Enter on OK opened nothing more.
    QCOMPARE(fake_->openedUrls.size(), 1);
}

// Creates the QApplication and runs every private slot as a test, with init and cleanup around
// each one.
QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
