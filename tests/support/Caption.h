#pragma once

// How a frame shows a caption made of a name the user typed and a fixed
// ending ("Aiko's Characteristic").

#include "shell/Controls.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QString>

namespace sorabana::test {

// What is wrong with the caption `frame` shows for `name` followed by
// `ending`, or nothing: the caption as drawn (access-key marks resolved) is
// narrower than the frame and ends in `ending`; the name in it is whole or,
// where it would not fit, its beginning and its end with "…" between; a
// screen reader reads the whole text.
inline QString captionProblem(const QGroupBox *frame, const QString &name, const QString &ending)
{
    const QString shown = withoutAccessKeys(frame->title());
    if (frame->accessibleName() != name + ending)
        return QStringLiteral("read aloud as \"%1\"").arg(frame->accessibleName().left(200));
    if (!shown.endsWith(ending))
        return QStringLiteral("the caption \"%1\" lacks its ending").arg(shown);
    const int width = QFontMetrics(frame->font()).horizontalAdvance(shown);
    if (width >= frame->width())
        return QStringLiteral("the caption \"%1\" is %2 wide, the frame %3").arg(shown).arg(width).arg(frame->width());
    const QString shownName = shown.chopped(ending.size());
    if (shownName == name)
        return {};
    const qsizetype dots = shownName.indexOf(QChar(0x2026));
    const QString head = shownName.left(dots);
    const QString tail = shownName.mid(dots + 1);
    if (dots < 0 || head.isEmpty() || tail.isEmpty() || !name.startsWith(head) || !name.endsWith(tail))
        return QStringLiteral("the name shows as \"%1\"").arg(shownName);
    return {};
}

} // namespace sorabana::test
