// The commands every program window shares, one row per window: its Help
// menu, its File menu, the hidden make-money item, its forum link and the
// advertising label that lies on top, each opening its page.

#include "kanji/ui/frmJapaneseKanjiMain.h"
#include "shell/ClickLabel.h"
#include "shell/ProgramWindow.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"
#include "tests/support/WindowOpeners.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

using namespace sorabana;
using sorabana::test::FakePlatform;

namespace {

// Every address the test expects to be opened is this prefix followed by a page name.
const QString kBase = QStringLiteral("https://www.kumoya.com/sorabana/ssd.php?page=");

// Lists a menu as "objectName=text", with "-" as the text of a separator, so names, captions,
// order and separators are compared at once.
QStringList items(const QMenu *menu)
{
    QStringList names;
    for (QAction *item : menu->actions())
        names << item->objectName() + QLatin1Char('=') + (item->isSeparator() ? "-" : item->text());
    return names;
}

// Runs the named opener from windowOpeners() with no after-click step; it returns null when no
// opener has that name or what it opens is not a ProgramWindow.
ProgramWindow *open(frmMDI *main, const QString &name)
{
    for (const test::WindowOpener &opener : test::windowOpeners()) {
        if (opener.name == name)
            return qobject_cast<ProgramWindow *>(opener.open(main, {}));
    }
    return nullptr;
}

} // namespace

class SharedCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void programWindow_data();
    void programWindow();

private:
    std::unique_ptr<FakePlatform> fake_;
    frmMDI *main_ = nullptr;
};

void SharedCommandsTest::init()
{
    // The fake is created before the main window opens, so the window's platform calls go to it
    // from the start.
    fake_ = std::make_unique<FakePlatform>();
    // nextRandom() gives 0.5 once and 0.0 after that.
    fake_->randomValues = {0.5};
    frmJapaneseKanjiMain::setDrawPause(std::chrono::milliseconds::zero());
    main_ = test::openMainWindow();
    QVERIFY(main_);
}

void SharedCommandsTest::cleanup()
{
    // The main window is deleted first, while the fake is still installed to take whatever its
    // teardown asks of the platform.
    delete main_;
    fake_.reset();
}

void SharedCommandsTest::programWindow_data()
{
    // updateCaption is the caption of the Help menu's update item, separators names its two
    // separators, makeMoney is the hidden menu-bar item's object name, and file is the whole File
    // menu as items() lists it. homeLinks are the labels whose click opens the home page, and
    // brandOnTop is the advertising label that shows.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("updateCaption");
    QTest::addColumn<QStringList>("separators");
    QTest::addColumn<QString>("makeMoney");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("homeLinks");
    QTest::addColumn<QString>("brandOnTop");

    const QString plain = QStringLiteral("Check for Software &Update");
    const QString accessC = QStringLiteral("&Check for Software Update");
    const QString fullBrand = QStringLiteral("lblFullBrand");
    const QString coBrand = QStringLiteral("lblCobrand");
    // The update caption comes in three spellings across the windows, differing in case and in
    // which letter carries the access key.
    QTest::newRow("zodiac input")
        << "zodiac input" << plain << QStringList{"mnuSep1", "mnuSep2"} << "mnumakemoney"
        << QStringList{"mnuGetJapaneseZodiac=Get My &Japanese Zodiac", "mnuExit=E&xit"}
        << QStringList{"Label1", "Label2"} << fullBrand;
    QTest::newRow("zodiac result")
        << "zodiac result" << "Check For Software &Update" << QStringList{"mnuHelpSep1", "mnuSepUpdate"}
        << "mnumakemoney"
        << QStringList{"mnuBack=&Back", "mnuFileSep2=-", "mnuPrint=&Print", "mnuFileSep1=-", "mnuExit=E&xit"}
        << QStringList{"Label1"} << fullBrand;
    QTest::newRow("astrology input")
        << "astrology input" << plain << QStringList{"mnuHelp1", "mnuHelp2"} << "mnumakemoney"
        << QStringList{"mnuTesBloodType=Test My Blood Type Traits", "mnuExit=E&xit"}
        << QStringList{"Label61"} << fullBrand;
    QTest::newRow("astrology result")
        << "astrology result" << accessC << QStringList{"mnuFileSep1", "mnuFileSep2"} << "mnumakemoney"
        << QStringList{"mnuFileBack=&Back", "mnuExit=E&xit"} << QStringList{"Label61"} << coBrand;
    // The row is named kanji draw but uses the opener named kanji input.
    QTest::newRow("kanji draw")
        << "kanji input" << plain << QStringList{"mnuHelp1", "mnuHelp2"} << "mkmoney"
        << QStringList{"mnuExit=E&xit"} << QStringList{"Label61"} << coBrand;
    QTest::newRow("kanji result")
        << "kanji result" << accessC << QStringList{"mnuFileSep1", "mnuFileSep2"} << "mkmoney"
        << QStringList{"mnuFileBack=&Back", "mnuExit=E&xit"} << QStringList{"Label61"} << coBrand;
}

