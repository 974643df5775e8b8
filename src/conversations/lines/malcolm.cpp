// Malcolm: keeps the Beach Shop when he remembers to, and measures everything by the sea.
#include "conversations/talk.h"
#include "conversations/voices.h"

namespace furrow {
namespace {

void everyday(Talks& t) {
    // A single text and no pool, because a first meeting happens once and there is nothing to
    // vary.
    t.say(topic::firstMeeting, "Whoa, a new person. Did you wash up, or come by road? I'm Malcolm. Beach Shop. Welcome ashore.");
    t.from(topic::early, {
        "Dude. It's so early the sea's not even blue yet. Can you come back when I'm here?",
        "Done all your chores already? Or is this you hiding from them? I'm good to hide behind.",
        "Hey, you. I'm planning my day. So far I've got \"see you\", so it's going really well.",
        "Aw, you've still got pillow on your face. Go stick your head off the pier. Works every time.",
    });
    t.from(topic::late, {
        "Whoa! Didn't think anybody else came out at night. It's usually just me and the crabs.",
        "You're listing pretty bad to the left there. Get to bed before you take on water.",
        "You work so hard and sleep so little. I've seen what that does to rope. Turn in, okay? For me?",
        "You go ahead, I'll be right in. I've just got to get the beach out from between my toes.",
    });
    t.from(topic::acquainted, {
        "Ever tried surfing? It's easy. You fall off for about two years, and then one day you're late falling off.",
        "I've got a lot of interests. Boating, that's on the sea. Surfing, that's also... huh. And fishing.",
        "A giant squid's as long as your barn, with eyes like dinner plates. And it's down there right now. Awake.",
        "I've run the Fishing Festival since I was 16. They asked for a volunteer and I was waving at a boat.",
        "What would you give my shop, out of ten? Be honest. Don't take off for the smell, that's me.",
    });
    t.from(topic::dating, {
        "What if you find out I'm not cool? Like, I only lean on stuff because I'm tired.",
        "Let's take the boat out and see what's past the point. I know what's past it, but not with you there.",
        "If I could be a merman, I'd do it. I'd stay in the shallow bit by your farm. You could bring me toast.",
        "You stole something of mine, and I want it back. No, not that, you can keep that. My good bucket.",
        "Tell me something from before you came here. Anything. What was your bus like? I want all of it.",
    });
    t.from(topic::married, {
        "Know when I was a goner? First time I saw you cast. That little flick. I felt it go right in my lip.",
        "My night to cook! I thought fish. I know last time was fish, but this one's facing the other way.",
        "What about wave wallpaper? And octopus sheets? It'd be like sleeping in a shipwreck. A nice one.",
        "How was your day? Start from when you woke up. Don't skip the watering, that's my favourite part.",
        "Can we get an aquarium for the house? No shark this time. Look, I've got NO SHARK written right here.",
    });
    // The \n breaks the line inside one page. Two strings in braces would make two pages instead.
    // He adds 19 where Kyle and Lenna add 20, which keeps him a year younger: 20 when year is 1,
    // against their 21.
    t.say(topic::birthday, "You remembered! That makes one of us.\nThanks! So I guess I'm {year+19}, dude!");
}

void seasons(Talks& t) {
    t.from(topic::spring, {
        "Dude, the shop's going crazy. Somebody came in Monday, and then somebody ELSE looked in the window.",
        "You never know what's on the hook. I got a pearl once! Put it somewhere safe, so that's the end of that.",
        "All that shoreline, you've got to have a rod. Item Shop sells them. Go to the end of a pier and cast south.",
        "I love everything in the sea but seaweed and clams. You think you've caught somebody, and it's just those.",
        "Rick says I say \"dude\" and \"whoa\" too much. I was like, whoa. And then I didn't know what to call him.",
    });
    // The birthday line says "the 22nd of this season" without naming the season, so it is right
    // only in the Summer pool. Moved to another one, it would give a false date.
    t.from(topic::summer, {
        "Swim till you're tired, surf till you're hungry, fish till it's dinner. Summer's so well organised.",
        "Watch where you step on the sand. Shells, hooks, a fork one time. My feet find everything people lose.",
        "A shark got stuck on the pier once. I kept him wet till the tide came. We really had something, I thought.",
        "What's your favourite way to make gold? Crops, cows, rocks? I like when it's in my other shorts.",
        "My birthday's the 22nd of this season. I'm telling everybody, so somebody can tell me.",
    });
    // The line about eight guys and eight girls says that the boat leans but not which way, so it
    // fits whatever farmer the player has made.
    t.from(topic::fall, {
        "I put a pineapple down on the beach once and the sea took it. I hope it's doing well. It'd be four now.",
        "I'm saving up for a submarine! The way the shop's going, I can get the hatch when I'm ninety. So stoked.",
        "Your crops keep going out of season, huh? Fish don't. Nobody's told them about the calendar.",
        "It was eight guys and eight girls here, dead level. Then you got in, and now the whole boat leans.",
        "Rachel and Jones buy fish, over at the Shipping Facility. Warn Rachel if it's still looking at her.",
    });
    t.from(topic::winter, {
        "Too cold to get in the sea, and nobody wants a surfboard. I sold one as a sledge. He brought it back.",
        "I thought about shutting the shop for Winter, but, like, what if somebody came? They'd be so cold.",
        "My brother's an astronaut. We're super alike, when you think about it. He just picked the other deep end.",
        "I don't like nets. With a rod it's one of you and one of him, and he can always say no.",
        "Turns out you're not meant to eat fish three times a day. Something builds up. I thought it was happiness.",
    });
}

void gifts(Talks& t) {
    // The first line is for something out of the sea and does not say what, so it can greet more
    // than one kind of catch. The eggplant he praises comes second. Seaweed and clams must not
    // earn the first line, because his Spring pool says he can't love them.
    t.from(topic::present, {
        "Oh, nice catch! Still smells like the deep end. Tell me how it went. Do the arms.",
        "Eggplant! I think I'm the only one here who likes these. It's the most seal-shaped vegetable.",
        "For me? That's splashtacular. Nope. Thought I had a word there. Thanks, though!",
        "Aw. That's not really cool enough, dude.",
        "Oh, bummer. Not this guy again.",
    });
    t.say(topic::secondPresent, "Nah, I'm over my limit. Throw it back, or try it on somebody who looks sad.");
    t.say(topic::silverWhileDating, "Didn't we do this one? Wait, is it for somebody else? Am I just checking it for you?");
    t.say(topic::ringWhileMarried, "Whoa. Have I gone back in time? Say yes, past me! It turns out great! ...No? Still married? Sweet.");
    t.say(topic::silverRefused, "Oh, hey. That's really nice. I'm just not feeling a tug on the line, you know? Sorry.");
    t.say(topic::silverJealous, "Dude, you're with somebody. That's two boards, one pair of feet. Not cool.");
    t.say(topic::silverAccepted, "Me? You've seen how I live, and it's still me? Yes! Tie it on, quick, before I put it down somewhere.");
    t.say(topic::goldTooSoon, "Whoa, did I miss some steps? I do miss stuff. But I think I'd remember us going out.");
    t.say(topic::goldRefused, "That's a big wave, and I'm not up on the board yet. Can we let this one go by? There'll be more.");
    t.say(topic::goldJealous, "*gasp* Dude! You're WITH somebody! You're a cheater! I've never even had to say that word!");
    t.say(topic::goldAccepted, "No way, YOU'RE asking? I've been looking for the right oyster for weeks! Yes! The biggest yes there is!");
}

// Until the judging he counts the catch of anyone who has finished.
Branch fishingEntry() {
    // Three pages stand before the marker, which makes "Cool, no rush" the fourth, counting from
    // one. The same number goes to onPage, to the jump behind "Not yet." and to the effect behind
    // "Yes.". Add a page ahead of the question and this has to become 5, or all three will
    // disagree with the real count.
    constexpr int reminder = 4;
    // Nothing is captured, yet the body can use reminder, because a constexpr int read for its
    // value needs no capture. The effect therefore holds no reference to a local that is gone once
    // fishingEntry returns. As a plain int it would have to be captured by value. The World
    // parameter has no name because the body has no use for it.
    const Effect skipTheReminder = [](Box& box, World&) { box.textnum = reminder; };
    // The last page is meant for "Not yet." alone. That answer jumps straight to it and carries no
    // effect, so nothing is entered and the farmer can come back later. "Yes." enters the contest
    // first and then sets textnum to 4, so that the reminder counts as already shown. Without that
    // second effect the talk would run on from the question, and somebody who had just finished
    // would be told there was no rush.
    return {
        "Welcome to the Fishing Festival! We go from 10:00 AM to 4:00 PM. It's on both my hands.",
        "Whoever catches the most fish wins. We used to have more rules, but they blew away.",
        Page("So, are you all done fishing?")
            .offer({answer("Yes.").does(enterContest()).does(skipTheReminder), answer("Not yet.").thenPage(reminder)}),

        onPage(reminder),
        "Cool, no rush. Well, some rush. Come back and tell me before 4:00 PM, or I can't count you.",
    };
}

void festivals(Talks& t) {
    // fishingEntry runs once, while the talks are being filled in, and the Branch it returns
    // becomes the preview. So a preview can hold answers and effects as well as plain text.
    // Malcolm does the counting here and is not an entrant, which is why won and placed are left
    // out.
    t.contest(topic::fishingFestival, {
        .preview = fishingEntry(),
        .playerWon = "What a haul! I'm not sure I could've beaten that, and I was basically raised by this pier.",
        .otherwise = "And that's it for a whole year. Everybody facing the sea at once. I wish it was always like that.",
    });
    // The preview is a braced pair, read as two pages, while the other two members are single
    // strings. These members accept either form, so a text can grow a second page without any
    // change elsewhere.
    t.contest(topic::chickenFestival, {
        .preview = {"I heard some guys kept poking a chicken once, and a whole flock came out of the sky at them. From all sides.",
                    "So, yeah. Leave chickens alone."},
        .playerWon = "Animals really go for you, huh? She looked at you the way I look at a flat calm.",
        .otherwise = "That was fun. But picture it with octopuses. They could hold their own rosettes. Eight each.",
    });
    // This is the only contest he enters, so it is the only one where he needs won and placed. The
    // last line has him trying again, which fits an entrant who got nothing. An onlooker's line
    // would not do here.
    t.contest(topic::cropFestival, {
        .preview = "Where does everybody keep these crops? And the cows? I've been to their houses. I don't know where mine's from.",
        .entrant = Malcolm,
        .won = Branch("Mine won? I forgot I planted it! Maybe that's what they like. Some space."),
        .placed = Branch("Hey, I got a prize! Not bad for something I grew in half a canoe."),
        .playerWon = "You got THAT out of dirt? On purpose? I might've been too hard on the land.",
        .otherwise = "Oh well, I'll go again next season. Isabella says to try watering it with the other kind of water.",
    });
    t.contest(topic::cowFestival, {
        .preview = "Vanessa's going round the cows saying \"steak\". Today! They've got really big ears, Vanessa.",
        .playerWon = "Your cow's got great balance. Four legs, low middle, doesn't panic. Has she ever thought about surfing?",
        .otherwise = "Cows have got to be the hardest, man. Hens and sheep are, like, dinghies. A cow's a whole ferry.",
    });
    // The last text is used when the farmer has not won, and nothing here knows who did. So its
    // second page says "the winner" and gives no name or owner. The backslashes only let the
    // quotation marks stand inside the strings.
    t.contest(topic::sheepFestival, {
        .preview = "Imagine you grow a great head of hair, and one day it's gone. And then a guy walks by wearing it.",
        .playerWon = "Champion! What'll you do with the prize money? No pressure, but I know a bucket that's half price.",
        .otherwise = {"I told Vanessa to quit saying \"mutton\" in front of them. I used my firm voice. She asked if I had a cold.",
                      "Then I told Bertha the winner was sick, like, really good. So now Daniel's taking its temperature."},
    });
    // The farmer is asked for ideas but gets no answers to choose from. "Yeah, me neither." stands
    // in for the reply, so it needs its own page directly after the question. The whole talk takes
    // the two for a couple, and would be wrong for anybody else.
    t.say(topic::couplesDay, {
        "Hey, it's Couple's Day, and we're a couple! We should do something. What do people do? Got any ideas?",
        "Yeah, me neither.",
        "Tell you what, let's go fish while we think about it. Something's bound to come to us.",
    });
    t.say(topic::foundersDay, {
        "Founder's Day's when you think about what the village means to you. For me it's where the sea stops.",
        "My folks were city people. They came for a weekend, and Dad took his tie off and never found it again.",
        "They're back in the city now, but it's close. I can go whenever I like. Mum puts newspaper down.",
    });
    // "Spring tomorrow" holds because the eve is the last day of Winter. The line depends on the
    // year beginning with Spring.
    t.say(topic::newYearsEve, "I'm so done with cold. I can't feel any of my toes. But it's Spring tomorrow! Come on, let's go meet it.");
}

}  // namespace

// Each of the three speakers has an entry for the same five contests, so a new festival needs its
// text in every one of these files. fishingEntry is not called from here, because it does not add
// anything to t itself: festivals calls it and passes on what it returns.
void addMalcolmTalks(Talks& t) {
    everyday(t);
    seasons(t);
    gifts(t);
    festivals(t);
}

}  // namespace furrow
