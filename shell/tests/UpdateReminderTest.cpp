// The update reminder: shown when the last reminder lies more than 14
// calendar days away (past or future), and the date reset whatever the answer.

#include "shell/modHelp.h"
#include "tests/support/FakePlatform.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace sorabana;
using sorabana::test::FakePlatform;

namespace {
// Settings key that holds the moment of the last reminder as ISO date-time text; every test reads
// and writes it through the fake settings.
const QString kDuration = QStringLiteral("Settings/Duration");
// The download page that a Yes to the reminder and the Help menu's update item both open; the
// tests compare addresses as exact text.
const QString kDownload = QStringLiteral("https://www.kumoya.com/sorabana/ssd.php?page=download-web-page");
// The two sentences are joined by a lone carriage return, so the text must match character for
// character.
const QString kQuestion = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");
} // namespace

// Each test builds a FakePlatform on the stack, and the code under test reaches it in place of the
// desktop. The test then checks the fake's clock, settings, write count, messages and opened
// addresses.
class UpdateReminderTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartStoresTheTimeQuietly();
    void reminder_data();
    void reminder();
    void unreadableDateIsLeftAlone();
    void checkForUpdateItemNeverTouchesTheDate_data();
    void checkForUpdateItemNeverTouchesTheDate();
};

// With no stored moment, nothing is asked and the clock is written down to the second.
void UpdateReminderTest::firstStartStoresTheTimeQuietly()
{
    FakePlatform fake;
    fake.clock = QDateTime(QDate(2026, 12, 12), QTime(9, 30, 15));
    modHelp::UpdateReminder();
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(fake.settings.value(kDuration), QStringLiteral("2026-12-12T09:30:15"));
    // What is written reads back as the same moment.
    QCOMPARE(QDateTime::fromString(fake.settings.value(kDuration), Qt::ISODate), fake.clock);
}

// Each row gives the stored moment, the answer the fake gives, whether the question appears, and
// whether the page opens. The clock stands at 12 December, 10:00.
void UpdateReminderTest::reminder_data()
{
    QTest::addColumn<QDateTime>("stored");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("pageOpened");

    const QDate today(2026, 12, 12);
    // Times of day play no part: only calendar-day boundaries count.
    QTest::newRow("14 days back, late in the day")
        << QDateTime(today.addDays(-14), QTime(0, 0)) << MessageAnswer::Yes << false << false;
    // 26 December 23:59 lies more than 14 × 24 hours after the clock, yet only 14 calendar days,
    // so no question.
    QTest::newRow("14 days ahead") << QDateTime(today.addDays(14), QTime(23, 59)) << MessageAnswer::Yes
                                   << false << false;
    QTest::newRow("today") << QDateTime(today, QTime(8, 0)) << MessageAnswer::Yes << false << false;
    // 27 November 23:59 is only 14 days and 10 hours before the clock, but 15 calendar days, so
    // the question is shown.
    QTest::newRow("15 days back, Yes") << QDateTime(today.addDays(-15), QTime(23, 59))
                                       << MessageAnswer::Yes << true << true;
    QTest::newRow("15 days back, No") << QDateTime(today.addDays(-15), QTime(23, 59))
                                      << MessageAnswer::No << true << false;
    // A stored moment in the future counts as well: 20 days ahead is past the limit.
    QTest::newRow("20 days ahead, No") << QDateTime(today.addDays(20), QTime(0, 0))
                                       << MessageAnswer::No << true << false;
    // One year back is 365 days, far past the limit.
    QTest::newRow("a year back, Yes") << QDateTime(today.addYears(-1), QTime(12, 0))
                                      << MessageAnswer::Yes << true << true;
}

