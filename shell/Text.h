#pragma once

#include <QString>

namespace sorabana {

// Removes leading and trailing blanks (space characters) only; tabs and
// line ends stay, as everywhere in the suite.
inline QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// Text to put into a caption (group-box title, button, menu item) so that it
// shows literally: every "&" is doubled, so none becomes an access key.
inline QString literalCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace sorabana
