/*
 * Holds keys and resource paths at matching indices, turns a key into a 1-based position and a
 * position into a pixmap for a given pixel ratio.
 */
#include "PictureList.h"

#include "assets/Pictures.h"

namespace sorabana {

PictureList::PictureList(QStringList keys, QStringList paths)
    : keys_(std::move(keys)), paths_(std::move(paths))
{
}

std::optional<int> PictureList::positionOf(const QString &key) const
{
    const qsizetype index = keys_.indexOf(key);
    if (index < 0)
        return std::nullopt;
    // A 0-based index becomes a 1-based position: the first key gives 1.
    return static_cast<int>(index) + 1;
}

QPixmap PictureList::picture(int position, qreal devicePixelRatio) const
{
    // Position 0, a negative one or one past the path count gives a null pixmap.
    if (position < 1 || position > paths_.size())
        return {};
    return sorabana::picture(paths_.at(position - 1), devicePixelRatio);
}

} // namespace sorabana
