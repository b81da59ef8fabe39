// What the program maps into memory by the time its main window is first on
// screen: nothing the first frame does not show. Qt's print support and the
// image-format plugins (with the SVG library) are loaded on first use only.
// The desktop's own seams are used, in private folders, as a real start does.

#include "app/Programs.h"
#include "shell/frmMDI.h"
#include "shell/StartUp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sorabana;

namespace {

// The files mapped into this process whose paths contain `part`.
QStringList mappedFiles(const QString &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(part) && !files.contains(path))
            files.append(path);
    }
    return files;
}

} // namespace

class StartUpFootprintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstFrameLoadsOnlyWhatItShows_data();
    void firstFrameLoadsOnlyWhatItShows();

private:
    QTemporaryDir home_;
};

void StartUpFootprintTest::initTestCase()
{
    QVERIFY(home_.isValid());
    QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("runtime")));
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home_.filePath(QStringLiteral("runtime")).toLocal8Bit());
    RegisterPrograms();
    QVERIFY(StartUp());
    QVERIFY(QTest::qWaitForWindowExposed(frmMDI::instance()));
    QCoreApplication::processEvents();
}

void StartUpFootprintTest::firstFrameLoadsOnlyWhatItShows_data()
{
    QTest::addColumn<QString>("part");
    QTest::newRow("print support") << "libQt6PrintSupport";
    QTest::newRow("printing module") << "libsorabana_printing";
    QTest::newRow("image-format plugins") << "/imageformats/";
    QTest::newRow("icon-engine plugins") << "/iconengines/";
    QTest::newRow("SVG library") << "libQt6Svg";
}

void StartUpFootprintTest::firstFrameLoadsOnlyWhatItShows()
{
    QFETCH(QString, part);
    QCOMPARE(mappedFiles(part), QStringList());
}

QTEST_MAIN(StartUpFootprintTest)
#include "StartUpFootprintTest.moc"
