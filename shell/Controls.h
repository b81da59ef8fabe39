#pragma once

// Builders for the controls of the suite's windows: each control gets its
// name (objectName), a name a screen reader reads, its designed geometry,
// font and colours in one call.

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace sorabana {

class LinkLabel;

// A fixed label; `text` is a caption ("&&" shows one "&"), also read aloud.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  const QFont &font, const QColor &colour);

// A label that shows a value of a reading (a sign, a name) under or beside
// its `caption`. Tab reaches it and it shows a focus frame; a screen reader
// announces it as read-only text with its caption and current value
// ("English Name: Rat"). `selection` says how the user may select its text.
QLabel *makeValueLabel(QWidget *parent, const QString &name, const QString &caption,
                       const QRect &geometry, const QFont &font, const QColor &colour,
                       Qt::TextInteractionFlags selection = Qt::NoTextInteraction);

// A web link label; `text` is a caption as for makeLabel, and what a screen
// reader reads.
LinkLabel *makeLinkLabel(QWidget *parent, const QString &name, const QString &text,
                         const QRect &geometry, const QFont &font, const QColor &colour);

// A button with the given face colour; the access-key "&" is not read aloud.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &geometry, const QColor &face, const QFont &font);

// A frame without caption, filled with `background`; `accessibleName` says
// what the group of controls inside it is for.
QFrame *makeFrame(QWidget *parent, const QString &name, const QRect &geometry,
                  const QColor &background, const QString &accessibleName = QString());

// A frame with a caption.
QGroupBox *makeGroup(QWidget *parent, const QString &name, const QString &caption,
                     const QRect &geometry, const QColor &background, const QColor &captionColour,
                     const QFont &captionFont);

// A text box for what the user types, in the suite's font. It takes text of
// any length: a line edit's default limit would cut a paste at 32,767
// characters.
QLineEdit *makeTextBox(QWidget *parent, const QString &name, const QString &accessibleName,
                       const QRect &geometry);

// A drop-down list in navy with orange text; a screen reader hears its
// chosen item and, as its description, `accessibleName`. Opened, it shows at most
// kListRows rows below (or above) the box, with a scroll bar where there are
// more, the current item in view.
inline constexpr int kListRows = 12;
QComboBox *makeDropDownList(QWidget *parent, const QString &name, const QString &accessibleName,
                            const QRect &geometry);

// Read-only text boxes whose text can still be selected and scrolled.
QLineEdit *makeReadOnlyLine(QWidget *parent, const QString &name, const QString &accessibleName,
                            const QRect &geometry, const QColor &background, const QColor &text);
QPlainTextEdit *makeReadOnlyText(QWidget *parent, const QString &name,
                                 const QString &accessibleName, const QRect &geometry,
                                 const QColor &background, const QColor &text);

// Makes `name` followed by `ending` the caption of `frame`, the name shown
// literally ("&" as "&") and shortened in the middle with "…" where the whole
// caption would not fit the frame, so that `ending` always shows. A screen
// reader reads the whole text.
void setNameCaption(QGroupBox *frame, const QString &name, const QString &ending);

// A caption without its access-key marks, for screen readers: "E&xit" → "Exit".
QString withoutAccessKeys(const QString &caption);

// Tab goes through `order` one after the other (and Shift+Tab back).
void setTabChain(const QList<QWidget *> &order);

} // namespace sorabana
