// The refer-a-friend window as a user meets it at the end of a run: how it
// opens when the main window closes, its form with the placeholders, the
// order of its messages, the request it opens in the browser, its links and
// how closing it ends the program.

#include "shell/ClickLabel.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"
#include "shell/ProgramWindow.h"
#include "side/frmNagScreen2.h"
#include "side/modTellAFriend.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"
#include "tests/support/TitleBar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

using namespace sorabana;
using sorabana::test::FakePlatform;

namespace {

// The common start of every page address the window opens; each test appends the page's key.
const QString kPages = QStringLiteral("https://www.kumoya.com/sorabana/ssd.php?page=");

// A stand-in program window that notes whether the refer-a-friend window
// was already open when it closed.
class StubWindow : public ProgramWindow {
public:
    // Notes " closed" or " closed after" depending on whether the refer-a-friend window already
    // existed when this window unloaded. The list behind events must outlive the window.
    StubWindow(const QString &name, QStringList *events)
        : ProgramWindow(name, QStringLiteral("Sorabana stub"), {4500, 3000}, OnClose::ShowWelcome)
    {
        // With this as the context object, the connection goes away with the window, so a
        // destroyed window never writes to the list.
        connect(this, &ProgramWindow::unloaded, this, [this, events] {
            events->append(objectName() + (frmNagScreen2::existing() ? " closed after" : " closed"));
        });
        finishLoading();
    }
};

// The fields of a request as the receiving page reads them: split at "&"
// and "=", "+" read as a blank, then percent-decoded as UTF-8.
QList<QPair<QString, QString>> formFields(const QUrl &url)
{
    QList<QPair<QString, QString>> fields;
    // FullyEncoded keeps every %XX as it was sent, so splitting at "&" and "=" sees only the
    // separators the address really holds. The encoded form is ASCII, so toLatin1 loses nothing.
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray &field : query.split('&')) {
        const qsizetype equals = field.indexOf('=');
        // The value is everything after the first "=", so "=" signs inside a value stay with it.
        QByteArray value = field.mid(equals + 1);
        // Plus signs become blanks before decoding, so only a raw "+" turns into a blank. For
        // example, "taf1=a%2Bb" reads as ("taf1", "a+b").
        value.replace('+', ' ');
        fields.append({QUrl::fromPercentEncoding(field.left(equals)), QUrl::fromPercentEncoding(value)});
    }
    return fields;
}

// The accessibility events the program sends while it lives, in order:
// what a screen reader is told.
class AccessibilityEvents {
public:
    AccessibilityEvents()
    {
        // Qt's update handler is a plain function pointer with no closure. The one live instance
        // is therefore kept in a static, where the handler can find it.
        current() = this;
        QAccessible::installUpdateHandler(&note);
    }
    ~AccessibilityEvents()
    {
        // The handler is removed before the pointer is cleared, so no event reaches a destroyed
        // recorder.
        QAccessible::installUpdateHandler(nullptr);
        current() = nullptr;
    }

    // Qt passes events on only while a screen reader's bus is there; one
    // started for the test (QT_LINUX_ACCESSIBILITY_ALWAYS_ON set) is joined
    // a moment after the start.
    static bool available()
    {
        if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            return QAccessible::isActive();
        // Polls for up to 5000 ms while processing events. It returns false if no bus is ever
        // joined, and the test then skips.
        return QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    }

    // The kinds of event about `object`, first to last.
    QList<QAccessible::Event> about(const QObject *object) const
    {
        QList<QAccessible::Event> kinds;
        // Keeps the recorded order and drops events about other objects.
        for (const auto &[kind, source] : events_) {
            if (source == object)
                kinds << kind;
        }
        return kinds;
    }

private:
    static AccessibilityEvents *&current()
    {
        // A function-local static needs no separate definition in this unnamed namespace.
        static AccessibilityEvents *spy = nullptr;
        return spy;
    }
    static void note(QAccessibleEvent *event)
    {
        // Events that arrive while no recorder is alive are ignored.
        if (current())
            current()->events_.append({event->type(), event->object()});
    }

    QList<QPair<QAccessible::Event, const QObject *>> events_;
};

// The four line-edit texts; the hidden message box is set separately by each test.
struct Form {
    QString name;
    QString email;
    QString friendName;
    QString friendEmail;
};

} // namespace

// Lets QTest::addColumn<Form> and QFETCH store a Form in test data.
Q_DECLARE_METATYPE(Form)

class ReferAFriendTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensInTheMainWindowsPlace_data();
    void opensInTheMainWindowsPlace();
    void showsOneOfFourAppeals_data();
    void showsOneOfFourAppeals();
    void submissionStopsAtTheFirstProblem_data();
    void submissionStopsAtTheFirstProblem();
    void passingFormOpensTheRequestWithEveryTextIntact_data();
    void passingFormOpensTheRequestWithEveryTextIntact();
    void longPastesStayWholeInEveryBox();
    void enterInTheFormSubmitsAndEscDoesNothing();
    void placeholderGoesAndComesBack_data();
    void placeholderGoesAndComesBack();
    void typedTextAndSpacesInNamesStay();
    void typedSpaceInAnEmailBoxIsRefused_data();
    void typedSpaceInAnEmailBoxIsRefused();
    void tabGoesThroughTheFormInReadingOrder();
    void eachBoxIsAnnouncedBeforeItsPlaceholderGoes_data();
    void eachBoxIsAnnouncedBeforeItsPlaceholderGoes();
    void windowIsAnnouncedWithItsTitle();
    void checkBoxOpensTheForumAndNeverStaysTicked();
    void catalogueLinkOpensTheCatalogue();
    void closingItEndsTheProgram_data();
    void closingItEndsTheProgram();
    void endingTheRunFromTheMainWindowLeavesNothingOpen();
    void hidingNeverCreatesIt();

private:
    frmNagScreen2 *openWindow();
    void fill(const Form &form, const QString &typingIn = QStringLiteral("txtFriendEmail"));

    std::unique_ptr<FakePlatform> fake_;
    frmNagScreen2 *nag_ = nullptr;
};

void ReferAFriendTest::init()
{
    fake_ = std::make_unique<FakePlatform>();
    test::registerSuite();
}

void ReferAFriendTest::cleanup()
{
    // The test's replacement program windows are cleared by registering the suite again before the
    // next test.
    test::registerSuite();
    // Deleting a null pointer does nothing, so tests that never opened a window pass through here
    // too.
    delete frmNagScreen2::existing();
    delete frmMDI::instance();
    // Its window was just deleted, so the pointer is reset.
    nag_ = nullptr;
    // The fake is released last, after every window that could still use the platform is gone.
    fake_.reset();
}

frmNagScreen2 *ReferAFriendTest::openWindow()
{
    frmNagScreen2 *nag = frmNagScreen2::showOnTop();
    nag->activateWindow();  // a real X server without a window manager activates nothing
    // Null on a timeout, so the caller's QVERIFY fails.
    if (!QTest::qWaitForWindowActive(nag))
        return nullptr;
    return nag;
}

// Fills the four boxes as a user does: clicks into each and pastes its text.
// The focus stays in the box named `typingIn`, filled last.
void ReferAFriendTest::fill(const Form &form, const QString &typingIn)
{
    QList<QPair<QLineEdit *, QString>> boxes{{nag_->txtName, form.name},
                                             {nag_->txtEmail, form.email},
                                             {nag_->txtFriendName, form.friendName},
                                             {nag_->txtFriendEmail, form.friendEmail}};
    // Moves the typingIn box to the end and keeps the others in order. For example, with typingIn
    // "txtName" the order becomes e-mail, friend's name, friend's e-mail, name.
    std::stable_partition(boxes.begin(), boxes.end(),
                          [&typingIn](const auto &box) { return box.first->objectName() != typingIn; });
    for (const auto &[box, text] : boxes) {
        // The click gives the box focus, which starts the removal of its placeholder.
        QTest::mouseClick(box, Qt::LeftButton);
        // selectAll then insert replaces whatever the box holds, whether or not its placeholder
        // has gone yet.
        box->selectAll();
        // insert works like a paste, with no key events, so blanks inside e-mail texts get
        // through, as they do in a real paste.
        box->insert(text);
    }
}

void ReferAFriendTest::opensInTheMainWindowsPlace_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "cmdMdiExit";
    QTest::newRow("File, Exit") << "mnuExit";
    QTest::newRow("close box") << "close";
}

