// A message box stays over its window until the user answers it. Screen
// readers, switch access and automation press buttons through the
// accessibility interface, which modality does not block: such a press on
// another window must never close the window the box stands on.

#include "astrology/ui/frmJapaneseAstrologyMain.h"
#include "shell/frmMDI.h"
#include "side/frmNagScreen2.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace sorabana;
using sorabana::test::FakePlatform;

namespace {

// Presses a button as an assistive technology does, and lets the program
// handle what follows, as the event loop of an open box would.
void pressThroughAccessibility(QAbstractButton *button)
{
    bool clicked = false;
    const QMetaObject::Connection seen =
        QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; });
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(QTest::qWaitFor([&clicked] { return clicked; }));
    QObject::disconnect(seen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using ButtonOf = std::function<QAbstractButton *(frmMDI *, QWidget *program)>;

} // namespace

class OpenBoxTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pressWhileABoxIsOpenLeavesItsWindow_data();
    void pressWhileABoxIsOpenLeavesItsWindow();

private:
    std::unique_ptr<FakePlatform> fake_;
    frmMDI *main_ = nullptr;
};

void OpenBoxTest::init()
{
    fake_ = std::make_unique<FakePlatform>();
    main_ = test::openMainWindow();
    QVERIFY(main_);
}

void OpenBoxTest::cleanup()
{
    delete frmNagScreen2::existing();
    delete main_;
    fake_.reset();
}

void OpenBoxTest::pressWhileABoxIsOpenLeavesItsWindow_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("window");
    QTest::addColumn<ButtonOf>("pressed");

    const ButtonOf astrologyButton = [](frmMDI *main, QWidget *) {
        return main->cmdSelectOption[ProgramChoice::Astrology];
    };
    const ButtonOf kanjiButton = [](frmMDI *main, QWidget *) {
        return main->cmdSelectOption[ProgramChoice::Kanji];
    };
    const ButtonOf mainExit = [](frmMDI *main, QWidget *) { return main->cmdMdiExit; };
    const ButtonOf ownExit = [](frmMDI *, QWidget *program) {
        return static_cast<QAbstractButton *>(
            static_cast<frmJapaneseAstrologyMain *>(program)->cmdExit);
    };
    QTest::newRow("zodiac, then Astrology")
        << int(ProgramChoice::Zodiac) << "frmJapaneseZodiacMain" << astrologyButton;
    QTest::newRow("zodiac, then main Exit")
        << int(ProgramChoice::Zodiac) << "frmJapaneseZodiacMain" << mainExit;
    QTest::newRow("astrology, then Kanji")
        << int(ProgramChoice::Astrology) << "frmJapaneseAstrologyMain" << kanjiButton;
    QTest::newRow("astrology, then main Exit")
        << int(ProgramChoice::Astrology) << "frmJapaneseAstrologyMain" << mainExit;
    QTest::newRow("astrology, then its own Exit")
        << int(ProgramChoice::Astrology) << "frmJapaneseAstrologyMain" << ownExit;
}

void OpenBoxTest::pressWhileABoxIsOpenLeavesItsWindow()
{
    QFETCH(int, program);
    QFETCH(QString, window);
    QFETCH(ButtonOf, pressed);

    QPointer<QWidget> input = test::chooseProgram(main_, program);
    QCOMPARE(test::visibleProgramWindows(main_), QStringList{window});
    auto *proceed = input->findChild<QPushButton *>(QStringLiteral("cmdProceed"));
    QVERIFY(proceed);

    // Asking for a reading without a name opens a box; while it is open,
    // another window's button is pressed.
    bool pressedWhileOpen = false;
    fake_->onMessage = [&](const Message &) {
        if (pressedWhileOpen)
            return;
        pressThroughAccessibility(pressed(main_, input));
        pressedWhileOpen = true;
        QVERIFY(input);
        QVERIFY(input->isVisible());
        QVERIFY(main_->isVisible());
    };
    QTest::mouseClick(proceed, Qt::LeftButton);
    QVERIFY(pressedWhileOpen);
    QCOMPARE(fake_->messages.size(), 1);

    QVERIFY(input);
    QCOMPARE(test::visibleProgramWindows(main_), QStringList{window});
    QVERIFY(main_->isVisible());
    QVERIFY(!test::welcomePanel(main_)->isVisible());
    QVERIFY(!frmNagScreen2::existing() || !frmNagScreen2::existing()->isVisible());

    // Once the box is answered, the same press does what it always does.
    pressThroughAccessibility(pressed(main_, input));
    QVERIFY(!input);
}

QTEST_MAIN(OpenBoxTest)
#include "OpenBoxTest.moc"
