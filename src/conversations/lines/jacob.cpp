// Jacob minds the Item Shop on Lenna's days off, and keeps Duvet the cow, Bolster the sheep and Alarm the hen.
#include "conversations/voices.h"

namespace furrow {
namespace {

// He covers the same topics as Isabella, with lists of the same lengths: four entries for early
// and late, five for each stage of knowing him. Those lengths are the shape to keep, because
// position decides where an entry belongs.
void everyday(Talks& t) {
    t.say(topic::firstMeeting, "A new face. Either you're the farmer or I'm still asleep. I'm Jacob, in both cases.");
    // The hours agree with each other. Four hours of waking up that end at about ten put hour one
    // near six, and the legs at nine fall in between. Change one of them and the others should be
    // looked at.
    t.from(topic::early, {
        "You have reached Jacob. Jacob can't come to his face right now. Leave a message after the *yawn*.",
        "It's you. I like you. I'll like you out loud at about ten.",
        "It takes me four hours to wake up. You're looking at hour one. The legs come on around nine.",
        "*yawn* Morning. Five more minutes. You can have some of them if you want.",
    });
    // The entries grow closer as they go: complaint, sleepy agreement, the player's shoulder, then
    // bedtime in one house. The last also uses {name}, which stands for the player's name.
    t.from(topic::late, {
        "Oh no. I'd already said my last word of the day. It was \"oof\". Now I have to do it again.",
        "Mwuh. I was just dropping off. Whatever it is, I agree, and you're very brave.",
        "Your shoulder's exactly the right height. Keep talking. I'm just going to listen with my eyes sh...",
        "I've been vertical for hours and hours. Ready for bed, {name}? I've already started.",
    });
    // The third entry has two pages, so this is five entries in six strings. The fourth names the
    // animals that contests() speaks of again, and the fifth gives away his tastes, which the
    // present replies below must bear out.
    t.from(topic::acquainted, {
        "Passing the Shipping Facility? There's a parcel there for me. I'd let you carry it. I don't offer everyone.",
        "I'm the youngest here, so everyone explains things to me. I let them. It's like being read to.",
        {"Given the book or the film of the book, I'll take the film.",
         "A book wants two weeks, and it stops when I nod off. A film just carries on without me."},
        "Duvet's my cow, Bolster's my sheep, and the hen's Alarm. She's never gone off. I'd do anything for them.",
        "Pumpkin's the best. Lies in a field and gets bigger. Cabbage and turnips, fine. Radishes are an attack.",
    });
    t.from(topic::dating, {
        "Dating's a lot of duties. Remembering things. Walking places. I keep waiting to mind, and I don't.",
        "I wrote and told my parents about us. They wrote back to Lenna, asking if it was true.",
        "Today was a four. Now you're here it's a seven. I don't go above seven, it's tiring.",
        "You should see my room. Snacks, lamp, window, all reachable from the bed. Years of planning.",
        "Jennifer's heard about us. She made a noise like a kettle and held my face for a full minute.",
    });
    // He has moved out by now, as the second entry wonders how Lenna manages with nobody upstairs.
    // Said before the wedding, it would make no sense.
    t.from(topic::married, {
        "I liked our wedding. Small, short, and I got the best thing there. And then there was cake.",
        "Hope Lenna's not lonely with nobody to shout upstairs at. She should get a boyfriend. A heavy sleeper.",
        "It's my turn for the dishes. They're soaking. In the city there's a cupboard that does it, isn't there?",
        "I still don't know your favourite soup, or why you sneeze in threes. Good thing we've got sixty years.",
        "Lenna says I'm the only person who can make her sit down. I've been getting by on that for weeks.",
    });
}

// Spring, Fall and Winter each open with the same sentence and a different chore, so those three
// first entries are best edited as a set. His birthday reply is also added here, not among the
// gifts.
void seasons(Talks& t) {
    // The question about farming runs over two pages but counts as one entry. Split in two, it
    // would move everything after it one place along. The last entry gives the shop rota, three
    // days for him and three for Lenna, with Sunday belonging to neither.
    t.from(topic::spring, {
        "Ah, Spring. Blossom, birdsong, and somebody coming to find me about the spring cleaning.",
        {"Do you do a bit of everything? Crops, animals, fishing? Or just pick one and lean on it?",
         "Both pay. One thing all day gets old, though. Even I turn over sometimes."},
        "I woke up today and wanted to do things. Ran up the stairs. If it lasts I'm seeing a doctor.",
        "Crops aren't for me. You have to go to them. With animals, if you lie still, they come to you.",
        "I'm on the counter Tuesday, Thursday and Saturday. For service, try Lenna: Monday, Wednesday, Friday.",
    });
    t.from(topic::summer, {
        "In Summer everybody lies about saying it's too hot to move. Nice to see the amateurs have a go.",
        "In the city, did you eat fast food? Is it true they pass it through a window, and you stay sitting down?",
        "A beach chair. Deep shade. Somebody to move me when the shade moves. That's all I've ever asked.",
        "Malcolm's the nicest man alive. He called my cow \"dude\". He called the tide \"dude\". Both came over.",
        "Hardly anyone here has dated. It's hard to find someone mysterious when you caught chickenpox off them.",
    });
    // The dots in the third entry are a beat inside one speech. A pause that needs a page to
    // itself is written as a separate string, as in his answer to the silver ring.
    t.from(topic::fall, {
        "Ah, Fall. Mist, gold light, and somebody coming to find me about raking the leaves.",
        "Kyle keeps asking me to go jogging. I said I'd meet him at the end. It's a loop, so I haven't moved.",
        "Something in my hair? Is it a leaf, or is it moving? ...Either way, it was there first.",
        "You're in mud all day and you come out looking fine. I get dirty lying still. What's the trick?",
        "Some days I picture myself at that counter at seventy. It's very easy to picture. That's what bothers me.",
    });
    // Besides his birthday on the 17th, this holds a rule of farming: a crop left dry loses a
    // day's growth and doesn't die. Both are fixed text and don't follow the game if it changes.
    t.from(topic::winter, {
        "Ah, Winter. Frost, firelight, and somebody coming to find me about shovelling the snow.",
        "My birthday's Winter 17. Lenna bakes, my parents send a coconut, and the sheep seems to know.",
        "Snow's a cruel joke. The whole world made up like a bed, and you can't lie down on any of it.",
        "Forgot to water something? It won't die. It just takes the day off growing. I respect that in a plant.",
        "Comb it? Ha. Ha ha. There's already a comb in there somewhere, and it's done nothing.",
    });
    // The sum gives 2 + 18 = 20 in year 2, when Isabella's gives 21.
    t.say(topic::birthday, "Thanks. Good birthday so far, two naps. I'm {year+18} now, and I didn't have to do a thing.");
}

// Each ring reply is tied to its topic by name here, where Isabella uses one list of seven.
// Dropping or moving a line therefore leaves the others where they are.
void gifts(Talks& t) {
    // These are the same five grades, best first. The top one thanks the player for a pumpkin by
    // name, and the second describes something round and pale, so they hold only while those are
    // what he loves and likes. The lower three name nothing and would suit anything.
    t.from(topic::present, {
        "A pumpkin. For me. Look, both my eyes are open. I'm going to hug it for a while and then eat it.",
        "Oh, nice. Round, pale, doesn't make a fuss. One of my favourite kinds of vegetable. Thanks.",
        "Thanks. And you carried it all this way.",
        "My tongue would like to complain.",
        "I could pretend to like this, but I'd have to keep it up for years. It's horrible. Sorry.",
    });
    t.say(topic::secondPresent, "I've only just finished being grateful for the last one. Try me tomorrow, when I'm rested.");

    // A silver ring is how someone is asked out, so between two people already going out it has
    // nothing left to ask.
    t.say(topic::silverWhileDating, "We did rings. If I take a second one, I'm a ring ahead, and that's not fair on you.");
    t.say(topic::ringWhileMarried, "Did the first one not take?");
    // This is a refusal for want of closeness alone. It mustn't hint at a rival, because that case
    // has the next topic to itself.
    t.say(topic::silverRefused, "That's flattering. But we don't know each other that well, and I was asleep for some of it.");
    t.say(topic::silverJealous, "W-wait. You're with someone. That's ch-cheating. You're trying to cheat, and with me?");
    // Three pages, and the middle one is only dots, so that the player has to sit through his
    // silence. He asks about chores on the first page and answers himself on the third.
    t.say(topic::silverAccepted, {
        "Your boyfriend? Yeah. I'd like that a lot. There aren't chores, are there? Shopping, carrying things?",
        "...",
        "*sigh* There are chores. All right. As long as you're on the other end of whatever I'm carrying.",
    });
    // Here gold is offered with no courting behind it, so he treats the player almost as a
    // stranger. The next topic is the gentler case, where he means to say yes but not today.
    t.say(topic::goldTooSoon, "Do you just walk up to people with that? It's a bit creepy. I'd back away if I were the type.");
    t.say(topic::goldRefused, "I want to say yes. I'm going to, I think. Just not now. Give me a long five minutes.");
    // As with silver, somebody else is the reason, so the words are about the player's other
    // attachment and not about how well he knows them.
    t.say(topic::goldJealous, "You're taken. I can't imagine having the energy for two. Or the nerve.");
    t.say(topic::goldAccepted, "A-an engagement ring. For me? Yes. Yes! I don't even need to sleep on it.");
}

void holidays(Talks& t) {
    // The place for the outing is part of the speech: he proposes the piers, while Isabella
    // prefers a wander round the village.
    t.say(topic::couplesDay, "You've got your Couple's Day face on, so I take it we're off. The piers? It's downhill.");
    // The second page starts with "too", which only works after the founding of the village on the
    // first, and the bad first year on the third follows from the parents leaving.
    t.say(topic::foundersDay, {
        "Happy Founder's Day. Glad they found it.",
        "Our parents founded something too. A hammock, on a tropical island. Retired, and left us two the keys.",
        "First year was bad. Lenna did sums all night and I learned to cook one thing. But we're still open.",
    });
    // The snow is gone by morning because the year turns from Winter to Spring overnight. The line
    // would be untrue on another date.
    t.say(topic::newYearsEve, "All this snow, and by morning it'll be gone. Never seen it leave. Want to stay up and try to catch it?");
}

// He competes in four of the five, with no entry for the crops. Each set of lines stands by
// itself, so a result never relies on the player having heard the preview.
void contests(Talks& t) {
    t.contest(topic::fishingFestival, {
        .preview = "A sport where you sit down and the other side does the swimming. I've trained all my life.",
        .entrant = Jacob,
        .won = Branch("First. Huh. People do this for a living, don't they? Sit near water, and get paid."),
        .placed = Branch("I waited. They cracked first."),
        .playerWon = "Congratulations. It'll be the farming. You're used to staring at nothing till it turns into food.",
        .otherwise = "Shut my eyes at ten. Then it was four.",
    });
    // Alarm is the hen from his everyday lines. Her name is typed out each time, so renaming her
    // means changing both functions.
    t.contest(topic::chickenFestival, {
        .preview = "Lenna and I got our hens the same day, out of the same box. Hers bites. Mine's asleep. Funny, that.",
        .entrant = Jacob,
        .won = Branch("Daniel listed all the things I must have done for Alarm. And I had. I did all of those. Unsettling."),
        .placed = Branch("On the podium, but not the top step. That one's quite a climb."),
        .playerWon = "That's a happy hen you've got. You can tell. She's got nothing on her mind at all.",
        .otherwise = "Maybe I don't talk to Alarm enough. I thought we had one of those comfortable silences.",
    });
    // With no entry of his own, he has no lines for winning or placing. The three animals he
    // counts are the cow, the sheep and the hen, so the number must change if he ever gets
    // another.
    t.contest(topic::cropFestival, {
        .preview = "Not entering. I've got three animals. Add one turnip and the whole system collapses.",
        .playerWon = "You won. Consider me on my feet.",
        .otherwise = "I'm shattered. All that growing, all that judging. I feel like I entered.",
    });
    // The first page is his own trouble with milking and the second is Lenna's, and "hers" on the
    // second needs the cow on the first.
    t.contest(topic::cowFestival, {
        .preview = {"Every day, you have to milk a cow. Every day. I've looked for the loophole and it's all cow.",
                    "Lenna's first go, she told hers what time she needed it by. Got a foot in the bucket."},
        .entrant = Jacob,
        .won = Branch("I'll skip my own breakfast to stay in bed, but never Duvet's. She comes first. Now it's official."),
        .placed = Branch("A ribbon. Not bad, for a cow raised mostly from a lying position."),
        .playerWon = "Happiest, healthiest cow on the square. Duvet wants to know if you've got a spare stall.",
        .otherwise = "Duvet deserved better. I'm going to get up earlier and brush her. ...Who said that?",
    });
    // Bolster is "he" throughout, unlike Duvet and Alarm, so lines can't be copied between the
    // animals without changing the pronouns.
    t.contest(topic::sheepFestival, {
        .preview = "Bolster's so lazy he eats lying down and waits for the grass to grow back. I'm very proud.",
        .entrant = Jacob,
        .won = Branch("He slept through the judging and won. Lazy creatures everywhere will be turning over with pride."),
        .placed = Branch("Bolster stood up for a whole minute, and placed. He's sleeping it off. Keep your voice down."),
        .playerWon = "Well done, both of you. Mostly the sheep. I'd give a lot for ten minutes on that fleece.",
        .otherwise = "They thought Bolster was a cushion.",
    });
}

}  // namespace

// The two last calls come in the opposite order to Isabella's. As each helper names topics of its
// own, that makes no difference to who says what.
void addJacobTalks(Talks& t) {
    everyday(t);
    seasons(t);
    gifts(t);
    holidays(t);
    contests(t);
}

}  // namespace furrow