void ReferAFriendTest::opensInTheMainWindowsPlace()
{
    QFETCH(QString, how);
    QStringList events;
    // ShowProgramWindow below then builds a StubWindow instead of the real program window for this
    // choice.
    test::replaceInputWindow(ProgramChoice::Zodiac, [&events] {
        return new StubWindow(QStringLiteral("frmJapaneseZodiacMain"), &events);
    });
    QPointer<frmMDI> main = new frmMDI;
    // Deleted once closed, so the QPointer main turns null and the test can wait for it.
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->ShowProgramWindow(ProgramChoice::Zodiac);
    // If no window were open when the main window closed, Qt would send lastWindowClosed, and a
    // count of zero below proves otherwise.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

    if (how == QLatin1String("cmdMdiExit"))
        QTest::mouseClick(main->cmdMdiExit, Qt::LeftButton);
    else if (how == QLatin1String("mnuExit"))
        main->mnuExit->trigger();
    else
        main->close();

    // The program window closed first, then the refer-a-friend window took over.
    QCOMPARE(events, QStringList{"frmJapaneseZodiacMain closed"});
    // Taken from existing() so the test reaches the very window the main window's closing opened.
    nag_ = frmNagScreen2::existing();
    QVERIFY(nag_);
    QVERIFY(nag_->isVisible());
    QVERIFY(!nag_->isModal());
    QVERIFY(nag_->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(test::titleBarButtons(nag_), QStringList{QStringLiteral("close")});
    // Waits for the main window's deferred deletion.
    QTRY_VERIFY(!main);
    // The run goes on: nothing ended it, and Qt saw a window still open.
    QCOMPARE(fake_->runsEnded, 0);
    QCOMPARE(lastWindowClosed.count(), 0);
    QVERIFY(fake_->messages.isEmpty());

    QCOMPARE(nag_->windowTitle(), QStringLiteral("Sorabana v1.15"));
    QCOMPARE(nag_->lblNagScreen2Caption->text(), QStringLiteral("Sorabana v1.15"));
    QVERIFY(!nag_->windowIcon().isNull());
    QVERIFY(!nag_->picNagscreen2Icon->pixmap().isNull());
    // Compared exactly; a change to the window's layout must update this size.
    QCOMPARE(nag_->size(), QSize(741, 315));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Measured on the frame, which includes the title bar. A Manhattan distance of up to 4 pixels
    // allows for rounding when centring.
    const QPoint offCentre = nag_->frameGeometry().center() - screen.center();
    QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

    QCOMPARE(nag_->Frame2->title(), QStringLiteral("Refer A Friend"));
    QCOMPARE(nag_->Frame6->title(), QStringLiteral("Download Kumoya Softwares"));
    QCOMPARE(nag_->cmdClose->text(), QStringLiteral("E&xit"));
    QCOMPARE(nag_->cmdSubmit->text(), QStringLiteral("Refer A Friend &Now"));
    QCOMPARE(nag_->lblGoToHome->text(), QStringLiteral("Click Here To Visit Kumoya Softwares"));
    QVERIFY(!nag_->Label3->text().isEmpty());
    QVERIFY(!nag_->Check1->text().isEmpty());
    QCOMPARE(nag_->txtName->text(), QStringLiteral("Your Name"));
    QCOMPARE(nag_->txtEmail->text(), QStringLiteral("Your Email Address"));
    QCOMPARE(nag_->txtFriendName->text(), QStringLiteral("Friend's Name"));
    QCOMPARE(nag_->txtFriendEmail->text(), QStringLiteral("Friend's Email Address"));
    // The message box is out of sight and out of reach, with its initial text.
    QVERIFY(!nag_->txtMessage->isVisible());
    QCOMPARE(nag_->txtMessage->toPlainText(), QStringLiteral("Your Message\n"));

    // Every control lies inside the window, so all of it can be seen and used.
    for (QWidget *control : nag_->findChildren<QWidget *>()) {
        // Hidden controls, such as the message box, and separate windows have no place to check.
        if (!control->isVisible() || control->isWindow())
            continue;
        // Maps the control's corner into window coordinates, so controls inside group boxes are
        // checked against the whole window.
        const QRect inWindow(control->mapTo(nag_, QPoint(0, 0)), control->size());
        QVERIFY2(nag_->rect().contains(inWindow), qPrintable(control->objectName()));
    }
    // Every caption and text can be read whole.
    for (QLabel *label : nag_->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        // Wrapping labels need the height their text takes at their own width; others need their
        // size hint in both directions.
        const QSize needed(label->wordWrap() ? label->width() : label->sizeHint().width(),
                           label->wordWrap() ? label->heightForWidth(label->width())
                                             : label->sizeHint().height());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(label->objectName()));
    }
    // Only the width is checked, so no button's caption is cut.
    for (QAbstractButton *button : nag_->findChildren<QAbstractButton *>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));

    // Every box shows its placeholder until the user chooses it.
    nag_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(nag_));
    // Focus starts on the check box, not a form box, so every placeholder is still in place.
    QCOMPARE(QApplication::focusWidget(), nag_->Check1);
}

void ReferAFriendTest::showsOneOfFourAppeals_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("appeal");
    // Each quarter of the draw's range picks one appeal: 0.2499 still gives the first, 0.25 the
    // second, 0.9999 the last.
    QTest::newRow("0.0") << 0.0 << 0;
    QTest::newRow("0.2499") << 0.2499 << 0;
    QTest::newRow("0.25") << 0.25 << 1;
    QTest::newRow("0.5") << 0.5 << 2;
    QTest::newRow("0.9999") << 0.9999 << 3;
}

void ReferAFriendTest::showsOneOfFourAppeals()
{
    QFETCH(double, draw);
    QFETCH(int, appeal);
    // The draw the fake returns when the window asks for a random number.
    fake_->randomValues = {draw};
    nag_ = openWindow();
    QVERIFY(nag_);
    QCOMPARE(nag_->Label2->text(), frmNagScreen2::appeals().at(appeal));
    // The generator is seeded exactly once, with the fake clock's time in milliseconds.
    QCOMPARE(fake_->seeds, QList<quint64>{quint64(fake_->clock.toMSecsSinceEpoch())});
    QCOMPARE(frmNagScreen2::appeals().size(), 4);
    // Built into a QSet to prove the four appeals are four different texts.
    QCOMPARE(QSet<QString>(frmNagScreen2::appeals().begin(), frmNagScreen2::appeals().end()).size(), 4);
    for (const QString &text : frmNagScreen2::appeals())
        QVERIFY2(text.contains(QStringLiteral("Kumoya Forums")), qPrintable(text));
}

