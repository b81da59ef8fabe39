// The long texts of the zodiac catalogue: each sign's positive and negative
// traits and famous people, and the description of each element. Every
// paragraph speaks to the reader and has no line breaks.
//
// The famous people were all born between 1936 and 2008, so the lunar-year
// table itself confirms their sign; births in January or February were
// checked against the lunar new-year date of their year.

#include "SignTexts.h"

#include "modJapaneseZodiac.h"

namespace modJapaneseZodiac::texts {

// Holds one long-text record per sign, read by cycle position from GetSignDetails through
// AssembleDetails. Each paragraph is written as adjacent string literals that the compiler joins
// into a single literal. The break between two pieces therefore needs a space at the end of the
// earlier piece: "sharp " followed by "eye" gives "sharp eye", while dropping that space would run
// two words together with no error at build or run time. famousPeople is one string with names
// separated by commas. Callers get it as a single text, so adding a name means editing the string,
// not adding an element. The size 12 is part of the type, and the order must follow SignNames,
// which InCycleOrder below checks. Moving a record therefore breaks the build instead of quietly
// showing another sign's traits.
constexpr std::array<SignLongTexts, 12> SignTexts{{
    {
        .sign = "Rat",
        .positiveTraits =
            "You are quick-witted, charming and resourceful, with a sharp "
            "eye for opportunities that others tend to miss. You think fast "
            "on your feet and are rarely without a clever plan, which makes "
            "you a natural problem solver at work and at home. You are "
            "sociable and good company, able to talk to almost anyone and "
            "put them at ease, and your friends value your lively humour and "
            "your practical advice. You are careful with money and like to "
            "keep something in reserve for hard times, so you seldom go "
            "without. Once you set yourself a goal you pursue it with energy "
            "and persistence, and you are loyal and generous to the people "
            "you hold close. You adapt quickly to change and can make a "
            "comfortable home almost anywhere.",
        .negativeTraits =
            "You can be restless and anxious, always looking for the next "
            "chance and finding it hard to settle down and enjoy what you "
            "already have. Your thrift may turn into stinginess, and your "
            "sharp tongue can wound people who did not expect criticism from "
            "such a charming companion. You are sometimes tempted to cut "
            "corners or to take a gamble you cannot afford, and when things "
            "go wrong you may become secretive and defensive instead of "
            "asking for help.",
        .famousPeople =
            "King Charles III",
    },
    {
        .sign = "Ox",
        .positiveTraits =
            "You are patient, dependable and methodical, the kind of person "
            "others turn to when a job simply has to be done properly. You "
            "work steadily and without complaint, and your quiet strength "
            "carries you through difficulties that would discourage most "
            "people. You are honest and straightforward, you keep your "
            "promises, and you expect the same of those around you. Your "
            "family and your home matter a great deal to you, and you build "
            "your life on solid ground rather than on dreams. You are a calm "
            "and reassuring presence in a crisis, and your common sense and "
            "stamina usually bring you success and respect in the long run. "
            "You are not swayed by fashion or flattery, and you trust your "
            "own careful judgement.",
        .negativeTraits =
            "You can be stubborn to the point of rigidity, holding on to "
            "your opinions long after the facts have changed. You dislike "
            "surprises and may resist new ideas simply because they are new. "
            "Because you keep your feelings to yourself, people may find you "
            "cold or hard to read, and when your patience finally runs out "
            "your anger can be fierce and slow to fade. You sometimes judge "
            "others harshly for not working as hard as you do. You may also "
            "work so hard that you forget to rest.",
        .famousPeople =
            "Barack Obama, Princess Diana, Meryl Streep, Jane Fonda, Dustin "
            "Hoffman, Bruce Springsteen, George Clooney",
    },
    {
        .sign = "Tiger",
        .positiveTraits =
            "You are brave, passionate and full of energy, a born leader who "
            "is never afraid to stand up for what you believe in. You love a "
            "challenge and take on risks that would frighten more cautious "
            "people, and your enthusiasm is so infectious that others gladly "
            "follow you. You are generous and warm-hearted, quick to protect "
            "the weak and to fight against injustice. You have a strong "
            "sense of adventure and enjoy travel, change and new "
            "experiences. Your confidence and magnetic personality open many "
            "doors for you, and when you commit yourself to a cause you give "
            "it everything you have. You are honest and sincere in your "
            "feelings, and the people you love can always count on your "
            "fierce loyalty.",
        .negativeTraits =
            "You can be impulsive and rebellious, rushing into action before "
            "you have thought through the consequences. You do not take "
            "kindly to authority or to being told what to do, and your quick "
            "temper may lead to quarrels that you later regret. You are "
            "sometimes restless and easily bored, leaving projects half "
            "finished when the excitement fades. Your need to be in charge "
            "can make you seem arrogant or overbearing to the people around "
            "you. You may also spend money as freely as you spend energy.",
        .famousPeople =
            "Tom Cruise, Leonardo DiCaprio, Stevie Wonder, Lady Gaga, Jodie "
            "Foster, Rafael Nadal",
    },
    {
        .sign = "Rabbit",
        .positiveTraits =
            "You are gentle, gracious and kind, with refined taste and a "
            "love of beauty, comfort and harmony. You have a diplomatic gift "
            "for smoothing over disagreements and for making everyone around "
            "you feel welcome and at ease. You are thoughtful and careful, "
            "weighing your choices before you act, and your good judgement "
            "often keeps you out of trouble. You are artistic and sensitive, "
            "at home in a peaceful and well-kept place, and you are a loyal "
            "friend who listens well. Your modesty and tact win you the "
            "trust of others, and your quiet intelligence lets you succeed "
            "without making enemies. You take pleasure in small things, a "
            "good book, a fine meal or a quiet evening with friends, and "
            "your calm outlook helps those around you to relax.",
        .negativeTraits =
            "You can be overly cautious and timid, avoiding conflict at any "
            "cost even when a firm word is needed. You may hide your true "
            "feelings to keep the peace and then quietly resent it later. "
            "You are sometimes moody and easily hurt by criticism, and you "
            "can retreat into your own comfortable world rather than face a "
            "problem. Your love of ease and pleasure may make you seem aloof "
            "or self-indulgent to others. When life becomes hectic you may "
            "simply withdraw and leave others to cope.",
        .famousPeople =
            "Johnny Depp, Brad Pitt, Angelina Jolie, David Beckham, Lionel "
            "Messi, Whitney Houston",
    },
    {
        .sign = "Dragon",
        .positiveTraits =
            "You are confident, ambitious and full of vitality, with a "
            "larger-than-life presence that draws people to you wherever you "
            "go. You have great ideas and the drive to make them real, and "
            "you are rarely content with anything less than the best. You "
            "are honest and direct, generous with your time and energy, and "
            "you inspire others with your courage and enthusiasm. Luck seems "
            "to follow you, and you are not afraid to take the lead when "
            "others hesitate. You are intelligent and quick to learn, and "
            "your determination lets you overcome obstacles that would stop "
            "most people in their tracks. You are at your best when you have "
            "a grand goal in front of you and people who believe in your "
            "vision.",
        .negativeTraits =
            "You can be proud and demanding, expecting others to keep pace "
            "with your high standards and losing patience when they fall "
            "short. Your directness may come across as tactless, and you "
            "sometimes speak before you think. You dislike being questioned "
            "and may act as if the rules were made for others. When you do "
            "not get your way you can become hot-tempered and domineering, "
            "and your restlessness may lead you to take on too much at once.",
        .famousPeople =
            "John Lennon, Bruce Lee, Keanu Reeves",
    },
    {
        .sign = "Snake",
        .positiveTraits =
            "You are wise, intuitive and deeply thoughtful, with a calm and "
            "elegant manner that hides a sharp and penetrating mind. You "
            "prefer to think carefully before you speak, and when you do "
            "speak your words carry weight. You have a natural gift for "
            "understanding people and situations, often seeing what lies "
            "beneath the surface long before anyone else. You are discreet "
            "and trustworthy with a secret, refined in your tastes and "
            "determined in pursuit of your goals. You handle money wisely, "
            "you enjoy the finer things in life, and your quiet charm and "
            "good judgement bring you lasting success. You are at your best "
            "in a calm setting where you can plan ahead and act at exactly "
            "the right moment.",
        .negativeTraits =
            "You can be suspicious and secretive, keeping your plans and "
            "feelings so well hidden that others struggle to trust you. You "
            "may be possessive and jealous in your relationships and slow to "
            "forgive anyone who lets you down. Your love of comfort can turn "
            "into laziness, and your pride sometimes stops you from "
            "admitting a mistake. When you feel threatened you may become "
            "cold and calculating, striking back in ways that surprise "
            "people.",
        .famousPeople =
            "Bob Dylan, Pierce Brosnan, Oprah Winfrey, J. K. Rowling, Robert "
            "Downey Jr., Taylor Swift",
    },
    {
        .sign = "Horse",
        .positiveTraits =
            "You are cheerful, energetic and independent, with a love of "
            "freedom and an appetite for life that keeps you always on the "
            "move. You are quick-witted and talkative, a lively companion "
            "who brightens any gathering, and people enjoy your warmth and "
            "humour. You work hard when a task excites you and you think on "
            "your feet, adapting easily to new places and new people. You "
            "are frank and open, you say what you mean, and you have a "
            "generous heart. Your enthusiasm and charm make you popular, and "
            "your self-reliance lets you find your own way through the "
            "world. You love to travel, to meet people and to try new "
            "things, and your sense of fun is hard to resist.",
        .negativeTraits =
            "You can be impatient and hot-headed, losing interest quickly "
            "and moving on before a task is finished. Your love of "
            "independence may make you reluctant to commit yourself, whether "
            "to a plan, a job or a partner. You sometimes speak too bluntly "
            "and hurt people without meaning to. You may be changeable and "
            "self-centred, following your own whims and forgetting the needs "
            "of those who depend on you. You may also find routine work so "
            "dull that you neglect it until it becomes a problem.",
        .famousPeople =
            "Paul McCartney, Harrison Ford, Jackie Chan, Halle Berry, Emma "
            "Watson",
    },
    {
        .sign = "Sheep",
        .positiveTraits =
            "You are gentle, creative and compassionate, with a warm heart "
            "and a deep love of beauty, art and nature. You are kind to "
            "everyone you meet and you have a real talent for making a home "
            "feel comfortable and welcoming. You are calm and peaceful by "
            "nature, preferring harmony to argument, and you are quick to "
            "forgive. Your imagination and sense of style give you a gift "
            "for the arts, and your sincerity and good manners make people "
            "feel safe with you. You are loyal to your family and friends, "
            "and you give generously of your time and care to anyone who "
            "needs it. You are happiest when the people around you are at "
            "peace, and you are often the one who quietly makes sure that "
            "nobody is left out.",
        .negativeTraits =
            "You can be indecisive and anxious, finding it hard to make up "
            "your mind and leaning on others to choose for you. You are "
            "easily discouraged and may become pessimistic when life does "
            "not go as you hoped. Your sensitivity can make you moody and "
            "quick to feel neglected, and you sometimes avoid responsibility "
            "by waiting for someone else to act. Your love of comfort may "
            "lead you to spend more than you should. You may also depend too "
            "much on the approval of others.",
        .famousPeople =
            "Mick Jagger, Robert De Niro, Steve Jobs, Bill Gates, Nicole "
            "Kidman, Julia Roberts",
    },
    {
        .sign = "Monkey",
        .positiveTraits =
            "You are clever, curious and inventive, with a lively mind that "
            "loves puzzles, ideas and new skills. You learn quickly and can "
            "turn your hand to almost anything, and your quick wit and sense "
            "of fun make you wonderful company. You are sociable and full of "
            "energy, able to charm people and win them over with ease. You "
            "are resourceful in difficult situations, always ready with a "
            "new plan when the old one fails, and you enjoy a challenge. "
            "Your versatility, optimism and talent for solving problems "
            "bring you success in many different fields. You have an "
            "excellent memory and a gift for words and numbers, and you see "
            "the funny side of almost every situation, which helps you and "
            "others through hard times.",
        .negativeTraits =
            "You can be restless and easily bored, jumping from one interest "
            "to the next without seeing things through. Your cleverness may "
            "tempt you to play tricks or to bend the truth when it suits "
            "you, and people may come to doubt your sincerity. You sometimes "
            "look down on those who are slower than you, and your pride can "
            "make you careless. You may be more interested in winning an "
            "argument than in finding out what is right.",
        .famousPeople =
            "Diana Ross, Tom Hanks, Daniel Craig, Kylie Minogue, Will Smith, "
            "Hugh Jackman",
    },
    {
        .sign = "Rooster",
        .positiveTraits =
            "You are hardworking, observant and precise, with high standards "
            "and a talent for organisation that keeps everything around you "
            "in order. You are honest and straightforward, never afraid to "
            "say what you think, and people trust your word. You are "
            "confident and proud of your appearance, and you enjoy being "
            "noticed for your achievements. You are practical and "
            "resourceful, a careful planner who sees every detail, and you "
            "are loyal and protective towards the people you love. Your "
            "courage, energy and sense of duty make you a reliable friend "
            "and a valued colleague. You take real pride in work that is "
            "finished properly, and you are at your best when there is a "
            "clear plan to follow.",
        .negativeTraits =
            "You can be critical and fussy, pointing out the faults of "
            "others and finding it hard to accept anything less than "
            "perfect. Your frankness may come across as boastful or "
            "tactless, and you sometimes enjoy an argument too much. You can "
            "be vain and eager for praise, and you may take offence when "
            "others do not recognise your efforts. Your insistence on doing "
            "things your own way can make you difficult to work with.",
        .famousPeople =
            "Eric Clapton, Jennifer Lopez, Roger Federer, Serena Williams",
    },
    {
        .sign = "Dog",
        .positiveTraits =
            "You are loyal, honest and faithful, with a strong sense of "
            "justice and a heart that is always ready to defend the people "
            "you care about. You are dependable and sincere, and once you "
            "give your word you keep it. You are a good listener and a true "
            "friend, and others feel safe confiding in you. You are modest "
            "and unselfish, caring more for fairness than for fame or money, "
            "and you work hard for the good of your family and your "
            "community. Your common sense and kindness make you a person "
            "others respect, and your devotion never wavers in good times or "
            "bad. You have a clear sense of right and wrong, and you are "
            "often the first to speak up when someone is treated unfairly.",
        .negativeTraits =
            "You can be anxious and pessimistic, worrying about problems "
            "that may never come. You are sometimes stubborn and quick to "
            "judge, seeing the world in black and white and finding it hard "
            "to forgive. Your sharp tongue may hurt people when you are "
            "under pressure, and you can be cynical about other people's "
            "motives. You may be so cautious that you miss good chances, and "
            "you sometimes find it hard to relax and enjoy life.",
        .famousPeople =
            "Bill Clinton, Cher, Sylvester Stallone, Steven Spielberg, "
            "Madonna, Michael Jackson, Matt Damon, Prince William",
    },
    {
        .sign = "Boar",
        .positiveTraits =
            "You are generous, good-natured and sincere, with a warm heart "
            "and a genuine wish to see everyone around you happy. You are "
            "honest and trusting, you enjoy good food and good company, and "
            "your easygoing manner makes people like you at once. You work "
            "diligently and patiently, and once you take on a task you see "
            "it through to the end. You are tolerant and forgiving, rarely "
            "holding a grudge, and you are always ready to help a friend in "
            "need. Your optimism, kindness and love of life bring you many "
            "loyal friends and a comfortable home. You are a peacemaker at "
            "heart, you see the best in everyone, and your hearty laughter "
            "can lift the mood of any room.",
        .negativeTraits =
            "You can be naive and too trusting, easily taken in by people "
            "who do not share your good intentions. You may indulge yourself "
            "too freely in food, comfort and pleasure, and find it hard to "
            "say no. You are sometimes stubborn and materialistic, and your "
            "wish to avoid conflict can make you passive when you should "
            "stand firm. When you are finally pushed too far your anger can "
            "be sudden and hard to calm. You may also put off difficult "
            "decisions for far too long.",
        .famousPeople =
            "Elton John, Stephen King, Arnold Schwarzenegger, Ewan McGregor, "
            "Amy Winehouse",
    },
}};

// Holds one description per element. GetElementDescription finds a description by the element
// member, so lookups would still work in any order. InCycleOrder still pins the array to
// ElementNames order, so any edit must keep the names and their order in step with that list. The
// same rule about trailing spaces between joined literal pieces applies to every description. The
// count 5 is part of the type; a new element would also need a new name in ElementNames, and the
// lunar-year checks in LunarYearTable.cpp derive each row's element from that list's size.
constexpr std::array<ElementText, 5> ElementTexts{{
    {
        .element = "Fire",
        .description =
            "You are passionate, adventurous and full of energy, a natural "
            "leader who loves action and inspires others with your "
            "enthusiasm. You are decisive and dynamic, eager for new "
            "experiences, and you bring warmth and excitement wherever you "
            "go. Take care that your impatience and strong feelings do not "
            "run away with you, and remember to think of other people's "
            "needs as well as your own.",
    },
    {
        .element = "Earth",
        .description =
            "You are practical, stable and reliable, with your feet firmly "
            "on the ground and a calm, patient approach to life. You are "
            "honest and sensible, a good planner who builds carefully for "
            "the future, and others count on you in hard times. You are kind "
            "and supportive. Take care not to become too cautious or set in "
            "your ways, and leave a little room for adventure and for new "
            "ideas.",
    },
    {
        .element = "Metal",
        .description =
            "You are very focused and confident. You set clear goals and "
            "pursue them with determination and discipline, and you are not "
            "easily swayed by the opinions of others. You are strong-willed "
            "and independent, loyal to the people and causes you believe in, "
            "and you value order and fairness. Take care not to become rigid "
            "or too proud to accept help, and let yourself bend a little "
            "when life asks it of you.",
    },
    {
        .element = "Water",
        .description =
            "You are intuitive, sensitive and persuasive, with a gift for "
            "understanding what other people feel and need. You communicate "
            "well and adapt easily to new situations, finding a way around "
            "obstacles rather than fighting them head on. You are a good "
            "listener and a wise adviser. Take care not to be too easily "
            "swayed by others or to hide your true feelings, and trust your "
            "own judgement more often.",
    },
    {
        .element = "Wood",
        .description =
            "You are generous, warm and cooperative, with a strong sense of "
            "fairness and a wish to grow and to help others grow. You are "
            "creative and imaginative, full of ideas and ready to plan for "
            "the future, and you work well in a team. You are patient and "
            "open-minded in your outlook. Take care not to take on more than "
            "you can manage, or to give in too easily simply to keep the "
            "peace.",
    },
}};

namespace {

// The catalogue reads these arrays by cycle position.
constexpr bool InCycleOrder()
{
    // Compares each record's sign with SignNames at the same index. GetSignDetails uses one
    // position for both Catalogue and SignTexts, so a record out of place would give a sign
    // another sign's traits and famous people.
    for (std::size_t i = 0; i < SignTexts.size(); ++i)
        if (SignTexts[i].sign != SignNames[i])
            return false;
    // Holds the element texts to ElementNames order as well, so both this list and the table's
    // element cycle read the names in one sequence.
    for (std::size_t i = 0; i < ElementTexts.size(); ++i)
        if (ElementTexts[i].element != ElementNames[i])
            return false;
    // Reached only when both arrays line up entry for entry with the name lists.
    return true;
}
// Evaluated while compiling, so a reordered, misspelt or missing name in either array stops the
// build.
static_assert(InCycleOrder());

} // namespace

} // namespace modJapaneseZodiac::texts
