// Charlie, the tailor: appalled by most things, and soft about Jennifer.
#include "conversations/voices.h"

namespace furrow {
namespace {

// Charlie's topics are a neighbour's, so friendship and rings play no part in which of these he
// says.
void everyday(Talks& t) {
    // The hour he names is wakingHour, at which this line stops being chosen. It is plain text, so
    // moving that constant means rewording him.
    t.say(neighbour::early, "No. Whatever it is, no. I am not assembled until eight, and you are seeing the parts.");
    // Chosen from sleepingHour, 22, onwards.
    t.say(neighbour::late, "Do go away. This face takes a full night's sleep, and you are eating into the cheekbones.");
    // The day's pick settles which of the five is heard, and it stays put until a new one is
    // drawn. A second talk that day gives the same line, so none of them can lead on to another.
    t.from(neighbour::daily, {
        "Jennifer can be a bit much. Ruffles upon ruffles. But I've tried a day with less, and it didn't suit me.",
        "That outfit again. And don't tell me you work with soil. So do tulips, and they make an effort.",
        "Kaitlyn took six gowns this season. I call my new roof the Kaitlyn Wing. Never to her face.",
        "Mine is the only clothes shop here, so fashion is whatever I say. One year, for a bet, I said capes.",
        "I've made nothing for four days. I could make something adequate, of course. I could also eat gravel.",
    });
    // Year 3 makes him 31. Only the number changes from year to year, so the joke must hold at
    // every age.
    t.say(neighbour::birthday, "How kind of you to notice. Yes, {year+28}. A perfectly healthy age, and I'll thank you not to repeat it.");
    // He declines, which fits the rule that a neighbour's gift stays with the player. Thanks for a
    // thing received would be untrue.
    t.say(neighbour::present, "Oh, you shouldn't have. Truly. Somewhere there is a person who wants that, and you must run to them.");
}

// The pools sit five topics apart, in the order of the seasons' numbers, because everydayTopic
// multiplies the season by five. A line added to one pool would push into the next one's first
// topic.
void seasons(Talks& t) {
    // The last line depends on his entry in `birthdays` twice: for the date itself, and for the
    // five days that come before a 6th.
    t.from(neighbour::spring, {
        "Winter is over, thank heaven. YOU try making a person warm without making them a sofa.",
        "I feel something bright coming on. Something with peonies all over it. Stand back, it may be trousers.",
        "Painters, composers, myself: we find ideas everywhere. That stain on your knee is rather a good green.",
        "Jennifer believed in me when there was no evidence whatever. I've had to become a genius to spare her feelings.",
        "My birthday is Spring 6th. The year has five days to get ready, and it never quite does.",
    });
    // Season 1 takes picks 5 to 9 from here in order, so pick 9 is the line about Kaitlyn.
    t.from(neighbour::summer, {
        "Swimwear is flying off the rails. A tenth of the cloth at twice the price. I do adore Summer.",
        "In the city they'd keep me on lapels. Here it's a ball gown at ten and Jones's long johns at two!",
        "I once thought looks were everything. Then I saw a customer try to sit down. I allow for knees now.",
        "I see Jennifer nearly every day. It's getting serious. I've given her a shelf. I moved HATS for her.",
        "Has it struck you that Kaitlyn could ruin us all before lunch? It strikes me whenever I'm pinning her.",
    });
    // Pick 5 in season 2 is the knitted sleeve. The order within the pool matters only as
    // numbering, since the pick is random.
    t.from(neighbour::fall, {
        "One cool breeze and the whole village wants a sweater. I woke today and found I had knitted a sleeve.",
        "Some people simply put on whatever is nearest. And go OUTSIDE. I name no names. I merely look at you.",
        "I was out walking when a whole collection came to me. It strikes where it likes. I had to sketch on Jacob.",
        "Jennifer wants one sweater for the two of us. With two neck holes. I would die for her, but not in that.",
        "We laugh at what people wore thirty years ago, and one day they'll laugh at this. I hate them already.",
    });
    // Still five entries: the jackets are one talk in two pages, and the inner braces keep them on
    // one topic.
    t.from(neighbour::winter, {
        "What do you mean, everyone here wears the same clothes every day? I own this outfit TWELVE times!",
        {"My Winter jackets are in. These are for men, those for women. Or was it the other... They're for either.",
         "Wear whichever has your shoulders, I couldn't care less. Fashion is fashion. Just do up the belt."},
        "A bride in the city wants a gown that's \"simple, but with everything\". I've unpicked the bodice twice.",
        "Rachel ships all my city orders. She's never once met my eye, and never once creased a sleeve. A treasure.",
        "Have you seen the clothes in Japanese animation? Twenty buckles, to go to school! Why can't real people try?",
    });
}

// A festival is looked for before his birthday, the hour or the pick, so while one is on these
// take the place of everything above except the reply to a gift.
void festivals(Talks& t) {
    // Two pages that must stay in this order, as the second takes back the last word of the first.
    t.say(topic::foundersDay, {
        "I very nearly left for the city, you know. I had the ticket and the coat. But something held me back.",
        "Oh, very well. Someone. She was wearing a thing I'd made with three sleeves. I've never regretted it.",
    });
    // He competes here, so there are lines for his own result. `otherwise` speaks as a loser and
    // would be wrong from someone on the podium.
    t.contest(topic::fishingFestival, {
        .preview = "I shall smell of fish until the weekend. It gets into silk, you know, and it never forgives.",
        .entrant = Charlie,
        .won = Branch("First? Me? How? I had my eyes shut and was holding the rod as far away as possible."),
        .placed = Branch("Well, I've won something. It wasn't such a ghastly day, if one doesn't breathe in."),
        .playerWon = "Congratulations. From there, please. Further. I can smell every fish you beat us with.",
        .otherwise = "No prize, and I reek of haddock. I have ruined a cuff for nothing.",
    });
    // No entrant, and so neither `won` nor `placed`. The same holds for the crops and the cows
    // below.
    t.contest(topic::chickenFestival, {
        .preview = "Chickens. All those feathers and not an idea what to do with them. Wake me for the Sheep Festival.",
        .playerWon = "I'm told yours was the best chicken. I suppose one of them had to be. Well done.",
        .otherwise = "We have a podium, a crowd and a long clear walkway, and we use it for poultry. Where is the Fashion Festival?",
    });
    t.contest(topic::cropFestival, {
        .preview = "I once made an outfit entirely of tomatoes. It was a warm day. By noon it looked like a horror film.",
        .playerWon = "The farmer has won the farming contest! Fetch me a chair, I never saw it coming.",
        .otherwise = "The shapes! The colours! Look how a cabbage handles a ruffle. I could weep, and I shall certainly steal it.",
    });
    t.contest(topic::cowFestival, {
        .preview = "I did a whole line in black and white blotches, after these ladies. It sold out. They've had no credit.",
        .playerWon = "A magnificent animal. I see a jacket, and boots to ma- A joke! A joke. Tell her it was a joke.",
        .otherwise = "Jennifer takes her milk chocolate, and I take mine strawberry. It goes with more of my shirts.",
    });
    // His other contest as an entrant. The preview treats the result as still open, while the
    // remaining lines take it as known. Both the preview and the win run to two pages, with the
    // win's pages in braces inside its Branch.
    t.contest(topic::sheepFestival, {
        .preview = {"If I lose badly, Jennifer will be crushed for me. If I win by a mile, she'll be crushed for her sheep.",
                    "So I'm hoping we place side by side. I have never in my life aimed for \"about the same\". It's dizzying."},
        .entrant = Charlie,
        .won = Branch({"Naturally my sheep won. Have you felt the woollens in my shop? With clean hands, I hope?",
                       "Every thread of them is hers, and there's none finer. I let her take some of the credit."}),
        .placed = Branch("Daniel touched her wool once and told me how she'd been sleeping. The man is wasted on livestock."),
        .playerWon = "That fleece is exquisite. I see a long coat, a shawl collar... How does she bear to be seen with you?",
        .otherwise = "My sheep had more style than the rest together. But then, look at the judge. Look at his cardigan.",
    });
}

}  // namespace

// Shares nothing between the calls but `t`, and each call writes topics that the other two leave
// alone.
void addCharlieTalks(Talks& t) {
    everyday(t);
    seasons(t);
    festivals(t);
}

}  // namespace furrow