void SharedCommandsTest::programWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, updateCaption);
    QFETCH(QStringList, separators);
    QFETCH(QString, makeMoney);
    QFETCH(QStringList, file);
    QFETCH(QStringList, homeLinks);
    QFETCH(QString, brandOnTop);

    ProgramWindow *shown = open(main_, window);
    QVERIFY(shown);
    // Every window has the same six Help items; only the separators' names and the update caption
    // vary by row.
    QCOMPARE(items(shown->findChild<QMenu *>(QStringLiteral("mnuHelp"))),
             (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online", separators[0] + "=-",
                          "mnuUpdate=" + updateCaption, separators[1] + "=-", "mnuAbout=&About Software"}));
    QCOMPARE(items(shown->findChild<QMenu *>(QStringLiteral("mnuFile"))), file);
    QStringList bar;
    // The menu bar entries for File and Help carry no object name, so they show as "=&File" and
    // "=&Help"; only the make-money item is expected hidden.
    for (QAction *item : shown->menuBar()->actions())
        bar << item->objectName() + QLatin1Char('=') + item->text() + (item->isVisible() ? "" : " (hidden)");
    QCOMPARE(bar, (QStringList{"=&File", "=&Help", makeMoney + "=Make Money &Online (hidden)"}));

    // Of the two advertising labels only the one on top is seen and clicked.
    auto *top = shown->findChild<ClickLabel *>(brandOnTop);
    // The label underneath is whichever of the two brand labels is not on top.
    auto *under = shown->findChild<ClickLabel *>(brandOnTop == QLatin1String("lblCobrand")
                                                     ? QStringLiteral("lblFullBrand")
                                                     : QStringLiteral("lblCobrand"));
    QVERIFY(top->isVisible());
    QVERIFY(!under->isVisible());
    // Both labels occupy the same place, so the hidden one lies exactly under the one that shows.
    QCOMPARE(top->geometry(), under->geometry());
    if (brandOnTop == QLatin1String("lblCobrand"))  // its doubled "&" shows as one
        QVERIFY(top->text().contains(QStringLiteral("Put your site's name &  link here.")));

    // Clicks go to the home links first, then to the brand on top, then to the update item, and
    // the addresses must come in that order with nothing else opened. For zodiac input that is two
    // home pages, then the fully branded page, then the download page.
    QStringList expected;
    for (const QString &name : homeLinks) {
        QTest::mouseClick(shown->findChild<ClickLabel *>(name), Qt::LeftButton);
        expected << kBase + "home-page";
    }
    QTest::mouseClick(top, Qt::LeftButton);
    expected << kBase + (brandOnTop == QLatin1String("lblCobrand") ? "co-brand" : "fully-branded");
    shown->findChild<QAction *>(QStringLiteral("mnuUpdate"))->trigger();
    expected << kBase + "download-web-page";
    QCOMPARE(fake_->openedAddresses(), expected);
}

QTEST_MAIN(SharedCommandsTest)
#include "SharedCommandsTest.moc"
