#pragma once

// The long texts of the sign catalogue and the element descriptions, kept in
// their own file so that the catalogue logic stays short. Internal to the
// engine.

#include <array>
#include <string_view>

namespace modJapaneseZodiac::texts {

struct SignLongTexts {
    std::string_view sign;
    std::string_view positiveTraits;
    std::string_view negativeTraits;
    std::string_view famousPeople;  // names joined by ", "
};

// One entry per sign, in the cycle order of SignNames.
extern const std::array<SignLongTexts, 12> SignTexts;

struct ElementText {
    std::string_view element;
    std::string_view description;
};

// One entry per element, in the cycle order of ElementNames.
extern const std::array<ElementText, 5> ElementTexts;

} // namespace modJapaneseZodiac::texts
