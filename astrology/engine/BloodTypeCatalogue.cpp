/*
 * Maps a blood-type choice index to one of four constant profiles. BloodGroupOf checks the index
 * against the eight choices and halves it, because the choices come in sign pairs. ProfileOf
 * indexes the profile table by the group's enum value, so the table must stay in BloodGroup order.
 * GetBloodTypeProfile chains the two and returns a copy of the profile; its string_views point at
 * string literals, which live for the whole run.
 */
#include "modJapaneseAstrology.h"

#include <cstddef>

namespace modJapaneseAstrology {

namespace {

// In the order of BloodGroup. The famous people are those whose blood type
// is widely reported as the group's.
constexpr std::array<BloodTypeProfile, 4> kProfiles{{
    {"The Farmer",
     "Perfectionist,Punctual,Traditional,Stubborn,Obsessive",
     "You are a perfectionist, though often a nervous one. You are creative and have a true "
     "artistic sense. You are not very outgoing and you are sensitive to how others feel. In the "
     "toughest crisis you stay calm. You tend to hide your emotions. You are a good listener. At "
     "times you can be too hasty.",
     "Richard Nixon, George H. W. Bush, Ringo Starr, Jet Li"},
    {"The Hunter",
     "Achievers,Optimistic,Unconventional,Flexible,Sensitive",
     "You know exactly what you want from life and work hard until you achieve it. You live your "
     "life your own way, whatever others think of it. You are practical and look for solutions "
     "that really work. Once you take something up, you see it through to the end. You understand "
     "people easily and see what moves them. You avoid confrontations where you can. You are "
     "charming.",
     "Jack Nicholson, Paul McCartney, Luciano Pavarotti, Akira Kurosawa"},
    {"The Humanist",
     "Rational,Aloof,Confused,Responsible,Unforgiving",
     "You are a mix of many characteristics, outgoing one moment and shy the next. You are helpful "
     "and always ready to lend a hand. You are responsible and people can count on you. You cannot "
     "handle much pressure, though. Finding balance in your life is hard for you. Stress wears you "
     "down more than other people.",
     "John F. Kennedy, Marilyn Monroe, Jackie Chan, Jimi Hendrix"},
    {"The Warrior",
     "Extrovert,Leaders,Ambitious,Arrogant,Self-Confident",
     "You are very social and love being around people. You enjoy being the centre of attention. "
     "You often begin things with enthusiasm but do not finish them. You are self-confident and "
     "see the best in life. You are not always very responsible, but you are full of energy. You "
     "trust your own intuition.",
     "Queen Elizabeth II, Ronald Reagan, Elvis Presley, John Lennon"},
}};

} // namespace

std::optional<BloodGroup> BloodGroupOf(int choiceIndex)
{
    // The range check must come before the division: integer division truncates toward zero, so
    // without it -1 (nothing chosen) would give -1 / 2 = 0, which is group A. The comparison
    // itself cannot overflow, even for INT_MIN or INT_MAX.
    if (choiceIndex < 0 || choiceIndex >= static_cast<int>(BloodTypeChoices.size()))
        return std::nullopt;
    // Halving pairs the signs: 4 (AB+) and 5 (AB-) both give 2, which is BloodGroup::AB; 6 (O) and
    // 7 (O-) both give 3, which is O.
    return static_cast<BloodGroup>(choiceIndex / 2);
}

const BloodTypeProfile &ProfileOf(BloodGroup group)
{
    // There is no range check here, so the precondition is a real enumerator. A BloodGroup cast
    // from any other integer would index past the four-entry table.
    return kProfiles[static_cast<std::size_t>(group)];
}

std::optional<BloodTypeProfile> GetBloodTypeProfile(int choiceIndex)
{
    if (const std::optional<BloodGroup> group = BloodGroupOf(choiceIndex))
        return ProfileOf(*group);
    return std::nullopt;
}

} // namespace modJapaneseAstrology
