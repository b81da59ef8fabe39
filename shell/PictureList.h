#pragma once

#include <QPixmap>
#include <QStringList>

#include <optional>

namespace sorabana {

// An invisible list of pictures addressed by 1-based position or by key,
// loaded from resources when first asked for.
class PictureList {
public:
    // `keys` in list order; `pathOf` gives the resource path of a key.
    PictureList(QStringList keys, QStringList paths);

    int count() const { return static_cast<int>(keys_.size()); }
    const QStringList &keys() const { return keys_; }

    // The 1-based position of the first item whose key equals `key` exactly.
    std::optional<int> positionOf(const QString &key) const;

    // The picture of item `position` (1-based) for a screen of the given
    // pixel ratio; a null pixmap outside the list.
    QPixmap picture(int position, qreal devicePixelRatio) const;

private:
    QStringList keys_;
    QStringList paths_;
};

} // namespace sorabana
