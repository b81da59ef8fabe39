// The fifty kanji stones, checked at compile time.

#include "modJapaneseKanji.h"

#include <algorithm>

namespace modJapaneseKanji {

// Declared extern in the header, so this constexpr definition has external
// linkage and the checks below can read it.
constexpr std::array<KanjiStone, KanjiStoneCount> KanjiCatalogue{{
    {1, "Actor", "Haiyuu", "俳優",
     "Play your part with heart today, and the people around you will remember it."},
    {2, "Apology", "Shazai", "謝罪",
     "A sincere word of regret will mend what you thought was broken. Say it before the day is over."},
    {3, "Athlete", "Undouka", "運動家",
     "Your body and your spirit are ready to run further than you believe."},
    {4, "Bad Influence", "Akueikyou", "悪影響",
     "Someone close to you is leading you astray. Trust your own judgement and keep your distance."},
    {5, "Comics", "Manga", "漫画",
     "Do not take yourself too seriously; laughter will lighten your load."},
    {6, "Congratulations", "Kotobuki", "寿",
     "A happy event is coming your way, so prepare to celebrate with those you love."},
    {7, "Cousin", "Itoko", "従兄弟",
     "A relative you rarely see holds the answer you are looking for."},
    {8, "Danger", "Kiken", "危険",
     "Watch your step in the days ahead. A hasty decision could cost you dearly."},
    {9, "Deer", "Shika", "鹿",
     "Stay gentle and alert, and you will slip past the trouble that is waiting for you."},
    {10, "Disgrace", "Chijoku", "恥辱",
     "An old mistake may return to trouble you. Face it honestly and it will lose its power over you."},
    {11, "Dishonor", "Fumeiyo", "不名誉",
     "Keep your promises, for your good name is worth more than any quick gain."},
    {12, "Dreamer", "Musouka", "夢想家",
     "Your dreams are a map to where you want to go. Now take the first real step."},
    {13, "Earth", "Chikyuu", "地球",
     "Keep your feet on the ground and you will find the steady footing you need."},
    {14, "Excellence", "Yuushuu", "優秀",
     "Your hard work is about to be noticed. Keep giving your best and success will follow you."},
    {15, "Explosion", "Bakuhatsu", "爆発",
     "Feelings you have held back are close to bursting out. Let them out calmly before they break "
     "free on their own."},
    {16, "Fantasy", "Kuusou", "空想",
     "Let your imagination roam today, for it will show you a way out of your worries."},
    {17, "Fertility", "Tasan", "多産",
     "The seeds you planted long ago are ready to bear fruit for you."},
    {18, "Fighter", "Senshi", "戦士",
     "You have the strength to fight for what is right, so do not give up now."},
    {19, "Forgiveness", "Yousha", "容赦",
     "Let go of the grudge you carry. Forgiving others will set your own heart free."},
    {20, "Grace of God", "Kaminoonchou", "神の恩寵",
     "A blessing you did not expect is watching over you and your family."},
    {21, "Grief", "Hitan", "悲嘆",
     "Sorrow may visit you for a while. Let yourself mourn, for joy will return in its own time."},
    {22, "Hunter", "Karyuudo", "狩人",
     "What you seek is within reach. Be patient and keep your aim steady."},
    {23, "Innovation", "Kakushin", "革新",
     "A new idea of yours could change everything, so trust it and try it out."},
    {24, "Jupiter", "Mokusei", "木星",
     "Good fortune and growth are on your side. Think big, for luck favours your plans now."},
    {25, "Self Defence", "Kenpou", "拳法",
     "Protect what matters to you, but strike only when you have no other choice."},
    {26, "Leadership", "Tousotsuryoku", "統率力",
     "Others are ready to follow you. Lead them with fairness and they will never let you down."},
    {27, "Lone Wolf", "Ippikiookami", "一匹狼",
     "This is a path you must walk alone, and you will find strength in your own company."},
    {28, "Marriage", "Kekkon", "結婚",
     "A lasting bond is forming in your life, built on trust and shared dreams."},
    {29, "Mars", "Kasei", "火星",
     "Your courage is burning bright. Use that fire to finish what you have started."},
    {30, "Mercury", "Suisei", "水星",
     "A message is on its way to you, and your quick wit will know how to answer it."},
    {31, "Modesty", "Kenson", "謙遜",
     "Let your deeds speak for you rather than your words."},
    {32, "Neptune", "Kaiousei", "海王星",
     "Trust your intuition, for the quiet voice inside you sees what your eyes cannot."},
    {33, "Nobility", "Kouki", "高貴",
     "Act with dignity and kindness, and you will earn the respect of everyone you meet."},
    {34, "Nurse", "Kangofu", "看護婦",
     "Someone near you needs your care. Your kindness will heal more than you know."},
    {35, "It", "Oni", "鬼",
     "A demon of doubt is whispering in your ear. Stand up to it and it will flee from you."},
    {36, "Opportunity", "Kikai", "機会",
     "Good opportunities will come your way."},
    {37, "Pirate", "Kaizoku", "海賊",
     "Beware of anyone who offers you easy treasure, for they may steal more than you gain."},
    {38, "Pluto", "Meiousei", "冥王星",
     "Something in your life is coming to an end. Let it go, because a new beginning waits for you."},
    {39, "Purity", "Seijou", "清浄",
     "Clear your mind of worry and your heart will show you the right way."},
    {40, "Revolution", "Kakumei", "革命",
     "You are ready to turn your life around. Do not fear the change, for it will bring you freedom."},
    {41, "Role Model", "Mohan", "模範",
     "Someone younger is watching you and learning from the example you set."},
    {42, "Saturn", "Dosei", "土星",
     "Patience and discipline will carry you through this slow and testing season."},
    {43, "Self-Control", "Jisei", "自制",
     "Hold back your temper today. Calm words will win you more than anger ever could."},
    {44, "Swordsman", "Kenkyaku", "剣客",
     "Sharpen your skills and choose your moment, and no challenge will defeat you."},
    {45, "Transformation", "Henshin", "変身",
     "You are changing for the better, even if you cannot see it yet."},
    {46, "Treasure", "Takara", "宝",
     "Something precious is closer than you think. Look again at what you already have."},
    {47, "Uranus", "Tenousei", "天王星",
     "Expect the unexpected, for a surprise will shake up your plans in a good way."},
    {48, "Venus", "Kinsei", "金星",
     "Love and beauty surround you now. Open your heart and let them in."},
    {49, "Vitality", "Seimeiryoku", "生命力",
     "Your energy is returning and you will soon feel ready for anything."},
    {50, "Worth", "Kachi", "価値",
     "You are worth far more than you give yourself credit for."},
}};

namespace {

// Row p holds stone p + 1, so the catalogue and the picture list line up.
constexpr bool IndicesFollowPositions()
{
    // The loop runs during constant evaluation, so the fifty rows are walked at compile time. The
    // first row whose Index is not its position plus one makes the function return false, and the
    // static_assert below then stops the build. Example: position 24 must hold Index 25 (Self
    // Defence), and position 49 must hold Index 50 (Worth).
    for (std::size_t position = 0; position < KanjiCatalogue.size(); ++position) {
        // The cast matches the int16_t type of Index. position + 1 is at most 50 here, so the cast
        // never changes the value.
        if (KanjiCatalogue[position].Index != static_cast<std::int16_t>(position + 1))
            return false;
    }
    // Reached only when every row matched its position. This is what lets FindKanjiStone and
    // DrawKanjiStone turn an index i into row i - 1 directly, with no search.
    return true;
}

// Every stone has all four texts.
constexpr bool NoTextIsEmpty()
{
    // The array always has KanjiStoneCount elements, so all fifty stones are checked. A single
    // empty text in any stone turns the result false.
    return std::ranges::none_of(KanjiCatalogue, [](const KanjiStone &stone) {
        // string_view::empty is usable in a constant expression and only looks at the length. A
        // text made only of spaces would still pass here; the tests check the forms of the texts
        // at run time.
        return stone.EnglishName.empty() || stone.JapaneseName.empty() || stone.Kanji.empty()
               || stone.Message.empty();
    });
}

// A failure here fails compilation, so a renumbered or reordered row cannot be built. Swapping
// rows 24 and 25 is one example. The check reads KanjiCatalogue in a constant expression, which
// needs the constexpr definition above to be visible in this file.
static_assert(IndicesFollowPositions());
// Likewise stops the build if any stone has an empty English name, reading, kanji or message.
static_assert(NoTextIsEmpty());

} // namespace

} // namespace modJapaneseKanji
