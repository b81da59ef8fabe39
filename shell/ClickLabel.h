#pragma once

#include <QLabel>

namespace sorabana {

// A label that answers the mouse: a left click emits clicked(), and every
// move of the pointer over it emits mouseMoved() (for hover effects). Given
// the keyboard focus, Enter or Space click it, and it shows a focus frame.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool pressed_ = false;
};

// The suite's focus frame on a label: a dotted line in the label's own
// colour round its picture, or round the text itself.
void paintFocusFrame(QLabel *label);

// A label that is a web link: pointing-hand pointer, bold underlined text,
// reachable with Tab and answered with Enter or Space as well as the mouse.
class LinkLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);
};

} // namespace sorabana
