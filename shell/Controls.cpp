#include "Controls.h"

#include "ClickLabel.h"
#include "Look.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace sorabana {

namespace {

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

void colourTextBox(QWidget *box, const QColor &background, const QColor &text)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Text, text);
    box->setPalette(palette);
}

} // namespace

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

QLabel *makeValueLabel(QWidget *parent, const QString &name, const QString &description,
                       const QRect &geometry, const QFont &font, const QColor &colour)
{
    QLabel *label = makeLabel(parent, name, QString(), geometry, font, colour);
    // Without an accessible name of its own a label is read by its text.
    label->setAccessibleName(QString());
    label->setAccessibleDescription(description);
    label->setTextFormat(Qt::PlainText);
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
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    box->setFont(verdana(8.25));
    colourTextBox(box, background, text);
    // A scroll bar in the box's own colours rather than a bright system one.
    QPalette bar = box->verticalScrollBar()->palette();
    bar.setColor(QPalette::Window, background.lighter(130));
    bar.setColor(QPalette::Base, background.lighter(130));
    bar.setColor(QPalette::Button, background.lighter(170));
    bar.setColor(QPalette::ButtonText, text);
    box->verticalScrollBar()->setPalette(bar);
    return box;
}

QComboBox *makeDropDownList(QWidget *parent, const QString &name, const QString &accessibleName,
                            const QRect &geometry, const QColor &background, const QColor &text)
{
    auto *list = new QComboBox(parent);
    nameControl(list, name, accessibleName);
    list->setGeometry(geometry);
    list->setEditable(false);
    list->setFont(verdana(8.25));
    QPalette palette = list->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
        palette.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        palette.setColor(role, text);
    list->setPalette(palette);
    return list;
}

void setTabChain(const QList<QWidget *> &order)
{
    for (qsizetype index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(order.at(index - 1), order.at(index));
}

} // namespace sorabana
