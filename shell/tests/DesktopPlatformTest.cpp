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

#include <sys/stat.h>
#include <unistd.h>

using namespace sorabana;

namespace {

// The user and group of the unprivileged account.
constexpr uid_t kNobody = 65534;

// Run as a child of the test: take the lock, then wait to be killed, end
// without releasing it as a crashed program would, or first start another
// program (as opening a web page starts a browser) and then end. "hold as
// nobody" holds it as the unprivileged user (the test runs as root then).
int runLockChild(const QByteArray &mode)
{
    if (mode == "hold as nobody" && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
        return 5;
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

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Whether an instance started by startLockChild() got past its lock step,
// having taken the lock or gone on without one: it then says "locked".
bool anotherInstanceStarts(QProcess *instance)
{
    return instance->waitForReadyRead(30000) && instance->readLine().trimmed() == "locked";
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
    void lockNeverWritesThroughWhatStandsUnderItsName_data();
    void lockNeverWritesThroughWhatStandsUnderItsName();
    void lockNeverWaitsOnAnotherUsersFifo();
    void withoutARuntimeFolderTheLockIsInAPrivateFolder();
    void unusablePrivateFolderStartsWithoutALock_data();
    void unusablePrivateFolderStartsWithoutALock();
    void unusableLockFolderStartsNormally_data();
    void unusableLockFolderStartsNormally();
    void lockNeverInTheFilesystemRoot_data();
    void lockNeverInTheFilesystemRoot();
    void printingModuleIsFoundBesideTheProgram_data();
    void printingModuleIsFoundBesideTheProgram();

private:
    QString useSharedTemporaryFolder();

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

// No runtime folder, and a temporary folder open to every user, as /tmp
// is; its path, or nothing when it could not be made.
QString DesktopPlatformTest::useSharedTemporaryFolder()
{
    const QString shared = home_.filePath(QStringLiteral("shared%1").arg(runtimeCount_));
    if (!QDir().mkdir(shared) || ::chmod(QFile::encodeName(shared).constData(), 01777) != 0)
        return {};
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", shared.toLocal8Bit());
    return shared;
}

void DesktopPlatformTest::cleanup()
{
    for (QProcess *instance : findChildren<QProcess *>()) {  // the instances a test started
        instance->kill();
        instance->waitForFinished();
        delete instance;
    }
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

void DesktopPlatformTest::lockNeverWritesThroughWhatStandsUnderItsName_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("hard link to a file of the user") << "hard link";
    QTest::newRow("symbolic link to a file of the user") << "symbolic link";
    QTest::newRow("symbolic link to nowhere") << "dangling link";
    QTest::newRow("another user's file") << "other user's file";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
}

// Whatever stands under the lock's name is left as it is, and so is the
// file it leads to; the program starts without a lock.
void DesktopPlatformTest::lockNeverWritesThroughWhatStandsUnderItsName()
{
    QFETCH(QString, planted);
    const QString lock = QtPlatform::instanceLockPath();
    const QByteArray lockName = QFile::encodeName(lock);
    const QString diary = home_.filePath(QStringLiteral("diary.txt"));
    const QByteArray words("my own words\n");
    writeFile(diary, words);
    const QByteArray diaryName = QFile::encodeName(diary);
    if (planted == QLatin1String("hard link")) {
        QCOMPARE(::link(diaryName.constData(), lockName.constData()), 0);
    } else if (planted == QLatin1String("symbolic link")) {
        QCOMPARE(::symlink(diaryName.constData(), lockName.constData()), 0);
    } else if (planted == QLatin1String("dangling link")) {
        QVERIFY(QFile::remove(diary));
        QCOMPARE(::symlink(diaryName.constData(), lockName.constData()), 0);
    } else if (planted == QLatin1String("other user's file")) {
        if (::geteuid() != 0)
            QSKIP("only the super-user can give a file to another user");
        writeFile(lock, words);
        QCOMPARE(::chown(lockName.constData(), kNobody, kNobody), 0);
    } else if (planted == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(lockName.constData(), 0600), 0);
    } else {
        QVERIFY(QDir().mkdir(lock));
    }
    struct stat before {};
    QCOMPARE(::lstat(lockName.constData(), &before), 0);

    QProcess *first = startLockChild(QStringLiteral("hold"), this);
    QVERIFY(anotherInstanceStarts(first));

    if (planted == QLatin1String("dangling link"))
        QVERIFY(!QFile::exists(diary));
    else
        QCOMPARE(contentsOf(planted == QLatin1String("other user's file") ? lock : diary), words);
    struct stat after {};
    QCOMPARE(::lstat(lockName.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    // No lock was taken: a second instance starts as well.
    QVERIFY(QtPlatform().acquireInstanceLock());
}

// Another user's FIFO under the lock's name in a folder open to all, which
// the program's user may read but not write: opened for reading, it would
// keep the program waiting for a writer.
void DesktopPlatformTest::lockNeverWaitsOnAnotherUsersFifo()
{
    if (::geteuid() != 0)
        QSKIP("needs the super-user, to make the FIFO and to start an instance as another user");
    QTemporaryDir shared(QStringLiteral("/tmp/sorabana-shared-XXXXXX"));
    QVERIFY(shared.isValid());
    QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
    qputenv("XDG_RUNTIME_DIR", shared.path().toLocal8Bit());
    QString lock = QtPlatform::instanceLockPath();
    lock.replace(QStringLiteral("/sorabana-%1-").arg(::getuid()), QStringLiteral("/sorabana-%1-").arg(kNobody));
    QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0644), 0);

    QProcess *other = startLockChild(QStringLiteral("hold as nobody"), this);
    QVERIFY(anotherInstanceStarts(other));
}

void DesktopPlatformTest::withoutARuntimeFolderTheLockIsInAPrivateFolder()
{
    const QString lockName = QFileInfo(QtPlatform::instanceLockPath()).fileName();
    const QString shared = useSharedTemporaryFolder();
    QVERIFY(!shared.isEmpty());
    // Someone else planted a hard link to the user's file under the lock's
    // name in the shared folder itself.
    const QString diary = home_.filePath(QStringLiteral("diary.txt"));
    writeFile(diary, "my own words\n");
    QCOMPARE(::link(QFile::encodeName(diary).constData(),
                    QFile::encodeName(shared + QLatin1Char('/') + lockName).constData()),
             0);

    QProcess *first = startLockChild(QStringLiteral("hold"), this);
    QVERIFY(anotherInstanceStarts(first));
    QVERIFY(!QtPlatform().acquireInstanceLock());  // a real lock, which turns a second instance away

    QCOMPARE(contentsOf(diary), QByteArray("my own words\n"));
    // The lock is in a folder of the user's own, which no one else may enter.
    const QString lock = QtPlatform::instanceLockPath();
    QCOMPARE(lock, shared + QStringLiteral("/sorabana-%1/").arg(::getuid()) + lockName);
    QVERIFY(QFileInfo(lock).isFile());
    struct stat folder {};
    QCOMPARE(::lstat(QFile::encodeName(QFileInfo(lock).path()).constData(), &folder), 0);
    QVERIFY(S_ISDIR(folder.st_mode));
    QCOMPARE(folder.st_mode & 07777, mode_t(0700));
    QCOMPARE(folder.st_uid, ::geteuid());
}

void DesktopPlatformTest::unusablePrivateFolderStartsWithoutALock_data()
{
    QTest::addColumn<QString>("standing");  // what stands under the private folder's name
    QTest::newRow("symbolic link to a folder of the user") << "link";
    QTest::newRow("folder others may enter") << "open folder";
    QTest::newRow("another user's folder") << "other user's folder";
    QTest::newRow("file") << "file";
}

void DesktopPlatformTest::unusablePrivateFolderStartsWithoutALock()
{
    QFETCH(QString, standing);
    const QString shared = useSharedTemporaryFolder();
    QVERIFY(!shared.isEmpty());
    const QString folder = shared + QStringLiteral("/sorabana-%1").arg(::getuid());
    const QByteArray folderName = QFile::encodeName(folder);
    const QString elsewhere = home_.filePath(QStringLiteral("elsewhere%1").arg(runtimeCount_));
    QVERIFY(QDir().mkdir(elsewhere));
    if (standing == QLatin1String("link")) {
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), folderName.constData()), 0);
    } else if (standing == QLatin1String("open folder")) {
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(folderName.constData(), 0755), 0);
    } else if (standing == QLatin1String("other user's folder")) {
        if (::geteuid() != 0)
            QSKIP("only the super-user can give a folder to another user");
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(folderName.constData(), 0700), 0);
        QCOMPARE(::chown(folderName.constData(), kNobody, kNobody), 0);
    } else {
        writeFile(folder, "x");
    }

    QProcess *first = startLockChild(QStringLiteral("hold"), this);
    QVERIFY(anotherInstanceStarts(first));
    QVERIFY(QtPlatform().acquireInstanceLock());  // no lock anywhere

    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QFileInfo(folder).fileName()});
    if (standing != QLatin1String("link") && standing != QLatin1String("file"))
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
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