void UpdateReminderTest::reminder()
{
    QFETCH(QDateTime, stored);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, shown);
    QFETCH(bool, pageOpened);

    FakePlatform fake;
    fake.clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    fake.messageAnswer = answer;
    const QString storedText = stored.toString(Qt::ISODate);
    fake.settings.insert(kDuration, storedText);
    QString durationWhenPageOpened;
    // Records the stored date at the moment the browser is asked, to prove the order of the write
    // and the page opening.
    fake.onOpenUrl = [&](const QUrl &) { durationWhenPageOpened = fake.settings.value(kDuration); };

    modHelp::UpdateReminder();

    // When nothing is shown, the date is not even refreshed: no write happens at all.
    if (!shown) {
        QVERIFY(fake.messages.isEmpty());
        QCOMPARE(fake.settingWrites, 0);
        QCOMPARE(fake.settings.value(kDuration), storedText);
        QVERIFY(fake.openedUrls.isEmpty());
        return;
    }
    QCOMPARE(fake.messages.size(), 1);
    const Message &message = fake.messages.first().message;
    QCOMPARE(message.text, kQuestion);
    QCOMPARE(message.title, QStringLiteral("Sorabana"));
    QCOMPARE(message.icon, MessageIcon::Information);
    QCOMPARE(message.buttons, MessageButtons::YesNo);
    // Whatever the answer, the stored moment becomes the clock's time.
    QCOMPARE(fake.settings.value(kDuration), fake.clock.toString(Qt::ISODate));
    // Only a Yes opens the page; a No opens nothing.
    QCOMPARE(fake.openedAddresses(), pageOpened ? QStringList{kDownload} : QStringList{});
    if (pageOpened) // the new date is stored before the browser is asked
        QCOMPARE(durationWhenPageOpened, fake.clock.toString(Qt::ISODate));
}

void UpdateReminderTest::unreadableDateIsLeftAlone()
{
    FakePlatform fake;
    // Text that does not parse as a date leaves the reminder silent and the value untouched.
    fake.settings.insert(kDuration, QStringLiteral("last Tuesday"));
    modHelp::UpdateReminder();
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(fake.settingWrites, 0);
    QCOMPARE(fake.settings.value(kDuration), QStringLiteral("last Tuesday"));
}

// Each of the three forms installs the same update item under its own caption; the row gives the
// window's object name and that caption.
void UpdateReminderTest::checkForUpdateItemNeverTouchesTheDate_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main window") << "frmMDI" << "Check for Software &Update";
    QTest::newRow("zodiac result") << "frmJapaneseZodiacDisplay" << "Check For Software &Update";
    QTest::newRow("kanji result") << "frmJapaneseKanjiDisplay" << "&Check for Software Update";
}

// The Help menu's update item only opens the download page: it neither asks
// nor moves the reminder's date, even when a reminder is due.
void UpdateReminderTest::checkForUpdateItemNeverTouchesTheDate()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    FakePlatform fake;
    const QString due = QStringLiteral("2026-11-01T08:00:00");
    fake.settings.insert(kDuration, due);
    // A bare main window stands in for each form; its object name and caption are all that
    // InstallSharedCommands is given besides the menu bar.
    QMainWindow window;
    window.setObjectName(form);
    modHelp::WindowCommands has;
    has.menuBar = window.menuBar();
    has.updateCaption = caption;
    const modHelp::SharedCommands commands = modHelp::InstallSharedCommands(&window, has);
    QVERIFY(commands.mnuUpdate);
    QCOMPARE(commands.mnuUpdate->text(), caption);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Two rounds show that the item opens the page again each time and that the first click
    // changed nothing the second depends on.
    for (int time = 1; time <= 2; ++time) {
        // Help, then the item, with the mouse.
        QMenuBar *bar = window.menuBar();
        // Clicks the centre of the Help title in the menu bar; QTRY waits until the popup has
        // actually opened.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(commands.mnuHelp->menuAction()).center());
        QTRY_VERIFY(commands.mnuHelp->isVisible());
        QTest::mouseClick(commands.mnuHelp, Qt::LeftButton, {},
                          commands.mnuHelp->actionGeometry(commands.mnuUpdate).center());
        QTRY_VERIFY(!commands.mnuHelp->isVisible());
        // QStringList(time, kDownload) holds `time` copies: one address after the first round, two
        // after the second.
        QCOMPARE(fake.openedAddresses(), QStringList(time, kDownload));
    }
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(fake.settingWrites, 0);
    QCOMPARE(fake.settings.value(kDuration), due);
}

QTEST_MAIN(UpdateReminderTest)
#include "UpdateReminderTest.moc"