void ReferAFriendTest::submissionStopsAtTheFirstProblem_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("message");  // the hidden message box's text; "" keeps its own
    QTest::addColumn<QString>("typingIn");  // the box in which the user presses Enter
    QTest::addColumn<QString>("shown");

    const Form placeholders{"Your Name", "Your Email Address", "Friend's Name",
                            "Friend's Email Address"};
    const Form good{"Aiko", "aiko@example.jp", "Yuki", "yuki@example.jp"};
    // Copies the form, applies the change to the copy and returns it, so each row starts from the
    // same base.
    auto with = [](Form form, auto change) {
        change(form);
        return form;
    };
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");

    // The two e-mail placeholders differ, so the distinct check passes. Neither holds '@', so the
    // proper-address message is shown.
    QTest::newRow("placeholders everywhere") << placeholders << "" << "txtFriendEmail" << proper;
    QTest::newRow("identical invalid e-mails")
        << with(placeholders, [](Form &f) { f.email = f.friendEmail = "nobody"; }) << ""
        << "txtFriendEmail" << distinct;
    // Trimming comes before the comparison, so the padded e-mail equals the other and the texts
    // count as one address.
    QTest::newRow("identical e-mails, blanks trimmed")
        << with(good, [](Form &f) { f.friendEmail = "  aiko@example.jp "; }) << ""
        << "txtFriendEmail" << distinct;
    // The e-mails differ only in case, so they count as distinct. Both pass the format checks, and
    // the placeholder name is the first problem.
    QTest::newRow("e-mails differing in case are distinct, name missing")
        << with(placeholders, [](Form &f) { f.email = "A@b.c"; f.friendEmail = "a@b.c"; }) << ""
        << "txtFriendEmail" << "Please Enter Your Name";
    QTest::newRow("@ without . in yours")
        << with(good, [](Form &f) { f.email = "aiko@example"; }) << ""
        << "txtFriendEmail" << proper;
    QTest::newRow("@ without . in friend's")
        << with(good, [](Form &f) { f.friendEmail = "yuki@example"; }) << ""
        << "txtFriendEmail" << proper;
    QTest::newRow(". without @ in yours")
        << with(good, [](Form &f) { f.email = "aiko.example.jp"; }) << ""
        << "txtFriendEmail" << proper;
    // The friend's address is checked before the empty name, so the address message wins.
    QTest::newRow(". without @ in friend's, before a missing name")
        << with(good, [](Form &f) { f.friendEmail = "yuki.example.jp"; f.name = ""; })
        << "" << "txtFriendEmail" << proper;
    // A placeholder e-mail lacks '@', so it is reported as improper rather than missing.
    QTest::newRow("your e-mail placeholder left")
        << with(good, [](Form &f) { f.email = "Your Email Address"; }) << "" << "txtFriendEmail"
        << proper;
    QTest::newRow("friend's e-mail placeholder left")
        << with(good, [](Form &f) { f.friendEmail = "Friend's Email Address"; }) << "" << "txtName"
        << proper;
    QTest::newRow("name placeholder left")
        << with(good, [](Form &f) { f.name = "Your Name"; }) << ""
        << "txtFriendEmail" << "Please Enter Your Name";
    // Trimmed, it equals the placeholder, so it counts as missing.
    QTest::newRow("name placeholder with blanks")
        << with(good, [](Form &f) { f.name = "  Your Name  "; }) << ""
        << "txtName" << "Please Enter Your Name";
    QTest::newRow("blanks-only name")
        << with(good, [](Form &f) { f.name = "   "; }) << "" << "txtName"
        << "Please Enter Your Name";
    QTest::newRow("name missing before friend's name")
        << with(good, [](Form &f) { f.name = ""; f.friendName = ""; }) << ""
        << "txtFriendEmail" << "Please Enter Your Name";
    // Blanks alone trim to nothing, so the message counts as missing.
    QTest::newRow("message of blanks")
        << good << "   " << "txtFriendEmail" << "Please Enter Your Message";
    // The box's own starting text ends with a line end and passes, while the same words without it
    // count as the placeholder.
    QTest::newRow("message placeholder without line end")
        << good << "Your Message" << "txtFriendEmail" << "Please Enter Your Message";
    QTest::newRow("friend's name placeholder left")
        << with(good, [](Form &f) { f.friendName = "Friend's Name"; }) << ""
        << "txtFriendEmail" << "Please Enter Your Friend's Name";
    QTest::newRow("blanks-only friend's name")
        << with(good, [](Form &f) { f.friendName = "  "; }) << ""
        << "txtFriendName" << "Please Enter Your Friend's Name";
}

void ReferAFriendTest::submissionStopsAtTheFirstProblem()
{
    QFETCH(Form, form);
    QFETCH(QString, message);
    QFETCH(QString, typingIn);
    QFETCH(QString, shown);
    nag_ = openWindow();
    QVERIFY(nag_);
    fill(form, typingIn);
    if (!message.isEmpty())
        nag_->txtMessage->setPlainText(message);
    const QStringList before{nag_->txtName->text(), nag_->txtEmail->text(),
                             nag_->txtFriendName->text(), nag_->txtFriendEmail->text(),
                             nag_->txtMessage->toPlainText()};

    // Return goes to the box named in typingIn, which fill left with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(fake_->messageTexts(), QStringList{shown});
    const Message &box = fake_->messages.first().message;
    QCOMPARE(box.icon, MessageIcon::Critical);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QCOMPARE(box.title, QStringLiteral("Sorabana"));
    QVERIFY(fake_->openedUrls.isEmpty());
    const QStringList after{nag_->txtName->text(), nag_->txtEmail->text(),
                            nag_->txtFriendName->text(), nag_->txtFriendEmail->text(),
                            nag_->txtMessage->toPlainText()};
    // A refused submission leaves every text as it was, including placeholders.
    QCOMPARE(after, before);
    QVERIFY(nag_->isVisible());
}

