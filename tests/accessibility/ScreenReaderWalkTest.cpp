// Walks every window of the suite as a screen-reader user does: every
// visible control is announced with a name and a role that says what it is,
// and Tab reaches every input, button and link. Each window is opened as a
// user opens it, by a row of the table of window openers below.

#include "app/Programs.h"
#include "kanji/ui/frmJapaneseKanjiMain.h"
#include "shell/ClickLabel.h"
#include "shell/Controls.h"
#include "shell/frmMDI.h"
#include "side/frmNagScreen2.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Suite.h"
#include "tests/support/WindowOpeners.h"
#include "zodiac/ui/frmJapaneseZodiacDisplay.h"
#include "zodiac/ui/frmJapaneseZodiacMain.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>

using namespace sorabana;
using sorabana::test::FakePlatform;

namespace {


QString describe(const QWidget *widget)
{
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("unnamed")
                                                        : widget->objectName();
    return QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(widget->metaObject()->className()));
}

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Roles that say by themselves what a part is: panes and scroll bars inside
// controls, menu bars and separators. A screen reader needs no name for them.
bool selfDescribing(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::ScrollBar:
    case QAccessible::MenuBar:
    case QAccessible::Separator:
        return true;
    default:
        return false;
    }
}

// Roles a control that takes keyboard focus may have: it must be announced as
// something one can operate, never as plain text or a picture.
bool operable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTabList:
        return true;
    default:
        return false;
    }
}

// The text a label shows, as a reader would see it on the screen.
QString shownText(const QLabel *label)
{
    QString text = label->text();
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (label->buddy())
        text = withoutAccessKeys(text);
    return text.simplified();
}

bool isInput(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget);
}

// Inputs, buttons and links (anything that takes focus by Tab): what Tab must reach.
bool tabStop(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget) && qobject_cast<const QComboBox *>(widget->parentWidget()))
        return false;  // the text part of an editable drop-down list
    return isInput(widget) || qobject_cast<const QAbstractButton *>(widget)
           || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
           || (widget->focusPolicy() & Qt::TabFocus);
}

// What a screen reader user would miss in one part of the window and below it.
void listFaults(QAccessibleInterface *part, QStringList &faults)
{
    if (!part || part->state().invisible)
        return;
    auto *widget = qobject_cast<QWidget *>(part->object());
    if (widget && !widget->isVisible())
        return;
    const QString what = widget ? describe(widget) : QStringLiteral("item \"%1\"").arg(part->text(QAccessible::Name));
    const QAccessible::Role role = part->role();
    const QString name = part->text(QAccessible::Name).simplified();

    if (role == QAccessible::NoRole)
        faults << what + QStringLiteral(": no role");
    if (name.isEmpty() && !selfDescribing(role))
        faults << what + QStringLiteral(": no name");
    const bool window = role == QAccessible::Window || role == QAccessible::Dialog;
    auto *label = qobject_cast<QLabel *>(widget);
    const bool takesFocus = widget && (widget->focusPolicy() & Qt::TabFocus);
    // Text one can select with the keyboard, or a read-only value of a
    // reading, is read as text, and that is what it is.
    const bool selectableText =
        label && (label->textInteractionFlags() & Qt::TextSelectableByKeyboard) && role == QAccessible::StaticText;
    const bool readOnlyText = role == QAccessible::StaticText && part->state().readOnly;
    if (takesFocus && !window && !operable(role) && !selectableText && !readOnlyText)
        faults << what + QStringLiteral(": takes focus but is announced as %1").arg(roleName(role));
    if (label) {
        // A picture one can press is announced as what it does.
        const bool pressablePicture = takesFocus && operable(role);
        if (!label->pixmap().isNull() && role != QAccessible::Graphic && !pressablePicture)
            faults << what + QStringLiteral(": a picture not announced as one");
        const QString shown = shownText(label);
        // A value is read after its caption: "English Name: Rat".
        const bool readWithCaption = readOnlyText && name.endsWith(QStringLiteral(": ") + shown);
        if (label->pixmap().isNull() && !shown.isEmpty() && name != shown && !readWithCaption)
            faults << what + QStringLiteral(": read as \"%1\" but shows \"%2\"").arg(name, shown);
    }
    // What an input is for comes from its accessible name or a label that
    // names it as its buddy.
    if (widget && isInput(widget) && widget->accessibleName().isEmpty()
        && part->relations(QAccessible::Label).isEmpty())
        faults << what + QStringLiteral(": an input that does not say what it is for");

    // Orca reads a drop-down list by its chosen item (Qt on Linux gives it
    // no other name), or by a label naming it as its buddy in place of that
    // item: which list it is must come from its description.
    if (qobject_cast<QComboBox *>(widget)) {
        if (part->text(QAccessible::Description).isEmpty())
            faults << what + QStringLiteral(": a drop-down list whose description does not say which it is");
        for (const auto &[labeller, relation] : part->relations(QAccessible::Label)) {
            if (qobject_cast<QLabel *>(labeller->object()))
                faults << what + QStringLiteral(": a drop-down list whose label hides its chosen item");
        }
    }

    for (int index = 0; index < part->childCount(); ++index)
        listFaults(part->child(index), faults);
}

QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->isEnabled() && tabStop(widget))
            stops << widget;
    }
    return stops;
}

