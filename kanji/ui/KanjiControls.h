#pragma once

// The two controls of the kanji draw window that the suite's builders do not
// have: the clickable kanji picture and the small filled circles of the
// "Please Wait" panel.

#include "shell/ClickLabel.h"

#include <QColor>
#include <QWidget>

namespace sorabana {

// A picture the user clicks, or activates with Enter or Space after tabbing
// to it; it shows a focus frame while it has the keyboard focus.
class KanjiPicture : public ClickLabel {
    Q_OBJECT
public:
    explicit KanjiPicture(QWidget *parent = nullptr);
};

// A filled circle (a shape control): nothing but its colour.
class FilledCircle : public QWidget {
    Q_OBJECT
public:
    FilledCircle(QWidget *parent, const QColor &colour);

    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour_;
};

} // namespace sorabana