void ReferAFriendTest::passingFormOpensTheRequestWithEveryTextIntact_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("message");  // "" keeps the box's own text
    QTest::addColumn<QStringList>("sent");  // taf1 .. taf5

    QTest::newRow("plain, message untouched")
        << Form{"Aiko", "aiko@example.jp", "Yuki", "yuki@example.jp"} << ""
        << QStringList{"Aiko", "aiko@example.jp", "Your Message\r\n", "Yuki", "yuki@example.jp"};
    QTest::newRow("blanks trimmed, inner blanks kept")
        << Form{"  Aiko  Sato ", " aiko@example.jp", "Yuki Tanaka  ", "yuki@example.jp  "} << ""
        << QStringList{"Aiko  Sato", "aiko@example.jp", "Your Message\r\n", "Yuki Tanaka",
                       "yuki@example.jp"};
    // Every character that could end a field, start a fragment or read as a blank has to arrive
    // intact.
    QTest::newRow("characters that would break the address")
        << Form{"Tom & Jerry #1 = 100% + more\r\n山田 太郎", "a+b&c=d#e%f@example.jp",
                "Ünal\tΣ ?/:;,@!$'()*", "x y@example.jp"}
        << "Hello & welcome,\nsee https://a.example/?q=1#top"
        << QStringList{"Tom & Jerry #1 = 100% + more\r\n山田 太郎", "a+b&c=d#e%f@example.jp",
                       "Hello & welcome,\r\nsee https://a.example/?q=1#top",
                       "Ünal\tΣ ?/:;,@!$'()*", "x y@example.jp"};
}

void ReferAFriendTest::passingFormOpensTheRequestWithEveryTextIntact()
{
    QFETCH(Form, form);
    QFETCH(QString, message);
    QFETCH(QStringList, sent);
    nag_ = openWindow();
    QVERIFY(nag_);
    fill(form);
    if (!message.isEmpty())
        nag_->txtMessage->setPlainText(message);

    QTest::mouseClick(nag_->cmdSubmit, Qt::LeftButton);

    QVERIFY(fake_->messages.isEmpty());
    QCOMPARE(fake_->openedUrls.size(), 1);
    const QUrl url = fake_->openedUrls.first();
    QVERIFY(url.isValid());
    const QByteArray encoded = url.toEncoded();
    QVERIFY2(encoded.startsWith("https://www.kumoya.com/sorabana/ssd.php?page=rinka-refer-a-friend&taf1="),
             encoded.constData());
    // Nothing that a form decoder reads differently travels unencoded.
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    // A raw "+" would decode as a blank, a blank is not allowed in a URL, and a "#" would cut the
    // query, so none may appear.
    QVERIFY2(!query.contains('+') && !query.contains(' ') && !query.contains('#'), query.constData());
    QVERIFY(!url.hasFragment());

    const QList<QPair<QString, QString>> expected{
        {"page", "rinka-refer-a-friend"}, {"taf1", sent[0]}, {"taf2", sent[1]}, {"taf3", sent[2]},
        {"taf4", sent[3]}, {"taf5", sent[4]}, {"taf6", "https://www.kumoya.com/sorabana/"}};
    // Compares all seven fields in their order, page first, as a form decoder would read them.
    QCOMPARE(formFields(url), expected);
    // A plain URL parser reads the same fields.
    const QUrlQuery parsed(url);
    // QUrlQuery must read the same values, so the check does not rest on formFields alone.
    for (const auto &[key, value] : expected)
        QCOMPARE(parsed.queryItemValue(key, QUrl::FullyDecoded), value);

    // The texts stay, and the form can be sent again.
    QCOMPARE(nag_->txtName->text(), form.name);
    QTest::mouseClick(nag_->cmdSubmit, Qt::LeftButton);
    // A second click builds the identical address, since nothing in the form changed.
    QCOMPARE(fake_->openedUrls, (QList<QUrl>{url, url}));
    QVERIFY(nag_->isVisible());
}

