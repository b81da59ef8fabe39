// The real desktop seams that can run headless: the settings store and the
// single-instance lock. Only a live instance holding the lock turns a start
// away; leftovers of a crash never do, and where no lock can be taken the
// program starts all the same.

#include "platform/Printing.h"
#include "platform/QtPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>

#include <unistd.h>

using namespace sorabana;

namespace {

// Run as a child of the test: take the lock, then wait to be killed, end
// without releasing it as a crashed program would, or first start another
// program (as opening a web page starts a browser) and then end.
int runLockChild(const QByteArray &mode)
{
    QtPlatform desktop;
    if (!desktop.acquireInstanceLock())
        return 3;
    if (mode == "crash")
        std::_Exit(0);
    if (mode == "spawn") {
        qint64 pid = 0;
        if (!QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("60")}, {}, &pid))
            return 4;
        printf("%lld\n", pid);
        fflush(stdout);
        std::_Exit(0);
    }
    fputs("locked\n", stdout);
    fflush(stdout);
    QTest::qSleep(60000);
    return 0;
}

QProcess *startLockChild(const QString &mode, QObject *parent)
{
    auto *child = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SORABANA_LOCK_CHILD"), mode);
    child->setProcessEnvironment(environment);
    child->start(QCoreApplication::applicationFilePath(), {});
    return child;
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

QStringList lockFilesInRoot()
{
    return QDir::root().entryList({QStringLiteral("sorabana-*.lock")}, QDir::Files | QDir::System);
}

} // namespace

class DesktopPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settingsReadBackWhatIsWritten();
    void lockRefusedWhileAnotherInstanceRuns();
    void lockLeftByACrashIsRecovered();
    void lockWithoutALiveHolderIsTakenOver_data();
    void lockWithoutALiveHolderIsTakenOver();
    void lockNotKeptByProgramsTheRunStarted();
    void unusableLockFolderStartsNormally_data();
    void unusableLockFolderStartsNormally();
    void lockNeverInTheFilesystemRoot_data();
    void lockNeverInTheFilesystemRoot();
    void printingModuleIsFoundBesideTheProgram_data();
    void printingModuleIsFoundBesideTheProgram();

private:
    QTemporaryDir home_;
    QString runtime_;
    int runtimeCount_ = 0;
};

void DesktopPlatformTest::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("TMPDIR", home_.path().toLocal8Bit());
}

// A fresh, private runtime folder for each test.
void DesktopPlatformTest::init()
{
    runtime_ = home_.filePath(QStringLiteral("runtime%1").arg(++runtimeCount_));
    QVERIFY(QDir().mkpath(runtime_));
    QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime_.toLocal8Bit());
    qputenv("TMPDIR", home_.path().toLocal8Bit());
}

void DesktopPlatformTest::cleanup()
{
    QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
    QProcess *other = startLockChild(QStringLiteral("hold"), this);
    QVERIFY(other->waitForReadyRead(30000));
    QCOMPARE(other->readLine().trimmed(), QByteArray("locked"));

    QVERIFY(!QtPlatform().acquireInstanceLock());

    // Once that instance has ended, a new one starts.
    other->kill();
    QVERIFY(other->waitForFinished());
    QVERIFY(QtPlatform().acquireInstanceLock());
}

void DesktopPlatformTest::lockLeftByACrashIsRecovered()
{
    QProcess *crashed = startLockChild(QStringLiteral("crash"), this);
    QVERIFY(crashed->waitForFinished(30000));
    QCOMPARE(crashed->exitCode(), 0);
    QVERIFY(QFile::exists(QtPlatform::instanceLockPath()));

    QtPlatform desktop;
    QVERIFY(desktop.acquireInstanceLock());
    // And while this instance holds it, no other one gets it.
    QVERIFY(!QtPlatform().acquireInstanceLock());
}

void DesktopPlatformTest::lockWithoutALiveHolderIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x00\xff\x13 not a lock \n\n\xfe", 19);
    QTest::newRow("cut short") << QByteArray("12");
    QTest::newRow("dead process") << QByteArray("2147483646\nsorabana\n")
                                         + QSysInfo::machineHostName().toUtf8() + '\n';
    // The placeholder stands for a process that runs but is not Sorabana.
    QTest::newRow("live other process") << QByteArray("@live\nsorabana\n")
                                               + QSysInfo::machineHostName().toUtf8() + '\n';
}

