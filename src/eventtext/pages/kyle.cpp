// Kyle's story: a runner who times everything learns to keep pace with somebody.
#include "eventtext/chapters.h"
#include "eventtext/courtship.h"

namespace furrow {
namespace {

// Kyle, watching his stopwatch, runs into the player.
void firstFriendship(PageBook& book) {
    // A branch is known by its number, and jumps such as thenBranch(327) name that number
    // outright, so a branch keeps its number when text is added around it. "Lap nineteen" comes
    // back in 333 and has to stay the same lap there.
    book.branch(305, {say(Kyle, "Hff... hff... Lap nineteen. Knees up, Kyle. Eyes on the watch.")});
    // Kyle does not know yet that somebody is in the way, so the line has to break off without a
    // hint of it. The collision belongs to 307.
    book.branch(306, {say(Kyle, "Hff... ahead of my best... hff... and a clear run home...")});
    book.branch(307, {
        narrate("THWOCK!"),
        say(Kyle, "Ohh... {name}? Where did you come from? There's never anybody on this bit."),
        say(Kyle, "That was your head, wasn't it? I heard it ring. Are you hurt?")
            .ask(Kyle, {answer("I'm dying!", -1000), answer("I'll be okay.", +3000).thenPage(6)}),
    });
    // Pages count from 0; player() takes a number like a spoken page, and onPage takes none. The
    // first reply has six pages, 0 to 5, so the second starts at 6. That one has four, 6 to 9, so
    // the shared ending starts at 10. The first reply needs thenPage(10), or it would run on into
    // the other. A page added or removed above a marker shifts that marker and each jump to it,
    // including the one in 307.
    book.branch(308, {
        say(Kyle, "Dying?! Don't move! Stay with me! Lift your hair up, let me see."),
        say(Kyle, "..."),
        say(Kyle, "It's the size of a PEA! You scared me! I was going to carry you to the city!"),
        say(Kyle, "That's not even an injury! I get bigger ones putting my shirt on!"),
        say(Kyle, "I've broken this wrist, that ankle and the same toe three times. See this scar? Gatepost."),
        say(Kyle, "And I got up and finished the lap, every single time! With the gatepost, once!").thenPage(10),

        onPage(6),
        say(Kyle, "Really? I hit Jacob at half that speed once and he lay down till Thursday."),
        say(Kyle, "You didn't even step back! It was like running into a barn. What's your routine?"),
        player(),
        say(Kyle, "Only the farm! Digging, hauling, up at six, no days off... That's a BRILLIANT routine."),
        onPage(10),
        say(Kyle, "Anyway, it was my fault. I was looking at my stopwatch. I mostly steer from memory."),
        say(Kyle, "I'm sorry. Properly sorry. I'll put you in my training log, under Hazards."),
        say(Kyle, "Or you could run with me some day! I can't crash into you if we're going the same way."),
        say(Kyle, "Only Vanessa can keep up, and she just growls. It gets pretty quiet, out in front."),
        player(),
        say(Kyle, "That wasn't a no! Start training. One lap a day, and don't skip. I check the footprints."),
    });
}

// A race round the village, which Kyle loses by two seconds.
void secondFriendship(PageBook& book) {
    // No page here is a jump target, so pages can be added without renumbering. Vanessa's bet
    // rests on the collision in 307, and Lenna must already hold the stopwatch, since she is the
    // one who gives the times in 310.
    book.branch(309, {
        say(Lenna, "Right, I've cashed up and I've got Kyle's stopwatch. Are both runners ready?"),
        say(Kyle, "Since five this morning! I got so warmed up I had to cool down and start again."),
        player(),
        say(Vanessa, "Ten gold on {name}. Took a whole Kyle to the head and stayed standing."),
        say(Rick, "Kyle will win. He has less to carry above the neck."),
        say(Malcolm, "Oh, it's a race? I thought we were queuing for something. Go, {name}!"),
        say(Rachel, "In books it's always the newcomer. But Kyle has never lost, so... may I say both?"),
        say(Vanessa, "No. Start it, Lenna. He's wearing a hole in the ground."),
        say(Lenna, "Rules! No shoving, no shortcuts, and no stopping to look at anybody's gutters, Kyle."),
        say(Lenna, "It's through the village, out to the forest, round by the farm and back to me."),
        say(Lenna, "On your marks... get set... I can see that foot... GO!"),
    });
    // The race is lost before the question comes, so the answer settles the points and how Kyle
    // takes it, not who wins. all joins the two turns into one cue for this page: the player looks
    // South and Kyle North. The two seconds are quoted again in 311 and 339.
    book.branch(310, {
        say(Lenna, "And it's {name}, by two seconds! I don't give wrong change and I don't give wrong times."),
        say(Kyle, "Hff... I lost? That was your back. I've never... hff... finished behind a back.")
            .does(all({face(ThePlayer, South), face(Kyle, North)}))
            .ask(Kyle, {answer("In your face!", -1000), answer("You did good.", +3000).thenPage(10)}),
    });
    // Each "..." is a page of its own and takes a number. Four pages of quarrel, five silences and
    // Vanessa's remark make ten, 0 to 9, so the kinder answer starts at 10. Unlike 308, the two
    // replies share no ending, so thenEnd stops the first; without it the quarrel would run
    // straight into the handshake.
    book.branch(311, {
        say(Kyle, "Hey! Hff... that's bad sportsmanship, that is!"),
        say(Kyle, "It went through YOUR farm. You knew where all the puddles were. I'd win a rematch by a mile."),
        player(),
        say(Kyle, "Would too. Would too, times a hundred. And you run like a wheelbarrow."),
        say(Lenna, "..."),
        say(Vanessa, "..."),
        say(Rick, "..."),
        say(Malcolm, "..."),
        say(Rachel, "..."),
        say(Vanessa, "And they say there's no kids in this village. Come on, you lot. Leave them to it.").thenEnd(),

        onPage(10),
        say(Kyle, "I did, didn't I? That's my best time ever, by half a minute. And it came second."),
        say(Kyle, "All these years I thought I was going flat out. I just had nobody to chase!"),
        say(Kyle, "Well run, {name}. Shake. I'm painting those two seconds on the ceiling over my bed."),
        say(Lenna, "A handshake! And to think I brought bandages. You two can race any time you like."),
    });
}

// Kyle has a minute to say it in.
void confessionPages(PageBook& book) {
    // The 3 is the page of the next branch where a refusal starts, and the last argument words the
    // accepting reply. The price is typed into the text, so a new cost has to be typed here as
    // well. The line breaks are set by hand and need setting again if the wording grows.
    book.branch(312, {
        say(Kyle, "{name}! Have you got a minute? I've timed this, and it really is a minute."),
        player(),
        say(Kyle, "I like you! That's the main part. I put it first in case I ran out of breath. I like you A LOT."),
        say(Kyle, "You're the best bit of my whole route! I even moved the route, so there'd be more of you in it."),
        narrate("Kyle drops to one knee, but only to undo his shoe. There is a silver ring threaded on the lace."),
        say(Kyle, "I went past six times before I managed to turn in. Okay. Ten seconds left. Here goes."),
        confession(Kyle, "Would you go out with me?\n(Note: You must reciprocate, costing\nyou 5000 gold.)", 3, "Yes, I would."),
    });
    // Acceptance takes pages 0 to 2 and stops with thenEnd, and the refusal starts at 3, the
    // number given to confession in 312. One more page of joy would make it 4, both here and
    // there.
    book.branch(313, {
        say(Kyle, "You would? YES! Sorry. Sorry, bees. YES!"),
        say(Kyle, "You should know I've never gone out with anyone. I don't even know how you warm up for it."),
        say(Kyle, "So be patient if my form's bad, and shout when I go wrong. I'm very easy to coach.").thenEnd(),

        onPage(3),
        say(Kyle, "Right. No, that's fair. It's my calves, isn't it? I've let them go. I'll... go and work on those."),
    });
}

// Lunch at Rick's, and where the stopwatch came from.
void firstDate(PageBook& book) {
    // player() without text is the player's turn with the words left out, so the line after it has
    // to carry their sense: "Lunch, us two!" is how the reader learns what was proposed. Kyle
    // turns South on the page where he first notices the player.
    book.branch(314, {
        say(Kyle, "Lower... lower... Today's the day I do the splits. Two more inches..."),
        say(Kyle, "Nnngh! No. No, no, no. Up. How do people get back UP?"),
        player(),
        say(Kyle, "Oh! Hi! I'm fine! That noise was the mat. Did you need something?").does(face(Kyle, South)),
        player(),
        say(Kyle, "Lunch, us two! That's a date! Yes! Let's walk there, if you don't mind. In quite small steps."),
    });
    // The two turn to each other on the page where Kyle stops talking to Rick and speaks to the
    // player instead. Any earlier and he would be ordering a table with his face turned to his
    // guest.
    book.branch(315, {
        say(Rick, "Oh, good. The one who jogs on the spot in my queue."),
        say(Kyle, "Hi, Rick! Two of us, please. TWO. This is a date!"),
        say(Rick, "I know. You told the whole street. It came through the wall."),
        say(Kyle, "Have you got anywhere romantic? With room to straighten a leg?"),
        say(Rick, "Far corner. It's clean, and I can't hear it from the counter. Go."),
        say(Kyle, "Did you get that? A clean one! And he never said a word about how I smell.")
            .does(all({face(ThePlayer, East), face(Kyle, West)})),
        say(Kyle, "I haven't seen him this cheerful in years. I hope he's all right."),
    });
    // Rick puts the question, yet ask is given Kyle: that argument names the person whose points
    // change, not the speaker. Steak earns 3000 and goes to page 0 of 317, and chicken loses 1000
    // and goes to page 1.
    book.branch(316, {
        say(Rick, "Staring at the menu won't make you deserve it. Order."),
        say(Kyle, "Steak, please, and a jug of water. No glass, it only slows things down."),
        say(Rick, "You'll use a glass. And you, farmer?")
            .ask(Kyle, {answer("Steak with steamed veggies.", +3000), answer("BBQ chicken with poutine.", -1000).thenPage(1)}),
    });
    // One page for each order, with thenEnd to keep the steak from running on into the chicken.
    // The 8 is a step of the scene and cannot be a page, as this branch has only pages 0 and 1.
    // The chicken page is the last in the list and so needs no thenEnd.
    book.branch(317, {
        say(Rick, "Two steaks. So it's catching. I'll open a window.").thenEnd(),

        onPage(1),
        say(Rick, "Chicken and poutine. You're getting extra gravy, because I want to see his face.").does(goToStep(8)),
    });
    // Pages 0 to 2 praise the steak, and the poutine starts at 3. The steak reply closes with two
    // separate things: goToStep(10) moves the scene and thenEnd stops the text. Without thenEnd
    // Kyle would go on to grumble at a dish that was not ordered. The arm down the drain prepares
    // for 320, where he turns out to be the plumber.
    book.branch(318, {
        say(Kyle, "Steak! I knew I liked you. That's tomorrow's legs, right there on a plate."),
        say(Kyle, "You wear the muscle out all day, then the protein comes round at night and does the repairs."),
        say(Kyle, "And you got greens. I never eat enough of those. I keep hoping cucumber counts as all of them.")
            .does(goToStep(10)).thenEnd(),

        onPage(3),
        say(Kyle, "..."),
        say(Kyle, "Poutine."),
        say(Kyle, "That's potatoes, which is bad enough. Then they fry them. Then cheese. Then they DROWN it."),
        say(Kyle, "I've had my arm down the drain here. I know what that gravy does to a pipe. You're mostly pipes!"),
        player(),
        say(Kyle, "No, you're right. It's your lunch, and this is a date, and I'm pointing a fork at you."),
        say(Kyle, "Have it. Enjoy it. I'll look at the wall when the cheese stretches."),
        say(Kyle, "Only don't live on it, okay? That stuff takes the go out of you, and you've got a big field."),
    });
    // No dish is named, so the lines suit either order. Rick's remark about the word "rest" is
    // needed for 331, where Kyle speaks of what Rick does to meat.
    book.branch(319, {
        say(Rick, "There. The two best plates within a hundred miles, and look who gets them."),
        say(Kyle, "Eleven minutes, though. You did it in eight last week. Are you losing your edge?"),
        say(Rick, "Meat has to rest, Kyle. Get somebody to explain the word."),
    });
    // Each of the three player() turns is understood from the line after it; "Oh! Not for money."
    // shows that the player asked about the running. A reworded reply must still work as an
    // answer. The stopwatch gets its past here, a gift from the player's uncle in place of
    // payment, which gives weight to 333, where Kyle puts it away, and to 350, where he has left
    // it behind.
    book.branch(320, {
        say(Kyle, "Mmf. So the shecret is... mmf... you chew every mouthful thirty times..."),
        player(),
        say(Kyle, "...Sorry. That landed quite near you."),
        say(Kyle, "I usually eat while I'm running. So! What have you been up to all week?"),
        player(),
        say(Kyle, "All that, and next day you water the whole lot AGAIN? And people call me obsessed."),
        say(Kyle, "I've just been training. Ten laps, breakfast, weights, twenty laps. On Sundays I go the other way."),
        player(),
        say(Kyle, "Oh! Not for money. I've got a job. I'm the builder. And the plumber. Didn't you know?"),
        say(Kyle, "Half the roofs here are mine, and all the U-bends. People think I'm just visiting very fast."),
        say(Kyle, "I learned on your farmhouse, actually. Your uncle held the ladder and got out of breath."),
        say(Kyle, "He couldn't pay, so he gave me this stopwatch. Then he'd borrow it back and call my laps."),
        say(Kyle, "He always knocked a few seconds off. I never knew, until I had to start timing myself."),
        say(Kyle, "...And now I've talked right through your lunch! That's a new record!"),
        say(Kyle, "Your turn. The city, what you were like at school, everything. Take as long as you like."),
    });
    // The long talk that Kyle asks for at the end of 320 is not written out. This single page
    // tells that two hours have gone by, so it has to come between that request and the goodbye.
    book.branch(321, {say(Kyle, "Two hours in one chair, and I never noticed! Can we do this again? I think I could go longer.")});
    // Rick quotes the last word of Kyle's thanks back at him. If the first page is reworded, it
    // must still end on the word that the second one quotes.
    book.branch(322, {
        say(Kyle, "Thanks, Rick! Best lunch of my life. The food was good too."),
        say(Rick, "\"Too.\" Get out of my restaurant."),
        say(Kyle, "See you next week! Come on, let's go while he's still in a good mood."),
    });
}

// Kyle hurts himself in the mine, and is either scolded or nursed.
void secondDate(PageBook& book) {
    // The sentence breaks off before the thing is named. 324 completes it, with a pick in each
    // hand, so the accident is explained to the player and not before.
    book.branch(323, {say(Kyle, "Ow. Ow, ow, ow. Okay. It's fine. I'll just pick up the... AAGH!")});
    // The first answer has no target and goes on with 325. The second jumps to 327, over the two
    // branches in which Kyle takes offence. A branch jump fits here because the paths differ for
    // more than one reply, where a page jump would serve for a single one.
    book.branch(324, {
        say(Kyle, "{name}! Hi! I'm waving. You can't tell, but I am."),
        say(Kyle, "Vanessa's got this record, most ore in one hour. And it's just SITTING there, being hers!"),
        say(Kyle, "So I thought, a pick in each hand! And I was ahead! For fifty minutes I was way ahead!"),
        say(Kyle, "Then something went twang across my shoulders, and now my arms won't answer.")
            .ask(Kyle, {answer("That was stupid of you.", -1000), answer("Let me take care of you.", +3000).thenBranch(327)}),
    });
    // This follows "That was stupid of you.", and Kyle throws the word back, so answer and reply
    // have to be changed together.
    book.branch(325, {
        say(Kyle, "I KNOW it was stupid. I've had half an hour down here to work that out."),
        say(Kyle, "I was so glad when I saw it was you! Forget it. I'm going home. I can do the door with my chin!"),
    });
    // The scolded path ends here. The jump to step 17 is needed because the next number, 327,
    // belongs to the other answer, and Kyle would otherwise be refusing help straight after
    // storming off.
    book.branch(326, {
        player(),
        narrate("Kyle does not look back. He is too angry even to jog.").does(goToStep(17)),
    });
    // thenBranch(327) in 324 leads here, so the number cannot change without that jump. "No need!"
    // replies to the offer of care. The last page sends the scene to step 5, where 326 sends it to
    // 17: the paths part by step as well as by branch.
    book.branch(327, {
        say(Kyle, "No need! I'll walk it off. You can walk off arms. Look, I'll just give them a... hnnng."),
        player(),
        say(Kyle, "I'm usually the one who carries people home. I don't know how it goes from this side."),
        say(Kyle, "...Okay. Yes, please, {name}. But can we go whichever way Vanessa isn't?").does(goToStep(5)),
    });
    // The player's question is left out, and "About a two, out of ten" shows that it was about the
    // pain. The story of a cool-down lap follows from 327, where Kyle wants to keep out of
    // Vanessa's way.
    book.branch(328, {
        say(Kyle, "Wait, wait, stop a second. I never knew arms swung so much. What do they do it FOR?"),
        player(),
        say(Kyle, "About a two, out of ten. ...Per finger."),
        say(Kyle, "I need ice. There's some at home. If we meet anybody, this is a cool-down lap."),
    });
    // The cucumbers go back to 318, where Kyle hopes that they count as all the greens he needs.
    book.branch(329, {say(Kyle, "Good thing you're here, or I'd be nosing the fridge open. The ice is behind the cucumbers.")});
    // Kyle claims to need nothing and then gives way step by step, so the pages depend on their
    // order: the rumble, the owning up, the soup, the spoon. His last condition, that the spoon is
    // not a train, is what 331 shows to have been broken.
    book.branch(330, {
        say(Kyle, "Cold! Cold cold cold... ohhh. Oh, that's good. Left a bit. There."),
        say(Kyle, "Much better. You can get back to the farm now. I've got everything I need."),
        say(Kyle, "...That rumble was the pipes."),
        say(Kyle, "All right, it was me. I skipped breakfast to be lighter. There's soup, but I can't lift a spoon."),
        player(),
        say(Kyle, "Oh, no. No, you won't. Just put the bowl on the floor and I'll work something out."),
        player(),
        say(Kyle, "Fine. FINE. But nobody hears about this, and the spoon is not a train."),
    });
    // player() is given text here because Kyle reacts to what is seen: he asks about the smile,
    // and "...Oh." answers the kiss. No question is put in this branch, so the points stay as the
    // answer in 324 left them. "What Rick does to meat" makes sense through the word that Rick
    // told him to look up in 319.
    book.branch(331, {
        say(Kyle, "Forty-one spoonfuls! And six of them WERE a train. I heard you."),
        say(Kyle, "I was going to break that record and run straight over to tell you. Instead you've wiped my chin."),
        player("*smile*"),
        say(Kyle, "What are you smiling at? I can't race you. I couldn't even fix you a tap."),
        say(Kyle, "I don't see what's in it for you, when I'm just sort of... here."),
        player("*kiss*"),
        say(Kyle, "...Oh. And I didn't even win anything."),
        say(Kyle, "This'll need a week of... you know. What Rick does to meat. I could try it, if you'd visit."),
    });
}

// Back at the festival grounds, where lap nineteen was never finished.
void proposalPages(PageBook& book) {
    // The gasps are spelled as in 305 and 306, where he was running. The third page says that he
    // only walked, which gives them a different meaning, so it has to follow them.
    book.branch(332, {
        say(Kyle, "{name}! Hff... found you... hff... don't go anywhere..."),
        say(Kyle, "..."),
        say(Kyle, "Funny. I only walked here, and I can't get my breath. Will you come with me? It's not a race."),
    });
    // proposal is called like confession in 312, with the refusal page as its number: here 2, as
    // the acceptance in 334 takes pages 0 and 1. Again the price is part of the text and the line
    // breaks are set by hand. "Lap nineteen" has to agree with 305.
    book.branch(333, {
        say(Kyle, "I was on lap nineteen when I ran into you, up by the square. I never did finish it."),
        say(Kyle, "I read back through my log last night. Since we started going out there's hardly a number in it."),
        say(Kyle, "I've run into you and I've run after you. Next to you is best. I'd like to stay there for good."),
        narrate("Kyle puts the stopwatch away in one pocket, and takes a gold ring out of the other."),
        proposal(Kyle, "I want to go the whole distance. Will\nyou marry me? (Note: You must\nreciprocate, costing you 10000 gold.)", 2),
    });
    // engaged and refused each wrap the page that settles the outcome, so these wrappers must stay
    // on the last page of their path. Page 1 has no thenEnd of its own; it relies on engaged to
    // keep a yes from running on into the refusal at page 2.
    book.branch(334, {
        say(Kyle, "You will! YOU WILL! Come here! No, don't, I've sweated right through this shirt."),
        engaged(Kyle, say(Kyle, "Oh, come here anyway. Then I'll fetch Jennifer, and everybody, and a towel. Six minutes!")),

        onPage(2),
        refused(say(Kyle, "False start. I wish I'd kept it in my pocket. I think I'm going to run for a while.")),
    });
    // {husband|wife} holds both forms for the player, the masculine one first. In her second
    // question Jennifer says "your husband" outright, because there the word means Kyle and has no
    // other form. Her vow breaks off at "to have and to-", and Kyle's shout has to follow at once.
    book.branch(335, {
        say(Jennifer, "Are we all on our marks? Kyle, do you take {name} to be your {husband|wife}, to have and to-"),
        say(Kyle, "I DO! Sorry! I went early! Whatever the rest was, I do that too!"),
        say(Jennifer, "I'll allow it. {name}, will you have Kyle as your husband? Slowly, please. One of you must."),
        player(),
        say(Jennifer, "Married! Both at the very same moment, so it's a dead heat. Kyle, you may take a lap of honour."),
        say(Kyle, "Only if we both go. I promise you fresh air and a long, strong life. And I'll never run on ahead."),
    });
}

// A hen as a training partner.
void firstMarried(PageBook& book) {
    // say takes a plain string as its speaker as well as a name such as Kyle, and the hen is given
    // that way.
    book.branch(336, {
        say("Chicken", "BWAAAK! Buk-buk-BWAAAK!"),
        say(Kyle, "Call that a peck? I've had worse from new shoes! Come and get me, drumsticks!"),
    });
    // The rescue itself has no text. The next branch has to tell that one look from the player
    // drove the hen off, or the cry for help would go unanswered.
    book.branch(337, {
        say(Kyle, "Ha! Too slow... oh. I've run out of coop. Nice hen. I didn't mean it about your eggs. HELP!"),
        say("Chicken", "BrrrrrrRAAAWK!!"),
    });
    // "You're a moron." goes to page 0 of 339 and the plea to page 8. The "whole second" is a
    // figure that 339 reckons with: the player won by two seconds in 310, one is made up, and so
    // Kyle calls himself halfway there.
    book.branch(338, {
        say(Kyle, "Phew. Thanks. One look from you and off she goes. You'll have to teach me that."),
        say(Kyle, "It's training! I insult her, she goes for me, I run for my life. I'm a whole second faster!")
            .ask(Kyle, {answer("You're a moron.", -1000), answer("Please stop doing this!", +3000).thenPage(8)}),
    });
    // Three of the eight pages of the first reply are player() turns, and they count too, so it
    // fills pages 0 to 7 and the second starts at 8. thenEnd keeps the sulking Kyle from giving
    // his promise as well. "Like in the mine" points back to the accident in 323.
    book.branch(339, {
        say(Kyle, "A moron who's a second faster."),
        player(),
        say(Kyle, "It's a real method! Runners in the city drag parachutes. I'm just using what's local."),
        player(),
        say(Kyle, "And she enjoys it. Probably. It's the only exercise she gets."),
        say(Kyle, "You beat me by two seconds, remember? I'm halfway there. I thought you'd be pleased."),
        player(),
        say(Kyle, "Fine. I'll go and run away from nothing, like an amateur. Don't wait up. I'll be in by nine.").thenEnd(),

        onPage(8),
        say(Kyle, "Stop? But it's working! Is it the eggs? I can wait and insult her after she's laid."),
        player(),
        say(Kyle, "Hey, your hands are shaking. She was only going to... You were scared? For me?"),
        say(Kyle, "You heard me yell, and you didn't know what you'd find. Like in the mine."),
        player(),
        say(Kyle, "I never counted that. When I came home in bits before, it only happened to me."),
        player(),
        say(Kyle, "Okay. No more hens, I promise. And I'll cancel the thing with the bees."),
        say(Kyle, "Tell me when I'm overdoing it, will you? From in here they all look like good ideas."),
    });
}

// A picnic with Jennifer and Charlie. For once, Kyle times nothing.
void secondMarried(PageBook& book) {
    // Jennifer answers her own question, so the guests are already indoors when Kyle asks in 341
    // whether they knocked.
    book.branch(340, {say(Jennifer, "Yoo-hoo! Lovebirds! May we come in? We have!")});
    // The couple turn to each other, North and South, for their talk about locks, and both turn
    // East once Jennifer remarks that the guests are forgotten. That second cue belongs on her
    // page: any sooner, and she would be complaining to two people who are looking at her. "THREE,
    // in the city" answers a question about locks that the player's turn leaves out.
    book.branch(341, {
        say(Kyle, "Jennifer! Charlie! Did you knock? I didn't hear a knock."),
        say(Charlie, "In these cuffs? Besides, it was open. It's always open! Everything here is!"),
        say(Kyle, "That's true, not one house here has a lock! I should know, I've rehung most of the doors."),
        say(Kyle, "I ordered one in once, but nobody wanted to go first. It seemed rude."),
        player().does(all({face(ThePlayer, North), face(Kyle, South)})),
        say(Kyle, "THREE, in the city. On one door! How did people get in to borrow things?"),
        say(Jennifer, "Oh, look, Charlie, they've forgotten we're here. Darlings! I've had an idea.")
            .does(all({face(ThePlayer, East), face(Kyle, East)})),
        say(Jennifer, "A double date! I marry people, and then I never get to see how they turn out."),
        say(Jennifer, "There's a heavenly bit of grass just south of Kaitlyn's mansion. We'll take a picnic."),
        say(Kyle, "A double date. Is that twice as long, or is it two against two?"),
        say(Charlie, "One eats, Kyle. One gazes! One is ADMIRED, against a landscape! There's no score."),
        say(Charlie, "Luckily for you, since only one couple has dressed for it."),
        say(Jennifer, "Hush, Charlie. Oh, do say yes! I've been baking since dawn, and thinking lovely thoughts into it!"),
        say(Kyle, "I had twenty laps down for today... but they'll keep. I'm in! How about it, {name}?"),
        player(),
        say(Jennifer, "Bliss! Wait for us where the forest begins. I'll just pop one or two things in a basket."),
    });
    // Charlie quotes "one or two things" from Jennifer's last page in 341, so the two wordings
    // have to match.
    book.branch(342, {say(Charlie, "The last \"one or two things\" took a handcart. Excuse me. I must get between her and the pantry.")});
    // Kyle is talking about Charlie hurrying out, which happens at the end of 342, so this cannot
    // come before it.
    book.branch(343, {say(Kyle, "All those years together, and look at him go after her! That's the stamina I want for us!")});
    // The two rounds of stretches show that time has passed. "THIS forest" doubts the meeting
    // place that Jennifer set in 341, the spot where the forest begins.
    book.branch(344, {say(Kyle, "Still no sign of them! I've done all my stretches twice! She did mean THIS forest?")});
    // The ham is named here so that Charlie can call for it in 348 when they have to leave in a
    // hurry.
    book.branch(345, {
        say(Charlie, "We're late! I'm mortified! I may never recover! There were negotiations over a ham."),
        say(Jennifer, "So sorry, darlings. He kept taking things out, and I kept putting them back."),
        say(Jennifer, "And then he had to go and change, because he clashed with the basket."),
        say(Kyle, "That's okay! We saw a woodpecker. Did you know they're there all the time? Let's go!"),
    });
    // Kyle must praise the bites and count them before he learns what is in them; the nine is
    // shouted at the end and comes up again in 350. The three "..." pages are turned one by one,
    // which draws out the pause before the outburst. Jennifer's recipe is a joke that she takes
    // back in 347.
    book.branch(346, {
        say(Jennifer, "Here we are! Now, everybody try one of my little brown bites. It's my own recipe."),
        player(),
        say(Jennifer, "Aren't they? Crunchy, and then sort of not. Kyle, have another. Have the tin."),
        say(Kyle, "Mmf! These are amazing! Really nutty. I've had nine.").does(all({face(Kyle, South), face(Jennifer, North)})),
        say(Jennifer, "I made them with you in mind. They're simply crawling with protein."),
        say(Kyle, "I can tell! I could eat these before every run. What's in them?"),
        say(Jennifer, "Beetles, mostly, from under the woodpile. The chewy part is slug."),
        say(Kyle, "..."),
        say(Kyle, "..."),
        say(Kyle, "..."),
        say(Kyle, "NINE! I HAD NINE! I CAN FEEL THEM DOING LAPS! WATER! WHERE'S THE WATER?!"),
    });
    book.branch(347, {
        say(Jennifer, "Kyle, darling, it's oats! Oats and raisins! Oh, your face. I shall treasure it always."),
        say(Kyle, "OATS?! I TRUSTED YOU, JENNIFER! YOU DID MY WEDDING!"),
        say("???", "WILL YOU BE QUIET DOWN THERE!"),
    });
    // Kaitlyn quotes the "oats" that Kyle shouts in 347. Her closing hint that she might have been
    // free is what Jennifer builds on in 349, when she says that Kaitlyn only wanted asking, so it
    // should stay the last thing she says.
    book.branch(348, {
        say(Kaitlyn, "I was adding a column of sixty figures. I had reached the fifty-ninth when somebody screamed \"oats\"."),
        player(),
        say(Kaitlyn, "Do not look so innocent. You married him, which makes you jointly liable."),
        say(Kaitlyn, "You had an entire forest in which to bellow, and you chose the foot of my lawn."),
        say(Charlie, "Kaitlyn, my dear, this is a public walkway. We have every right to-"),
        say(Kaitlyn, "Then I shall lodge a public complaint. And I shall order my coats from the city."),
        say(Charlie, "Not the COATS! We're leaving. We were never here. Jennifer, the ham."),
        say(Kaitlyn, "Thank you. Another time, kindly give notice of a picnic. I might have been free."),
    });
    // 346 and 347 use capitals for shouting. Kyle's line is in ordinary letters although he says
    // that he is still shouting, because he is doing it quietly.
    book.branch(349, {
        say(Jennifer, "Oh, the poor lamb, she only wanted asking! But whatever can have set her off?"),
        say(Kyle, "You did! You and your slug! I'm still shouting, Jennifer. I'm just doing it very quietly."),
    });
    // The tally depends on earlier branches: nine bites in 346, thrown off the lawn in 348. With
    // the watch left on the pillow, Kyle has no time to give for the day, and the text must not
    // supply one.
    book.branch(350, {
        say(Kyle, "No laps, nine biscuits, and thrown off a lawn. Worst training I've ever done. I loved all of it."),
        player(),
        say(Kyle, "How long were we out? It's... huh. I left the watch on the pillow. Put it down as a personal best."),
    });
}

// Cooling off in the mine.
void couplesDayDate(PageBook& book) {
    // The numbers leave the run of 305 to 350 here. Kyle speaks alone, with no question and no
    // turn for the player, so this date changes no points and its pages can be rearranged without
    // touching a jump.
    book.branch(466, {
        say(Kyle, "Feel that? Twelve degrees, all year round. On hot evenings I come down and lean on things."),
        say(Kyle, "Not that you need a mine these days. Air conditioning's got to nearly every house."),
        say(Kyle, "Kaitlyn's was first. All that Summer, people kept thinking of reasons to stand in her hall."),
        say(Kyle, "But you can't take it running. So here's my idea: a super suit! Cold pipes all through the lining."),
        say(Kyle, "Springs in the heels. A cucumber holster. You could jump the Library and not even get warm."),
        say(Kyle, "I've drawn two. Yours has a pocket for seeds. ...That was the romantic part, just then."),
    });
}

// Kyle coaches somebody whom nobody else can see.
void newYear(PageBook& book) {
    // when replaces the text of a single page if byTouch() holds, so both wordings share one page
    // number. They differ only in "hand on the keys" and "thumb on the glass", and any other edit
    // has to be made in both. The sum is typed in: 4 seasons of 31 days make 124. countdown() is a
    // page of its own and must stand before the wish for the new year.
    book.branch(478, {
        say(Kyle, "That's another year's training done. Six pairs of shoes, and I'd run every step again."),
        say(Kyle, "And you, out there! Yes, you, with your hand on the keys. Sit up. When did you last have some water?")
            .when(byTouch(), "And you, out there! Yes, you, with your thumb on the glass. Sit up. When did you last have some water?"),
        say(Kyle, "Four seasons, 31 days each. That's 124 days, and you did every one of them in a chair!"),
        say(Kyle, "..."),
        say(Kyle, "Who was I talking to? Oh, nobody. Don't worry about it. I just think they've done well."),
        say(Kyle, "Ooh, only seconds to go! Here it comes! I love it when other people count!"),
        countdown(),
        say(Kyle, "Right, {name}! This year I'll be the strongest and fastest alive. You can tie."),
    });
}

}  // namespace

// The scene functions sit in an unnamed namespace and have internal linkage, so Lenna's pages can
// have their own firstFriendship or newYear without a clash at link time. This function is the way
// in from outside. It fills the caller's book in place, and a scene that is not called here adds
// no pages.
void addKylePages(PageBook& book) {
    // The calls follow the branch numbers upwards, from 305 in the first to 478 in the last, so a
    // branch is easy to find by its number.
    firstFriendship(book);
    secondFriendship(book);
    confessionPages(book);
    firstDate(book);
    secondDate(book);
    proposalPages(book);
    firstMarried(book);
    secondMarried(book);
    couplesDayDate(book);
    newYear(book);
}

}  // namespace furrow