// No box cuts what is pasted into it, however long; the request carries it whole.
void ReferAFriendTest::longPastesStayWholeInEveryBox()
{
    nag_ = openWindow();
    QVERIFY(nag_);
    // Past a line edit's default limit of 32,767 characters.
    const QString many(40'000, QLatin1Char('n'));
    const QList<QPair<QLineEdit *, QString>> boxes{
        {nag_->txtName, QStringLiteral("A") + many},
        {nag_->txtEmail, QStringLiteral("a") + many + QStringLiteral("@example.jp")},
        {nag_->txtFriendName, QStringLiteral("Y") + many},
        {nag_->txtFriendEmail, QStringLiteral("y") + many + QStringLiteral("@example.jp")}};
    for (const auto &[box, text] : boxes) {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(box, Qt::LeftButton);  // the placeholder goes
        // Pastes through the line edit's own shortcut, so any length limit of the box would apply.
        QTest::keySequence(box, QKeySequence::Paste);
        // The size is compared first, so a cut shows as a small length mismatch rather than a
        // 40,000-character difference.
        QCOMPARE(box->text().size(), text.size());
        QCOMPARE(box->text(), text);
    }

    QTest::mouseClick(nag_->cmdSubmit, Qt::LeftButton);

    QVERIFY(fake_->messages.isEmpty());
    QCOMPARE(fake_->openedUrls.size(), 1);
    const QList<QPair<QString, QString>> fields = formFields(fake_->openedUrls.first());
    // page plus taf1 to taf6. Index 0 is page, and index 3, the message, is not checked here.
    QCOMPARE(fields.size(), 7);
    QCOMPARE(fields[1], qMakePair(QStringLiteral("taf1"), boxes[0].second));
    QCOMPARE(fields[2], qMakePair(QStringLiteral("taf2"), boxes[1].second));
    QCOMPARE(fields[4], qMakePair(QStringLiteral("taf4"), boxes[2].second));
    QCOMPARE(fields[5], qMakePair(QStringLiteral("taf5"), boxes[3].second));
}

void ReferAFriendTest::enterInTheFormSubmitsAndEscDoesNothing()
{
    nag_ = openWindow();
    QVERIFY(nag_);
    fill({"Aiko", "aiko@example.jp", "Yuki", "yuki@example.jp"});
    // Esc on the window neither closes it nor ends the run.
    QTest::keyClick(nag_, Qt::Key_Escape);
    QVERIFY(nag_->isVisible());
    QCOMPARE(fake_->runsEnded, 0);

    // Return in each of the four boxes submits once, and Esc after each changes nothing.
    for (QLineEdit *box : {nag_->txtName, nag_->txtEmail, nag_->txtFriendName, nag_->txtFriendEmail}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
    }
    nag_->cmdSubmit->setFocus();
    QTest::keyClick(nag_->cmdSubmit, Qt::Key_Enter);

    // Four submissions from the boxes and one from Enter on the button.
    QCOMPARE(fake_->openedUrls.size(), 5);
    QVERIFY(fake_->messages.isEmpty());
    QVERIFY(nag_->isVisible());
    QCOMPARE(fake_->runsEnded, 0);
}

void ReferAFriendTest::placeholderGoesAndComesBack_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("your name") << "txtName" << "Your Name";
    QTest::newRow("your e-mail") << "txtEmail" << "Your Email Address";
    QTest::newRow("friend's name") << "txtFriendName" << "Friend's Name";
    QTest::newRow("friend's e-mail") << "txtFriendEmail" << "Friend's Email Address";
}

void ReferAFriendTest::placeholderGoesAndComesBack()
{
    QFETCH(QString, box);
    QFETCH(QString, placeholder);
    nag_ = openWindow();
    QVERIFY(nag_);
    auto *text = nag_->findChild<QLineEdit *>(box);
    QVERIFY(text);

    // Clicking into the box empties it (once the focus has been announced);
    // leaving it empty brings the placeholder back.
    QTest::mouseClick(text, Qt::LeftButton);
    QVERIFY(text->hasFocus());
    // QTRY, because the placeholder goes only once the focus has been announced, a moment after
    // the click.
    QTRY_COMPARE(text->text(), QString());
    QTest::keyClick(text, Qt::Key_Tab);
    QVERIFY(!text->hasFocus());
    QCOMPARE(text->text(), placeholder);

    // Blanks alone count as empty.
    QTest::mouseClick(text, Qt::LeftButton);
    QTRY_COMPARE(text->text(), QString());
    // Blanks typed in; leaving with Shift+Tab brings the placeholder back because they trim to
    // nothing.
    text->insert(QStringLiteral("   "));
    QTest::keyClick(text, Qt::Key_Backtab);
    QCOMPARE(text->text(), placeholder);

    // The placeholder with blanks around it is still the placeholder.
    text->setText(QStringLiteral("  ") + placeholder + QStringLiteral(" "));
    QTest::mouseClick(text, Qt::LeftButton);
    QTRY_COMPARE(text->text(), QString());

    // Other text stays when the focus leaves; coming back keeps it too.
    text->insert(QStringLiteral("Aiko@x.jp"));
    nag_->Check1->setFocus();
    QCOMPARE(text->text(), QStringLiteral("Aiko@x.jp"));
    QTest::mouseClick(text, Qt::LeftButton);
    // Gives a deferred removal its chance to run, so the check below would catch it.
    QCoreApplication::processEvents();  // when a placeholder would go
    QCOMPARE(text->text(), QStringLiteral("Aiko@x.jp"));
    // Only the whole placeholder is taken away.
    text->setText(placeholder + QStringLiteral("!"));
    nag_->Check1->setFocus();
    QTest::mouseClick(text, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(text->text(), placeholder + QStringLiteral("!"));
    QVERIFY(fake_->messages.isEmpty());
}

void ReferAFriendTest::typedTextAndSpacesInNamesStay()
{
    nag_ = openWindow();
    QVERIFY(nag_);
    // Blanks typed into a name box are kept; only the e-mail boxes refuse them.
    for (QLineEdit *box : {nag_->txtName, nag_->txtFriendName}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QStringLiteral("Aiko Sato"));
        QCOMPARE(box->text(), QStringLiteral("Aiko Sato"));
    }
    QVERIFY(fake_->messages.isEmpty());
}

