// Kyle: runner, builder and plumber, who counts everything and cannot hear the word "rest".
#include "conversations/voices.h"

namespace furrow {
namespace {

// Internal linkage is what lets the three speakers' files each define everyday, seasons and gifts
// with the same signature. Moved out of the unnamed namespace into furrow, the copies would clash
// at link time.
void everyday(Talks& t) {
    t.say(topic::firstMeeting, "The new farmer! Welcome! I'm Kyle. How many push-ups can you do? Never mind, let's find out!");
    // The four lines climb in closeness: the first would suit a stranger, the third half admits to
    // a date, and the fourth is a kiss from somebody who shares the farmer's house. topic::late
    // climbs the same way and ends on "both of us". Put a new line at the step it suits, because a
    // shuffled list could hand the kiss to somebody Kyle has hardly met.
    t.from(topic::early, {
        "Afternoon! Oh, is it still morning? I've been up so long I've had two breakfasts.",
        "You're up! Want to do squats with me? It's only two hundred, and I'll do the counting.",
        "Have you come for a jog? You can say you came to see me. We'll just do it while jogging.",
        "Morning! I'll kiss you in twelve seconds. If I let go of this stretch I have to start again.",
    });
    t.from(topic::late, {
        "Early to bed, early to rise, ten extra laps on the other guys. That's a real proverb. Nearly.",
        "Every hour you're up now comes out of your legs tomorrow. Go to sleep! I want a fair race.",
        "People get ill, skipping sleep. If you got ill I'd just run round and round your house. Please, bed.",
        "Bedtime, both of us. We need our eight hours. Last one asleep's a potato!",
    });
    t.from(topic::acquainted, {
        "Hoe for the back, pickaxe for the arms, watering can for the grip. You've inherited a whole gym!",
        "Six eggs a day, and steak when I can. I don't want huge muscles, mind. Just ones that lift a bath.",
        "Arm-wrestle you for five gold! I'd say ten, but I've heard about the debt.",
        "A cucumber's a drink you can carry in one hand while you run. I don't know why people grow anything else.",
        "Are you the spur-of-the-moment type? I am, on Tuesdays, from 2:15. It's on my timetable.",
    });
    t.from(topic::dating, {
        "Don't think I'll go easy on your bad habits now we're going out. I want you to last.",
        "Mud to the knees, and sweat dripping off your chin. Wow. Did you do all that for me?",
        "Is this a stretch? Oh! It's a hug. Okay!",
        "I tried writing you a poem and it came out as a training plan. I meant every lap of it, though.",
        "What day did we start going out? I looked it up, and it's the only day I forgot to fill in my log.",
    });
    // The first entry is a braced pair, so the fridge and the pardon are two pages of one talk and
    // the pool still has five entries. Without the inner braces the second half could turn up
    // alone, forgiving a cake nobody had mentioned.
    t.from(topic::married, {
        {"I saw you last night. Two in the morning, by the light of the fridge. With the cake.",
         "It's fine! A slice now and then won't hurt. I'm not a monster. You could even sit down for it."},
        "With two of us entering, this house is bound to win the festivals. I've put up a longer shelf.",
        "Mining drains you faster than you'd think. Come out before you drop, okay? I'd hate to find you like that.",
        "We should have a holiday, just us. Somewhere peaceful, with a really steep hill.",
        "I ran home to the wrong house again. Then I thought, no, OUR house, and did my best time all week.",
    });
    // To C++ the part in curly braces is only characters in a string, so the compiler does not
    // check the sum. It gives 21 when year is 1 and 22 when year is 2. Said on the birthday
    // itself, it is the age he has just reached.
    t.say(topic::birthday, "If there's a present, please don't let it be cake. New age group! I'm {year+20}.");
}

// These topics name a season and no stage of friendship, so the lines stay neutral and none of
// them takes the farmer for a partner. Lines that do belong in dating or married.
void seasons(Talks& t) {
    t.from(topic::spring, {
        "I love beating bad losers. Vanessa kicks things, Rick goes quiet and Kaitlyn asks to see the rules.",
        "Dry ground, light breeze, not too warm. If you don't jog on a day like this, what's it FOR?",
        "Ten years to build a good knee, and one rabbit hole to wreck it. I try not to think about that.",
        "I used to help your uncle! He'd be puffing after one row, so I did the rest. Best training I ever had!",
        {"Why play a sports video game when there's real sport? It'd be like playing a game about farming.",
         "What? What's that look for?"},
    });
    t.from(topic::summer, {
        "Don't push it in this heat. I got sunstroke once and spent an hour racing my own shadow. It won.",
        "Malcolm's the only one here who outswims me. He doesn't even know we're racing! He waves!",
        "Breathe that in! Cut grass, sea salt and manure. Right down to the bottom. You'll stop coughing soon.",
        "Look how far you've come! Did you ever think you couldn't run a farm? I didn't. I saw your shoulders.",
        "Jacob's promised to run with me when the time is right! Any day now! I knock every morning to check.",
    });
    // The last line holds a date in plain text. Fall 30 being one day short of the end means a
    // season of 31 days, so the line has to be rewritten if either his birthday or the length of a
    // season changes.
    t.from(topic::fall, {
        "Cool air at last! I've added five laps, and I go out of my way for the crunchy leaves.",
        "Sitting for hours is terrible for you. No danger of that here. Everyone's on their feet all day!",
        "Try my shake? It's leek, lettuce and cucumber. The trick is to finish before your tongue finds out.",
        "I do have dessert sometimes! I had one in the Spring! It was a crumble. I can describe it if you like.",
        "My birthday's Fall 30. One day short of the end of the season! So close to the line, it hurts.",
    });
    // The wall entry asks a question but offers no answers to pick, because Kyle replies to
    // himself on the next page. A real choice is built with Page and offer, as fishingEntry does
    // for Malcolm.
    t.from(topic::winter, {
        "Cold's hard on the heart, so it's no season for jogging outside. This? This is hurrying.",
        "We had huge snowball fights as kids. Vanessa packed hers the night before and left them out to set.",
        "People think it's brawn or brains. I got top marks in maths! What do they think I do all day? I count.",
        "Nobody here stays put! I need Daniel, he's just left. I go back, he's just left. Great for the legs.",
        {"Say you come to a wall, and it's too high. Do you give up, or keep going at it?",
         "I keep going. But after about ten tries I have a look for the gate. That took me years to learn."},
    });
}

void gifts(Talks& t) {
    // The order runs from delight to disgust: a cucumber first, then greens, plain thanks, a
    // polite hint and a flat refusal. The other two speakers keep the same order, so swapping two
    // lines would change which welcome a gift gets.
    t.from(topic::present, {
        "A cucumber! Look at the form on it! Do I eat it now or pickle it? Half and half. No. Now.",
        "Green and leafy! That's proper fuel.",
        "Thanks! I'll put it to work.",
        "Oh. Thanks for the effort! Could you aim for something else next time? Something greener?",
        "Ugh! Sorry, no. I'd run an extra lap to get away from one of those.",
    });
    // One text answers whatever the second gift of the day is, so it names no item. It has to make
    // sense even for a cucumber.
    t.say(topic::secondPresent, "Pace yourself! Two presents a day and I'd go soft in a week.");
    // Silver asks to go out and gold asks to marry. Both have a refusal, a jealous answer for a
    // farmer who is with somebody else, and an acceptance. Silver adds the case of a pair already
    // going out, and gold the case of a pair who never started. ringWhileMarried covers either
    // metal, so its line does not name one.
    t.say(topic::silverWhileDating, "Again? Did we break up? When? Was I out running?");
    t.say(topic::ringWhileMarried, "Ha! Good one! Did Jennifer put you up to this? We've finished that race! We WON!");
    t.say(topic::silverRefused, "Oh! Wow. I haven't got room for going out, sorry. I'm booked solid from five till bedtime.");
    t.say(topic::silverJealous, "You're with somebody, so that's a joke. I'm going to laugh, because you're not a cheat. Ha ha.");
    t.say(topic::silverAccepted, "The only person who ever outran me, and you've turned round and come back? Yes! Of course yes!");
    t.say(topic::goldTooSoon, "Just like that? With no warm-up? Nobody starts with a marathon!");
    t.say(topic::goldRefused, "Some day! Maybe! I'd like that! But I'm not in shape for it yet. Give me a bit longer to train?");
    t.say(topic::goldJealous, "That's a foul in every sport there is.");
    t.say(topic::goldAccepted, {
        "No! I was going to ask YOU! I had a route planned and everything! You've beaten me AGAIN!",
        "Oh, who cares who's first? We're getting married! Wait, did I say yes? Yes!",
    });
}

void festivals(Talks& t) {
    // Designated initialisers must follow the order in which the members are declared, so keep to
    // preview, entrant, won, placed, playerWon, otherwise. A member that is left out takes its
    // default, and cropFestival relies on that for three of them.
    t.contest(topic::fishingFestival, {
        .preview = "A sport where you stand still. I don't get it. But I'm going to stand stiller than anyone.",
        .entrant = Kyle,
        .won = Branch("FIRST! YES! TAKE THAT, THE SEA! ...Sorry. Sorry, everyone. Well fished."),
        .placed = Branch("So close! One more fish, that's all!"),
        .playerWon = "I was watching your wrist. It hardly moved! How do you get that good at hardly moving?",
        .otherwise = "I hate losing. I HATE it. Six hours of standing still, and I didn't even get sore legs out of it.",
    });
    t.contest(topic::chickenFestival, {
        .preview = "My hen keeps me fit. Roof, well, Rick's kitchen... wherever she gets into, I've got to get there next.",
        .entrant = Kyle,
        .won = Branch("All those early mornings paid off!"),
        .placed = Branch("On the podium, but not on top. Right. Hill sprints tomorrow, for me and the hen."),
        .playerWon = "What's your secret? Is it the feed? Intervals? You can tell me, my hen's not listening.",
        .otherwise = "My hen and I start training for next year tonight. As soon as I find out where she's gone.",
    });
    // Kyle only watches this one, so there is no entrant and no won or placed. His lines say he
    // has given up entering. To make him compete again, add all three members and rewrite the
    // preview and the last line, which both speak of not entering.
    t.contest(topic::cropFestival, {
        .preview = "I used to enter this. Last place, every time! And I cheered that lettuce on EVERY DAY.",
        .playerWon = "You trained that thing from a SEED, and look at it now! Champion! Do a lap of honour!",
        .otherwise = "When they read the names out I nearly wished I'd entered. Then I remembered my lettuce.",
    });
    t.contest(topic::cowFestival, {
        .preview = "Don't let the eyelashes fool you. My cow does the length of a field in nineteen seconds.",
        .entrant = Kyle,
        .won = Branch("She won! That's my girl! Moo! MOO!"),
        .placed = Branch("Nearly first! If she'd only leaned forward a bit at the end."),
        .playerWon = "Yours is the better cow standing still, I'll give you that. How about twice round the square?",
        .otherwise = "How does a cow like mine lose? Didn't Daniel see how she takes a corner?",
    });
    t.contest(topic::sheepFestival, {
        .preview = {"All these sheep in one place. Good thing we don't get coyotes round here.",
                    "They're clever. One gets the flock running and the other waits at the bend. It's a relay, really."},
        .playerWon = "Congratulations! Now you've got a title to defend. Same again next year, I'll be cheering!",
        .otherwise = {"Nice wool and everything, but there's not a sheep here that could stay with me for one lap.",
                      "I don't blame the sheep. Nobody takes them jogging! I've offered, and people just shut the gate."},
    });
    t.say(topic::couplesDay, {
        "Couple's Day never meant much when it was only me. The paths were nice and empty, that's all.",
        "Now I've got somebody, and I've been excited since five! So come on. I'm taking you to the mine.",
        "Not to dig! It's boiling out, and that's the coolest spot I know. I won't even look at the ore.",
    });
    t.say(topic::foundersDay, {
        "I've known nearly everybody here since I could walk. Which was at seven months, by the way.",
        "Half of them were kids too, then. Kaitlyn was exactly the same, only shorter.",
        "The Library was our school. Lenna and Jacob's parents taught us, between customers. I sat by the door!",
        "There aren't any children here now. I still slow down going past, in case one runs out.",
    });
    t.say(topic::newYearsEve, "It's getting really dark. Stay by me and pick your feet up. Nobody trips on the last lap of the year!");
}

}  // namespace

// This is the way in from outside, since the helpers above cannot be seen beyond this file. They
// fill separate topics and none is set twice, so no helper depends on another having run. The say
// and from calls never name a speaker, so the Talks passed in has to be Kyle's own: the functions
// for Lenna and Malcolm fill many of the same topics.
void addKyleTalks(Talks& t) {
    everyday(t);
    seasons(t);
    gifts(t);
    festivals(t);
}

}  // namespace furrow
