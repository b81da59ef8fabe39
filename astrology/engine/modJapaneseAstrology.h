#pragma once

// The blood-type engine: the eight blood-type choices offered to the user,
// the four blood groups they fall into and the profile of each group.
// Pure standard C++; constant data only; all strings are UTF-8.

#include <array>
#include <optional>
#include <string_view>

namespace modJapaneseAstrology {

// The blood types in the order the input window lists them. The position is
// the choice index used everywhere. The positive O type is written without
// a plus sign.
inline constexpr std::array<std::string_view, 8> BloodTypeChoices{
    "A+", "A-", "B+", "B-", "AB+", "AB-", "O", "O-"};

enum class BloodGroup { A, B, AB, O };

// What the result window shows for one blood group.
struct BloodTypeProfile {
    std::string_view JapaneseName;         // "The" and one noun
    std::string_view Keywords;             // five words joined by "," without blanks
    std::string_view Characteristics;      // one paragraph in the second person
    std::string_view FamousPersonalities;  // four names joined by ", "
};

// The group of a choice index: choices come in pairs (A+ and A-, ...), so
// the sign never changes the group. Nothing for an index outside 0 to 7.
std::optional<BloodGroup> BloodGroupOf(int choiceIndex);

// The profile of a group.
const BloodTypeProfile &ProfileOf(BloodGroup group);

// The profile of a choice's group, or nothing for an index outside 0 to 7
// (-1 is what a list reports when nothing is chosen).
std::optional<BloodTypeProfile> GetBloodTypeProfile(int choiceIndex);

} // namespace modJapaneseAstrology
