/*
 * Builds the suite's standard widgets, each in one call that sets its object and accessible names,
 * geometry, font and palette colours, mostly through placeLabel and the helpers of Look. Value
 * labels pair a QLabel subclass with an accessibility factory, installed on the first
 * makeValueLabel call, so a screen reader hears the caption and the current value together.
 * setNameCaption uses captionRoom, which measures the width the style leaves for a caption, and
 * visibleEnds, which trims very long names before Qt's middle elision lays them out. setTabChain
 * links widgets into one Tab order.
 */
#include "Controls.h"

#include "ClickLabel.h"
#include "Look.h"
#include "Text.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace sorabana {

// The label of makeValueLabel.
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    // The caption is kept apart from the label's text, which holds only the value, so the
    // accessible name can join the two whenever it is asked for.
    ValueLabel(QWidget *parent, const QString &caption) : QLabel(parent), caption_(caption) {}

    QString caption() const { return caption_; }

protected:
    // The focus frame is painted over the label's own drawing, and only while the label has focus,
    // which Tab can give it because makeValueLabel sets a strong focus policy.
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (hasFocus())
            paintFocusFrame(this);
    }

private:
    QString caption_;
};

namespace {

// A template, so each caller gets back its own label type (QLabel, ValueLabel or LinkLabel)
// without a cast. The shown text and the accessible name both lose their access-key marks, with
// "&&" shown as one "&".
template <class Label>
Label *placeLabel(Label *label, const QString &name, const QString &text, const QRect &geometry,
                  const QFont &font, const QColor &colour)
{
    const QString shown = withoutAccessKeys(text);
    nameControl(label, name, shown);
    label->setText(shown);
    label->setGeometry(geometry);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

// Announced as read-only text named by the caption and the value shown,
// whatever the value is at the time of asking.
class AccessibleValueLabel : public QAccessibleWidget {
public:
    explicit AccessibleValueLabel(ValueLabel *label) : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        // widget() is the ValueLabel handed to the constructor, which the factory creates only for
        // ValueLabel objects.
        const auto *label = static_cast<const ValueLabel *>(widget());
        // With no value yet, only the caption is read; otherwise caption and value, e.g. "English
        // Name" and "Rat" give "English Name: Rat".
        if (label->text().isEmpty())
            return label->caption();
        return label->caption() + QStringLiteral(": ") + label->text();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

QAccessibleInterface *accessibleValueLabel(const QString &className, QObject *object)
{
    auto *label = qobject_cast<ValueLabel *>(object);
    // Answers only when Qt asks under the exact ValueLabel class name and the object really is a
    // ValueLabel; for anything else it returns null and leaves the object to other factories.
    return label && className == QLatin1String(ValueLabel::staticMetaObject.className())
               ? new AccessibleValueLabel(label)
               : nullptr;
}

// Base and Window both take the background so a line edit and a plain text edit's viewport fill
// alike.
void colourTextBox(QWidget *box, const QColor &background, const QColor &text)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Text, text);
    box->setPalette(palette);
}

// The width a caption of `frame` may take without being cut at its edge:
// the frame's width less what the style puts around the caption's text.
int captionRoom(const QGroupBox *frame)
{
    // The option carries the frame's state and alignment but no caption text, so the rectangle the
    // style returns is that of an empty caption: its left edge is the style's inset and its width
    // the padding around any text.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.textAlignment = frame->alignment();
    const QRect emptyCaption =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    // The inset is taken off both sides, e.g. a frame 200 wide with an empty caption at left 8,
    // width 6 leaves 200 − 16 − 6 = 178 pixels; a negative left counts as zero.
    return frame->width() - 2 * std::max(emptyCaption.left(), 0) - emptyCaption.width();
}

// What a caption `room` pixels wide can show of `name`: its first and its
// last `room` grapheme clusters, each at least a pixel wide where it shows at
// all. Shortening that lays out a few hundred characters, however long the
// name; only the grapheme boundaries are found through all of it.
QString visibleEnds(const QString &name, int room)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype headEnd = 0;
    // Stops early at the end of a name shorter than `room` clusters.
    for (int count = 0; count < room && headEnd < name.size(); ++count)
        headEnd = graphemes.toNextBoundary();
    graphemes.toEnd();
    qsizetype tailStart = name.size();
    // Walking back stops on reaching headEnd, so head and tail never overlap.
    for (int count = 0; count < room && tailStart > headEnd; ++count)
        tailStart = graphemes.toPreviousBoundary();
    // Head and tail met: the whole name already has at most 2 × room clusters. E.g. "abcdef" with
    // room 2 gives "ab" and "ef", "abef"; with room 3 tail and head meet at 3 and "abcdef" comes
    // back whole.
    if (tailStart <= headEnd)
        return name;
    return name.left(headEnd) + name.mid(tailStart);
}

} // namespace

// "&&" is first swapped for a placeholder character so that removing single marks keeps it: "Save
// && E&xit" → "Save & Exit".
QString withoutAccessKeys(const QString &caption)
{
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  const QFont &font, const QColor &colour)
{
    return placeLabel(new QLabel(parent), name, text, geometry, font, colour);
}