void DesktopPlatformTest::lockWithoutALiveHolderIsTakenOver()
{
    QFETCH(QByteArray, contents);
    QProcess other;
    if (contents.contains("@live")) {
        other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(other.waitForStarted());
        contents.replace("@live", QByteArray::number(other.processId()));
    }
    writeFile(QtPlatform::instanceLockPath(), contents);

    QtPlatform desktop;
    QVERIFY(desktop.acquireInstanceLock());
    QVERIFY(!QtPlatform().acquireInstanceLock());  // really taken, not skipped

    other.kill();
    other.waitForFinished();
}

void DesktopPlatformTest::lockNotKeptByProgramsTheRunStarted()
{
    QProcess *run = startLockChild(QStringLiteral("spawn"), this);
    QVERIFY(run->waitForFinished(30000));
    QCOMPARE(run->exitCode(), 0);
    const qint64 browser = run->readAllStandardOutput().trimmed().toLongLong();
    QVERIFY(browser > 0);
    QVERIFY(::kill(pid_t(browser), 0) == 0);  // still running

    const bool acquired = QtPlatform().acquireInstanceLock();
    ::kill(pid_t(browser), SIGKILL);
    QVERIFY(acquired);
}

void DesktopPlatformTest::unusableLockFolderStartsNormally_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("missing") << QStringLiteral("@runtime/missing");
    QTest::newRow("a file") << QStringLiteral("@runtime/file");
    QTest::newRow("not writable") << QStringLiteral("@runtime");
    QTest::newRow("relative") << QStringLiteral("runtime");
}

void DesktopPlatformTest::unusableLockFolderStartsNormally()
{
    QFETCH(QString, folder);
    folder.replace(QStringLiteral("@runtime"), runtime_);
    writeFile(runtime_ + QStringLiteral("/file"), "x");
    if (folder == runtime_) {
        QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::ExeOwner);
        // The super-user writes anywhere; /proc takes no new files from anyone.
        if (::geteuid() == 0)
            folder = QStringLiteral("/proc");
    }
    qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    const QStringList before = lockFilesInRoot();

    QVERIFY(QtPlatform().acquireInstanceLock());
    QVERIFY(QtPlatform().acquireInstanceLock());
    QCOMPARE(lockFilesInRoot(), before);
}

void DesktopPlatformTest::lockNeverInTheFilesystemRoot_data()
{
    QTest::addColumn<QByteArray>("runtime");
    QTest::addColumn<QByteArray>("temporary");
    QTest::newRow("no runtime, temporary folder missing") << QByteArray() << QByteArray("/nonexistent-tmp");
    QTest::newRow("no runtime, temporary folder is root") << QByteArray() << QByteArray("/");
    QTest::newRow("runtime is root") << QByteArray("/") << QByteArray("/nonexistent-tmp");
    QTest::newRow("runtime leads to root") << QByteArray("/tmp/..") << QByteArray("/");
}

void DesktopPlatformTest::lockNeverInTheFilesystemRoot()
{
    QFETCH(QByteArray, runtime);
    QFETCH(QByteArray, temporary);
    if (runtime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", temporary);
    const QStringList before = lockFilesInRoot();

    QCOMPARE(QtPlatform::instanceLockPath(), QString());
    QVERIFY(QtPlatform().acquireInstanceLock());
    QCOMPARE(lockFilesInRoot(), before);
}

void DesktopPlatformTest::printingModuleIsFoundBesideTheProgram_data()
{
    // Where the module is put, and the program's folder, both relative to
    // a scratch folder.
    QTest::addColumn<QString>("moduleFolder");
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("found");
    QTest::newRow("installed") << "usr/lib/sorabana" << "usr/bin" << false << true;
    QTest::newRow("build folder") << "build" << "build" << false << true;
    QTest::newRow("missing") << "elsewhere" << "usr/bin" << false << false;
    QTest::newRow("damaged") << "usr/lib/sorabana" << "usr/bin" << true << false;
}

void DesktopPlatformTest::printingModuleIsFoundBesideTheProgram()
{
    QFETCH(QString, moduleFolder);
    QFETCH(QString, programFolder);
    QFETCH(bool, damaged);
    QFETCH(bool, found);
    QTemporaryDir scratch;
    const QDir root(scratch.path());
    QVERIFY(root.mkpath(moduleFolder) && root.mkpath(programFolder));
    const QString built = QStringLiteral(SORABANA_PRINTING_MODULE);
    const QString module = root.filePath(moduleFolder + QLatin1Char('/') + QFileInfo(built).fileName());
    if (damaged)
        writeFile(module, "cut short by a full disk");
    else
        QVERIFY(QFile::copy(built, module));

    const PrintingModule printing = loadPrintingModule(root.filePath(programFolder));

    QCOMPARE(printing.print != nullptr, found);
    if (!found)  // the user is told which file is missing or damaged
        QVERIFY2(printing.error.contains(QFileInfo(built).fileName()), qPrintable(printing.error));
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