// A control of a program window that the main window's client area does not
// show in full.
bool outOfSight(QWidget *control, const QWidget *clientArea)
{
    if (!clientArea->isAncestorOf(control))
        return false;  // a window of its own: the desktop shows it
    const QRect place(control->mapTo(clientArea, QPoint(0, 0)), control->size());
    return !clientArea->rect().contains(place);
}

// Presses Tab from the first stop until the focus comes back to it; every
// control the focus reached on the way. A control out of sight once it has
// the focus is a fault: the user could not see where the keyboard is.
QSet<QWidget *> reachedByTab(const QList<QWidget *> &stops, const QWidget *clientArea,
                             QStringList &faults)
{
    QSet<QWidget *> reached;
    if (stops.isEmpty())
        return reached;
    QWidget *first = stops.first();
    first->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 4 * stops.size() + 20; ++press) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || (press > 0 && focus == first))
            break;
        reached << focus;
        if (outOfSight(focus, clientArea))
            faults << describe(focus) + QStringLiteral(": out of sight when it has the focus");
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return reached;
}

// What a screen reader says of a control it reaches: its name, then the
// text it holds where that is not part of the name (a text box).
QString heard(QWidget *control)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
    const QString name = reader->text(QAccessible::Name);
    const QString value = reader->text(QAccessible::Value);
    return value.isEmpty() ? name : name + QStringLiteral(": ") + value;
}

// The value a control shows on the screen.
QString shownValue(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return text->toPlainText();
    return QString();
}

const test::WindowOpener &opener(const QString &window)
{
    const QList<test::WindowOpener> &openers = test::windowOpeners();
    return *std::find_if(openers.begin(), openers.end(),
                         [&window](const test::WindowOpener &row) { return row.name == window; });
}

} // namespace

class ScreenReaderWalkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void walk_data();
    void walk();
    void resultIsHeardValueByValue_data();
    void resultIsHeardValueByValue();

private:
    std::unique_ptr<FakePlatform> fake_;
    frmMDI *main_ = nullptr;
};

void ScreenReaderWalkTest::initTestCase()
{
    RegisterPrograms();
    // The walk reads the kanji result; how long the draw waits is not its concern.
    frmJapaneseKanjiMain::setDrawPause(std::chrono::milliseconds::zero());
}

void ScreenReaderWalkTest::init()
{
    fake_ = std::make_unique<FakePlatform>();
    main_ = new frmMDI;
    // The main window of a small laptop screen (1280×720 less the desktop's
    // panel): every control must still be reachable and seen.
    main_->resize(1280, 652);
    main_->show();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

void ScreenReaderWalkTest::cleanup()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    delete frmNagScreen2::existing();
    delete main_;
    fake_.reset();
}

void ScreenReaderWalkTest::walk_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < test::windowOpeners().size(); ++row)
        QTest::newRow(qPrintable(test::windowOpeners()[row].name)) << row;
}

void ScreenReaderWalkTest::walk()
{
    QFETCH(int, row);
    QWidget *window = test::windowOpeners()[row].open(main_, {});
    if (!window)
        QSKIP("not part of this build");
    // The keyboard goes to the window just opened, as a window manager
    // gives it (the offscreen platform and a bare X server do not).
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window->window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // the bands settle

    QStringList faults;
    listFaults(QAccessible::queryAccessibleInterface(window), faults);
    const QList<QWidget *> stops = tabStops(window);
    const QSet<QWidget *> reached = reachedByTab(stops, test::programArea(main_)->viewport(), faults);
    for (QWidget *stop : stops) {
        if (!reached.contains(stop))
            faults << describe(stop) + QStringLiteral(": not reached by Tab");
    }

    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "))));
}

void ScreenReaderWalkTest::resultIsHeardValueByValue_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("zodiac") << "zodiac result"
                            << QStringList{"English Name", "Ruling Planet", "Western Zodiac Sign",
                                           "Positive Traits", "Negative Traits", "Gem Stone",
                                           "Lucky Color", "Energy", "Lucky Seasons", "Lucky Month",
                                           "Lucky Number", "Most Compatible Sign",
                                           "Least Compatible Sign",
                                           "Famous Personalities Born Under This Sign",
                                           "Japanese Sign", "Japanese Element", "Element Description"};
    QTest::newRow("blood type") << "astrology result"
                                << QStringList{"Japanese Name", "Keywords", "Famous Personalities",
                                               "Characteristics"};
    QTest::newRow("kanji") << "kanji result"
                           << QStringList{"English Name", "Japanese Name", "Japanese Name in kanji",
                                          "More About Kanji"};
}

// The window opens with the focus on the reading's first value, and Tab
// goes through every value in reading order, each read-only and heard after
// its caption.
void ScreenReaderWalkTest::resultIsHeardValueByValue()
{
    QFETCH(QString, window);
    QFETCH(QStringList, captions);
    QWidget *result = opener(window).open(main_, {});
    if (!result)
        QSKIP("not part of this build");
    result->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), result->window());

    for (const QString &caption : captions) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && result->isAncestorOf(focus), qPrintable(caption));
        const QString value = shownValue(focus);
        QVERIFY2(!value.isEmpty(), qPrintable(describe(focus)));
        QCOMPARE(heard(focus), caption + QStringLiteral(": ") + value);
        QVERIFY2(QAccessible::queryAccessibleInterface(focus)->state().readOnly, qPrintable(caption));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

QTEST_MAIN(ScreenReaderWalkTest)
#include "ScreenReaderWalkTest.moc"
