// Isabella lives in the forest, judges the crops, and speaks of plants as neighbours.
#include "conversations/talk.h"
#include "conversations/voices.h"
#include "game/crops.h"

namespace furrow {
namespace {

// These lines turn on the hour and on how close the two are. Two calls do the work: say gives one
// topic its whole speech, while from starts at the named topic and hands its entries out one topic
// at a time, in order. The ring replies in gifts() show it best. An entry added, dropped or moved
// in a from list therefore changes what is said for those after it.
void everyday(Talks& t) {
    t.say(topic::firstMeeting, "You're the new farmer! I heard, and I'm so glad. That field has been lonely. I'm Isabella. How do you do?");
    // The order of the four carries meaning: the first is astonished at a visit, and the last
    // speaks of the player coming home to her. Sorted by theme instead, they could give a stranger
    // the words meant for a husband or wife.
    t.from(topic::early, {
        "You came all through the forest at this hour? To see me? Even the daisies are still shut.",
        "So early! Is something wrong? Is it blight? Sit down and tell me what colour the spots are.",
        "You, with the dew still on you! I always say things are best picked first thing.",
        "Don't do the whole farm at once today, please. You come home looking like boiled spinach.",
    });
    // This list takes the same four steps as the early one. The third still sends the player off
    // along the path, so it only suits somebody who lives elsewhere, while the fourth can be said
    // across a shared room.
    t.from(topic::late, {
        "I generally close up when the flowers do. I don't mean go away. But perhaps quite soon?",
        "*yawn* Oh, I'm sorry, that wasn't about you. I was just on my way to bed, and my face went on ahead.",
        "It's so dark under the trees. Keep to the path going home, and if something hoots, it's only being nosy.",
        "Before I sleep I go over the good things in the day. It's nearly all you. There's one toadstool.",
    });
    // Her favourites, mushrooms and carrots, are written out here as an aside. The text is fixed,
    // so if her tastes change this entry has to be changed by hand.
    t.from(topic::acquainted, {
        "A judge must love all crops equally, and I do. (Mushrooms and carrots. Not so loud, the leeks.)",
        "Is it true that in the city you can see the air? You must find ours very plain. Do have as much as you like.",
        "Daniel feels about animals just as I do about plants. It's awkward that his friends eat mine.",
        "Some visitors left a bottle in the ferns. It will be there longer than the ferns. I took it home and was upset.",
        "The forest has spoiled my ears. Vanessa said good morning to me once, and I dropped a dozen eggs.",
    });
    // Nothing here may assume one household yet: the fourth entry invites the player to come and
    // see the gap over her own roof.
    t.from(topic::dating, {
        "I could never love someone who didn't care for growing things. I saw your fingernails, and I had hopes at once.",
        "You're so kind, and kind people get climbed on, like trellises. Do say no to someone now and then.",
        "Everyone thinks I'm a vegetarian. But I love a pork chop. It's eating the vegetables that feels rude.",
        "There's a gap over my roof where the stars come through. About forty. Come one night, and you can have half.",
        "I wish the others came to the forest more. Rick especially. I'd like to leave him under a tree for a week.",
    });
    // The last two entries are inner lists, and an inner list is one speech read page by page. So
    // there are five entries but seven strings. Without the inner braces there would be seven
    // entries, and the sting on her cheek could turn up with no bees before it.
    t.from(topic::married, {
        "I do miss my little house sometimes. Then I remember it's ten minutes away, and I miss it more comfortably.",
        "I was watching you with the seedlings. You say \"there you go\" with your eyebrows. Did you know?",
        "If anyone ever wants to put a factory here, promise you'll fight it with me. I've chosen my tree to be tied to.",
        {"I went to ask the bees for a little honey. I wore the hat with the net, and I was very polite.",
         "It seems the net goes at the front. One got me right on the cheek. Does it show? I can see it from inside."},
        {"Hold still, you've a bit of the field on your face. Good loam, too. No, the other side. Let me.",
         "There, all gone. And now you've come up radish! *giggle* We're married, you know. I'm allowed."},
    });
}

// Each season has five entries. Many of them name the season, its weather or its crops, so an
// entry can't be moved to another season without being reread first.
void seasons(Talks& t) {
    t.from(topic::spring, {
        "Spring at last! The ferns came up on Tuesday. I think they had been planning it.",
        "For the Crop Festival, grow something slow and difficult. A turnip is a dear, but a melon has been through things.",
        "I have a geranium in a pot called Mrs. Abbott. The geranium is, I mean. The pot hasn't a name. That would be silly.",
        "Father said I had a green thumb, when I was four. I hid it in a mitten all Summer in case it spread.",
        "I once shook hands with a very glossy stranger. Three leaves. I ask to be introduced now. It was poison ivy.",
    });
    // Two facts sit here as plain words: her birthday on the 28th, and the rule that a crop dies
    // when the season changes. Neither is worked out from game data, so both must be kept in step
    // by hand.
    t.from(topic::summer, {
        "All this sun! Every leaf for miles is having its dinner. I feel I should keep my voice down.",
        "Remember, no crop lives past the change of season, even wheat. Count the days before you sow. It saves a funeral.",
        "My birthday's Summer 28th. My first year, I found presents all down the step. I asked whose they were.",
        "I sing to my plants. The beans like a march. The tomatoes will take anything, they've no taste at all.",
        "Bertha has a whole shelf of botany. She knows when I've had one out, because it comes back with specimens.",
    });
    // The 124 days are four equal seasons of 31, as 4 x 31 = 124. The number is typed into the
    // speech, so a change in the length of a season would make the last entry wrong.
    t.from(topic::fall, {
        "I know the trees don't mind losing them. But I knew some of those leaves as buds.",
        "Don't put your hoe away just because it's chilly. Pumpkins love Fall, and broccoli will stand a whole Winter.",
        "Mr. Jones posted his own lunch again. Rachel ran after it. She's forever staking that man up, and never says.",
        "I watched a nature programme. An hour of some lion, and he was lying on the most interesting grass.",
        "A year is only 124 days, you know. I'd just got used to the blossom, and look, it's apples.",
    });
    // The first entry doubles as a planting hint, since it names what will grow in the cold.
    // Broccoli is promised for Winter in the Fall list too, so the two have to agree.
    t.from(topic::winter, {
        "Broccoli, cucumber, cauliflower, a little wheat. Lovely people, but it's a small party. I do long for Spring.",
        "Is it very cold, or am I just not a hardy variety? I think I ought to be wrapped in sacking till Spring.",
        "I dream about a greenhouse. A little room with June kept in it. I'd go in with the tomatoes and not come out.",
        "Do I talk about plants too much? You can tell me. I'd rather be pruned than... Oh. I did it again.",
        "A whole week of cloud. I caught myself leaning towards the window with all the other pots.",
    });
}

// Replies to whatever the player hands over. Presents are answered by how much she likes them,
// rings by how things stand between the two.
void gifts(Talks& t) {
    // The braces hold a sum that is filled in from the year: in year 3 she is 3 + 19 = 22. Jacob's
    // line adds 18, which keeps her a year ahead of him and fits his claim to be the youngest in
    // the village.
    t.say(topic::birthday, "Oh, how kind! Thank you. I've been feeling all day for the new ring, like a tree. That makes {year+19}.");
    // The five replies run from best to worst: a treasure, something she likes, a plain thank you,
    // not her sort of thing, and horror. Position alone ties a reply to its grade, so a sixth line
    // slipped in near the top would have her thanking people for things she can't bear.
    t.from(topic::present, {
        "Oh, look at it. Somebody got up early for this one, day after day. I'll admire it first, and then I'll eat it.",
        "You saw this and thought of me, and then carried it about? Thank you. I like that part best.",
        "Oh, hello, little thing. Thank you.",
        "Oh. It's very... It isn't going to do anything if I water it, is it? It's not really my sort of thing.",
        "Oh no. It's wet. Is this one of your jokes? I do hope so. I'll wait here while you say.",
    });
    // One reply covers any second present, so it names neither the thing nor her opinion of it.
    t.say(topic::secondPresent, "No more today, thank you, I'm still soaking up the first. It's overwatering that does for most things.");
    t.say(topic::silverWhileDating, "*giggle* Yes, I'll be your girlfriend! Again! Now I'm two of them. I hope we get on.");
    // The topic doesn't say which metal, so the words have to suit a silver ring and a gold one
    // alike.
    t.say(topic::ringWhileMarried, "Another ring? Did you want to say our vows again? I thought we were the kind that comes up every year.");
    // Only the first topic is named, but the list covers seven. In order they are silver refused,
    // jealous and accepted, then gold too soon, refused, jealous and accepted, the same seven that
    // Jacob's gifts() names one by one. That is why the third and seventh entries say yes under a
    // heading of refusal. Take out the fifth, and the bindweed line becomes her gold refusal while
    // her joyful yes answers a player who is already spoken for.
    t.from(topic::silverRefused, {
        "Oh! But we've hardly got our first true leaves. Let's know each other a bit better, and see.",
        "But you have someone already! Oh, the poor thing, they'd be crushed. Like a cowslip under a boot.",
        "Me? Oh, yes! Yes, please!",
        "But there's been no courting at all! You can't have the pears before you've had the blossom.",
        "Not yet, dear. It's still green.",
        "You're spoken for, you bindweed.",
        "*gasp* Yes! Oh, yes! Wait, there's a twig in my hair. No, leave it!",
    });
}

// Until the judging she takes entries; the crop in the player's hand is the entry.
Branch cropEntry() {
    // The lambda captures nothing and looks at the state it is given, so the answer follows what
    // is in hand when the question is asked, not when these talks were built. A null from findCrop
    // means the thing held is no crop.
    const Condition holdingACrop = stateIs([](const GameState& state) { return findCrop(state.equip) != nullptr; });
    // Pages are counted from one: greeting 1, points 2, question 3, not a crop 4, declined 5. A
    // page added before the question would push the last two to 5 and 6, and both numbers here
    // would have to follow. Being constexpr also lets the lambda below read declined without
    // capturing it.
    constexpr int notACrop = 4, declined = 5;
    // This puts the box on page 5, the last one, and leaves the world alone. It is chained after
    // the entry and has no condition of its own, whereas when() keeps enterContest() for a player
    // who holds a crop. If a page were ever added after the declined one, 5 would no longer be the
    // end.
    const Effect skipTheRest = [](Box& box, World&) { box.textnum = declined; };
    return {
        "Hello, {name}! Are you entering the Crop Festival? I judge whichever crop you have in your hand.",
        "The harder it is to grow, the more points I give. And more again if it's in season. I can always tell.",
        Page("Entries close at 4:00 PM. Have you a crop for me?")
            .offer({answer("Enter.").does(when(holdingACrop, enterContest())).does(skipTheRest).thenIf(!holdingACrop, std::nullopt, notACrop),
                    answer("Don't enter.").thenPage(declined)}),

        onPage(notACrop),
        Page("I've looked at it from both sides, and that isn't a crop. Do come back holding one.").thenEnd(),

        onPage(declined),
        "Aren't you going to enter? Oh. And I'd warmed my hands specially.",
    };
}

// Fields are filled by name, and C++ wants those names in the order the struct declares them; one
// left out takes its default. Where she competes, entrant, won and placed come together, and where
// she doesn't, all three are absent.
void contests(Talks& t) {
    // The preview is two pages, the second finishing the first. The last line can safely say she
    // has no prize, because won and placed have their own words.
    t.contest(topic::fishingFestival, {
        .preview = {"Smell that breeze! It's come all the way over the sea without touching anything.",
                    "I shut my eyes to enjoy it, and Malcolm says I missed four bites. I'd forgotten what the stick was for."},
        .entrant = Isabella,
        .won = Branch("Me? Are they sure? I had my good-loser face all ready, and now I don't know where to put it."),
        .placed = Branch("A prize! I only came for the air. It's like finding a potato in the flower bed."),
        .playerWon = "So many! Is the sea all right?",
        .otherwise = "No prize for me, but what a nice sit!",
    });
    // The pocket in the winning line is the cardigan pocket of the preview, so the two should be
    // changed together.
    t.contest(topic::chickenFestival, {
        .preview = "I raised Clover from a chick, in my cardigan pocket. She still tries to get in. It's a struggle for us both.",
        .entrant = Isabella,
        .won = Branch("Clover, we won! I'm going to take even better care of you. You shall have the pocket. I'll let it out."),
        .placed = Branch("Not first, but Daniel could see how fond we are of each other. She left me half a worm this morning."),
        .playerWon = "Congratulations! Your hen looked round for you the whole time she was being judged. That can't be taught.",
        .otherwise = "Nothing for Clover? But she's so loved. I thought it would show. I'm going to tell her it was cancelled.",
    });
    // She judges this one, so she has no entry, and the preview is a whole branch with a question
    // in it. The last field then means only that the player didn't come first, which is why it
    // tells of her day and not of a loss.
    t.contest(topic::cropFestival, {
        .preview = cropEntry(),
        .playerWon = "I knew as soon as I held it. Somebody had been out to see that crop every single day. Well done, you.",
        .otherwise = "Oof. I've given my whole attention to so many vegetables. I'm going home to lie down and look at nothing green.",
    });
    t.contest(topic::cowFestival, {
        .preview = "Sorrel eats organic. I taste it first.",
        .entrant = Isabella,
        .won = Branch("They keep congratulating me, but it's Sorrel's prize. She did all the being a cow."),
        .placed = Branch("A prize from Daniel! You can't fool him with a ribbon and a brush, so we must be doing something right."),
        .playerWon = "Your cow is as grand as an oak!",
        .otherwise = "Have I not been looking after Sorrel properly? She'd never say. She just goes on chewing, to spare me.",
    });
    // The preview sets up how rarely she shears, and both the fluff in the placed line and the
    // nicked ear in the last one lean on it.
    t.contest(topic::sheepFestival, {
        .preview = "I hardly ever shear Thistledown, so she's mostly outskirts. The sheep is in there, a bit left of centre.",
        .entrant = Isabella,
        .won = Branch("First place! I shall remember this all my life. I'm going to press the rosette in my best book."),
        .placed = Branch("We got a prize! I think it was the fluff. Daniel put his arm in up to the shoulder and looked so peaceful."),
        .playerWon = "That sheep thinks the world of you.",
        .otherwise = "I tried to tidy her up, and I nicked her ear with the shears. She's forgiven me. I wish she'd wait a bit.",
    });
}

// A list given to say is the pages of a single speech, heard in order. It looks just like a list
// given to from, but there the entries belong to separate topics.
void holidays(Talks& t) {
    // Both pages take it for granted that the two are a couple. The first asks for ideas, and the
    // second answers on the player's behalf, so no choice is offered.
    t.say(topic::couplesDay, {
        "It's Couple's Day, and we're a couple! We ought to do whatever it is they do. Have you any ideas?",
        "A wander round the village? That suits me. There's a fern in the square wall I'd like you to meet.",
    });
    // Each page needs the one before: the advertisement answers the wish for a place of her own,
    // and the "it" she loved from the path is that dwelling.
    t.say(topic::foundersDay, {
        "When I turned eighteen I was getting pot-bound at home, so I began looking for somewhere of my own.",
        "And there was an advertisement. \"Forest dwelling near small village. Some roof.\"",
        "I loved it from the path, and bought it before I'd been inside. I haven't been sorry for one day.",
        "I only asked for trees. And they made me Crop Festival judge, and now I need both hands to count my friends.",
    });
    t.say(topic::newYearsEve, "The whole world is about to be a year older, all at once. Shall we go and keep it company?");
}

}  // namespace

// This is the one function here outside the unnamed namespace, so it is the way in for other code.
// The helpers can share names such as everyday and gifts with Jacob's because that namespace keeps
// them private to each file. No two helpers name the same topic, so none of them replaces
// another's lines.
void addIsabellaTalks(Talks& t) {
    everyday(t);
    seasons(t);
    gifts(t);
    contests(t);
    holidays(t);
}

}  // namespace furrow