void ReferAFriendTest::typedSpaceInAnEmailBoxIsRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("your e-mail") << "txtEmail";
    QTest::newRow("friend's e-mail") << "txtFriendEmail";
}

void ReferAFriendTest::typedSpaceInAnEmailBoxIsRefused()
{
    QFETCH(QString, box);
    nag_ = openWindow();
    QVERIFY(nag_);
    auto *email = nag_->findChild<QLineEdit *>(box);
    QTest::mouseClick(email, Qt::LeftButton);
    // The message box takes the focus while it is open.
    fake_->onMessage = [this](const Message &) { nag_->cmdClose->setFocus(); };

    // The blank in "aiko @x" is refused with a message and the rest is typed.
    QTest::keyClicks(email, QStringLiteral("aiko @x"));
    // Shift+Space is refused too, which makes the second message.
    QTest::keyClick(email, Qt::Key_Space, Qt::ShiftModifier);

    QCOMPARE(email->text(), QStringLiteral("aiko@x"));
    QCOMPARE(fake_->messageTexts(), QStringList(2, QStringLiteral("Email Address Cannot Contain Space")));
    QCOMPARE(fake_->messages.first().message.icon, MessageIcon::Critical);
    QCOMPARE(fake_->messages.first().message.buttons, MessageButtons::Ok);
    QVERIFY(email->hasFocus());

    // Pasted spaces pass unchanged.
    QApplication::clipboard()->setText(QStringLiteral(" .jp x"));
    // Ctrl+V inserts text without typed keys, so its blanks are not refused and no third message
    // appears.
    QTest::keyClick(email, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(email->text(), QStringLiteral("aiko@x .jp x"));
    QCOMPARE(fake_->messages.size(), 2);
}

void ReferAFriendTest::tabGoesThroughTheFormInReadingOrder()
{
    nag_ = openWindow();
    QVERIFY(nag_);
    // Starting from the check box, Tab visits these in turn and wraps back to the check box.
    const QList<QWidget *> order{nag_->cmdClose,       nag_->txtName,   nag_->txtEmail,
                                 nag_->txtFriendName,  nag_->txtFriendEmail, nag_->cmdSubmit,
                                 nag_->lblGoToHome,    nag_->Check1};
    QCOMPARE(QApplication::focusWidget(), nag_->Check1);
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next->objectName());
    }
    // Passing through the boxes leaves their placeholders as they were.
    QCOMPARE(nag_->txtName->text(), QStringLiteral("Your Name"));
    QCOMPARE(nag_->txtFriendEmail->text(), QStringLiteral("Friend's Email Address"));
    QVERIFY(fake_->openedUrls.isEmpty());
}

void ReferAFriendTest::eachBoxIsAnnouncedBeforeItsPlaceholderGoes_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("heard");
    QTest::newRow("your name") << "cmdClose" << "txtName" << "Your name";
    QTest::newRow("your e-mail") << "txtName" << "txtEmail" << "Your email address";
    QTest::newRow("friend's name") << "txtEmail" << "txtFriendName" << "Friend's name";
    QTest::newRow("friend's e-mail") << "txtFriendName" << "txtFriendEmail" << "Friend's email address";
}

// A screen reader told of a box's change before its focus never announces
// the box: the focus is told first, then the placeholder goes.
void ReferAFriendTest::eachBoxIsAnnouncedBeforeItsPlaceholderGoes()
{
    QFETCH(QString, before);
    QFETCH(QString, box);
    QFETCH(QString, heard);
    if (!AccessibilityEvents::available())
        QSKIP("Qt tells nothing without an accessibility bus (see the _atspi run of this test)");
    nag_ = openWindow();
    QVERIFY(nag_);
    auto *text = nag_->findChild<QLineEdit *>(box);
    auto *previous = nag_->findChild<QWidget *>(before);
    // TabFocusReason makes the previous control focused as a user tabbing would find it.
    previous->setFocus(Qt::TabFocusReason);

    // Created after the focus is set, so only what the Tab causes is recorded.
    const AccessibilityEvents told;
    QTest::keyClick(previous, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
    QTRY_COMPARE(text->text(), QString());
    // Before the (last) focus nothing about the box's text or cursor: Qt's
    // own selection of the whole text on Tab is no change. The placeholder
    // goes after.
    const QList<QAccessible::Event> events = told.about(text);
    // The last Focus event, since focus can be announced more than once.
    const qsizetype focus = events.lastIndexOf(QAccessible::Focus);
    QVERIFY(focus >= 0);
    const QList<QAccessible::Event> changes{QAccessible::TextInserted, QAccessible::TextRemoved,
                                            QAccessible::TextUpdated, QAccessible::TextCaretMoved};
    for (QAccessible::Event kind : events.first(focus))
        QVERIFY2(!changes.contains(kind), qPrintable(QString::number(kind, 16)));
    // The placeholder's removal is announced after the focus.
    QVERIFY(events.mid(focus).contains(QAccessible::TextRemoved));
    // The name a screen reader reads is the box's accessible name, which stays when its text is
    // gone.
    QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), heard);
}

