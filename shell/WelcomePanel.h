#pragma once

#include <QWidget>

namespace sorabana {

// The black welcome panel of the main window; reports pointer moves over
// its own background (not over its labels) for the hover effect.
class WelcomePanel : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePanel(QWidget *parent = nullptr) : QWidget(parent)
    {
        setMouseTracking(true);
        // Its designed height when there is room for it, less on a short screen.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }

    void setDesignedHeight(int height) { designedHeight_ = height; updateGeometry(); }
    QSize sizeHint() const override { return {0, designedHeight_}; }

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        emit mouseMoved();
        QWidget::mouseMoveEvent(event);
    }

private:
    int designedHeight_ = 0;
};

} // namespace sorabana
