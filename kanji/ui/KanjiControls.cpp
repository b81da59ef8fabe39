/*
 * Builds the two custom controls of the kanji windows. KanjiPicture is a ClickLabel that takes the
 * keyboard focus by Tab or click and centres its content. FilledCircle paints an antialiased disc
 * of its fixed colour on a transparent background.
 */
#include "KanjiControls.h"

#include "shell/Look.h"

#include <QPainter>

namespace sorabana {

KanjiPicture::KanjiPicture(QWidget *parent) : ClickLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAlignment(Qt::AlignCenter);
    setTextColour(this, QColor(255, 255, 128));  // its focus frame, pale on the black panel
}

FilledCircle::FilledCircle(QWidget *parent, const QColor &colour) : QWidget(parent), colour_(colour)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void FilledCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace sorabana
