#pragma once

// Reading values as the zodiac windows show them.

#include "zodiac/engine/modJapaneseZodiac.h"

#include <QString>

#include <optional>

namespace sorabana {

// The text at `field` of an attribute list, or nothing when the list lacks it.
inline std::optional<QString> detail(const modJapaneseZodiac::SignDetails &details,
                                     modJapaneseZodiac::SignField field)
{
    if (field >= details.size())
        return std::nullopt;
    return QString::fromUtf8(details[field]);
}

} // namespace sorabana