QLabel *makeValueLabel(QWidget *parent, const QString &name, const QString &caption,
                       const QRect &geometry, const QFont &font, const QColor &colour,
                       Qt::TextInteractionFlags selection)
{
    // The static's initialiser runs once, on the first call, so the factory is installed once
    // however many value labels are made.
    static const bool accessible = (QAccessible::installFactory(&accessibleValueLabel), true);
    Q_UNUSED(accessible);
    QLabel *label = placeLabel(new ValueLabel(parent, caption), name, QString(), geometry, font,
                               colour);
    // Its name follows the value it shows (see AccessibleValueLabel).
    label->setAccessibleName(QString());
    // The value is always shown as typed and is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(selection);
    label->setFocusPolicy(Qt::StrongFocus);  // after the flags, which set a policy of their own
    return label;
}

LinkLabel *makeLinkLabel(QWidget *parent, const QString &name, const QString &text,
                         const QRect &geometry, const QFont &font, const QColor &colour)
{
    QFont linkFont = font;
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    return placeLabel(new LinkLabel(parent), name, text, geometry, linkFont, colour);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &geometry, const QColor &face, const QFont &font)
{
    // The button keeps the "&" marks in its caption so Qt gives it its access key; only its
    // accessible name is stripped.
    auto *button = new QPushButton(caption, parent);
    nameControl(button, name, withoutAccessKeys(caption));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAutoDefault(true);  // Enter presses the focused button
    setButtonFace(button, face);
    return button;
}

QFrame *makeFrame(QWidget *parent, const QString &name, const QRect &geometry,
                  const QColor &background, const QString &accessibleName)
{
    auto *frame = new QFrame(parent);
    nameControl(frame, name, accessibleName);
    frame->setGeometry(geometry);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    setBackground(frame, background);
    return frame;
}

QGroupBox *makeGroup(QWidget *parent, const QString &name, const QString &caption,
                     const QRect &geometry, const QColor &background, const QColor &captionColour,
                     const QFont &captionFont)
{
    auto *group = new QGroupBox(caption, parent);
    nameControl(group, name, caption);
    group->setGeometry(geometry);
    group->setFont(captionFont);
    setBackground(group, background);
    setTextColour(group, captionColour);
    return group;
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name, const QString &accessibleName,
                       const QRect &geometry)
{
    auto *box = new QLineEdit(parent);
    nameControl(box, name, accessibleName);
    box->setGeometry(geometry);
    box->setFont(verdana(8.25));
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QComboBox *makeDropDownList(QWidget *parent, const QString &name, const QString &accessibleName,
                            const QRect &geometry)
{
    auto *list = new QComboBox(parent);
    nameControl(list, name, accessibleName);
    // On Linux Qt reads a drop-down list by its chosen item, not by its
    // accessible name; the description tells which list it is.
    list->setAccessibleDescription(accessibleName);
    list->setGeometry(geometry);
    list->setEditable(false);
    list->setFont(verdana(8.25));
    // Together with the style's list popup, this caps the open list at kListRows rows.
    list->setMaxVisibleItems(kListRows);
    QPalette palette = list->palette();
    // Box faces and the open list are navy; every text role is orange.
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
        palette.setColor(role, colour::Navy);
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        palette.setColor(role, colour::Orange);
    list->setPalette(palette);
    return list;
}

void setNameCaption(QGroupBox *frame, const QString &name, const QString &ending)
{
    frame->setAccessibleName(name + ending);
    const QFontMetrics metrics(frame->font());
    // The ending's width is reserved first so it always fits; the room left is never negative.
    const int room = std::max(captionRoom(frame) - metrics.horizontalAdvance(ending), 0);
    // visibleEnds gets a pixel count as a cluster count: each shown cluster is at least a pixel
    // wide, so its result still overflows `room` and elidedText only has to lay out a short
    // string.
    const QString shown = metrics.elidedText(visibleEnds(name, room), Qt::ElideMiddle, room);
    frame->setTitle(literalCaption(shown + ending));
}

QLineEdit *makeReadOnlyLine(QWidget *parent, const QString &name, const QString &accessibleName,
                            const QRect &geometry, const QColor &background, const QColor &text)
{
    auto *box = new QLineEdit(parent);
    nameControl(box, name, accessibleName);
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setFont(verdana(8.25));
    colourTextBox(box, background, text);
    return box;
}

QPlainTextEdit *makeReadOnlyText(QWidget *parent, const QString &name,
                                 const QString &accessibleName, const QRect &geometry,
                                 const QColor &background, const QColor &text)
{
    auto *box = new QPlainTextEdit(parent);
    nameControl(box, name, accessibleName);
    box->setGeometry(geometry);
    box->setReadOnly(true);
    // Read-only alone would leave the text unselectable from the keyboard; both flags keep mouse
    // and keyboard selection.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the box instead of being typed into it.
    box->setTabChangesFocus(true);
    box->setFont(verdana(8.25));
    colourTextBox(box, background, text);
    // A scroll bar in the box's own colours rather than a bright system one.
    QPalette bar = box->verticalScrollBar()->palette();
    // The scroll bar's groove is lightened by 30% and its handle by 70% from the box's background,
    // with arrows in the text colour.
    bar.setColor(QPalette::Window, background.lighter(130));
    bar.setColor(QPalette::Base, background.lighter(130));
    bar.setColor(QPalette::Button, background.lighter(170));
    bar.setColor(QPalette::ButtonText, text);
    box->verticalScrollBar()->setPalette(bar);
    return box;
}

void setTabChain(const QList<QWidget *> &order)
{
    // Each widget is linked to the next; a list of fewer than two widgets sets nothing.
    for (qsizetype index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(order.at(index - 1), order.at(index));
}

} // namespace sorabana

#include "Controls.moc"
