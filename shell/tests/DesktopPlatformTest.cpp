// The real desktop seams that can run headless: the settings store and the
// single-instance lock (held, refused, and recovered after a crash).

#include "QtPlatform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace sorabana;

namespace {

// Run as a child of the test: take the lock, then either wait to be killed
// or end without releasing it, as a crashed program would.
int runLockChild(const QByteArray &mode)
{
    QtPlatform desktop;
    if (!desktop.acquireInstanceLock())
        return 3;
    if (mode == "crash")
        std::_Exit(0);
    fputs("locked\n", stdout);
    fflush(stdout);
    QTest::qSleep(60000);
    return 0;
}

} // namespace

class DesktopPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void settingsReadBackWhatIsWritten();
    void lockRefusedWhileAnotherInstanceRuns();
    void lockLeftByACrashIsRecovered();

private:
    QTemporaryDir home_;
};

void DesktopPlatformTest::initTestCase()
{
    QVERIFY(home_.isValid());
    QDir(home_.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", home_.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
}

void DesktopPlatformTest::settingsReadBackWhatIsWritten()
{
    QtPlatform desktop;
    QCOMPARE(desktop.readSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
    desktop.writeSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                         QStringLiteral("2026-12-12T10:00:00"));
    QCOMPARE(QtPlatform().readSetting(QStringLiteral("Settings"), QStringLiteral("Duration")),
             QStringLiteral("2026-12-12T10:00:00"));

    // Stored per user under the application's name, section and key.
    QSettings file(home_.filePath(QStringLiteral("config/Sorabana/Sorabana.conf")),
                   QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Settings/Duration")).toString(),
             QStringLiteral("2026-12-12T10:00:00"));
}

void DesktopPlatformTest::lockRefusedWhileAnotherInstanceRuns()
{
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SORABANA_LOCK_CHILD"), QStringLiteral("hold"));
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(other.waitForReadyRead(30000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("locked"));

    QVERIFY(!QtPlatform().acquireInstanceLock());

    other.kill();
    other.waitForFinished();
}

void DesktopPlatformTest::lockLeftByACrashIsRecovered()
{
    QProcess crashed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SORABANA_LOCK_CHILD"), QStringLiteral("crash"));
    crashed.setProcessEnvironment(environment);
    crashed.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(crashed.waitForFinished(30000));
    QCOMPARE(crashed.exitCode(), 0);
    QVERIFY(QFile::exists(QtPlatform::instanceLockPath()));

    QtPlatform desktop;
    QVERIFY(desktop.acquireInstanceLock());
    // And while this instance holds it, no other one gets it.
    QVERIFY(!QtPlatform().acquireInstanceLock());
}

int main(int argc, char *argv[])
{
    const QByteArray child = qgetenv("SORABANA_LOCK_CHILD");
    if (!child.isEmpty()) {
        QCoreApplication application(argc, argv);
        return runLockChild(child);
    }
    QCoreApplication application(argc, argv);
    DesktopPlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopPlatformTest.moc"
