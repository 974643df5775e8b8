// Vanessa, the blacksmith: loud, direct, and hungry at animal shows. She never calls the player by name here.
#include "conversations/voices.h"

namespace furrow {
namespace {

// Fills numbers 0 to 23: the first meeting, then lines that depend on how close the player is to
// her. `from` numbers its conversations by their place in the list, so swapping two entries
// changes when they are heard, not just how the code reads.
void everyday(Talks& t) {
    // In a `say`, the braces hold the pages of a single conversation, so this is number 0 with two
    // pages. In a `from`, the outer braces hold separate conversations, and inner braces make the
    // pages of one.
    t.say(topic::firstMeeting, {
        "A visitor! We get about two a year. If you're lost, the way out's the way you came in.",
        "You LIVE here? On the old farm? Ha! Welcome! Vanessa, blacksmith. Shake. ...It'll wear off.",
    });
    // Numbers 1 to 4, one for each stage from acquaintance to spouse. The spouse's has two pages
    // but takes up one number. A fifth entry would be number 5, which is `late`, and the `from`
    // below would then throw.
    t.from(topic::early, {
        "Do people in the city just walk into each other's houses at this hour? Odd lot.",
        "Up before the forge is warm! That's a proper farmer. You and me get the best of the day.",
        "Morning, you. Something broken, or did you just want a look at me?",
        {"Morning. I've done eighty press-ups and you slept through the lot. I was counting out loud.",
         "Can't let it slide. Skip a week and the pickaxe starts swinging me."},
    });
    t.from(topic::late, {
        "Gah! Don't creep up in the dark on someone who owns this many hammers. What d'you want?",
        "Hwaaah. Ow, my jaw. I like you fine, but hop it. I'm asleep in five minutes wherever I'm stood.",
        "Late, isn't it? You're n-not stopping the night, if that's the idea. There's a right order to do things in.",
        "That's me done. Coming to bed, or do I have to carry you?",
    });
    // Numbers 9 to 13. All five are needed: without the last, choosing 13 would just fade the box
    // out, and a sixth would take 14 away from `dating`.
    t.from(topic::acquainted, {
        "Hang on, lift that arm again. Is that all off a hoe? Not bad, city. Not bad at all.",
        "Any ore you dig up, bring it here. Don't wash it, don't wrap it. I like it as it comes.",
        {"My first year at the forge, I dropped a hot horseshoe. And I caught it. Great reflexes. See the scar?",
         "So now it's gloves, apron, goggles, bucket. Laugh all you like. I can count to ten on these."},
        "Bored. Bored, bored. Go and break something, would you? Something with a lot of parts.",
        "Copper tools do the job, but they take it out of you. Bring me silver or gold and you'll last longer.",
    });
    t.from(topic::dating, {
        "You about later? Haven't got a plan. Thought I'd be wherever you are, and take it from there.",
        {"Been wondering which of us is stronger. Only one way to settle it. Wrestle you. Here, now.",
         "...Actually, no. That's a lot of h-holding on to each other, and people are about."},
        "When your arms say stop, stop. I mean it. You're the one thing round here I couldn't mend.",
        "Fish get a festival. SHEEP get a festival. Why not mining? I'll tell you why. They know I'd win.",
        "Give us your arm. Squeeze. Oh, that's coming on nicely! ...I'm still checking. Takes a while.",
    });
    t.from(topic::married, {
        "You don't mind doing all the cooking, do you? I only know two heats, and the low one melts copper.",
        "I've filled my old room at the smithy with ore. Silver's got the bed. Never seen it look so tidy.",
        "When do I get to meet your parents? I've been practising a gentler handshake.",
        "I need a bit of elbow room, you know that. Also I need a hug and a kiss. Work it out.",
        {"Hey. You look good today. Very... level. All your parts line up.",
         "...",
         "That was flirting. I had a run-up and everything. Go and water something."},
    });
}

// Fills numbers 24 to 43, five to a season, with no gap between them. The third line of winter,
// for example, is 39 + 2 = 41. A sixth winter line would clash with the birthday's 44.
void seasons(Talks& t) {
    t.from(topic::spring, {
        "Smell that! After a day of coal smoke I could eat Spring air with a spoon.",
        {"Keep an eye on your beehives. Bees do the work, you sell the honey. Easiest way to make some money.",
         "Ugh, that rhymed. If Jen hears, it'll end up on a cushion."},
        "Just once I'd like an order for a sword and shield. No use to anybody now, I know. So, hinges.",
        "Animals don't take to me. I pat too hard. Wouldn't trust myself with one unless a grown-up was there.",
        "Forge doesn't pay for everything, so I do repairs. Gutters, gates. Margaret alone keeps me in boots.",
    });
    t.from(topic::summer, {
        "Worst season there is. Everyone else goes in the sea, and I stand next to a fire I'm not allowed to leave.",
        "Careful round the back of my smithy. Half of it's sharp, half's hot, and there's a trapdoor.",
        "Get a silver hoe or can, and wind up before you let go. Four tiles at once! Gold does nine.",
        "You won't get me in a swimsuit. No pockets, no toecaps. Might as well go out in a bit of string.",
        "I'm not scared of bugs. I just think nothing needs that many legs. And they go crunch. Eurgh.",
    });
    // The date of her birthday is plain text in the first of these, tied to nothing, so a change
    // to the calendar has to be made here as well.
    t.from(topic::fall, {
        "Best season of the four, and it's got my birthday in it. The 20th. Dig me something nice out of a rock.",
        "Heat's broken at last! Did a whole morning's work without wringing out my socks.",
        "Trees are at their best now. Yellow, orange, cherry red. Same colours as iron cooling, in the same order.",
        "Been trying to tell Kyle his lace is undone all week. I can keep up with him or talk. Not both.",
        "Imagine we all swapped jobs for a day. Kaitlyn down the mine. Rick being nice to lambs. I'd pay.",
    });
    t.from(topic::winter, {
        "Ever been snowboarding? You strap on a plank and fall off a mountain. Best thing I've ever done.",
        "Cold like this gets me going. I've split all my firewood and half of Bertha's. What's next?",
        {"Film last night. Bomb's ticking, ten seconds left, and they stop to KISS. Cut the wire!",
         "Who's that bit for? Who's sat there thinking, I hope the helicopter waits? ...It's Jen, isn't it."},
        "Find a frozen puddle with one crack in it. Heel right on the crack. Whole sheet goes. Ohh, it's good.",
        "It's never that time already? I only just picked the hammer up. Who's been at the days?",
    });
}

// Fills numbers 44 to 59, her answers to presents and rings. Silver asks her to go out, gold to
// marry.
void gifts(Talks& t) {
    t.say(topic::birthday, "Ha ha! Cheers! Knew I liked you. That's {year+21} years, and hardly a dent in me.");
    // Numbers 45 to 49 follow the order of `Taste`, and must stay in step with it. She dislikes a
    // Turnip, which has the value 3, so its answer is 45 + 3 = 48, the fourth line.
    t.from(topic::present, {
        "Oh, you beauty! Feel the weight of that! I was just running short. ...You're nice too.",
        "Ooh, I'll have that gone before you're round the corner. You didn't need to, you know. Thanks!",
        "Oh, ta. Chuck it on the pile.",
        "Eh. Not really my thing, that.",
        "It's... You've... I mean, what... No. I've got nothing.",
    });
    t.say(topic::secondPresent, "Whoa, enough! Keep this up and you'll be going home in just your boots.");
    // This and the next are for a ring that comes too late, when what it asks for has already
    // happened.
    t.say(topic::silverWhileDating, "Ha! We're already going out! That's three good lumps of silver you've wasted, you great lump.");
    t.say(topic::ringWhileMarried, "Is that my ring? No, mine's on. What would I do with two? I need the other fingers for work.");
    // Silver has three answers: no for now, no because there is somebody else, and yes.
    t.say(topic::silverRefused, "Lovely bit of work, if I say so myself. But no. I'm not after going out with anyone just now.");
    t.say(topic::silverJealous, "No. I don't come as part of a set.");
    t.say(topic::silverAccepted, {
        "I made that. I was in a mood all day wondering who it was for. It's m-me? You want me for a girlfriend?",
        "Well, yeah! Hard worker, good shoulders, doesn't go on. You're exactly my type. Give it here.",
    });
    // Gold has one answer more than silver, since it can also come before any date. That is this
    // one, while the refusal below is for someone who has got further but asks too early.
    t.say(topic::goldTooSoon, "HA! A gold one, and not so much as a date! That's brilliant. Do Rick next, I want to watch.");
    t.say(topic::goldRefused, "M-marriage? Now? Don't spring that on me, I've gone all hot. Too soon. Ask when I've cooled.");
    t.say(topic::goldJealous, "Are you cracked? You've already got somebody! Get it out of sight before I flatten it!");
    // `talkToVillager` moves on to the proposal scene when `textnum` equals the number of pages,
    // three here, so her "Yes" belongs on the last one. It asks the conversation for that number,
    // so another page needs no change there.
    t.say(topic::goldAccepted, {
        "That's the g-gold one. Wow. Big job, that. I'll need a day to think it over. Come back tomorrow.",
        "...",
        "Ha! Got you! A DAY? As if! Yes! Of course yes! Somebody fetch Jen before I crush you!",
    });
}

// Fills numbers 60 to 67. Each call names its own topic, so unlike the entries of a `from`, these
// can be put in any order.
void festivals(Talks& t) {
    // Once this conversation ends, `talkToVillager` takes the player straight to the room of the
    // date, so the last page has to be about setting off.
    t.say(topic::couplesDay, {
        "Weird, having a day for couples. What are we the rest of the year, colleagues?",
        "Still, I've washed. Where d'you want to go for this date, then?",
        "You looked at the pier. I saw you. Pier's perfect, we can get some fishing in. Race you!",
    });
    t.say(topic::foundersDay, {
        "The smithy's as old as the village. First thing they put up. Can't build the rest without nails.",
        "My great-great-something built it, and it's come down the family to me. We've worn a dip by the anvil.",
    });
    // The end of this one also leads away at once, to `rm_festival`.
    t.say(topic::newYearsEve, "Finally! Last day of the year, and I thought you'd forgotten and gone to bed. Come on!");

    // She takes part, so `won` and `placed` must both be given: `contest` calls `value()` on each
    // and would throw if one were missing. `won` is for first place, `placed` for second or third.
    t.contest(topic::fishingFestival, {
        .preview = "Built this rod myself. Steel core, brass reel. Perk of the job. You could land a cow with it.",
        .entrant = Vanessa,
        .won = Branch("First! All down to the rod. I just stood at the thick end."),
        .placed = Branch("A prize, but not the big one. Rod's going back on the bench tonight. It knows what it did."),
        .playerWon = "You won! Get over here, I'm going to thump you on the back. Brace yourself.",
        .otherwise = "Three weeks I spent on that rod. Turns out fish don't care about workmanship.",
    });
    // Without an `entrant`, her own result is never looked up, and `won` and `placed` can be left
    // out.
    t.contest(topic::chickenFestival, {
        .preview = "Never raised a chicken. Well. As far as my mouth.",
        .playerWon = "First place, and she lets you pick her up! You really know what you're doing, don't you?",
        .otherwise = "Would it be bad manners to say I'm starving? Here, I mean. In front of them.",
    });
    t.contest(topic::cropFestival, {
        .preview = "Yes, I've entered. I can grow things. It's only metalwork, but slower and you don't hit it.",
        .entrant = Vanessa,
        .won = Branch("I won! With a vegetable! If people ever stop breaking things, I've got a second career."),
        .placed = Branch("On the podium! And I only watered it out of the quenching tub. Not bad for a hobby."),
        .playerWon = "Go on, what's the secret? Something in the water? Tell me, and I'll oil your gate for a year.",
        .otherwise = "Isabella said mine looked frightened. Think I'll stick to iron.",
    });
    t.contest(topic::cowFestival, {
        .preview = "Cor, I could murder a steak. ...Did that come out loud? Did Daniel turn round?",
        .playerWon = "Well done! I could never keep a cow. Looking at all that dinner every day and just brushing it.",
        .otherwise = "Lovely animals. Very moving. I'm having a burger tonight, for no particular reason.",
    });
    // One alternative can have several pages, as `otherwise` does here.
    t.contest(topic::sheepFestival, {
        .preview = "You entering the Mutton Festival? Sheep. Sheep Festival. I said sheep.",
        .playerWon = "Yours took it! Close thing, too, there was about a sock's worth of wool in it. Well done!",
        .otherwise = {"Daniel's had a word about my remarks at the animal shows. Not suitable, he says. I do try.",
                      "But they wash them, and line them up, and they all look so tender. What am I meant to think?"},
    });
}

}  // namespace

// Needs a `Talks` that has none of the numbers 0 to 67 yet, since `say` throws on a repeat. The
// four parts use separate ranges, so their order doesn't matter.
void addVanessaTalks(Talks& t) {
    everyday(t);
    seasons(t);
    gifts(t);
    festivals(t);
}

}  // namespace furrow
