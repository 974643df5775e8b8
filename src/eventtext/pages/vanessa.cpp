// Vanessa's story. In her family the highest praise is "It'll hold", and it takes her until the last
// scene to say anything plainer.
#include "eventtext/chapters.h"
#include "eventtext/courtship.h"

namespace furrow {
namespace {

// The player minds the smithy, and finds the first nail she ever made.
void firstFriendship(PageBook& book) {
    // The two answers part ways in branch 69. "Sure thing." scores 3000 and names no page, so its
    // reply starts at page 0, while "Get someone else." costs 1000 and sends the player to page 1.
    // Later questions in the story follow the same pattern, with the replies in the next branch.
    book.branch(68, {
        say(Vanessa, "{name}! Don't lean on that, it was orange a minute ago. What d'you need?"),
        player(),
        say(Vanessa, "Easy. You bring the ore, I hit it till it's that shape."),
        say(Vanessa, "Only I'm down to my last scoop of coal, and my order's sat at the Shipping Facility."),
        say(Vanessa, "Mind the shop while I fetch it? Ten minutes. You just stand there and look heavy.")
            .ask(Vanessa, {answer("Sure thing.", +3000), answer("Get someone else.", -1000).thenPage(1)}),
    });
    // onPage(1) marks where the refusal starts, and its number equals the count of pages above it,
    // here one. A page added above would need a new number both here and in the thenPage() of
    // branch 68. thenEnd() keeps the yes path from running on into the refusal. The refusal jumps
    // to step 9, since 72 and 73 only make sense if the player stayed to mind the shop.
    book.branch(69, {
        say(Vanessa, "Champion. If it glows, don't touch it. If it doesn't glow, it's probably still hot.").thenEnd(),

        onPage(1),
        say(Vanessa, "Someone else? Have a look round. It's you or the anvil."),
        say(Vanessa, "Ten minutes of standing still, I asked for. I've had more help from a doorstop.").does(goToStep(9)),
    });
    // 70 and 71 hold one player() page each and none of Vanessa's words, because she is out
    // fetching her coal until 72.
    book.branch(70, {player()});
    book.branch(71, {player()});
    // Her "Back!" is quoted again near the end of 73, so the two lines have to change together.
    // Jones fits the errand, as he is one of the two clerks at the Shipping Facility's counter.
    book.branch(72, {
        say(Vanessa, "Back! Sorry, Jones started a story. ...{name}? I left you right by the counter."),
    });
    // The nail and her father's words are planted here for later. The nail runs through the ring
    // in 88, and "It'll hold" returns, in one form or another, in 78, 88 and 96, so a change of
    // wording here has to be carried through to those.
    book.branch(73, {
        say(Vanessa, "Oi. Whole shelf of gems, and you're looking at the bent nail."),
        say(Vanessa, "First thing I ever made. I was six. Dad squinted at it for ages and said, \"It'll hold.\""),
        say(Vanessa, "So, fight off many robbers? ...No. Nobody's stolen a thing here in my whole life."),
        player(),
        say(Vanessa, "Yeah, all right, it didn't need guarding. Nice having someone to shout \"Back!\" at, though. Thanks."),
        say(Vanessa, "Let me get this lot on the shelves, then your job's top of the pile. Bring that ore."),
    });
}

// In the mine: on being strong, and on growing up with Daniel.
void secondFriendship(PageBook& book) {
    // "You're a girl." costs 1000 and opens 75 at page 0, which leads on to a second question.
    // "You just might be." gives 3000 and opens 75 at page 9, a path with no further question.
    book.branch(74, {
        say(Vanessa, "Watch your head, {name}. Good seam, this. Money just lying about in the walls."),
        say(Vanessa, "You'd think there'd be a queue. Most people swing six times and go home for a lie-down."),
        say(Vanessa, "I've been at it since breakfast. Reckon I might be the toughest person in the village?")
            .ask(Vanessa, {answer("You're a girl.", -1000), answer("You just might be.", +3000).thenPage(9)}),
    });
    // The pages before onPage(9) are numbered 0 to 8, and the player() page is one of them: leave
    // it out and the second half would start at 8. Page 8 ends in a question whose answers are
    // taken up in 76, which is why no thenEnd() stands between the halves. Where braces hold two
    // wordings with a bar between them, the first is for a man and the second for a woman.
    book.branch(75, {
        say(Vanessa, "Say that again? There's an echo down here. It made you sound like an idiot."),
        player(),
        say(Vanessa, "I've swung a hammer every day since I could lift one. That's where the arms came from."),
        say(Vanessa, "Not once has a rock stopped to ask if I'm a girl. It just gets on with breaking."),
        say(Vanessa, "{You're a strong man, so you think they all come like that? You got it off a hoe.|And from you! A girl with shoulders like a barn door! Seen a mirror lately?}"),
        say(Vanessa, "Take Daniel. I beat him at arm wrestling with my wrong hand, eating a sandwich."),
        say(Vanessa, "Lenna beats him too. He brings her his jam jars."),
        say(Vanessa, "Who's he actually stronger than? Rachel. And I'd want to see it."),
        say(Vanessa, "So go on, since you've got it all worked out. Does that make him less of a man?")
            .ask(Vanessa, {answer("No, of course not.", +500), answer("Yes, he's a disappointment.", -1000).thenPage(4)}),

        onPage(9),
        say(Vanessa, "Ha! Say it louder, I want it to echo as far as Kyle."),
        say(Vanessa, "Funny, hearing it meant nicely. When I was small they called me the Ox."),
        say(Vanessa, "I was eight, and I'd pulled the handle off the school door. It was a bad handle."),
        say(Vanessa, "Daniel had it the other way round. Long eyelashes, cried over lambs. They called him Daisy."),
        say(Vanessa, "Even the grown-ups. \"Those two got swapped in the pram.\" Ha ha. Every week."),
        say(Vanessa, "So one Summer we made a pact. We'd both turn out how we were supposed to."),
        say(Vanessa, "I wore a frock and said things were too heavy for me. Daniel took up spitting."),
        say(Vanessa, "He was terrible. Spat like someone blowing out a candle, then looked worried."),
        say(Vanessa, "Three weeks, we lasted. And they laughed at us just the same, only now I itched."),
        say(Vanessa, "So we sat behind the smithy and called it off. The frock went in the forge."),
        say(Vanessa, "New pact. Anybody called him Daisy, I picked them up and put them somewhere else."),
        say(Vanessa, "And next time it was the Ox, up walks Daniel. Knees going. Half the size of any of them."),
        say(Vanessa, "Says oxen are clever and loyal and he'd be proud to know one. Then he was sick from nerves."),
        say(Vanessa, "So maybe I'm second toughest. ...Huh. Never told anyone that. Must be the bad air."),
        say(Vanessa, "My sack's full, so the mine's yours. I've loosened a few for you."),
    });
    // These replies belong to the question about Daniel, which is only put to a player who said
    // "You're a girl." With 1000 already lost there, "No, of course not." brings the total for the
    // scene to 500 down, and "Yes, he's a disappointment." to 2000 down. The kinder reply fills
    // pages 0 to 3, so the other begins at page 4.
    book.branch(76, {
        say(Vanessa, "No. Right. Good. I'll put the pickaxe down, then."),
        say(Vanessa, "He once sat up three nights with a sick calf. I brought soup and was asleep by ten."),
        say(Vanessa, "He's as much a man as any of them. And I can carry him under one arm and still be a girl."),
        say(Vanessa, "See? You'd only got a bit bent. Couple of taps and you're straight again.").thenEnd(),

        onPage(4),
        say(Vanessa, "That's my oldest friend you're talking about. Lucky for you my hands are full."),
        say(Vanessa, "Forget it. Some iron's not worth the coal. Go and dig at the other end."),
    });
}

// She has made a ring, and no speech.
void asksThePlayerOut(PageBook& book) {
    // The 2 handed to confession() is the page of 78 that holds the refusal; a yes is met at page
    // 0. The 5000 gold is plain text in the note, so a price changed elsewhere will not show up
    // here by itself.
    book.branch(77, {
        say(Vanessa, "Oi. Put that down a minute. No, nothing's broken. I can come round without something being broken."),
        player(),
        say(Vanessa, "I'm no good at this bit. Words come out of me like slag. So. Here."),
        narrate("Vanessa opens her fist. The silver ring in it is still warm from the forge."),
        say(Vanessa, "Guessed your size off your hoe handle. It's the fifth one I made. The other four were f-fine."),
        confession(Vanessa, "Will you have me for your girlfriend?\n(Note: You must reciprocate the ring\nwhich will cost you 5000 gold.)", 2),
    });
    book.branch(78, {
        say(Vanessa, "Right, well, no hard feelings, it'll melt down into a nice spoo- Hang on. That was a yes?"),
        say(Vanessa, "HA! Give me that hand. Look, it fits! Oh, that'll hold. I've got to go and lift something!").thenEnd(),

        onPage(2),
        say(Vanessa, "No, fair enough. You'll want someone more girly. Someone who doesn't smell of coal."),
        say(Vanessa, "Stupid idea. Don't know why I made five. ...Still bring me your tools, all right?"),
    });
}

// Jennifer has been keeping notes on the couple.
void firstDate(PageBook& book) {
    // Jennifer speaks the last question, but ask() names Vanessa, so the points go to Vanessa and
    // not to the speaker. Neither answer loses anything: the first gives 3000, the second gives
    // 1000 and opens 80 at page 11. The turns follow the talk: Vanessa goes North when she notices
    // the player and East when she is back to scolding Jennifer, and East is how this branch
    // leaves her.
    book.branch(79, {
        say(Vanessa, "There's nothing wrong with this grate, Jen. You said it was an emergency."),
        say(Jennifer, "It is! Only it isn't the grate. It's you and {name}."),
        say(Jennifer, "You're {boyfriend and girlfriend|girlfriends} now! I cried for a whole afternoon when I heard!"),
        say(Jennifer, "And what has changed? Nothing. You're like two people waiting for the same bus."),
        say(Vanessa, "Loads has changed. I've got a ring on."),
        say(Jennifer, "Where are the lingering looks? The little notes? Have you even got a song?"),
        say(Jennifer, "On Monday you met in the lane, and you said \"All right?\" and punched each other on the arm."),
        say(Vanessa, "That was a private moment."),
        say(Vanessa, "Hang on. How d'you know what I did on Monday?"),
        say(Jennifer, "One happens to notice things. If one happens to be near a hedge."),
        say(Vanessa, "Jen. That telescope by your door. Is it for stars?"),
        say(Jennifer, "It was bought for stars."),
        say(Vanessa, "You've been spying on us!"),
        say(Jennifer, "I've been hoping at you! I started a notebook for the tender moments. It's still got the price on."),
        say(Vanessa, "I do tender things. Last week I took the burrs off a watering can. Wasn't even asked."),
        say(Vanessa, "Wrapped the handle, too, where it rubs. Took me all evening. That's practically a poem."),
        say(Jennifer, "And does {name} know it was a poem? Or just think the can got better?"),
        say(Vanessa, "Well, I'm not going to SAY it, am I? \"I think about your hands a lot\"? I'd sooner eat the-"),
        say(Vanessa, "...Oh. H-hello. Who let you in?").does(face(Vanessa, North)),
        say(Jennifer, "Oh, I did! I think {he|she} heard nearly all of it. It'll be so good for you both."),
        say(Vanessa, "It's a work thing. Hands. I think about everybody's. For handles."),
        say(Jennifer, "You've gone such a lovely colour. Wait, wait, where's my pencil?"),
        say(Vanessa, "Write that down and I'll tie your poker in a knot.").does(face(Vanessa, East)),
        say(Jennifer, "We'll let {name} decide. Truthfully, now. Shouldn't she be more romantic?")
            .ask(Vanessa, {answer("I like how she is.", +3000), answer("A little, maybe.", +1000).thenPage(11)}),
    });
    book.branch(80, {
        say(Vanessa, "There! Hear that? {name} likes how I am. Put THAT in your notebook."),
        say(Jennifer, "It's very sweet, and I shall. But Charlie's fond of his ironing board in just the same way."),
        say(Jennifer, "You two have never even kissed! I'd know. I've hardly slept."),
        say(Vanessa, "Is that all that's bothering you? That's a two-second job."),
        say(Vanessa, "You. All right if I kiss you? Good. Chin this way. Mwah.").does(face(Vanessa, North)),
        say(Vanessa, "...Huh. That's, um. That's better than I'd been told."),
        say(Jennifer, "Was that it? Was that the FIRST one? Next to my coal scuttle?"),
        say(Vanessa, "You said we hadn't. Now we have. No charge for the call-out.").does(face(Vanessa, East)),
        say(Jennifer, "You only get one! There should have been a sunset! I had a spot picked out for you!"),
        say(Jennifer, "Sit down, both of you. I am going to read to you from some novels."),
        say(Vanessa, "She's got hundreds. Run, {name}. RUN.").does(face(Vanessa, North)).thenEnd(),

        onPage(11),
        say(Jennifer, "A little! You see? It's a cry from the heart!"),
        say(Vanessa, "Oh, is it? Think I can't? I can be romantic. Stand still.").does(face(Vanessa, North)),
        say(Jennifer, "Now, begin gently. A compliment, say, or a flower. Why are you rolling up your sleeves?"),
        say(Vanessa, "Mwah. There. Right on the mouth. First go, and I didn't even miss."),
        say(Jennifer, "First go? That was your first kiss? You wiped your hands on your trousers!"),
        say(Vanessa, "Before, though. That's manners.").does(face(Vanessa, East)),
        say(Jennifer, "No moon! No music! I've seen Rachel put a stamp on with more feeling!"),
        say(Vanessa, "There was feeling. My knees have gone, if you must know."),
        say(Jennifer, "Out. Both of you, out of my house. I need to lie down with something by a poet."),
        say(Vanessa, "Suits me. Come on, you. ...Slowly. I meant it about the knees.").does(face(Vanessa, North)).does(goToStep(4)),
    });
    // The couple are on their way out at the end of either half of 80, so this one line fits both.
    book.branch(81, {
        say(Jennifer, "I can still see you! At least hold hands while you flee!"),
    });
}

// A comedy, ginger beer, and the thing at the back of the fridge.
void secondDate(PageBook& book) {
    // A yes gives 3000, and a no costs 1000 and opens 83 at page 1. The piano and the stairs in
    // her description set up 84, where it turns out to be the wrong house.
    book.branch(82, {
        say(Vanessa, "{name}, I'm so bored I've sharpened my spoons. Tell me you're done for the day."),
        say(Vanessa, "I brought a film. Two men get a piano up some stairs, and nobody falls in love. Watch it with me?")
            .ask(Vanessa, {answer("I'll get the popcorn!", +3000), answer("Not today.", -1000).thenPage(1)}),
    });
    // A yes gets a single page, closed by thenEnd(). The refusal runs from page 1 for four pages,
    // the player() page included, and its last one goes to step 8. Branches 84 to 86 look back on
    // the film and the popcorn, so they suit only a player who said yes.
    book.branch(83, {
        say(Vanessa, "Popcorn! Knew I'd picked the right one. Use the big pan. No, the BIG pan.").thenEnd(),

        onPage(1),
        say(Vanessa, "Aw, come on. It's only an hour and a half. You'd say no to your own girlfriend? Your only one?"),
        player(),
        say(Vanessa, "Yeah, that was the girlfriend card. Been saving it. Honestly thought it did more."),
        say(Vanessa, "Fine, you've got a farm. I'll go and make a start on the forks.").does(goToStep(8)),
    });
    // She recalls Jennifer's advice from 79 and 80 without saying what the player answered then.
    // That keeps these words true for a player who liked her as she was and for one who asked for
    // a little more romance. The request for a drink at the end leads into 85, at the fridge.
    book.branch(84, {
        say(Vanessa, "HA! Oh, I can't breathe. All the way to the top, and it's the wrong house!"),
        say(Vanessa, "And the little one just stands there holding the stool! You snorted. Don't deny it, I felt the floor go."),
        say(Vanessa, "Hoo. ...Jen would hate this, you know. Sat on the floor with popcorn down our shirts."),
        say(Vanessa, "She got to me a bit, that day. I went home and tried calling you \"darling\" in the mirror."),
        say(Vanessa, "Sounded like I was about to start a fight."),
        say(Vanessa, "Her and Charlie really mean all that sugary stuff. If we did it we'd just be doing impressions."),
        say(Vanessa, "I like our way, whatever she says. ...Right, all that salt. Got anything to drink?"),
    });
    // The number is used again: six bottles here, one drunk, and in 86 she claims "those other
    // five". The ginger beer also returns in 96, as her proof that the player loves her.
    book.branch(85, {
        say(Vanessa, "Milk, eggs, more eggs... Is that ginger beer? The kind that hurts? You can't stand this stuff."),
        say(Vanessa, "There's six. You've been getting them in for me. ...Thanks, {name}. I only mentioned it once."),
        say(Vanessa, "Also there's something grey at the back, with fur. Leave it alone. I'll bring the long tongs."),
    });
    // player() comes first because Vanessa's "What? Oh." is a reply to the player's turn. With a
    // line of hers ahead of it, she would be answering nothing.
    book.branch(86, {
        player(),
        say(Vanessa, "What? Oh. Went straight in your fridge without asking, didn't I? I don't even do that at Daniel's."),
        say(Vanessa, "Took my boots off, too. I never take my boots off. I know which of your floorboards creak."),
        say(Vanessa, "Feels like home, this place. More than mine does, lately. Mine's mostly a fire with a bed near it."),
        say(Vanessa, "Come here and get kissed. Nobody's taking notes this time. ...See? Better without an audience."),
        say(Vanessa, "Going now, while I still want to. Night, {name}. Those other five are mine, I've counted."),
    });
}

// A ring with her first nail in it, and the wedding.
void proposes(PageBook& book) {
    // This page only calls the player away. The question itself waits for 88, when they are inside
    // the mine.
    book.branch(87, {
        say(Vanessa, "Need you at the mine. Now. Nothing's caved in, it's more important than that. Just come."),
    });
    // proposal() takes its last argument the way confession() does in 77: 2 is the page of 89
    // where the refusal starts. The 10000 gold is fixed text as well. The row about a ladder
    // should stay in her speech, because the refusal in 89 refers back to it.
    book.branch(88, {
        say(Vanessa, "Here'll do. I think better with a hill on top of me. And it's too dark to see what my face is doing."),
        say(Vanessa, "Look at that. I can pour metal into a thimble with these hands, and they're sh-shaking."),
        say(Vanessa, "When I make a thing, I think how it'll be in fifty years. Where it'll wear. If I'd still want it."),
        say(Vanessa, "Did that with us. You're deaf, I'm bent double, we're rowing about a ladder. And I want every day of it."),
        narrate("She holds out a gold ring. Through it runs one thin line of iron, from the first nail she ever made."),
        proposal(Vanessa, "I reckon it'll hold. Will you marry me?\n(Note: You must reciprocate the ring\nwhich will cost you 10000 gold.)", 2),
    });
    // engaged() and refused() each wrap the last page of their own path, so a new page belongs in
    // front of the wrapper, not behind it. A wrapped page still counts as one: "YES!" is page 0,
    // the engaged page is page 1, and so the refusal sits at onPage(2). Her last words there leave
    // the next proposal to the player, so a no need not be the end of the story.
    book.branch(89, {
        say(Vanessa, "YES! Ha! Listen to that echo! We're engaged! ...Stand over here, that's brought a bit of roof down."),
        engaged(Vanessa, say(Vanessa, "Me. In l-love. I always thought it was something they made up to ruin films.")),

        onPage(2),
        say(Vanessa, "Right. Good job it's dark in here."),
        say(Vanessa, "Well, I can't do that twice. When you're ready, you do the asking. You know where to get a ring."),
        refused(say(Vanessa, "How d'you say no to that, though? It had the ladder in and everything.")),
    });
    // player() stands where the player's own vow goes, between Jennifer's question and "Married!",
    // and loses its sense anywhere else. {Husband|Wife} is chosen by the player, not by Vanessa,
    // with the man's word first as in the other pairs.
    book.branch(90, {
        say(Jennifer, "I wrote twenty pages, and she has hammered them down to this. Vanessa: {name}. {Husband|Wife}. Yes?"),
        say(Vanessa, "Yes. ...Huh. That went quick. Go on, Jen, you can do one of the soppy bits."),
        say(Jennifer, "Oh! {name}, she has mended something for everyone here. Will you be the one who looks after her?"),
        player(),
        say(Jennifer, "Married! Now kiss, and take your TIME. ...No, I shan't put it in the notebook. That one's yours."),
        say(Vanessa, "I get bored of everything, {name}. Never going to get bored of you. That's guaranteed for life."),
    });
}

// The hens have not forgiven her.
void firstMarried(PageBook& book) {
    book.branch(91, {
        say(Vanessa, "Ow! OW! I'm trying to feed you, you horrible feather duster! Let go!"),
        player(),
        say(Vanessa, "Oh, {name}. Thought I'd get the coop done as a surprise. She went right through the glove.").does(face(Vanessa, South)),
        say(Vanessa, "One joke, I made. I said she'd go nicely with gravy. And I may have sort of weighed her."),
        say(Vanessa, "Word's got round. Everything on this farm with legs goes quiet when I walk in."),
        say(Vanessa, "Wanted to be some use, that's all. I open three days a week. You're out here all seven, in any weather."),
        say(Vanessa, "Doesn't that get on your nerves? You can say.")
            .ask(Vanessa, {answer("You should work more.", -1000), answer("I don't mind.", +3000).thenPage(13)}),
    });
    // Pages 0 to 12 follow the harsher answer, with player() as page 10, and the kinder one starts
    // at 13. The figures are plain words that nothing here works out: seventeen villagers, the
    // three opening days, and seven ore less two making five. If one of those rules changes, the
    // lines have to be changed by hand. The lower ore price is mentioned only from page 13 on, so
    // a player who gave the other answer does not hear of it in this branch.
    book.branch(92, {
        say(Vanessa, "Oh. Right. I did say you could say."),
        say(Vanessa, "Work more at what, though? There's seventeen people in this village, counting us."),
        say(Vanessa, "And when I make somebody a hinge, that's it. They've got a hinge. Their grandchildren have got a hinge."),
        say(Vanessa, "Dad tried opening six days, once. By Thursday he was going round loosening people's gates."),
        say(Vanessa, "And the forge eats a sack of coal just getting warm. I'd be paying to stand there."),
        say(Vanessa, "Monday, Wednesday, Friday. That's how much blacksmith this place needs. It's just sums."),
        say(Vanessa, "...But you know all that. You can do sums. You paid off Kaitlyn."),
        say(Vanessa, "It's Tuesdays, isn't it? You come in at dusk, mud to the knees, and there's me with my feet up."),
        say(Vanessa, "Asking what's for dinner. Oh, no. I do, don't I? I actually ask."),
        say(Vanessa, "And you've been stood at that stove resenting it, and never said a word."),
        player(),
        say(Vanessa, "No, don't be nice. I can hear a crack in a bucket from across the lane, and I missed that."),
        say(Vanessa, "I feel rotten. Give me the broom. She can peck me if she wants, I've earned it.").thenEnd(),

        onPage(13),
        say(Vanessa, "You really don't, do you? I was watching your face for it."),
        say(Vanessa, "I can go flat out for an afternoon. But you're up at six, every day, and the same job's there again."),
        say(Vanessa, "I'd have thrown the watering can in the sea by now. Sometimes I watch from the window and feel smug."),
        say(Vanessa, "So let me do the bit I'm good at. You know I can make all your tools in gold? Top grade."),
        say(Vanessa, "Seven lumps of gold ore apiece. Wind up a hoe like that and it does nine tiles in one swing."),
        say(Vanessa, "Only for you it's five. Two ore off anything I make. Family rate, so don't tell Daniel."),
        say(Vanessa, "Gets you indoors earlier, see. I'm not being generous, I just like you indoors."),
        say(Vanessa, "Chickens are all yours. I'm going to back out slowly. Don't let her get between me and the door."),
    });
}

// She says it in so many words, and the butler hears.
void secondMarried(PageBook& book) {
    // 93 to 95 are one evening's washing-up in three parts, with no question in any of them. Their
    // order matters: she claims the dishes here, talks over a pan in 94 and opens 95 with "Done".
    book.branch(93, {
        say(Vanessa, "Oof. That was a proper dinner. Thanks for always doing it. Stay there, you, the dishes are mine."),
    });
    // The turn from "somebody's pan" to "Our pan" spans two pages, the second correcting the
    // first, so nothing should come between them.
    book.branch(94, {
        say(Vanessa, "Lenna asked where I was off to today. I said \"home\", and my feet came here without being told."),
        say(Vanessa, "Think it's only just sinking in. I'm married. I'm somebody's wife, scrubbing somebody's pan."),
        say(Vanessa, "No, hang on. Our pan. I put this handle on. That's my dent in the fridge, and my hook by the door."),
        say(Vanessa, "Kept waiting to feel like a visitor who'd stayed too long. But it's my house too now, isn't it? Huh."),
    });
    book.branch(95, {
        say(Vanessa, "Done, and only one fork bent. Get your boots. I fancy a walk, and don't ask me why."),
    });
    // "No stammer" looks back to "f-fine" in 77, "sh-shaking" in 88 and "l-love" in 89, so those
    // spellings are deliberate and should be kept. The last page chains two effects because each
    // face() names one target: first the player, then the walkers, all turned North towards
    // whoever is coming.
    book.branch(96, {
        say(Vanessa, "Good, nobody about. That's Kaitlyn's hedge, mind, so whatever happens we've got to be quiet."),
        say(Vanessa, "You know what I say when a job comes out right, {name}. \"It'll hold.\" Got that off Dad."),
        say(Vanessa, "It's all he ever said. About my work, about me. I knew what he meant. Mostly. I was nearly sure."),
        say(Vanessa, "Then tonight I thought, I've done the same to you. Mended everything you own and never once said why."),
        say(Vanessa, "Got through a whole wedding without it. And I don't want you going round being nearly sure."),
        say(Vanessa, "I love you, {name}."),
        say(Vanessa, "No stammer. I've meant it every day, and now you're going to hear it every day. I LOVE YOU!"),
        player(),
        say(Vanessa, "Yeah, I know you do. I've yet to see that fridge run out of ginger beer."),
        say(Vanessa, "Shh. Was that a door? Somebody's coming. Look like a shrub.").does(face(ThePlayer, North)).does(face(AllWalkers, North)),
    });
    // The "three words" Kurtis heard are the ones she shouts in 96, where she also points out that
    // the hedge is Kaitlyn's. Margaret, whom he speaks of here, is the one he shares a picnic with
    // in 458.
    book.branch(97, {
        say(Kurtis, "Good evening. Miss Kaitlyn has sent me to look into a noise. She believed it to be a sea lion."),
        say(Vanessa, "Evening, Kurtis. That was, er. How much of it did you get?"),
        say(Kurtis, "Only the three words, madam. They carried as far as the linen cupboard."),
        say(Vanessa, "Oh, bury me. Sorry. We'll clear off before she calls the coastguard."),
        say(Kurtis, "There is no need. I was instructed to remove a sea lion, and I do not find one."),
        say(Vanessa, "Won't you get in trouble?"),
        say(Kurtis, "I first said the same to Margaret not ten paces from here. She was holding a tureen. It was worth it."),
        say(Kurtis, "Stay as long as you please. I shall report that it was the wind. Good night to you both."),
        say(Vanessa, "Night, Kurtis. If you kept the bits of that tureen, bring them round. No charge."),
    });
    // Going home picks up 94, where "home" slipped out when Lenna asked where she was off to.
    book.branch(98, {
        say(Vanessa, "He's solid right through, that one. You'd never guess from the waistcoat."),
        say(Vanessa, "Come on, let's go home. I want to try saying it indoors."),
    });
}

// Couple's Day on the pier, and the last minute of the year.
void holidays(PageBook& book) {
    // The two holiday branches lie well outside the run from 68 to 98. The catch of four to three
    // is fixed text, not a count of anything the player did. Her "six people" are three couples:
    // Jennifer with Charlie, Kurtis with Margaret, and Vanessa with the player. Another couple in
    // the village would make that line untrue.
    book.branch(458, {
        say(Vanessa, "Four to you, three to me. But mine put up more of a fight, so I'm calling it a draw."),
        say(Vanessa, "Wonder what the other couples are up to. Jen'll have Charlie in a rowing boat, holding a parasol."),
        say(Vanessa, "Kurtis and Margaret do a picnic. I know because I get the basket to mend every Summer 7th."),
        say(Vanessa, "And then us. That's the lot! A whole holiday for six people."),
        say(Vanessa, "Not much to pick from, is there, village this size? You might've got me just by running out of people."),
        say(Vanessa, "I had a think about that while nothing was biting. Put me in a city of a million, I'd still want this pier."),
        say(Vanessa, "Anyway, I stink of bait. Thanks, {name}. Best daft holiday I've had."),
    });
    // countdown() marks the turn of the year, so its place is fixed: the pages before it speak of
    // next year as still to come, and the one after it calls the year "brand new".
    book.branch(472, {
        say(Vanessa, "Don't ask for my resolutions. Never make them. I don't like making things that break in a week."),
        say(Vanessa, "I just tell myself, right, next year's going to be better than this one. And then I see to it."),
        say(Vanessa, "...That's a resolution, isn't it? Every year, I've been- Oi, they've started! Cover your ears, I'm loud!"),
        countdown(),
        say(Vanessa, "There, {name}. Brand new, not a dent in it. Let's hit it with everything we've got."),
    });
}

}  // namespace

// Each helper fills ids of its own: 68 to 73, 74 to 76, 77 and 78, 79 to 81, 82 to 86, 87 to 90,
// 91 and 92, 93 to 98, and last 458 and 472. No id appears twice, so no helper writes over
// another's pages, and the calls simply follow the story. None of these pages carries a condition
// on date or affection; they supply the words, and when a branch is opened is not settled here. A
// new scene needs unused ids and a call in this list, since the helpers cannot be reached from
// outside.
void addVanessaPages(PageBook& book) {
    firstFriendship(book);
    secondFriendship(book);
    asksThePlayerOut(book);
    firstDate(book);
    secondDate(book);
    proposes(book);
    firstMarried(book);
    secondMarried(book);
    holidays(book);
}

}  // namespace furrow
