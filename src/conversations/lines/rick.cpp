// Rick: the cook, for whom insults are small talk and food is an apology.
#include "conversations/voices.h"

namespace furrow {
namespace {

// The tone shifts by stage, but the rudeness never quite goes: kindness shows as food, advice or a
// grudging last sentence. A plainly sweet line would break the voice.
void everyday(Talks& t) {
    t.say(topic::firstMeeting, "Rick. I cook. If you're waiting for \"welcome to the village\", try Lenna. She's got it in stock.");
    // Four entries from coldest to warmest. The first insults the player's face, the third still
    // sends them off but says please, and the fourth invites them to lunch. Keep that order when
    // replacing one.
    t.from(topic::early, {
        "It's barely light. And is that your face, or hasn't it finished rising?",
        "What. Is something on fire? No? Then why are you happening to me before eight?",
        "Talk to me later. Please. I've a dozen foul remarks in me every morning, and I'm saving them for Kyle.",
        "Morning, {name}. I'm off to the restaurant soon. Coming for lunch? I'll only keep looking at the door.",
    });
    // The same climb as in the morning: a threat, a dismissal with "Mind the step", the offer of a
    // good pillow, then a real question about the player's day.
    t.from(topic::late, {
        "I keep a bucket of iced water for shocking green beans. Take a guess what else it works on.",
        "I've been talked at since ten this morning. Go away. Yes, even you. ...Mind the step.",
        "If you're stopping the night, it's the floor. The bed's mine. You can have the good pillow.",
        "Good day, today. Nothing split and nobody asked for ketchup. How was yours? Go on, I'm asking.",
    });
    // His opening hours, ten till four, are written into the third entry, and the second late line
    // has him talked at "since ten". Change the hours in both places.
    t.from(topic::acquainted, {
        "Someone asked me today if the trout had fish in it. And they wonder why I'm not a people person.",
        "Yes, there's weather. There was some yesterday. Good, that's the chat done.",
        "I open every day, ten till four. I need the money. And I tried a day off once, and spent it making stock.",
        "Friends? What for? I've got a knife that's never once told me about a dream it had.",
        "I do have a box for complaints about the food. It's at the back of the oven.",
    });
    // The refusal of a discount in the second entry is quoted back in the married list, so
    // rewording or removing it here affects that reply too.
    t.from(topic::dating, {
        "It got to noon and I caught myself wondering if you'd eaten. Is that going to keep happening?",
        "No, you don't get a discount. The food didn't get any worse when I started liking you.",
        "Your music's a racket, your hobby is dirt and you laugh at the television. I can't account for us.",
        "Before a date, you wash. Nails, neck, elbows. I ask the same of a leek.",
        "Keep cooking for yourself. More salt than you think. If I find a ready meal in your bin, we'll have words.",
    });
    // Five entries, the second made of two texts. The inner braces keep them together because "Now
    // it's all one purse" answers "You were only a date". Split apart, the second half would have
    // nothing to answer.
    t.from(topic::married, {
        "You'd met me. That's what I can't get past. You'd met me LOADS of times, and you still married me.",
        {"I once told you there'd be no discount. I stand by that. You were only a date.",
         "Now it's all one purse, so you eat free. You still pay at the till. It just goes from us to us."},
        "Other cooks have to haggle with a farmer. I just roll over and say \"onions\". ...Thanks. It helps.",
        "There was a village sweepstake on who'd marry next. Nobody took me. Two people took Kyle's hen.",
        "Show me the finger you burnt at breakfast. Did you run it under the tap? For how long? Liar. Give it here.",
    });
    // Adds 23 to the year, so he is 24 in year 1 and 27 in year 4. The number is separate from the
    // date he gives in the summer list.
    t.say(topic::birthday, "Yes, my birthday. Thanks. Fine. I'm {year+23}. Anyone who sings is barred.");
}

// Five entries for each season, none of them tied to dating or marriage, so they can be heard at
// whatever stage the player has reached.
void seasons(Talks& t) {
    // The second entry has its own sum: five dishes, and when the weakest goes, four are left to
    // be kept sharp. Change the menu size and both numbers must move.
    t.from(topic::spring, {
        "Spring, Summer, blizzard, I'm open. You feed people and the next day they want it AGAIN.",
        "Five dishes on my menu. When I invent a better one, the weakest goes. It keeps the other four sharp.",
        "I can bone a quail blindfold. Yesterday Jones came in and ordered a boiled egg.",
        "\"Extra hot sauce, Rick, I can take it.\" Then it's me who has to stand there holding the milk.",
        "Blossom. Birdsong. People skipping. They see a lamb and go \"aah\". I go and check on the mint.",
    });
    // The last entry gives his birthday as Fall 8 a season ahead, while there is still time to act
    // on it; in the fall list it could come too late. It also names onions, the gift his best
    // reply is written for.
    t.from(topic::summer, {
        "They'll eat a roast in this heat. They'll eat curry. But say \"soup\" and I'm some kind of murderer.",
        "My ice creams are burnt honey, black pepper and bay leaf. No, there isn't a \"pink\".",
        "\"Give us a smile, Rick.\" So I did, once. Margaret dropped a tray and asked me what she'd done.",
        "Hot? This? I work between two ovens. I come outdoors in Summer to cool off.",
        "Fall 8. My birthday. I'm only telling you so you've got time to not make a fuss. I like onions.",
    });
    t.from(topic::fall, {
        "I need a new dish for Fall. Pumpkin, sage... brown butter. Oh, that's good. Rick, you don't deserve you.",
        "I never get ill. If I'm shut on a working day, I'm dying or I'm dead. Either way, stir the stock.",
        "I could fit the whole village in my place, with room over. I think about it when I can't sleep. Horrible.",
        "I wanted to open by the Item Shop, but every house was taken. So they walk. It's improved their appetite.",
        "There's a country where they bury a shark for months, then dig it up and eat it. I have to know WHY.",
    });
    t.from(topic::winter, {
        "I can lift a pan out of the oven bare-handed. But this wind? I've got three vests on. Don't look at me.",
        "Onion, pumpkin, or leek and potato. Three soups, and your nose is blue. I'd have all of them.",
        "Malcolm asked me for a snow cone. In Winter. I gave him a spoon and opened the door.",
        "No, I'm not going home for the holidays. My parents and I don't speak. I manage. Next question.",
        "Take your mittens off to eat. I don't replace spills. Once it's left my hand, it's between you and the floor.",
    });
}

// Gifts and rings share this helper, where Rachel has one for each. The keys are the same eleven,
// so a new gift or ring topic has to be added in both files.
void gifts(Talks& t) {
    // Five replies from best to worst. The first talks about an onion the player has grown and
    // fits nothing else. The last assumes something picked up off a beach, so it too suits only
    // certain gifts.
    t.from(topic::present, {
        "Tight skin, dry neck, heavy as a doorknob. You GREW this? That's a real onion. It's the fumes. Shut up.",
        "Hm. Not bad. That'll caramelise.",
        "All right. Leave it there.",
        "Can't cook it. Don't want it.",
        "That's been lying on a beach. Things have WALKED on it. Bring me something good or bring me nothing.",
    });
    t.say(topic::secondPresent, "Seconds? Do I look like a stray?");
    t.say(topic::silverWhileDating, "You... we're already... I've no words.");
    // It has to work for either ring, as the key is shared by both, so he talks of living together
    // and not of the ring itself.
    t.say(topic::ringWhileMarried, "We live together. You saw me floss. You're a very strange person, and don't you dare stop.");
    t.say(topic::silverRefused, "No. I've got standards. I've sent back carrots I knew better than you.");
    t.say(topic::silverJealous, "You've got somebody. Is one not enough? Finish what's on your plate.");
    // Silver starts the dating. His yes is a single string, doubts first and "We'll try it" at the
    // end, so nothing splits the insult from the acceptance.
    t.say(topic::silverAccepted, "I didn't think much of you at first. Mind you, I was wrong about olives. ...Go on, then. We'll try it.");
    t.say(topic::goldTooSoon, "An engagement ring. Were you going for your handkerchief? I'll assume you were.");
    // This is "not yet", where goldTooSoon above treats the ring as a mistake. The difference is
    // that here the two are already a couple, and the wording leaves room to ask again.
    t.say(topic::goldRefused, "Not yet. I'm not ready. Turn the heat up on a thing like this and it's raw in the middle.");
    t.say(topic::goldJealous, "While you're with someone else? Never. I have to look that person in the eye and serve them lunch.");
    // The repeated "..." entries aren't duplicates to be tidied away. Two pauses stand on either
    // side of "Yes.", making six texts in all, and the last one apologises for that silence.
    t.say(topic::goldAccepted, {
        "...",
        "...",
        "Yes.",
        "...",
        "...",
        "That's all I've got. Sorry. I only ever stocked the other kind of words.",
    });
}

// Rick competes in fishing and crops, and those are the two calls with .entrant, .won and .placed.
// The helper also takes in the three holidays that aren't contests.
void festivals(Talks& t) {
    // The placed text has to explain falling short of first, so he blames three that got away. In
    // .otherwise he denies having taken part, which is a joke only because he is the entrant.
    t.contest(topic::fishingFestival, {
        .preview = "Malcolm might as well name me now and save his afternoon. Fish know who I am.",
        .entrant = Rick,
        .won = Branch("Obviously. Who was going to beat me? The rest of them think it's a way to relax."),
        .placed = Branch("Three got away. Big ones. They must have seen the lemon."),
        .playerWon = "You fished well. There. I'm not saying it twice, so I hope the wind didn't take it.",
        .otherwise = "Was that a contest? I was shopping.",
    });
    t.contest(topic::chickenFestival, {
        .preview = "Can't stand chickens. Not at this stage.",
        .playerWon = "A farmer has the best hen. Astonishing. Next you'll tell me the cook's got the best pan.",
        .otherwise = "Over at last. A whole day of being told their NAMES. How am I meant to write a menu now?",
    });
    // Isabella's advice in the preview is what .won and .placed reply to, the first with "No love
    // whatever" and the second by sending word to her. Rewrite the three together.
    t.contest(topic::cropFestival, {
        .preview = "Isabella says vegetables need love. Tch. They need drainage.",
        .entrant = Rick,
        .won = Branch("First. Compost, spacing, and a clear idea of what happens to them if they fail. No love whatever."),
        .placed = Branch("A prize, and I never said one kind word to it. Somebody go and tell Isabella."),
        .playerWon = "...All right. What do you feed them?",
        .otherwise = "So I lost. It all ends up as soup.",
    });
    // .playerWon compares the player's cow with the uncle's, the one that chased him in the
    // preview, so it loses its point if that story is changed.
    t.contest(topic::cowFestival, {
        .preview = "One of your uncle's cows chased me into the sea. Up to the neck. Then she sat down and WAITED.",
        .playerWon = "Yours is better brought up than your uncle's. She looked right at me and stayed where she was.",
        .otherwise = "Cows make butter. We'll call it a truce.",
    });
    // Without .entrant, the members not named here take their defaults. His dislike of the whole
    // event lets .otherwise stand whoever won.
    t.contest(topic::sheepFestival, {
        .preview = "Sheep. In a row. Hold me up, I may faint from the thrill of it.",
        .playerWon = "Congratulations, I suppose. Of all the things that stood there, yours stood there best.",
        .otherwise = "One blinked, around two. What a day.",
    });
    // "On the sixth" fixes the date in the text, so it has to agree with the day the holiday is
    // held. The second text invites his partner home, which rules out using it for anyone else.
    t.say(topic::couplesDay, {
        "Couple's Day. Be romantic, by order, on the sixth. I've piped hearts on things till my wrist hurts.",
        "Let's go to the farm and act normal.",
    });
    // The third text is the turn: he complains for two, sees the player isn't leaving, then tells
    // his own story in the rest. Reordered, he would open up before being pressed.
    t.say(topic::foundersDay, {
        "Founder's Day. Everyone wandering about telling each other their childhoods. It turns my stomach.",
        "All those FEELINGS. Out, uncovered.",
        "You're not going to leave, are you? Fine. I had parents. They were bad at it.",
        "I wanted to cook from the age of six. They wanted a doctor. I know. Even my sad story's out of a packet.",
        "I left the first day I could, washed pots, fetched up here and opened my own place. The end. Don't pat me.",
    });
    // The refusal and the giving in are in one string, so he can't be left at the refusal.
    t.say(topic::newYearsEve, "Is a new year really worth keeping everyone up for? It'll still be there at breakfast. ...Oh, come on, then.");
}

}  // namespace

// Brings the four helpers together on one t. Between them they use the same 30 keys as Rachel's
// six, grouped differently, so the two files can be checked against each other for a topic left
// out.
void addRickTalks(Talks& t) {
    everyday(t);
    seasons(t);
    gifts(t);
    festivals(t);
}

}  // namespace furrow
