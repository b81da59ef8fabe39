#include "ClickLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace sorabana {

namespace {

// A label one can click with the keyboard is announced as a link, named by
// the text it shows, with the press action a screen reader offers; one that
// only answers the mouse stays text or a picture. The role follows the focus
// policy at each question, as a reader may ask before the policy is set.
class AccessibleClickLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel *label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override
    {
        if (operable())
            return QAccessible::Link;
        return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = label()->text();
        return text;
    }

    QStringList actionNames() const override
    {
        return operable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        if (operable() && action == pressAction())
            emit label()->clicked();
    }

private:
    ClickLabel *label() const { return static_cast<ClickLabel *>(object()); }
    bool operable() const { return label()->focusPolicy() != Qt::NoFocus; }
};

QAccessibleInterface *accessibleClickLabel(const QString &className, QObject *object)
{
    auto *label = qobject_cast<ClickLabel *>(object);
    const bool ours = className == QLatin1String(ClickLabel::staticMetaObject.className())
                      || className == QLatin1String(LinkLabel::staticMetaObject.className());
    return ours && label ? new AccessibleClickLabel(label) : nullptr;
}

} // namespace

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent)
{
    static const bool accessible = (QAccessible::installFactory(&accessibleClickLabel), true);
    Q_UNUSED(accessible);
    setMouseTracking(true);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
    event->accept();  // the move was over this label, not over the panel behind it
}

void paintFocusFrame(QLabel *label)
{
    // A dotted frame in the label's own colour, so it shows on every
    // background of the suite: round a picture, or round the text itself
    // (not the often much wider label).
    QPainter painter(label);
    painter.setPen(QPen(label->palette().color(label->foregroundRole()), 1, Qt::DotLine));
    if (!label->pixmap().isNull()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(QRectF(label->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        return;
    }
    const QRect textArea = label->fontMetrics().boundingRect(
        label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
        label->text());
    painter.drawRect(
        textArea.adjusted(-2, -1, 1, 0).intersected(label->rect().adjusted(0, 0, -1, -1)));
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus())
        paintFocusFrame(this);
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (focusPolicy() != Qt::NoFocus
        && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();  // the link's own key: the window's default button stays untouched
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

LinkLabel::LinkLabel(QWidget *parent) : ClickLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setWordWrap(true);
    QFont linkFont = font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    setFont(linkFont);
}

} // namespace sorabana
