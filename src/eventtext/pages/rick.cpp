// Rick's story: a cook who feeds the whole village, and eats alone over the sink, learns to sit down to dinner.
#include "eventtext/chapters.h"
#include "eventtext/courtship.h"

namespace furrow {
namespace {

// The player wants something to take away, and it is not even on the menu.
void firstFriendship(PageBook& book) {
    book.branch(396, {
        say(Rick, "Five dishes on that board, and there's no wrong answer. Pick one and sit down."),
        player(),
        say(Rick, "Take-AWAY. Away where? I bought chairs. Nobody has ever asked me that."),
        say(Rick, "Oh, I see. They're all tables for two. Scared to be seen eating on your own, are you?")
            .ask(Rick, {answer("I'm a little busy.", +3000), answer("None of your business!", -1000).thenPage(7)}),
    });
    // Pages count from zero, and onPage() is a marker, not a page. Seven pages (0 to 6) stand
    // before it, so the rude route opens at 7. Adding or removing a line above the marker shifts
    // that count, and both onPage(7) and the thenPage(7) in 396 must follow. thenEnd() on page 6
    // stops the polite route from running on into the rude one. The last route in a branch needs
    // no thenEnd().
    book.branch(397, {
        say(Rick, "I've seen your kind of busy, {name}. You went past on Tuesday eating a raw turnip at a run."),
        say(Rick, "You work too much. Seven days a week is no life. ...It's different for me. I've got a sink to eat over."),
        say(Rick, "Still. No table to wipe, no plate to wash, and you'd leave. I'm warming to it. What'll it be?"),
        player(),
        say(Rick, "Cheese on toast. There's a duck back there I've been working on for two days. Cheese. On toast."),
        player(),
        say(Rick, "No, don't change it now. You'll get it, and it's going to ruin all other toast for you. Wait there.").thenEnd(),

        onPage(7),
        say(Rick, "Bold. Do you always snap at people who are about to be alone with your lunch?"),
        player(),
        say(Rick, "Relax. I'd never do anything to the food. It hasn't done anything to me."),
        say(Rick, "But there's a middle of the loaf and there's an end of the loaf, and somebody decides who gets which."),
        say(Rick, "So. Nicely, this time. What do you want?"),
        player(),
        say(Rick, "Cheese on toast. All that temper, for a thing people make by accident when they can't sleep."),
        say(Rick, "Tch. Fine. Stand there and don't touch the till."),
    });
    // Both routes through 397 arrive here, as neither jumps to another step. That is why each has
    // to end with an order for cheese on toast: this one box must suit the polite player and the
    // rude one alike.
    book.branch(398, {
        say(Rick, "Here. Three cheeses, mustard, onions done slow. Yes, it's a shoebox. It's what I had."),
        say(Rick, "Stop reading the lid. You aren't eating the box. What's in there is the best thing you'll meet all year."),
        say(Rick, "You've got six minutes before it goes to rubber, so walk fast. Eat it hot."),
    });
}

// Rick follows his nose into the farmhouse. Only a player who greets him gets the tasting.
void secondFriendship(PageBook& book) {
    // A branch can be a single page. Keeping this beat and the next under ids of their own lets
    // each be shown separately, where one shared branch would play them as a single run.
    book.branch(399, {player()});
    book.branch(400, {player()});
    book.branch(401, {say(Rick, "Anyone home? Something in here wants turning down.")});
    // The question hangs on the player's own line here, yet ask() still names Rick, as it does
    // when he is the speaker. The snub takes the default start of 403, and the greeting goes to
    // page 8.
    book.branch(402, {
        player().ask(Rick, {answer("Don't just barge in!", -1000), answer("Hello Rick.", +3000).thenPage(8)}),
    });
    // Eight pages (0 to 7) make up the snub route, hence onPage(8) for the greeting. The snub
    // closes with two calls that do different jobs: goToStep(9) sends the event past the tasting
    // in 405, and thenEnd() stops the text before the greeting pages. The greeting route has
    // neither, so it carries on into 405. Step numbers are a separate count from branch ids and
    // page numbers.
    book.branch(403, {
        say(Rick, "Barge? I opened a door and came through it. That's the whole idea of them."),
        player(),
        say(Rick, "Knock. Listen to the city talking. Nobody knocks here. Jones came into my bathroom with a parcel."),
        say(Rick, "You walk into my place whenever you like, and I don't stand there clutching a spoon at you."),
        player(),
        say(Rick, "I wanted to see how your cooking was coming on. Anyone who orders toast is a worry."),
        say(Rick, "I'd even written you out some tips. Both sides of the card. There's a diagram."),
        say(Rick, "Well, it's staying in my pocket. You can find out about that back pan by yourself.").does(goToStep(9)).thenEnd(),

        onPage(8),
        say(Rick, "Hello. Don't tell me. Onion soup. Trout, in butter. And behind those... a baked potato."),
        player("!!!"),
        say(Rick, "I had the soup from the gate. I didn't get the potato till the doormat. It's a quiet vegetable."),
        say(Rick, "Best nose on this coast. I once told Charlie what he'd had for lunch, and on which day."),
        say(Rick, "It can only get me so far, though. Give me a spoon. I want to know what you've done to them."),
        player(),
        say(Rick, "No, I won't sit. I don't sit. Mind out of the way."),
    });
    // Rick judges the dishes in the order he sniffed them out on page 8 of 403: onion soup, trout,
    // potato. Change a dish in one branch and the other must change with it. The cooking tips he
    // offers here come up again in 420, where he asks whether they are being used.
    book.branch(405, {
        say(Rick, "Hm. Mm-hm. And the fish... Right."),
        say(Rick, "That's dreadful. If it came out of my kitchen I'd change my name and go to sea."),
        player("!!!"),
        say(Rick, "Out of MY kitchen, I said. Out of yours, it's far better than I expected. I'd made a will.")
            .does(face(Rick, East)),
        say(Rick, "You rushed the onions. They want most of an hour, and you gave them a fright. And it needs salt."),
        say(Rick, "The trout's died twice. Take it off while you still think it's too soon. Also, salt."),
        say(Rick, "The potato... There's nothing wrong with the potato. I've been over it, and there isn't."),
        say(Rick, "I could drop by with a tip now and then. For the sake of the trout. It's quiet at mine after four."),
        player(),
        say(Rick, "Good. Pick up the knife. Now put it down, and I'll show you how to pick up a knife."),
    });
}

// He asks as if there could only be one answer.
void confessionPages(PageBook& book) {
    // The closing 1 given to confession() is the page of 407 that a refusal opens. The price is
    // plain text inside the string, so it will not follow a change to the sum charged and has to
    // be edited by hand. The \n marks are fixed line breaks, and rewording the note means placing
    // them again.
    book.branch(406, {
        say(Rick, "Whatever you're doing, it'll keep. I want two minutes, and I want you looking at me for both."),
        player(),
        say(Rick, "I burnt a pan yesterday. I've never burnt a pan. You went by the window, and I stood there like a calf."),
        narrate("Rick has carried a covered dish all the way here. He lifts the lid: one silver ring, with parsley."),
        say(Rick, "You know what that is. Don't eat it. And I can't keep buying pans."),
        confession(Rick, "So. Will you go out with me?\n(Note: You must reciprocate, costing\nyou 5000 gold.)", 1),
    });
    // Page 0 is the whole of the accepting route, and its thenEnd() keeps a happy couple from
    // reading on into the refusal. A second line for the yes would push the refusal to page 2, and
    // the 1 passed to confession() in 406 would have to change too.
    book.branch(407, {
        say(Rick, "Good. Well, of course you will. Who wouldn't? ...I'm just going to lean on your barn a moment.").thenEnd(),

        onPage(1),
        say(Rick, "You're SORRY? You've had my cooking. You do know it comes with me?"),
        say(Rick, "..."),
        say(Rick, "First thing I've ever had sent back. So that's what it's like."),
        say(Rick, "Well, it was a limited offer, and I'd half gone off it. Give me that. I can still use the parsley."),
    });
}

// A full house on Sunday: the player takes three orders, and has to remember Kaitlyn's.
void firstDate(PageBook& book) {
    book.branch(408, {player()});
    // Rick sets the order of the next two branches: Jacob and Lenna (410), then Kaitlyn (411). He
    // keeps Jennifer and Charlie for himself, so their food turns up as his two omelettes in 412
    // and is never part of what the player must remember.
    book.branch(409, {
        say(Rick, "Tell me you haven't come to eat. Lie if you have to."),
        player(),
        say(Rick, "Look at them. Six days they trickle in, and then they all get hungry at once. I think there was a meeting."),
        say(Rick, "I've got four pans on and two hands. I need... It would be useful if... Can you wait tables?"),
        player(),
        say(Rick, "Right. Jacob and Lenna in the corner, then Kaitlyn. Get it word for word. Especially hers."),
        say(Rick, "I'll be cooking for Jennifer and Charlie before they start on the candle. And... your hair's nice. Go."),
    });
    // What is ordered here is read back in 414: Lenna's spaghetti, Jacob's pumpkin soup, and the
    // roll, which Rick calls a crash mat. An order altered here has to be altered there as well.
    book.branch(410, {
        say(Lenna, "{name}! Are you our waiter? Oh, the farm's not doing that badly, is it?"),
        player(),
        say(Jacob, "Rick's letting you HELP. I passed him a fork once. He washed it in front of me."),
        say(Lenna, "They're going out, Jacob. This is probably his idea of a weekend away."),
        say(Lenna, "I think it's sweet. Spaghetti and meatballs for me, please. You'll want to lick that pencil."),
        say(Jacob, "Pumpkin soup. I hear you don't have to chew it."),
        say(Lenna, "And bring him a roll. If he nods off, I like there to be something soft in the way."),
    });
    // This is the only place before the question in 414 where the player is told how hot the curry
    // should be. "Medium" must stay plain to read here, because it is the answer that earns +3000.
    book.branch(411, {
        say(Kaitlyn, "A second job. How very reassuring. Attend, please, as I do not repeat myself."),
        say(Kaitlyn, "I shall have the tomato curry. Mild is for invalids and hot is for show, so it is to be medium."),
        say(Kaitlyn, "Before it, the chilled melon. With it, a glass of grape juice, and three cubes of ice."),
        say(Kaitlyn, "That concludes the order. You are still here, and my melon is not."),
    });
    book.branch(412, {
        say(Rick, "Got all three? Nobody cried?"),
        player(),
        say(Rick, "Hold them in your head. I've two omelettes for the lovebirds, and they peak in ten seconds."),
    });
    book.branch(413, {player()});
    // Rick recites all of the orders except the spice, which is the one thing he asks. Naming it
    // in the recital would give the answer away. Mild (-500) has no thenPage() and takes page 0 of
    // 415, Medium goes to page 1 and Hot to page 2. Mild costs half of what Hot does (-1000).
    book.branch(414, {
        say(Rick, "They didn't even look down. All right, what have you got?"),
        player(),
        say(Rick, "Spaghetti for Lenna. Pumpkin soup and a crash mat for Jacob."),
        say(Rick, "Melon, grape juice and the tomato curry for her ladyship. Three cubes, yes, it's always three."),
        say(Rick, "You've put your thumb through the next bit. How spicy did she want it?")
            .ask(Rick, {answer("Mild.", -500), answer("Medium.", +3000).thenPage(1), answer("Hot.", -1000).thenPage(2)}),
    });
    // One page for each answer, and each picks a verdict. Mild makes no jump and runs on into 416,
    // Medium goes to step 17 for 417, and Hot goes to step 19 for 418. goToStep() does not stop
    // the text by itself, so Medium needs thenEnd() as well, or Rick would go on to read out the
    // Hot line. Hot is the last page and can do without it.
    book.branch(415, {
        say(Rick, "Mild. I'll just show it the chilli from the doorway. Thanks.").thenEnd(),

        onPage(1),
        say(Rick, "Medium. One chilli, seeds out. Thanks. Go and lean on something.").does(goToStep(17)).thenEnd(),

        onPage(2),
        say(Rick, "Hot? Didn't know she had it in her. I'll get the jar with the padlock. Thanks.").does(goToStep(19)),
    });
}

// Kaitlyn's verdict on a curry that came mild, medium or hot.
void firstDateVerdicts(PageBook& book) {
    // Rick stands to the west of the player, so turning the player West and Rick East brings them
    // face to face. all() bundles the two turns into one cue, which can then hang on a single
    // line. Being const, the cue can be reused on several lines below without being changed by any
    // of them.
    const Cue faceEachOther = all({face(ThePlayer, West), face(Rick, East)});
    // Kaitlyn's table lies to the north of them both, so one direction does for the two. The
    // verdicts switch between this cue and faceEachOther as the talk moves from her to each other
    // and back.
    const Cue faceKaitlyn = all({face(ThePlayer, North), face(Rick, North)});
    // Step 21 is where the three verdicts meet again. The mild and medium ones jump there so as
    // not to play the verdicts that come after them.
    const Cue toTheEnd = goToStep(21);

    // The mild verdict. Rick turns to the player for the rebuke, then both turn back to Kaitlyn
    // before she gets her meal free. Without the jump on the last line, the praise in 417 would
    // follow straight after the complaint.
    book.branch(416, {
        say(Rick, "Well? How was the curry?"),
        say(Kaitlyn, "Was that the curry? I have conducted a thorough search and found no spice in it whatever."),
        say(Rick, "You wouldn't. That's what mild means."),
        say(Kaitlyn, "I am sure it does. I ordered medium."),
        say(Rick, "{name}. There were three to choose from, and it was the one in the middle.").does(faceEachOther),
        say(Kaitlyn, "I refer you to the foot of the menu. \"Satisfaction guaranteed, obviously, or you don't pay.\""),
        say(Rick, "That's there as a BOAST. And you've eaten the lot. You've been round the plate with bread.").does(faceKaitlyn),
        say(Kaitlyn, "The search was thorough, as I said. The guarantee makes no mention of leftovers."),
        say(Rick, "Fine. No charge. There's a sink full of pans, {name}, and you're about to get to know them.").does(toTheEnd),
    });
    // The medium verdict. A cue made with all() can go inside another, so faceEachOther is joined
    // here by Kaitlyn turning East. In {first|second} the first form is for a male player and the
    // second for a female one. Only the part inside the braces changes, so {Boy|Girl}friend reads
    // "Boyfriend" or "Girlfriend", with the capital written into the choices themselves.
    book.branch(417, {
        say(Rick, "Well? Let's have it."),
        say(Kaitlyn, "It was precisely medium. I had so looked forward to sending it back."),
        say(Rick, "Come again next week. I'll try to let you down."),
        say(Kaitlyn, "One forgets how good the food is here, when it is generally brought by you."),
        say(Kaitlyn, "You should retain this waiter. Not once was I sighed at."),
        say(Rick, "I'll have that painted over the door. Drink your ice."),
        say(Rick, "That's everyone fed, and nothing came back. I couldn't have done it alone. Don't spread that about.")
            .does(all({faceEachOther, face(Kaitlyn, East)})),
        say(Rick, "Thanks. You're a good friend. {Boy|Girl}friend. You're a good {boyfriend|girlfriend}."),
        player(),
        say(Rick, "I did NOT forget. It's a new word and it's at the back. I had to move things to get at it."),
        say(Rick, "Give me the pad, I'll take it from here. There's a plate for you in the kitchen. Eat it hot.").does(toTheEnd),
    });
    // The hot verdict, and the last of the three, so it runs on to the end with no jump of its
    // own. A further verdict placed after it would need toTheEnd on the closing line here. The
    // player's first silent line is the apology, which Kaitlyn repeats as "You are sorry" so that
    // it can be followed.
    book.branch(418, {
        say(Rick, "You've gone a funny colour. Something wrong with the curry?"),
        say(Kaitlyn, "WRONG? I cannot feel my teeth! I have eaten the ice! I have considered the vase!"),
        say(Rick, "You ask for hot, you get hot."),
        say(Kaitlyn, "I asked for MEDIUM! I gave reasons!"),
        say(Rick, "{name}. I used the jar. I put GLOVES on, because you said hot.").does(faceEachOther),
        player().does(faceKaitlyn),
        say(Kaitlyn, "You are sorry. Can I put that on my tongue? I am weeping in front of Jacob, and he has woken up for it."),
        say(Rick, "It's on the house. All of it. I'll bring you a jug of milk."),
        say(Kaitlyn, "You will bring me the cow."),
        player().does(faceEachOther),
        say(Rick, "Don't. It's my own fault. I asked for help once in my life, and now I owe Kaitlyn an apology."),
    });
}

// On the pier, Rick asks for a review of something other than his cooking.
void secondDate(PageBook& book) {
    // The question comes on the last page, so the whole reply belongs to 420. The kind answer has
    // no page and starts that branch at the top, while the unkind one skips the entire kind route
    // to page 17.
    book.branch(419, {
        say(Rick, "Don't get up, {name}. I'm going to stand here. If you wanted to be alone, you can do it next to me."),
        player(),
        say(Rick, "No, nothing's wrong. I've shut up shop and I'm looking at the sea. People do. It's where the crab lives."),
        say(Rick, "..."),
        say(Rick, "I get called cold, {name}. By teachers, landlords, my mother, who'd know. It never bothered me."),
        say(Rick, "Then you and I got friendly. Now I say a thing, and at three in the morning I hear it again."),
        say(Rick, "I told Rachel her umbrella looked defeated. She apologised. I know I'm not always kind."),
        say(Rick, "You can't taste your own cooking after a while. You need someone else to. So what am I like?")
            .ask(Rick, {answer("You're kind deep down.", +3000), answer("You're a jerk.", -1000).thenPage(17)}),
    });
    // The kind route fills seventeen pages (0 to 16), which puts the hurt one at 17. This is the
    // longest count in the file and the easiest to upset: any line added above the marker, even a
    // "...", moves it, and the thenPage(17) in 419 has to move too. The three "..." lines that
    // open the hurt route are three pages, so the silence lasts longer than a single one would.
    book.branch(420, {
        say(Rick, "Deep down. Like a potato. ...Thanks. I'd got myself ready for something else."),
        say(Rick, "I still don't see why you bothered digging. You like people. You say good morning to bees."),
        player(),
        say(Rick, "Jones's soup isn't kindness. He gets extra because I misjudge the ladle. Every day, yes."),
        say(Rick, "..."),
        say(Rick, "Anyway. Those cooking tips I keep sticking on your fridge. Are you using them?"),
        player(),
        say(Rick, "All of them. Even the one that's just \"SALT\", underlined."),
        say(Rick, "Keep that up for forty years and you'll be nowhere near as good as me. That was a joke. It's also true."),
        player(),
        say(Rick, "I had a head start. Five years washing pots in a cellar, learning the sauces from what was stuck on."),
        say(Rick, "After closing I'd cook the peelings till I got them right. Then I ate them over the sink and went to bed."),
        say(Rick, "Nobody said a decent word to me down there, and I got good. So I thought that was how it was done."),
        player(),
        say(Rick, "Then you turn up with a bare field and that debt, and you're getting good too. And you WHISTLE."),
        say(Rick, "I admire that. All those years, and I could have been whistling. Somebody might have said."),
        say(Rick, "That's enough of that. I've left a stock on. See you tomorrow. ...Get indoors before you're cold.").thenEnd(),

        onPage(17),
        say(Rick, "..."),
        say(Rick, "..."),
        say(Rick, "..."),
        say(Rick, "Well. I did ask."),
        say(Rick, "What are you doing with me, then? Who finds a hair in the soup and books the same table every week?"),
        player(),
        say(Rick, "A \"bad boy\". You like a bad boy. I'm in bed by eleven. I iron tea towels."),
        say(Rick, "You think I put it on, like a leather jacket? I came out here because I thought I was getting better."),
        player(),
        say(Rick, "No, I won't lighten up. I'm angry. I've never asked anybody that, and you didn't even have to think."),
        say(Rick, "..."),
        say(Rick, "I've just thought of something to say, and you'd never forget it. So I'm going home. Good night."),
    });
}

// He proposes in the one place where he knows what he is doing.
void proposalPages(PageBook& book) {
    // Rick gives away that something is planned, but not what. The ring has to stay out of these
    // lines, as 422 is where it is first seen.
    book.branch(421, {
        say(Rick, "Wash your hands and come to the restaurant. It's empty. I've seen to that."),
        say(Rick, "There's something I want to talk about, and I'm not doing it in front of a field."),
        player(),
        say(Rick, "Yes, I can see your house. I know it's nearer. It can't be your house, and I can't tell you why."),
        player("???"),
        say(Rick, "You shut your eyes and ate an oyster because I said so. Trust me as far as the village."),
    });
    // As with the confession, the final 1 is the page of the next branch that a refusal opens, and
    // the 10000 gold is only wording in the string. The shoebox matches the one the toast was
    // handed over in, back in 398.
    book.branch(422, {
        say(Rick, "..."),
        say(Rick, "I can find the fault in anything, {name}. I've had a good long go at you, and I wouldn't even add salt."),
        narrate("Rick holds out a battered shoebox. Inside, on a folded napkin, is a gold ring."),
        say(Rick, "There. It had to be here, it's the only place I'm never wrong. I'm hoping that speaks for itself."),
        player(),
        say(Rick, "You're going to make me say it. All right. I love you. I don't ever want to eat alone again."),
        proposal(Rick, "Will you marry me? (Note: You must\nreciprocate, costing you 10000 gold.)", 1),
    });
    // Page 0 answers a yes and page 1 a no, to match the 1 passed to proposal(). Here the outcome
    // is wrapped around the spoken line, with engaged() for the yes and refused() for the no,
    // where 407 uses plain lines. Swapping the wrappers would set the wrong outcome beside the
    // words.
    book.branch(423, {
        engaged(Rick, say(Rick, "You said yes. I heard it, and there's no sending it back. ...What's my face doing? It aches.")),

        onPage(1),
        refused(say(Rick, "You saw the ring. You could have stopped me at the ring. You let me say ALL of it, for that.")),
    });
    // Jennifer puts the question to Rick first, so {husband|wife} describes the player: "husband"
    // for a man, "wife" for a woman. When she turns to the player she means Rick, and "husband" is
    // written out with no choice in it.
    book.branch(424, {
        say(Jennifer, "Leave the cake, Rick. I'm taking the orders today. Will you have {name} as your {husband|wife}?"),
        say(Rick, "I will. No substitutions."),
        say(Jennifer, "And for you, {name}? We have one husband left. Rather sharp, but warm right through. Will you have him?"),
        player(),
        say(Jennifer, "An excellent choice. You're married! Oh, look, everyone, he's smiling. Don't be frightened."),
        say(Rick, "Help me with what I find hard, and I'll do the same for you. I want to be good to you. Every day."),
    });
}

// The player bakes for Rick, and takes his advice about salt too far.
void firstMarried(PageBook& book) {
    // Rick is talking to himself, which is why {name} is spoken of and not spoken to. His promise
    // not to hurt any feelings sets up the big spoonful in 426.
    book.branch(425, {
        say(Rick, "..."),
        say(Rick, "..."),
        say(Rick, "Nobody's ever made me a pudding. Please be good. I can't lie, and I won't hurt {name}'s feelings."),
    });
    book.branch(426, {
        player(),
        say(Rick, "Custard tart. Even colour, proper wobble, and it smells right. That's beautiful. Big spoonful, then."),
        say(Rick, "..."),
        say(Rick, "Mm... hm?"),
        say(Rick, "..."),
        say(Rick, "WATER. Water. Move. I love you. MOVE."),
    });
    book.branch(427, {say(Rick, "Hahh. Oh, that's good. That's the best thing this kitchen's ever produced.")});
    // The mix-up is explained here and not sooner, so 426 shows only a tart that looks and smells
    // right. The retort opens 429 at the top, and laughing along opens it at page 3.
    book.branch(428, {
        say(Rick, "Blue jar's sugar. White jar's salt. You've put a cup and a half of the white jar in a custard."),
        say(Rick, "All this time I've been saying \"more salt\"... Ha! Hahaha! You finally LISTENED, you menace!")
            .ask(Rick, {answer("Oh shut up!", -1000), answer("I guess so haha.", +3000).thenPage(3)}),
    });
    // The sulking route is pages 0 to 2 and ends on the player's silent line, after which 430 has
    // Rick remark on the empty room. The laughing route must not reach that remark, so its last
    // line goes to step 9, where the eggs he has just promised are eaten in 431.
    book.branch(429, {
        say(Rick, "Oh, come on. I was joking. That was my laugh. I don't get it out for just anybody."),
        say(Rick, "Who's always telling me to lighten up? \"It's only dinner, Rick.\" Well, it's only dinner."),
        player().thenEnd(),

        onPage(3),
        say(Rick, "Hah. Good, you can take it. Listen, though. That's the only thing wrong with it. The pastry's as good as mine."),
        say(Rick, "When I met you, you couldn't hold a knife. Now you're one jar away from a perfect tart."),
        say(Rick, "What's the fork for? You're not going to EAT it. They put that on the roads in Winter."),
        player(),
        say(Rick, "Put it down. I'll do us some eggs, four minutes. I skipped dinner to leave room for that.").does(goToStep(9)),
    });
    // Only the sulking route comes through here. The jump to step 11 passes over 431, since the
    // eggs belong to the evening in which the player stayed.
    book.branch(430, {
        say(Rick, "And out the door. Marvellous. I try being cheerful ONCE, and it clears the room.").does(goToStep(11)),
    });
    book.branch(431, {
        say(Rick, "Eggs, and the end of a loaf, and I can't remember a better meal. Hunger. I wish I could get it in jars."),
        player(),
        say(Rick, "So I did. The whole meal sitting down, on a cushion. Well, there was somebody to look at."),
        say(Rick, "Leave the plates, I'll wash. You've got things to get on with. And the sugar and the salt are getting labels."),
    });
}

// The player has talked Rick into playing a waiter, and then orders what started it all.
void secondMarried(PageBook& book) {
    book.branch(432, {
        say(Rick, "Good evening, total stranger. Welcome to this restaurant. Are you dining alone?"),
        player(),
        say(Rick, "What, an attractive person like you. How can that be. Kindly follow me to a seat."),
    });
    // The player's order is heard only through Rick's replies, so "Cheese on toast. Ha, ha." has
    // to come right after the silent line. Duck against cheese on toast, and the two days spent on
    // the duck, repeat the lunch order in 397 and should stay in step with it.
    book.branch(433, {
        say(Rick, "Tonight's special is duck with cherries. The chef has spent two days on it. I hear he's a genius."),
        player(),
        say(Rick, "Cheese on toast. Ha, ha. The customer will recall agreeing, at breakfast, to order the duck."),
        say(Rick, "..."),
        say(Rick, "Let me take that again. The special is duck. All the mysterious strangers are having it."),
        player(),
        say(Rick, "We have no cheese. There has been a tragedy at the toaster. May I suggest the DUCK."),
        player(),
        say(Rick, "Right, that's it. The waiter's resigned. It's me, Rick. We're married."),
        say(Rick, "I wasn't enjoying it anyway. You came in and looked at me as if we'd never met, and my stomach went."),
        say(Rick, "I remember this place before you knew me. I don't need it acted out."),
        player(),
        say(Rick, "Come home and we'll cook it together. I'll bring the duck. And yes, all right. Bring the bread."),
    });
    // The dish joins the two orders that were at odds in 433, so both must be named. {butler|maid}
    // follows the player, who was to have worn the costume, with the male form first.
    book.branch(434, {
        say(Rick, "Duck, with cheese on toast. It has no right to work, {name}, and it's perfect. It's going on the menu."),
        say(Rick, "Sorry about the waiter. I'm no good at pretending. I spent long enough pretending I'd be a doctor."),
        player(),
        say(Rick, "There was a second half. Where you bring the pudding, dressed as a {butler|maid}. And Charlie MADE it."),
        say(Rick, "..."),
        say(Rick, "No. I wouldn't have known where to look. I'd have ended up correcting how you held the tray."),
        say(Rick, "If you want a change from the usual, pick something where we both get to be us."),
        player(),
        say(Rick, "A holiday. Shut the restaurant, go abroad, and be cooked for. ...Yes. One of these years, we will."),
        say(Rick, "Fetch the atlas and show me where. Yes, I know dinner's on the table. Let it go cold."),
    });
}

// Acting normal, with a pack of cards.
void couplesDayDate(PageBook& book) {
    // Rick's side has to carry the whole game. His replies tell the reader that the player took
    // the remark about having everything as romance, suggested a film, and then picked the title.
    book.branch(468, {
        say(Rick, "Got any sevens?"),
        player(),
        say(Rick, "And your queens. Don't look so shocked, you've had jam on the back of one since we started."),
        say(Rick, "That's the hand to me. It's a feeble game for two. Whatever I haven't got, you have."),
        player(),
        say(Rick, "No, that was NOT me being romantic. It's arithmetic. Think of something else to do."),
        player(),
        say(Rick, "A film's fine. No romance. If anybody runs through a station in the rain, I'm going to clean the oven."),
        player(),
        say(Rick, "\"Night of the Forty-Foot Crab.\" Oh, well chosen. Move up. Think of the butter you'd need."),
    });
}

// Rick has no use for midnight, and has turned out for it anyway.
void newYear(PageBook& book) {
    // countdown() is a page in its own right, not something hung on a line. It has to stay between
    // "Ten seconds, near enough" and "Happy New Year", or the greeting would come before the
    // count.
    book.branch(480, {
        say(Rick, "Three vests, no feeling in my feet, and all to watch one day turn into another. They do it nightly."),
        say(Rick, "But it matters to you, so here I am. There's soup in my left pocket. In a flask, don't be stupid."),
        say(Rick, "Ten seconds, near enough. I can time an egg without a clock. Brace yourself, they're going to shout."),
        countdown(),
        say(Rick, "Happy New Year and so on. I'll have the same again, if it's going. Good night. Drink it hot."),
    });
}

}  // namespace

// This is the one function here that other source files can call. The helpers sit in an unnamed
// namespace, so a chapter reaches the book only if it is called from this list, and a new helper
// left out of it would simply add no pages. The calls run in rising order of branch id, and no id
// is used twice.
void addRickPages(PageBook& book) {
    firstFriendship(book);
    secondFriendship(book);
    confessionPages(book);
    firstDate(book);
    // Goes together with firstDate(): the answers given in 415 lead to the three verdicts this
    // adds, so neither makes sense without the other.
    firstDateVerdicts(book);
    secondDate(book);
    proposalPages(book);
    firstMarried(book);
    secondMarried(book);
    // The ids leap from 434 to 468 here and then to 480, so branch numbers in this file are not
    // one unbroken run. Look up an id before using it for something new.
    couplesDayDate(book);
    newYear(book);
}

}  // namespace furrow
