// The start-up sequence: a second instance is turned away before anything
// else happens; otherwise the random source is seeded, the reminder runs and
// the main window opens maximized.

#include "assets/Pictures.h"
#include "shell/frmMDI.h"
#include "shell/StartUp.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>

using namespace sorabana;
using sorabana::test::FakePlatform;

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::registerSuite(); }
    void secondInstanceIsTurnedAway();
    void firstInstanceOpensTheMainWindow();
    void startUpMessagesShowTheSuiteIcon_data();
    void startUpMessagesShowTheSuiteIcon();
    void announcesTheInstalledDesktopEntry();
};

void StartUpTest::secondInstanceIsTurnedAway()
{
    FakePlatform fake;
    fake.instanceLockFree = false;
    fake.settings.insert(QStringLiteral("Settings/Duration"), QStringLiteral("2000-01-01T00:00:00"));

    QVERIFY(!StartUp());

    QCOMPARE(fake.messages.size(), 1);
    const Message &message = fake.messages.first().message;
    QCOMPARE(message.text, QStringLiteral("Application is already running"));
    QCOMPARE(message.title, QStringLiteral("Sorabana"));
    QCOMPARE(message.icon, MessageIcon::Information);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(fake.runsEnded, 1);
    QVERIFY(!frmMDI::instance());
    QCOMPARE(fake.settingWrites, 0);   // no reminder: an old date would have asked
    QVERIFY(fake.seeds.isEmpty());
}

void StartUpTest::firstInstanceOpensTheMainWindow()
{
    FakePlatform fake;
    fake.clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0));

    QVERIFY(StartUp());

    frmMDI *main = frmMDI::instance();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(main->windowState() & Qt::WindowMaximized);
    QCOMPARE(main->windowTitle(), QStringLiteral("Sorabana v1.15"));
    QVERIFY(test::welcomePanel(main)->isVisible());
    QCOMPARE(fake.seeds, QList<quint64>{quint64(fake.clock.toMSecsSinceEpoch())});
    // First start: the reminder only remembered the moment.
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(fake.settings.value(QStringLiteral("Settings/Duration")),
             QStringLiteral("2026-12-12T10:00:00"));
    delete main;
}

void StartUpTest::startUpMessagesShowTheSuiteIcon_data()
{
    QTest::addColumn<bool>("alreadyRunning");
    QTest::addColumn<QString>("text");
    QTest::newRow("already running") << true << "Application is already running";
    QTest::newRow("update reminder") << false << "There maybe an update to this software available";
}

// The boxes of start-up have no window of the suite to take an icon from.
void StartUpTest::startUpMessagesShowTheSuiteIcon()
{
    QFETCH(bool, alreadyRunning);
    QFETCH(QString, text);
    QApplication::setWindowIcon(QIcon());
    FakePlatform fake;
    fake.instanceLockFree = !alreadyRunning;
    fake.messageAnswer = MessageAnswer::No;
    fake.settings.insert(QStringLiteral("Settings/Duration"), QStringLiteral("2000-01-01T00:00:00"));
    qint64 iconShown = 0;
    fake.onMessage = [&iconShown](const Message &message) {
        // A box as the desktop shows it: without a parent window.
        const QMessageBox box(QMessageBox::Information, message.title, message.text);
        iconShown = box.windowIcon().cacheKey();
    };

    StartUp();
    delete frmMDI::instance();

    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(fake.messages.first().message.text.startsWith(text));
    QCOMPARE(fake.messages.first().parent, nullptr);
    QCOMPARE(iconShown, suiteIcon().cacheKey());
}

void StartUpTest::announcesTheInstalledDesktopEntry()
{
    FakePlatform fake;
    QVERIFY(StartUp());
    delete frmMDI::instance();

    // The desktop finds the menu entry and icon of the window by the desktop
    // file's name and, on X11, by the window class (the application name).
    const QString id = QGuiApplication::desktopFileName();
    QFile entry(QStringLiteral(SORABANA_DESKTOP_DIR "/") + id + QStringLiteral(".desktop"));
    QVERIFY2(entry.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(entry.fileName()));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Icon=") + id));
    QVERIFY(lines.contains(QStringLiteral("StartupWMClass=") + QGuiApplication::applicationName()));
    QVERIFY(QFile::exists(QStringLiteral(SORABANA_DESKTOP_DIR "/") + id
                          + QStringLiteral(".metainfo.xml")));
}

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
