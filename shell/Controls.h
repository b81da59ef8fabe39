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

// A label that shows a value (a sign, a name): a screen reader reads its
// current text, and `description` tells what the value is.
QLabel *makeValueLabel(QWidget *parent, const QString &name, const QString &description,
                       const QRect &geometry, const QFont &font, const QColor &colour);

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

// Read-only text boxes whose text can still be selected and scrolled.
QLineEdit *makeReadOnlyLine(QWidget *parent, const QString &name, const QString &accessibleName,
                            const QRect &geometry, const QColor &background, const QColor &text);
QPlainTextEdit *makeReadOnlyText(QWidget *parent, const QString &name,
                                 const QString &accessibleName, const QRect &geometry,
                                 const QColor &background, const QColor &text);

// A list to choose from, not to type in, in the given colours.
QComboBox *makeDropDownList(QWidget *parent, const QString &name, const QString &accessibleName,
                            const QRect &geometry, const QColor &background, const QColor &text);

// A caption without its access-key marks, for screen readers: "E&xit" → "Exit".
QString withoutAccessKeys(const QString &caption);

// Tab goes through `order` one after the other (and Shift+Tab back).
void setTabChain(const QList<QWidget *> &order);

} // namespace sorabana
