// Daniel: keeps the Animal Store and Tuba the cow, judges the animal festivals, and reads everyone by the ears.
#include "conversations/voices.h"

namespace furrow {
namespace {

// Daniel can be courted, so his lines use topic:: throughout. Where a neighbour has one early line
// and one daily pool, he needs a line or a pool for each stage of the relation.
void everyday(Talks& t) {
    // candidateTopic makes a stranger an acquaintance as it returns this topic, so the next talk
    // goes elsewhere. It is chosen ahead of festivals, birthday and hour, and has to suit any day.
    t.say(topic::firstMeeting, "You'll be the new farmer. You've the look of something just unloaded. I'm to teach you animals tomorrow.");
    // Four topics in a row, reached by adding the warmth from candidateTopics. A friend adds 1 and
    // hears about the farm, a spouse adds 3 and is offered an egg. Out of order, an acquaintance
    // could get a husband's greeting.
    t.from(topic::early, {
        "I'm sorry, could you come back later? There are twenty breakfasts to get, and none of them is mine.",
        "Is somebody ill? Shall I get my boots? No? Then do see to your farm. The animals will have heard you get up.",
        "Oh! Good morning! Don't look, a hen slept on my hair. What, er... what are you doing today? All of it?",
        "Sit down and I'll do you an egg. I'm not letting you near the animals on an empty stomach. They can tell.",
    });
    // The same four steps as the early lines, for 22 o'clock and later. Both lists must keep the
    // same order, since one warmth value serves both.
    t.from(topic::late, {
        "Aah! Oh, it's a person. I'm used to finding things in the house at night, but they're usually mine.",
        "You should be asleep. Breakfast is at the same time however late you were, and you can't explain to a cow.",
        "Everyone fed, nobody limping, and now you. I can't think of anything else I wanted from today.",
        "I've just said goodnight to the kettle and tried to fill a hen. Bed, I think. We're both done.",
    });
    // For acquaintances and friends alike: reaching friendPoints changes the early and late lines
    // but not this pool. Picks 0 to 4 choose among them.
    t.from(topic::acquainted, {
        "A man once asked me for a cow that wouldn't need much looking after. I sold him a picture of one.",
        "If it's drooping and it has leaves, ask Isabella. If it's drooping and it has legs, ask me.",
        "People ask how much milk she gives. Nobody asks what she's like. She's rather sarcastic, as it happens.",
        "If somebody here hasn't taken to you, give it time. I had a ewe who bit me for a year. Now it's only Sundays.",
        "The fodder man called me \"miss\" again. Four years! He can tell a day-old hen from a cockerel!",
    });
    // Takes the place of the acquainted pool once a silver ring has been accepted, which is why he
    // can speak of wearing one. The third entry is four pages of a single talk, so the pool still
    // counts five. `{name}` stands for the player.
    t.from(topic::dating, {
        {"You've got your ring on. You had it on yesterday, too. I keep checking, and it keeps being there.",
         "I only take mine off for lambing. I did forget once, but we got it back."},
        "Do say if I follow you about too much. I bottle-fed a lamb once, so I know what it is to be trailed after.",
        {"Hello, {name}. Come here.", "*He puts his arms round you.*", "*He does not seem to have finished.*",
         "*So this is how he lifts calves.*"},
        {"Now, for a birthday, would {name}\nprefer socks, or a salt lick, or...\nOh! Oh dear. It's you.",
         "You didn't hear that, did you? Any of it? If you did, which way were you leaning?"},
        "Please don't ever give me a pumpkin. I know they haven't got faces yet. I can feel them waiting to.",
    });
    // Replaces the dating pool after the wedding. The first line can say that every coin is paid
    // because offerGoldRing refuses while state.debt is above zero.
    t.from(topic::married, {
        "Every coin paid, and the farm still yours. When I see Kaitlyn coming now, I hardly cross the road at all.",
        "Hello, {name}. How's my favourite? Bright eyes, glossy coat... No, go on, I'd like to hear it from you.",
        {"I wasn't the only one who was fond of you, you know. I could see ears going pink all over the village.",
         "I thought, well, with all those to choose from, who'd marry the one with straw in his tea?"},
        "You farm, you fish, you mine, you cook. I watched you mend a gate and had to go and tell the cow.",
        {"I'm no good when one of the animals goes. You've seen me. And with them I've always known it's coming.",
         "Then you were late back from the mine, and I found I'd been stood at the door an hour. Do be careful."},
    });
    // In year 3 he gives his age as 25. The same words serve a stranger's first birthday visit
    // after meeting and a spouse's, as the topic does not vary with the relation.
    t.say(topic::birthday, "Oh, it's nothing, but thank you.\nI've had a look at my teeth: I'm {year+22}.");
}

// candidateTopics passes the same topic::spring for every relation, so these twenty lines are
// shared by an acquaintance and a spouse. They cannot take for granted how close the player is.
void seasons(Talks& t) {
    // The hen's two years here, and the cow's five and the sheep's four in Summer, are plain text
    // and follow no change to the animals' numbers. The birthday likewise has to match
    // `birthdays`.
    t.from(topic::spring, {
        "I sell chickens, cows and sheep. I did try a goat, but he ate the page of the ledger he was on.",
        "A hen lives about two years, the least of the three. And she spends it making you breakfast.",
        "An egg still warm, fresh milk, a bit of wool. Best presents there are. Somebody made those personally.",
        "If one of yours looks hungry, feed her before anything. Each meal you forget costs her days at the end.",
        "My birthday's Spring 18. Please don't fuss. It's only that the hens never remember.",
    });
    // Reached with picks 5 to 9 in season 1. On the other days of Summer, picks 0 to 4 bring a
    // line from the pool for the relation, so the season colours about half of the ordinary talks.
    t.from(topic::summer, {
        "Don't fret about the heat. Your barn and coop are so well built, I've thought of asking for a stall.",
        "A cow lives longest, about five years, with milk every day. It's just long enough to learn her jokes.",
        "A sheep gives you wool for about four years, and looks astonished about it every time.",
        "I don't eat meat. I couldn't, I've been introduced. Rick calls my order \"the garnish\".",
        "I watched a swallow feed her chicks all morning. So beautiful. Then I thought how it looked to the flies.",
    });
    // The third entry is one talk in two pages: the second quotes a word from the first, and could
    // not stand as a line of its own.
    t.from(topic::fall, {
        "Spring and Fall are my favourites. Nobody's panting, nobody's shivering, and I can worry at my own pace.",
        "Jacob can't find a comb, but his cow's brushed to the last hair. I'd never have guessed. It quite undid me.",
        {"Word got round that I was the animal expert, and the next thing I knew I was running three festivals.",
         "\"Expert\" seems strong. This morning a sheep shut me in my own shed."},
        "Isabella and I have lovely walks. She looks at the hedge, I look at who's in it, and we hardly say a word.",
        "They get so few years, and we get so many. I'd gladly share mine out, if there were anywhere to ask.",
    });
    // Season 3 with pick 6 gives spring + 15 + 1, the second line here.
    t.from(topic::winter, {
        "Never leave an animal out in this, the cold can kill. Not that yours go out. Have they heard of outside?",
        "Rachel's longing to play in the snow, and worries she's too old. I pretend I can't see the fort.",
        "Stop a moment. Hear that? Nothing wants anything. It only happens in Winter, and never for long.",
        "Look, you can see my breath! Hhhaaah. I'm a bullock! ...I'm so sorry. I spend a lot of time alone.",
        "They find new animals every year, you know. Somewhere there's a sort of mouse I'd be no help to at all.",
    });
}

void gifts(Talks& t) {
    // offerPresent adds the taste's value to topic::present, so the position of a line is its
    // meaning: the replies cool from delight to refusal. Reordering the lines or the Taste values
    // alone would answer a gift with the wrong feeling. The item has already been removed by the
    // time he replies, even when he turns it down in words.
    t.from(topic::present, {
        "From one of your own? Oh, she's happy, you can tell. Whatever you're doing, keep on. And thank her for me!",
        "One of my favourite vegetables! I'll eat it in the cupboard, or I shall be made to share.",
        "That's kind. I'll find it a home.",
        "Th-thank you? Is it... for me?",
        "No. Take that away, please. I wouldn't put it in a trough, and I think you knew that.",
    });
    // Said when DailyPresent is already set. The item stays with the player and no points change.
    // Rings do not pass this test, so one can be offered after a present.
    t.say(topic::secondPresent, "You mustn't spoil me. Any more today and I'll start coming when you rattle a bucket.");
    // The first test for a silver ring, so the ring is kept and points do not matter.
    t.say(topic::silverWhileDating, "But I'm already yours. Aren't I?");
    // Shared by both rings, as each of the two functions tests for marriage. The wording must not
    // name a metal.
    t.say(topic::ringWhileMarried, "You've tagged me already, my dear. Look, here on the finger. I'm not likely to stray.");
    // Covers two causes, fewer than 30000 points or an event stage below 2, and so gives the
    // player no hint of which.
    t.say(topic::silverRefused, "Oh, and you're trembling. I'm so sorry. I don't feel that way, and it'd be unkind to let you wait for it.");
    // Tested before the points: with another partner, even 30000 leads here. The other may be a
    // date or a spouse, and the words fit both.
    t.say(topic::silverJealous, "There's somebody who listens for your step already. Go home and be good to the one you've got.");
    // The relation is already dating and the ring already gone when this is said.
    t.say(topic::silverAccepted, "Yes. My dear, yes. You walked straight up and asked! I've been circling you for weeks.");
    // For anyone not yet dating him, however many points they have. The silver ring cannot be
    // skipped.
    t.say(topic::goldTooSoon, "But we hardly know each other! I ask more questions than this before I sell someone a hen.");
    // One reply for four causes: points below 60000, an event stage below 4, a debt, or
    // state.holiday. It speaks of waiting in general, since naming one cause would be wrong for
    // the others.
    t.say(topic::goldRefused, {
        "Oh, my dear. Not yet. I've seen what comes of helping a chick out of the shell too early.",
        "Let's keep it warm a while longer, until we're both quite sure. I'm not going anywhere.",
    });
    // Comes before goldTooSoon, so a player with another partner hears this even if Daniel barely
    // knows them.
    t.say(topic::goldJealous, {
        "Oh, don't! Suppose the person you're with came by. Think of their face.",
        "I do hope you don't try this at every gate. I knew a ram like that, and he ended up very much alone.",
    });
    // The one gold ring reply that costs the ring; acceptRing has set the relation to married.
    t.say(topic::goldAccepted, "I've dreamt of this, only I never thought anyone would really... Yes! Yes, yes! Oh, where's that hankie?");
}

// He judges these three, so before four o'clock he explains how to enter.
void animalFestivals(Talks& t) {
    // The preview sends the player to the coop because the question of entering is asked by the
    // animal, in talkToAnimal, and not by him. The 4 PM is plain text and has to agree with
    // festivalJudged, the hour at which that question stops being offered. He is no entrant, so he
    // has no result of his own.
    t.contest(topic::chickenFestival, {
        .preview = {"Were you thinking of entering a hen? You've until 4 PM. After that they start going to bed.",
                    "Go to your coop and talk to the one you'd like to bring. Quietly, so the others aren't hurt.",
                    "The happier she is, the more points, and she must be well. She needn't be clever. None of them is."},
        .playerWon = "She fell asleep in my hands. A hen only does that if nobody's ever let her down. Well done, you.",
        .otherwise = "All those contented hens. I do wonder how they're all getting on, so this will last me weeks.",
    });
    // Differs from the hens in where to go: the barn. The three pages are read in turn, from the
    // closing hour through the place to what earns points.
    t.contest(topic::cowFestival, {
        .preview = {"Would you like to enter a cow? Entries close at 4 PM, and do allow for her stopping to look at things.",
                    "Just go to your barn and talk to whichever you want to bring. She'll know the way.",
                    "Health and happiness are what earn the points. If she treads on me it won't count against her."},
        .playerWon = "She kept leaning your way, all through the judging. I felt I was interrupting.",
        .otherwise = "Every one of those cows is somebody's darling. I've cried on four of them, and they didn't mind.",
    });
    // "Just the one" is part of the instructions, so it should stay in whatever else is reworded.
    // The closing hour is again plain text.
    t.contest(topic::sheepFestival, {
        .preview = {"Have you a sheep to enter? I can take her any time before 4 PM.",
                    "Talk to her in your barn, and bring her along. Just the one, though they'll all think you meant them.",
                    "A well, happy sheep scores best. It's no use fluffing her up, I always go in and find her."},
        .playerWon = "I thought there was something about you, that first morning. It's nice to have it confirmed by a sheep.",
        .otherwise = "I do love these days. I've been butted, chewed and sat on, and I can't wait for next year.",
    });
}

// Here he is not the judge, so he can compete, and both contests name him as entrant with lines
// for his own result.
void otherFestivals(Talks& t) {
    // `otherwise` has him catching almost nothing, which fits only when he has no prize. `placed`
    // mentions a prize without saying which.
    t.contest(topic::fishingFestival, {
        .preview = "Fish are my one exception. If I've spoiled its day with a hook, I eat it, so it wasn't for nothing.",
        .entrant = Daniel,
        .won = Branch("I've won. Oh, no. I kept asking them to stop, and now I've got to eat every one."),
        .placed = Branch("A prize, and fish for every meal until Thursday week. I hope that cat calls round."),
        .playerWon = "Well done! You will eat them, won't you? All of them? That one's looking at me.",
        .otherwise = "I caught almost nothing, and nearly everybody's still in the sea. I call that a good day.",
    });
    // `won` claims first place outright, so it cannot double as the line for being placed.
    t.contest(topic::cropFestival, {
        .preview = "Crops are so hard to read. A hen tells you when she's thirsty. A potato suffers in silence, underground.",
        .entrant = Daniel,
        .won = Branch("First! You've no idea what it took. I've slept beside that plant for a week, fending off my own cow."),
        .placed = Branch("I only did what I'd do for a lamb. Regular drinks and a bit of chat. Fancy it working on a vegetable!"),
        .playerWon = "What a fine, healthy creature. Crop, I mean. You can see it's never had a cross word.",
        .otherwise = "Everyone else's were so good. And so whole. Mine had been tasted on the way here.",
    });
    // Needs a date or a spouse, an hour between datesBegin and datesEnd, and festival_occur still
    // at noPart. If one of these fails, the talk goes on to the everyday rules. Four pages of one
    // talk.
    t.say(topic::couplesDay, {
        "Happy Couple's Day, {name}! Now, I don't want anything grand. I'd only worry about the animals.",
        "I'd just like you, for an evening.",
        "We could bake Couple's Day cupcakes, at the farmhouse. I've some eggs in my pocket. Shall we?",
        "Oh, good! Come on, before they hatch.",
    });
    // One talk of three pages, chosen from 8 until 22. The first talk on this day is worth 1000
    // points to a candidate against the usual 100, unless it is also their birthday.
    t.say(topic::foundersDay, {
        "My shop was my parents' once, and it sold music. That's why there's a piano. The hens are fond of it.",
        "They left it to me and went off to see the world. I asked if I might add a cow. They said to follow my ear.",
        "It was time, really. People get their music elsewhere now. In our last year we sold one reed.",
    });
    // For a date or a spouse, from festivalCloses onwards. It is tested before the hour, so it
    // wins over the late lines on that evening.
    t.say(topic::newYearsEve, "Another whole year of animals and friends! Aren't we lucky? Come and see it in with me.");
}

}  // namespace

// Together these have to cover each topic that the choice can return for him, from the four steps
// of warmth to the ring replies.
void addDanielTalks(Talks& t) {
    everyday(t);
    seasons(t);
    gifts(t);
    animalFestivals(t);
    otherFestivals(t);
}

}  // namespace furrow