void ReferAFriendTest::windowIsAnnouncedWithItsTitle()
{
    nag_ = openWindow();
    QVERIFY(nag_);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(nag_);
    // Announced as a window, with its title as its name.
    QCOMPARE(reader->role(), QAccessible::Window);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Sorabana v1.15"));
    QCOMPARE(nag_->windowTitle(), QStringLiteral("Sorabana v1.15"));
}

void ReferAFriendTest::checkBoxOpensTheForumAndNeverStaysTicked()
{
    nag_ = openWindow();
    QVERIFY(nag_);
    QSignalSpy ticks(nag_->Check1, &QCheckBox::toggled);
    QTest::mouseClick(nag_->Check1, Qt::LeftButton);
    // Unticked again right after the click, while the forum page was opened.
    QVERIFY(!nag_->Check1->isChecked());
    QCOMPARE(fake_->openedAddresses(), QStringList{kPages + "home-page"});

    nag_->Check1->setFocus();
    QTest::keyClick(nag_->Check1, Qt::Key_Space);
    QVERIFY(!nag_->Check1->isChecked());
    QCOMPARE(fake_->openedAddresses(), QStringList(2, kPages + "home-page"));
    QCOMPARE(ticks.count(), 4);  // ticked and unticked, twice
    QVERIFY(nag_->isVisible());
}

void ReferAFriendTest::catalogueLinkOpensTheCatalogue()
{
    nag_ = openWindow();
    QVERIFY(nag_);
    QTest::mouseClick(nag_->lblGoToHome, Qt::LeftButton);
    nag_->lblGoToHome->setFocus();
    QTest::keyClick(nag_->lblGoToHome, Qt::Key_Return);
    // Both the click and Return on the focused link opened the catalogue page.
    QCOMPARE(fake_->openedAddresses(), QStringList(2, kPages + "kumoyasoftwares"));
    QVERIFY(nag_->isVisible());
}

void ReferAFriendTest::closingItEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "cmdClose";
    QTest::newRow("Alt+X") << "access key";
    QTest::newRow("Enter on Exit") << "enter";
    QTest::newRow("close box") << "close";
}

void ReferAFriendTest::closingItEndsTheProgram()
{
    QFETCH(QString, how);
    QPointer<frmNagScreen2> nag = openWindow();
    QVERIFY(nag);
    if (how == QLatin1String("cmdClose")) {
        QTest::mouseClick(nag->cmdClose, Qt::LeftButton);
    } else if (how == QLatin1String("access key")) {
        // Alt+X is the access key of the exit button's caption.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    } else if (how == QLatin1String("enter")) {
        nag->cmdClose->setFocus();
        QTest::keyClick(nag->cmdClose, Qt::Key_Return);
    } else {
        nag->close();
    }
    QTRY_COMPARE(fake_->runsEnded, 1);  // an access key presses its button visibly first
    // Already gone from existing() by the time the run ended.
    QVERIFY(!frmNagScreen2::existing());
    // Waits for the deferred deletion of the window itself.
    QTRY_VERIFY(!nag);
    QVERIFY(fake_->openedUrls.isEmpty());
    QVERIFY(fake_->messages.isEmpty());
}

void ReferAFriendTest::endingTheRunFromTheMainWindowLeavesNothingOpen()
{
    QPointer<frmMDI> main = new frmMDI;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));

    // Closing the main window opens the refer-a-friend window; ending the run must close that too.
    modHelp::EndProgram();

    // The refer-a-friend window that closing the main window opened was closed too.
    QCOMPARE(fake_->runsEnded, 1);
    QVERIFY(!frmNagScreen2::existing());
    // No top-level window is left visible, whatever its kind.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    QTRY_VERIFY(!main);
}

void ReferAFriendTest::hidingNeverCreatesIt()
{
    // Hiding before the window exists creates nothing.
    modHelp::HideReferAFriendWindow();
    QVERIFY(!frmNagScreen2::existing());
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<frmNagScreen2 *>(window));

    nag_ = openWindow();
    QVERIFY(nag_);
    // Hiding keeps the window and does not end the run.
    modHelp::HideReferAFriendWindow();
    QCOMPARE(frmNagScreen2::existing(), nag_);
    QVERIFY(!nag_->isVisible());
    QCOMPARE(fake_->runsEnded, 0);
}

// Creates the QApplication and runs every private slot as a test, with init and cleanup around
// each one.
QTEST_MAIN(ReferAFriendTest)
#include "ReferAFriendTest.moc"
