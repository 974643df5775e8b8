// What Kaitlyn says from day to day.
#include "conversations/voices.h"

namespace furrow {
namespace {

// Kaitlyn does without contractions as well: every apostrophe in her lines is a possessive. She
// leans on a word by putting it in capitals, and talks about feelings in the language of contracts
// and accounts. New lines should keep to that.
void everyday(Talks& t) {
    // She places the player by the farm and not by name, so there is no {name} here. Neither
    // addJonesTalks nor addKurtisTalks sets a line for this topic.
    t.say(topic::firstMeeting, "I do not know that face, and I know everyone's... Oh. Hee hee. The FARM. I know exactly who you are.");
    // The four entries climb in closeness: a caller, a friend, a sweetheart, a spouse. The order
    // carries the meaning, since "Up you get" would be very odd from someone the player had just
    // met. Two of them name eight o'clock, and must change if the hour does.
    t.from(topic::early, {
        "Do you know what time it is? The public is not admitted before eight, and seldom after.",
        "I have reviewed our friendship, and nowhere does it entitle you to see me before eight.",
        "{name}, I am fond of you, but only one of my eyes is open. Apply again after breakfast.",
        "Up you get. You make things grow, I shall make things grow, and we will compare totals at supper.",
    });
    // The same four steps as the early lines, in the same order, so that only the last can say
    // "Come to bed". An entry added to one list needs its partner in the other.
    t.from(topic::late, {
        "It is getting on for midnight. If you had a good reason to be here, I would have thought of it. Go home.",
        "State your business. If it involves pyjamas and telling secrets, the answer is no.",
        "I have just read one clause four times. May we adjourn until tomorrow? I want to be awake for you.",
        "Come to bed. I slept alone for years with no trouble at all, and you have quite ruined the knack.",
    });
    t.from(topic::acquainted, {
        "I know an heir who went through a fortune in three years. On BOATS. I have his dining chairs.",
        "How much am I worth? Think of the largest sum you can. Hee hee. No, I shall not tell you how far off.",
        "People are so predictable that business is hardly sport. You are about to frown. There.",
        "Kurtis and Margaret disapprove of how I treat people. They do it very quietly, on full pay.",
        "They say that love makes the world go round. Hmph. Find out who owns the axle.",
    });
    // The first entry is one hint in two strings. It has to agree with the present lines in gifts,
    // where the tomato comes first and the grapes second, or she would be sending the player off
    // with bad advice.
    t.from(topic::dating, {
        {"A note on presents. No fish, ever. And no jewellery; I have run out of places to hang it.",
         "Tomatoes first, grapes second. And you must grow them yourself. I shall be able to tell."},
        "Are you happy with me? You would say, if not? I could have a form drawn up, if that were easier.",
        "I have always held that brains matter and looks do not. Your face is making it hard to argue.",
        "You are my first, you know. I took couples for a way of sharing rent. Nobody told me about the rest.",
        "If I had to choose between you and the money... Give me a moment. It used to take no time at all.",
    });
    // These take it for granted that the player has moved into the mansion, as she asks in
    // goldAccepted. The baby is only planned, both here and in Kurtis's Summer lines, so the two
    // belong together if that ever changes.
    t.from(topic::married, {
        "One late harvest, and I would have put you on the road myself. I think of it when you are asleep.",
        "I made a great deal of money today, and the best part was still when you came in with wet hair.",
        "Margaret and Kurtis are planning a baby. It will be one of our family. I am having the floors padded.",
        "{name}, it is your room too. Put up something dreadful of your own. I have cleared a wall.",
        "I love you. That is all; there is no second item. Stop looking at me, I am trying to be brisk.",
    });
    // Year 1 gives 25 and year 2 gives 26. Kurtis adds 35 to the same year, so he stays eleven
    // years older than she is, which fits his having done the boots when she was small enough to
    // hide them.
    t.say(topic::birthday, "How punctual, and without a reminder notice. Thank you. As of this morning, I stand at {year+24}.");
}

void seasons(Talks& t) {
    // Five entries from six strings. The serial and the password are one speech, and on its own
    // the second half would not say what the password was for.
    t.from(topic::spring, {
        "Clear skies and firm prices. I have a good feeling about this year, and figures to match.",
        "My parents built on the far side of a forest because it was romantic. They never did it in heels.",
        "I have sixty-one concerns on my desk. Misjudge one, and there goes more than this village earns.",
        {"I lost a WEEK to one of those streaming serials. The next part starts by itself. It ought to be illegal.",
         "I had Kurtis change the password and swear not to tell me. I have since offered him a great deal."},
        "Why do people like being given flowers? One is handed something dying and told to find it a vase.",
    });
    t.from(topic::summer, {
        "I look superb in a bikini. I say so without vanity, as one would declare any other asset.",
        "When a deal goes badly, I get into the pool and scream under the water. It has paid for itself.",
        "I am booked from eight until six, with twenty minutes for myself. You are standing in them.",
        "Hot, is it? I had not noticed. I do not take the cold personally either.",
        "Malcolm has been fishing in this heat. I have not seen him, but the wind is from that direction.",
    });
    // The birthday reminder belongs in this list because "next season" is only true in Fall. The
    // date is part of the text, so it has to be kept in step with her birthday by hand.
    t.from(topic::fall, {
        "My birthday is next season, on Winter 5th. I mention it now to give you time to raise the capital.",
        "I did all of next week's work this week, to get ahead. I am now too tired to remember why.",
        "Margaret sat on the remote. The television is at full volume, in Portuguese. Kindly speak softly.",
        "Do you work out each crop's return for the season, or just plant what has a nice picture on the bag?",
        "The houses in the village are so SMALL. Where does one go, to avoid the rest of the family?",
    });
    // The snowman is her own work, and the stammer gives her away. The line stops short of
    // admitting it.
    t.from(topic::winter, {
        "This snow is blinding. I am told that I have been glaring at people, and for once it is the weather.",
        "Everyone overspends at New Year. I own shares in ribbon, candles and indigestion tablets.",
        "P-play in the snow? Me? Certainly not. That snowman was already there. I merely corrected it.",
        "Kurtis has taken to warming my pen. I never asked him to. I am afraid to find out what else is warm.",
        "Suppose that nothing grew in Winter. What would you do all season? Follow me about, I expect.",
    });
}

void gifts(Talks& t) {
    // These run from best to worst: a favourite, a good present, an indifferent one, a poor one
    // and a hateful one. The top two name the tomato and the grapes outright, so another item
    // given the same rank would be thanked for under the wrong name. The last three name nothing
    // and suit whatever turns up.
    t.from(topic::present, {
        "A tomato! My favourite. And you grew it for me? Thank you. No, I shall eat it here, like an apple.",
        "Grapes. A sound choice, and not a bruise on them. You have been doing your research.",
        "Received, with the usual thanks.",
        "Ugh. What have I done to earn this?",
        "That is REVOLTING. Is it dripping?",
    });
    // The limit of one a day is spelled out, so this must change along with the rule.
    t.say(topic::secondPresent, "One present a day. Any more and it becomes a bribe, and my rate for those is much higher.");
    // In the ring lines, silver asks her out and gold proposes. Here the two are already a couple,
    // so she turns down the ring and not the person.
    t.say(topic::silverWhileDating, "We are already seeing each other. I remember it distinctly. The agreement does not need renewing.");
    // It says only "another ring", with no metal named, so it suits silver and gold alike.
    t.say(topic::ringWhileMarried, "Another ring? But we are married. I have it in writing. Is there some further level?");
    t.say(topic::silverRefused, "Go out with YOU? Ha! I have declined some thin applications, but that one is a single page.");
    // Kept apart from silverRefused because the obstacle is the player's other partner, and she
    // says nothing about her own feelings.
    t.say(topic::silverJealous, "You already have a partner. I have never been a minority shareholder, and I shall not start now.");
    // One speech in two strings. She dithers in the first, and "Then yes" in the second answers
    // her own question, so they can't be swapped.
    t.say(topic::silverAccepted, {
        "That is a silver ring. You are asking me out? Nobody has ever... I do not know the procedure.",
        "Then yes. I accept. If you are after my money, I warn you that I shall find out, and be very upset.",
    });
    // Gold offered with no courtship behind it. She laughs at the step that was skipped, where
    // goldRefused treats the proposal as a serious one.
    t.say(topic::goldTooSoon, "Hee hee! Straight for the fortune, without so much as a lunch? I almost admire it.");
    // "Keep it somewhere safe" is only true if the player still has the ring afterwards, and "not
    // yet" promises that it is worth trying again.
    t.say(topic::goldRefused, "Oh. Not yet. That is a deferral, you understand, and no kind of refusal. Keep it somewhere safe.");
    t.say(topic::goldJealous, "That ring is owed to somebody else. I have done many things, but I have never broken a contract.");
    // Eight strings that depend on their order. "There is none" answers the ninety pages just
    // before it, and the "..." leaves room for the player's reply, so that "You will?" has
    // something to follow. Moving to the mansion is part of the bargain.
    t.say(topic::goldAccepted, {
        "There it is. I have been expecting this for days; you keep patting that pocket.",
        "I still do not know how you made me fall in love. If it was a swindle, it is the best I have seen.",
        "Naturally there is a prenuptial agreement. It runs to ninety pages, and... Hee hee. Your FACE.",
        "There is none. I find that I simply trust you, {name}. My lawyer had to lie down.",
        "So it is yes, with one request. I have lived in the mansion nearly all my life, and I love it.",
        "Your farmhouse is very dear, but my shoes alone would fill it. Will you come and live with me?",
        "...",
        "You will? Then the motion is carried. We are ENGAGED!",
    });
}

void festivals(Talks& t) {
    t.contest(topic::fishingFestival, {
        .preview = "Fish are cold, wet and always staring. I loathe them, and I intend to catch more than anyone.",
        .entrant = Kaitlyn,
        .won = Branch("First! And I never touched one!"),
        .placed = Branch("A smaller prize, but a prize. It will just about cover burning these gloves."),
        .playerWon = "Hmph. That was competently done.",
        .otherwise = "The fish refused every offer I made.",
    });
    // The entrant is Margaret, so won and placed are Kaitlyn's remarks on somebody else's result.
    // The won speech has two strings, hence the braces inside Branch. Kurtis's chicken lines name
    // Margaret too, and the pair must agree or the household would be cheering for different
    // people.
    t.contest(topic::chickenFestival, {
        .preview = "Margaret has entered her hen. It lives on my land and eats my crusts, so any victory is mine.",
        .entrant = Margaret,
        .won = Branch({"Margaret WON? Our Margaret? I have asked them to check the spelling.",
                       "She has carried that bird about for a year and never dropped it. So she CAN do it."}),
        .placed = Branch("Margaret placed. I expect no less of my staff. I may have shouted something."),
        .playerWon = "Well done. Of course, it would have been awkward for the only farmer here to lose at chickens.",
        .otherwise = "Nothing for Margaret. She must apply herself next year. So, frankly, must the hen.",
    });
    // Kurtis has her as the entrant in his crop lines as well, so a change here needs one there.
    // The words never say which crop it is, or which season.
    t.contest(topic::cropFestival, {
        .preview = "I keep no livestock, so this is the one show I enter. I grew it myself, and it knows what I expect.",
        .entrant = Kaitlyn,
        .won = Branch("First, naturally. Was anyone second? It is hard to see that far back."),
        .placed = Branch("I am not first. I have looked for grounds to appeal, and there are none, so I shall be gracious."),
        .playerWon = "That is a beautiful specimen. How long did it take to grow? In days, please. I am writing it down.",
        .otherwise = "Weeks of watering, for nothing. I KNELT for that vegetable.",
    });
    // She is boasting about the same cow that Kurtis speaks of for himself in his own lines, so
    // both name him as entrant.
    t.contest(topic::cowFestival, {
        .preview = "Kurtis has entered his cow. I pity the others. I believe he has ironed her.",
        .entrant = Kurtis,
        .won = Branch("That is MY butler. Look at him, he is beside himself. His eyebrow moved."),
        .placed = Branch("I cannot abide cows. They chew at one. But Kurtis has his ribbon, and I am glad."),
        .playerWon = "Congratulations. What breed is that?",
        .otherwise = "Kurtis, unplaced? The man can fold a napkin into a swan. What more do they want from a cow?",
    });
    // The preview explains why entrant, won and placed are absent: nobody in the mansion shows a
    // sheep. If one of them took it up, the preview would have to change as well as the fields.
    t.contest(topic::sheepFestival, {
        .preview = {"I cannot think why I come to this one. It is a field of unfinished cardigans.",
                    "I have no sheep, Kurtis has no sheep, and Margaret is not to be trusted with shears."},
        .playerWon = "Well done, {name}. That is a very fine animal. I would wear her anywhere.",
        .otherwise = "A whole day spent looking at sheep. I have worked out what I could have earned, and I need to sit.",
    });
    // She offers a free choice in the second string and has it settled by the third, so nothing
    // should come between them.
    t.say(topic::couplesDay, {
        "I used to think that Couple's Day had been put in the calendar to mock me. Well, who is laughing now?",
        "So, where shall we spend it? You may choose. I am completely open to suggestions.",
        "The village. Good. I want us to be seen by as many people as possible.",
    });
    // The three strings go from arriving, to hating the place, to not wanting it touched. The last
    // only works once the protest under the table has been heard.
    t.say(topic::foundersDay, {
        "My parents moved us here when I was very small. They said that the air would do us good.",
        "I hated the place. One Founder's Day I sat under a table for six hours, as a protest.",
        "It is still tiny, and nothing ever happens. I should be furious if anybody changed it.",
    });
    // "A matter of hours" ties this to the last day of the year.
    t.say(topic::newYearsEve, "The year closes in a matter of hours. Come and stand by me; I want you there when I rule it off.");
}

}  // namespace

// No key is set by more than one of these four, so none of them can disturb what another has
// filed. Keep it that way when adding lines, and look through all four before using a topic again.
void addKaitlynTalks(Talks& t) {
    everyday(t);
    seasons(t);
    gifts(t);
    festivals(t);
}

}  // namespace furrow
