// What Rachel says from day to day. Her stammer fades as she gets to know the player.
#include "conversations/voices.h"

namespace furrow {
namespace {

// Covers the topics that follow how well she knows the player, plus her birthday. The stammer is
// typed into the strings by hand, so a line moved to another stage has to be respelled to match.
void everyday(Talks& t) {
    // She asks the player to come by again because she has lost her prepared speech, so this suits
    // a first meeting and no later one.
    t.say(topic::firstMeeting, "Oh! You're the new f-farmer. I'm Rachel. I had something ready to say. Could you come by again?");
    // Four entries in order of closeness, from a frightened "Who's there?" to "Good morning,
    // honey". The first three stammer and the last doesn't. Shuffling them would have her call a
    // stranger honey.
    t.from(topic::early, {
        "*gasp* Wh-who's there? Take the stamps! Take anything! Oh. It's morning. It's you.",
        "S-sorry, I'm not ready for talking yet. I usually warm up on the kettle first.",
        "You came to see me first thing? That's lovely. C-can we talk later, when I've done both sides of my hair?",
        "Good morning, honey. I slept right through again. I never knew nights were so short.",
    });
    // Ordered like the morning list: she starts with alarm and ends with "dearest", and again the
    // fourth entry is the one without a stammer.
    t.from(topic::late, {
        "Eek! D-don't loom like that at this hour! I've just got to the chapter with the cellar!",
        "Um. D-don't farmers go to bed early?",
        "Shh! If Grandpa f-finds you here this late, he'll be shocked. Then he'll forget, and be shocked again.",
        "Good night, dearest. I'm just going to read one more chapter. Wake me if it falls on my face.",
    });
    // All five stammer, at this stage and the next. The second entry names honey and gemstones,
    // and the first two replies under topic::present are written for just those, so change the two
    // places together.
    t.from(topic::acquainted, {
        "F-fine, thanks, and you? Oh. You hadn't asked yet. Sorry, I've gone and used it up.",
        "Things I like? H-honey, off the spoon. And gemstones. If you hold one to your eye, everybody goes away.",
        "I'm l-looking at your ear, if that's all right. I'm working my way in towards the eyes.",
        "If I ever get your order wrong, c-could you write it down? I can't hear anything when people shout.",
        "In books there's always a c-cloak that lets you vanish in a crowd. I've tried it with a beige cardigan.",
    });
    // The ring she keeps checking is the silver one accepted in rings(), so these lines assume
    // that scene has taken place. The stammer stays, but the talk is now of holding hands.
    t.from(topic::dating, {
        "I'm g-going out with someone. Me! I keep checking the ring in case it was delivered to the wrong house.",
        "If I hide when you come in, p-please don't go. It's only habit. Count to twenty and I'll be back up.",
        "C-could we hold hands? Don't start yet. I'll say when. ...Nearly. ...When.",
        "You're standing quite c-close. No, stay! I'm only blushing. It saves on heating.",
        "In dating games you get three answers to pick from, and you can save first. This is m-much harder. I like it.",
    });
    // None of these five stammers, which marks the end of the change. A new line here should be
    // spelled plainly, unless something startles her, as the second ring does in rings().
    t.from(topic::married, {
        "Lenna says I'm a different person. Bertha had to shush me on Friday! I was so proud, I came straight home.",
        "You always wait for the end of my sentences, honey. I don't think I've ever thanked you. So... thank you.",
        "We need soap, lamp oil and flour, dear. I'll go. I might even ask where something is.",
        "Grandpa put the kettle in the postbox again. He's never once forgotten me, dear. But I do listen for it.",
        "If we have children, dearest, how do you feel about Elowen Stormrider? Or Pat, if it's shy.",
    });
    // The age follows the year, giving 19 in year 1 and 20 in year 2. In contrast, "second
    // youngest in the village" in the fall list is fixed text.
    t.say(topic::birthday, "Oh! Thank you so much for not singing. I'm {year+18} today. I'd hoped to be taller and more mysterious.");
}

// Season lines aren't split by stage, so they avoid endearments and say nothing of dating or
// marriage. They are mostly free of the stammer too; the exception is in summer, when she is
// overheard singing.
void seasons(Talks& t) {
    t.from(topic::spring, {
        "I've worn my hair in two tails since I was small. If I pull them together in front, it's like curtains.",
        "I picked three primroses, and Isabella saw. She didn't say anything. She just knew their names.",
        "I play a lot of video games. Role-playing ones, mostly. I walk into strangers' houses and talk to EVERYONE.",
        "The boat's put its rates up again. We won't pay you any less, but Grandpa's started ironing the string.",
        "I'd love a kitten. A nervous one, that nobody else picked. We could go under the bed together.",
    });
    // The first entry gives her birthday as the 15th of Summer. It is plain text, so it must be
    // kept in step with the date by hand.
    t.from(topic::summer, {
        "My birthday's the 15th of Summer. Grandpa's so afraid of missing it that I get about four cakes.",
        "Crops go out to the city, and fans and sun hats come back. I haven't seen our floor since Spring.",
        "Ooh, my stomach. I thought the custard tasted fizzy, but I didn't like to say anything.",
        "Somebody shipped onions in this heat. Horrid things. I can make myself cry, thank you.",
        "La la, the goblin king is deeead... *gasp* You h-heard that? Which verse?",
    });
    t.from(topic::fall, {
        "If you find a person-shaped dent in the leaves by the Library, it was the wind. It had a lovely time.",
        "You don't spray your crops, do you? I can tell. I find a very healthy caterpillar in every crate.",
        "Fall sunsets are the best ones. The whole sky goes red in front of everybody, and people just admire it.",
        "I'm the second youngest in the village. Only Jacob's younger, and he's been awake for much less of it.",
        "Who's worse when they're cross, Rick or Kaitlyn? He's over sooner. She puts it in writing.",
    });
    t.from(topic::winter, {
        "Would you like to make snow angels? It's my ideal game. You lie down, and nobody has to make conversation.",
        "I love Winter! Everyone's indoors, so I get all the snow. I've built a fort. It has a reading room.",
        "Hello, {name}! That's snow down your collar, and it was ME. Bet you can't catch me!",
        "I never catch cold in Winter, even with wet mittens. I get mine in Spring, when people come back out.",
        "Ninety holiday parcels this week! I know what everyone's getting. It's a terrible strain on my face.",
    });
}

// Gift replies are kept apart from ring replies, which have keys of their own in rings().
void presents(Talks& t) {
    // Five replies running from best to worst: honey, a gemstone, something welcome, something
    // dull, something hated. The first thanks the player for honey by name and would be wrong for
    // another gift. The stammer comes back in the last two, where she is let down.
    t.from(topic::present, {
        "Honey! Oh, it's still warm from the bees! Thank you, {name}! Would you look away? I haven't got a spoon.",
        "Oh, it's like something off a wizard's staff! I'll keep it for ever, under my pillow.",
        "For me? To keep? People hand me things all day, but I usually have to weigh them.",
        "Oh. I was hoping it was for p-posting.",
        "I'm so sorry, and it was kind of you, but I think this is the w-worst present I've ever had. Sorry.",
    });
    // She turns down a second gift on the same day, so the text has to fit whatever is held out
    // and gives no opinion of it.
    t.say(topic::secondPresent, "Oh, no more today. I'd get spoilt.");
}

// Silver asks her out and gold asks her to marry. Each has a refusal, a jealous answer for a
// player who has somebody else, and an acceptance. She stammers in all nine answers, even the
// married one, since a ring always startles her.
void rings(Talks& t) {
    t.say(topic::silverWhileDating, "B-but we're already going out. Have you forgotten? Oh no. This is how it started with Grandpa.");
    // This key doesn't say which ring was offered, so the answer mentions neither silver nor gold.
    t.say(topic::ringWhileMarried, "*gasp* Honey, we're m-married! How could you forget? It's the loudest I've ever been!");
    t.say(topic::silverRefused, "Wh-what? No! Sorry! I c-can't! Help!");
    t.say(topic::silverJealous, "*gasp* B-but you've GOT somebody!");
    // Four texts in sequence. The "..." is a pause in which the player keeps holding out the ring,
    // and "You're still holding it out" depends on it.
    t.say(topic::silverAccepted, {
        "A r-ring? Is my name on the box? You do know what I'm like? I hide from the doorbell. Even on television.",
        "You'd get so t-tired of waiting for me.",
        "...",
        "You're still holding it out. I don't understand it at all, but... y-yes, please. I'd like that.",
    });
    // Gold comes after silver: a player who isn't yet going out with her gets this, whereas
    // goldRefused is for one who could ask but has asked too early.
    t.say(topic::goldTooSoon, "B-but we aren't even going out! You can't just skip to the last chapter!");
    t.say(topic::goldRefused, "I'm s-sorry. I'm not ready. Not yet.");
    t.say(topic::goldJealous, "You already have s-someone! I've read about people like you. They fall off towers.");
    // One string, not a list: the two \n marks break it into three lines of a single speech, each
    // surer than the last.
    t.say(topic::goldAccepted, "Y-yes! Oh, yes! Was that out loud?\nYes, yes, y-yes, I'll marry you!\nYES! That one definitely was!");
}

void holidays(Talks& t) {
    t.say(topic::couplesDay, {
        "It's Couple's Day, and I'm in a c-couple! So I get you for the whole evening. I looked it up.",
        "Could we go to the festival square? It's lovely when there's no festival in it.",
    });
    // Told in order, with the ages to keep straight: she was six when her parents were taken and
    // twelve when she heard why. The third text is the reason itself, so it has to come last.
    t.say(topic::foundersDay, {
        "My bit of village history? When I was six, some police came from the city and took Mum and Dad away.",
        "Grandpa came to look after me. He said they'd been held up in the post. I was twelve when he told me why.",
        "They'd tried to take over the world. From a submarine. Please don't laugh, it's true. They had uniforms.",
    });
    t.say(topic::newYearsEve, "I'm going to see midnight this year, I really am. Will you stand by me, and pinch me if I droop?");
}

// She is the entrant at the fishing and crop festivals and just a spectator at the other three.
// The previews agree with that, so adding or removing .entrant means rewriting the preview as
// well.
void contests(Talks& t) {
    // .placed means a prize below first: she is relieved not to have won and likes "the lower
    // steps". Its two texts go inside one Branch through inner braces, where .won passes a single
    // string.
    t.contest(topic::fishingFestival, {
        .preview = "Poor fish, dragged out in front of all those people. N-not that you shouldn't! I'm doing it too!",
        .entrant = Rachel,
        .won = Branch("I w-won? I only went to the end of the pier to be alone. Are they all still looking?"),
        .placed = Branch({
            "Oh, thank goodness. For one awful moment I thought I'd come first.",
            "The lower steps are just right. You get a prize, and there's someone tall to stand behind.",
        }),
        .playerWon = "You won! And you stood up there being clapped at, with your eyes open. I don't know how you do it.",
        .otherwise = "I didn't win, so I don't have to say a few words. It's been a perfect day, really.",
    });
    t.contest(topic::chickenFestival, {
        .preview = "It's the way hens l-look at you with one side of the head, and then check with the other.",
        .playerWon = "Congratulations! She's actually rather sweet. Like a tea cosy. P-please keep hold of the sharp end.",
        .otherwise = "Some people keep hens as pets, you know. Indoors. And then they just... go to sleep, with a hen loose downstairs.",
    });
    // The .won and .placed texts speak of her own vegetable, and .otherwise has it shrink before
    // the judge, so that one needs her to have entered and gone without a prize.
    t.contest(topic::cropFestival, {
        .preview = "I've entered every Crop Festival since I was ten. The vegetable does all the standing in front.",
        .entrant = Rachel,
        .won = Branch("Everybody has congratulated me. One of them p-patted me. I need to go and sit in a cupboard."),
        .placed = Branch("It won a prize, and then they ATE it. I read to that vegetable for weeks. It never heard the ending."),
        .playerWon = "You're the best farmer we've ever had! Oh! Except your uncle. S-sorry, sir. Joint best. Rest in peace.",
        .otherwise = "I think mine takes after me. It was a good size at home, and it shrank when the judge looked at it.",
    });
    t.contest(topic::cowFestival, {
        .preview = "Everyone says cows are gentle. But they're always ch-chewing, and you never see what it was.",
        .playerWon = "Congratulations! No, don't bring her over! I'm p-pleased for you from here!",
        .otherwise = "One of them mooed right b-behind me. I don't remember climbing the fence, but Kyle says it was a record.",
    });
    // She has no entry, so .otherwise has to suit whatever result left the player without the win.
    // Falling asleep over the count does, as it mentions no result.
    t.contest(topic::sheepFestival, {
        .preview = "I'm not scared of sheep at all! They're worried about everything and they hide in a jumper. We get on.",
        .playerWon = "Could I p-pat the champion? Only if she wants. I'll ask her first. I know what it's like.",
        .otherwise = "I tried to count the entries and... zzz.",
    });
}

}  // namespace

// Passes the same t to each helper in turn. No key comes up twice among the six, so their order
// doesn't decide which text is kept. They are defined above this point because C++ needs a name
// declared before it is called.
void addRachelTalks(Talks& t) {
    everyday(t);
    seasons(t);
    presents(t);
    rings(t);
    holidays(t);
    contests(t);
}

}  // namespace furrow
