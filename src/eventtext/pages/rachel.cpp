// Rachel's story. She writes what she means to say on parcel labels, and needs fewer of them as it goes on.
#include "eventtext/chapters.h"
#include "eventtext/courtship.h"

namespace furrow {
namespace {

// A parcel from home, and two hands that meet on it.
void firstFriendship(PageBook& book) {
    // "Smile" is spoken aloud because she is reading from a label, stage direction and all. The
    // labels run through the whole story, up to the one Jennifer reads at the wedding in branch
    // 227. Rachel goes off for the parcel at the end, and branch 200 opens with it in her hands.
    book.branch(199, {
        say(Rachel, "G-good day, and how may I help you. Smile. Oh. I wasn't meant to read that bit out."),
        player(),
        say(Rachel, "Oh, your parcel from home! It came on the early boat. I'll fetch it. I'm good at the fetching part."),
    });
    book.branch(200, {
        say(Rachel, "One parcel for {name}, smelling of biscuits. If you take that end, I'll just let go of..."),
        say(Rachel, "EEEEEK! Hand! That was your HAND!"),
        say(Rachel, "S-sorry. Sorry. Did anything break? It sounded like more biscuits than before."),
        player(),
        say(Rachel, "It's anyone new. I write what to say on parcel labels, and then people say something else."),
        say(Rachel, "And being t-touched is the worst of all. Even one finger. My whole head goes white.")
            .ask(Rachel, {answer("Consider therapy!", -1000), answer("I'm sorry.", +3000).thenPage(4)}),
    });
    // Pages 0 to 3 are the hurt path and 4 to 10 the kind one. thenEnd() on the wordless page 3
    // keeps the first from running on into "don't you be sorry!". goToStep(7) sits on page 10, out
    // of reach of the hurt path. A page added above onPage(4) means raising that number and the
    // thenPage(4) in branch 200 together.
    book.branch(201, {
        say(Rachel, "P-please don't shout. I can't see the till when I'm crying."),
        say(Rachel, "Do you think I haven't tried? I did a course by post. I shook hands with a glove full of rice."),
        say(Rachel, "For a whole year, every morning. And I'm still... Your parcel's there. Thank you for your custom."),
        player().thenEnd(),

        onPage(4),
        say(Rachel, "Oh, no, don't you be sorry! You only had a hand. Most customers bring two."),
        say(Rachel, "I've always been like this. I spent my seventh birthday party in a mail sack. I hear it was nice."),
        say(Rachel, "So Grandpa put me on the counter three days a week. He thinks I'll wear smooth, like a doorstep."),
        say(Rachel, "And it's working, a bit. This is the most I've ever told a customer. I'm just chatting away, and..."),
        say(Rachel, "..."),
        say(Rachel, "Oh dear. I noticed."),
        say(Rachel, "Could you go now, please? It's been lovely. Only I may faint, and I'd rather do it privately.").does(goToStep(7)),
    });
    book.branch(202, {
        say(Rachel, "There was no need to be so horrid, {name}. There. That's what I should have said."),
    });
    // The wish for a slot comes from the touched hand in branch 200: a slot would take the parcels
    // and leave out the people.
    book.branch(203, {
        say(Rachel, "Why does it have to be a counter? I'd be so good at this job if it were a slot."),
    });
}

// An invitation to the farm, which she has read about in the wrong sort of book.
void secondFriendship(PageBook& book) {
    // Jones says the player's side aloud. The first player() turns into "The farmer, of course",
    // the second into "Nothing at all, and you've come to ask Rachel round", so each wordless turn
    // depends on the line after it. Rachel has no line until branch 205; the last page calls her
    // in.
    book.branch(204, {
        say(Jones, "Ah, good afternoon! I've been expecting you. Or else a crate of hinges. Which are you?"),
        player(),
        say(Jones, "The farmer, of course. And what are we sending off today?"),
        player(),
        say(Jones, "Nothing at all, and you've come to ask Rachel round. For the afternoon! Well, now. I shan't forget THAT."),
        say(Jones, "Rachel! Come out of the back, pet, there's a caller! No, I've already said you're in!"),
    });
    // {He|She} holds two forms of a word for the player, the masculine first, and the other pairs
    // below keep that order. The face() calls hang on the pages where the two begin to argue:
    // Jones turns east on his line and Rachel west on hers, so they look at each other. Goblin
    // Millers, named at the end, is the game in play when branch 206 opens.
    book.branch(205, {
        say(Rachel, "{name}? Is it about the parcel? I can pay for the biscuits."),
        say(Jones, "It's a social call. {He|She} would like the pleasure of your company."),
        say(Rachel, "Mine? Are you sure? Lenna's only up the road, and she's much better at it."),
        say(Jones, "{name} asked for you by name. Go on, it's your day off, and you've read that book twice."),
        say(Rachel, "Well... m-maybe for a little while. Where would we be going?"),
        player(),
        say(Rachel, "The farm? The lonely farm? By the sea? Where no one would hear a... *gasp* I'm being KIDNAPPED!"),
        say(Jones, "Now, pet. What have we said about reading those things at bedtime?").does(face(Jones, East)),
        say(Rachel, "But it's exactly like The Turnip Cellar! A kind stranger, new in town, with a shovel!").does(face(Rachel, West)),
        say(Jones, "And did the fellow in the book call round first and ask her grandfather?"),
        say(Jones, "Besides, we've nothing to pay a ransom with but string. Take a board game. Be home for supper."),
        say(Rachel, "...He did have a moustache. All right. I'll bring Goblin Millers. It's a very heavy box."),
    });
    // Opens on the last move of the game, so the afternoon has passed between the branches.
    // Neither answer is a refusal: both numbers are positive, +3000 against +1000, and "Maybe."
    // starts branch 207 at page 2.
    book.branch(206, {
        say(Rachel, "And I take your last mill, and your goblins starve. HA! Oh, that's the best afternoon I've had in years!"),
        say(Rachel, "..."),
        say(Rachel, "I didn't look at my labels once. C-can we do this again some time?")
            .ask(Rachel, {answer("We sure can!", +3000), answer("Maybe.", +1000).thenPage(2)}),
    });
    // Each answer has two pages, 0 and 1 for "We sure can!", 2 and 3 for "Maybe.". thenEnd()
    // stands on the goodbye, so that a yes is not followed by "Maybe is fine!". The second path
    // needs none, because the list stops there.
    book.branch(207, {
        say(Rachel, "Really? Oh, good! And I'm sorry I took you for a kidnapper. You'd be hopeless. You never plan ahead."),
        say(Rachel, "Goodbye, then! I'll leave the box, so that I have to come back for it.").thenEnd(),

        onPage(2),
        say(Rachel, "Maybe is fine! Well, you know where I am. Behind the counter. If you can't see me, look lower."),
        say(Rachel, "I'd better go, before Grandpa starts getting the string together. Thank you for having me."),
    });
}

// Numbered labels, in the wrong order.
void confessionScene(PageBook& book) {
    // confession() closes the branch where others use ask(), and its last argument, 1, is the page
    // of branch 209 where a refusal begins. The price and the line breaks are typed into the text,
    // so the 5000 must be kept by hand equal to what is charged. player() is given words this time
    // because Rachel's reply, "You're doing the soup", needs the sound to be seen. Her breathing
    // words, book and soup, return in branch 238.
    book.branch(208, {
        say(Rachel, "Oh no, you're here. I mean, you live here. I only came behind the barn to practise."),
        say(Rachel, "Good day, um... Oh, no. It's gone. I've written it on so many parcels. It's... {name}! {name}."),
        player(),
        say(Rachel, "I'm quite well! I always go this colour. I have a few remarks prepared, on labels. Numbered."),
        say(Rachel, "Only I dropped them on the way, and some have stuck together, and one's on a seagull."),
        say(Rachel, "So I'll skip to the part where I do this."),
        narrate("Rachel holds out a silver ring. It is shaking so much that it looks like two."),
        say(Rachel, "P-PLEASE MARRY ME!"),
        say(Rachel, "..."),
        say(Rachel, "No! No, no, that's not even one of the numbered ones! That's from a different pile! Please un-hear it!"),
        say(Rachel, "Breathe, Rachel. In, like smelling a new book. Out, like cooling soup. Book... soup. Book..."),
        player("*Fffffff...*"),
        say(Rachel, "You're doing the soup. Nobody's ever done it with me before. They usually go and get Grandpa."),
        say(Rachel, "When the door opens at work, I always hope it's nobody. Only lately I've been hoping it's you."),
        confession(Rachel, "So... w-will you, um, will you go out\nwith me? (Note: You must\nreciprocate, costing you 5000 gold.)", 1),
    });
    // One page for each outcome. The yes is page 0 and stops at thenEnd(); the no is page 1, the
    // number given to confession() above. A second page for the yes would push the no to 2, and
    // confession() would need a 2 as well.
    book.branch(209, {
        say(Rachel, "That was a yes. I heard it. I've never been so happy. Excuse me, I think I'm going to be sick.").thenEnd(),

        onPage(1),
        say(Rachel, "It's the shyness, isn't it? It's all right. I find me tiring too. At least I got to the end."),
    });
}

// The Library, where Rachel forgets to be shy and finds The Dragon's Clerk.
void firstDate(PageBook& book) {
    // {boyfriend|girlfriend} is right from here on, because this follows the yes in branch 209.
    // Accepting has +3000 and begins the next branch at page 0; "Sounds boring." has -1000 and
    // begins it at page 3.
    book.branch(210, {
        say(Rachel, "H-hello. I was just passing. I've been just passing for about twenty minutes."),
        say(Rachel, "It's only that you're my {boyfriend|girlfriend} now. Oh, I said it! I've only done it into a pillow so far."),
        say(Rachel, "And I gather we're meant to go on a date at some point."),
        say(Rachel, "There's no hurry! Any time this year. Or I could go on my own and tell you how it went."),
        player(),
        say(Rachel, "Oh, I couldn't, not dinner out. There's chewing, and there's Rick. I was thinking of something smaller."),
        say(Rachel, "There's one place where you're actually not allowed to chat. How does the Library sound?")
            .ask(Rachel, {answer("Sounds lovely.", +3000), answer("Sounds boring.", -1000).thenPage(3)}),
    });
    // The yes stops at page 2. Without that thenEnd() an accepted date would run straight into
    // Rachel taking her invitation back. goToStep(12) hangs on page 3, so it belongs to the
    // refusal alone.
    book.branch(211, {
        say(Rachel, "It does, doesn't it? Are you free now? If I have to wait, I'll only think about it."),
        player(),
        say(Rachel, "Then let's go. You walk in front, in case we meet anyone.").thenEnd(),

        onPage(3),
        say(Rachel, "Oh. Yes, I suppose it is. It was a silly idea. I'll, um... I'll carry on passing, then.").does(goToStep(12)),
    });
    // The green spine does two jobs. It gives Rachel a reason to walk off, which lets Bertha speak
    // about her in branch 213, and it is the book she finds in branch 214.
    book.branch(212, {
        say(Bertha, "Rachel. And accompanied, I see. Is there something I can find for the two of you?"),
        say(Rachel, "N-no, thank you. We're just browsing. Together. On purpose."),
        say(Bertha, "Good. A man wrote to me this week offering a thousand books on one little glass slate."),
        say(Bertha, "I asked him which end one props a window with. And what becomes of the plot when the battery goes?"),
        say(Rachel, "Yes, it's awful, I... Is that a new one? On the end there, with the green spine? Excuse me."),
    });
    // Spoken out of Rachel's hearing: "she" is Rachel and "you" is the player. It belongs between
    // Rachel's "Excuse me" and her next line at the shelf.
    book.branch(213, {
        say(Bertha, "Twelve years she has been coming here, and she still whispers to the date stamp instead of me."),
        say(Bertha, "She has never brought anyone. You will be careful with her. I expect things back as I lent them."),
    });
    // "Sorry, Bertha" answers the raised voice on the page before it, so the two must stay
    // together. face(Rachel, North) is tied to the page where she finds the book, so she turns as
    // she names it and not earlier. The title matters later: the lost book in branch 239 is its
    // sequel.
    book.branch(214, {
        say(Rachel, "This is my shelf. Well, it's everyone's, but that worn bit of floor is me."),
        player(),
        say(Rachel, "Fantasy, always. But only the kind where the hero's got a cold and they have to send the cook."),
        say(Rachel, "Anyone can be brave with a prophecy! It's cheating! Give me someone who's sick in a hedge and STILL goes."),
        say(Rachel, "Sorry, Bertha."),
        say(Rachel, "When I was small I used to bring them home with me, in my head. I had a whole company of archers."),
        say(Rachel, "They still walk me to work sometimes. It's hard to be lonely with forty archers. I gave them today off."),
        say(Rachel, "Now, where was that green one... Here! The Dragon's Clerk. Oh, it's got a map in the front.").does(face(Rachel, North)),
        say(Rachel, "She's sent up to be eaten, and she sorts out his filing! I have to borrow this. Come on."),
    });
    book.branch(215, {
        say(Rachel, "This one, p-please."),
        say(Bertha, "Another dragon. I have four volumes on the history of drainage, and every word of them happened."),
        say(Bertha, "Still, it is made of paper. Hand it here."),
        say(Rachel, "I'll try the drainage next time. I did like the cover."),
        say(Bertha, "You said so last year. Two weeks from today, Rachel, and before I close. I do not send reminders."),
        say(Rachel, "Oh, I'd never be late with a book. I think I'd have to leave the country."),
    });
    // She thanks the player for coming, so this is for a date that was accepted in branch 211.
    // There is no question, and nothing after it hangs on what was said here.
    book.branch(216, {
        say(Rachel, "Thank you for coming. I talked the whole time, didn't I? In a library. At my {boyfriend|girlfriend}."),
        say(Rachel, "It's nice, having somebody. Usually when I get to a good bit, there's no one to nudge."),
    });
}

// An afternoon off, the lookout, and a first kiss.
void secondDate(PageBook& book) {
    // Her calm about the hand is measured against branch 200, where one touch made her scream.
    // Jones shouts the last line while still looking for the door, so he is not in the room until
    // branch 218.
    book.branch(217, {
        say(Rachel, "{name}! I knew it was you. You wipe your feet twice. Is that one to be sent?"),
        player(),
        say(Rachel, "Your own vegetables, for the people at home? Oh, they'll be so proud. I'll give it the good string."),
        say(Rachel, "There. That was your hand, by the way. I just thought I'd mention how calm I'm being."),
        say(Rachel, "I wish I could come out with you. But I'm on till four, and somebody might want a stamp."),
        say(Jones, "Never you mind about stamps! Stay there, I'm coming out! As soon as I find the door!"),
    });
    // The packing tape takes Rachel away at the end, and that is what leaves Jones free to talk
    // about her in the next branch.
    book.branch(218, {
        say(Rachel, "Grandpa! Were you listening?"),
        say(Jones, "With a glass against the wall. Off you go with {name}. I'll mind the counter."),
        say(Rachel, "But it's your day off. You were going to have your nap."),
        say(Jones, "I may have had it already. I feel very fresh."),
        say(Rachel, "And last time you did my shift, you posted your lunch to the city."),
        say(Jones, "And had a very nice letter back. Rachel, the parcels will all be here tomorrow. Go and be young."),
        say(Rachel, "...All right. Thank you. Wait there, {name}, I've got packing tape in my hair."),
    });
    // The labels show how far she has come: a roll a week before, and none ordered since. The
    // wedding agrees with this, as the label Jennifer reads in branch 227 is the last on the roll.
    book.branch(219, {
        say(Jones, "A word, while she's busy. I lose a good deal these days, but I keep track of that girl."),
        say(Jones, "She used to get through a roll of labels a week, working out how to say good morning to people."),
        say(Jones, "I haven't had to order any since you two got friendly. And she sings to the parcels. So, thank you."),
    });
    // Teasing has -1000 and starts branch 221 at page 0; letting it go has +3000 and starts it at
    // page 3. A page can take more than one does(): the wordless one before the question turns the
    // player east and Rachel west, so they are face to face when she says "You're smiling."
    book.branch(220, {
        say(Rachel, "We're off, then, Grandpa. The till key's round your neck. We'll only be at the farm."),
        say(Jones, "The farm! Then you'll want to know what to steer her round. Hens, of course. Cows."),
        say(Jones, "Geese, crabs, moths, any dog that looks as if it knows something. And snails."),
        say(Rachel, "I am NOT afraid of snails."),
        say(Jones, "There was one on the doorstep last Spring. She went in and out by the window for two days."),
        say(Rachel, "It kept changing direction!"),
        player().does(face(ThePlayer, East)).does(face(Rachel, West)),
        say(Rachel, "You're smiling. Don't you dare say anything. It was a very large snail.")
            .ask(Rachel, {answer("Tease her.", -1000), answer("Let it go.", +3000).thenPage(3)}),
    });
    // The tease itself is not written out, so "CHASE" and "the horns" have to tell the reader what
    // the player did. Pages 0 to 2 are that path. Page 3 thanks the player for keeping quiet, so
    // it must not follow them, and thenEnd() on page 2 sees to that.
    book.branch(221, {
        say(Rachel, "No, it did not CHASE me! And stop doing the horns! You're supposed to be on my side!"),
        say(Jones, "That'll do, now. I shouldn't have started it. Her ears have gone red, and that's the limit."),
        say(Rachel, "*sigh* He can't remember where we keep the spoons, but he's held on to that.").thenEnd(),

        onPage(3),
        say(Rachel, "Thank you. Now walk, quickly. He's got the look he gets before the one about the duck."),
    });
    // Her parents left suddenly but are not dead: in branch 461 she visits them in prison, so new
    // lines about them must fit both. She was eight at the picnic and six when the stocktake list
    // settled, so the list is the older of the two. On the wordless page the player turns west and
    // Rachel east, and "don't look like that" answers the look. The kiss has a page to itself, and
    // the "..." after it holds the pause before she speaks.
    book.branch(222, {
        say(Rachel, "Here. This is what I wanted to show you. I know it's yours, but I knew it first."),
        say(Rachel, "Your uncle had the whole village up here once, for a picnic. Lanterns and everything. I was eight."),
        say(Rachel, "I was so scared of the drop that I sat right back there, facing the other way, holding on to the grass."),
        say(Rachel, "He never told me to be brave. He sat down backwards too, and described the sea to me for an hour."),
        say(Rachel, "He put whales in. I had to turn round in the end, to check. I do miss him. I never said thank you."),
        say(Rachel, "People go so suddenly. Mum and Dad said, \"Back in a minute, Rachel.\" I kept the door open till dark."),
        player().does(face(ThePlayer, West)).does(face(Rachel, East)),
        say(Rachel, "Oh, don't look like that. I'm all right. When it gets bad I do a stocktake, the way we do at work."),
        say(Rachel, "One grandfather, some wear. One bed, one library card. Most of a jar of honey."),
        say(Rachel, "It's been the same list since I was six. I could say it in my sleep. But I've had to add a line."),
        say(Rachel, "One farmer. Arrived unexpectedly. Not to be sent back."),
        say(Rachel, "Is my face very red? It feels like a postbox. Could you shut your eyes? I'm going to try something."),
        say(Rachel, "*kiss*"),
        say(Rachel, "..."),
        say(Rachel, "I d-did that. That was me. On a cliff! I didn't even write it down first!"),
        say(Rachel, "I have to go and lie on the floor now. It's a good sign! Thank you for the view! Goodbye!"),
    });
    // A single wordless turn for the player, left alone after Rachel's "Goodbye!" at the end of
    // the branch before.
    book.branch(223, {
        player(),
    });
}

// She has rehearsed the proposal until she bit her tongue. Her vows have no S in them, to be safe.
void proposalScene(PageBook& book) {
    // The lisp is typed into the text. Her s becomes th, and so does a soft c, as in "plathe" for
    // place, while x stays, as in "Boxeth". It lasts through branch 226 on both paths, so a line
    // added for her there has to be spelt the same way.
    book.branch(224, {
        say(Rachel, "Hello. Pleathe don't laugh. I wath practithing thomething over breakfatht, and I bit my tongue."),
        say(Rachel, "It can't wait, {name}, or I'll lothe my nerve. Follow me. I'll be quiet on the way, to retht it."),
    });
    // The narrator catches the lisp for one word and corrects it on the same page. "Parthelth"
    // needs the wordless turn after it, because Rachel repeats the word as if she had not been
    // understood. proposal() works as confession() did in branch 208, with 4 as the page where a
    // refusal begins. The price note speaks to the player rather than for Rachel, so it is spelt
    // plainly, and its 10000 is typed text too.
    book.branch(225, {
        say(Rachel, "Here. Right out in the open, where anyone might come patht. I picked it on purpothe."),
        say(Rachel, "{name}, when we met, I thcreamed. You could have taken your parthelth elthewhere."),
        player(),
        say(Rachel, "Parthelth. PARTH... Boxeth. Oh, why did I write it with tho many etheth?"),
        say(Rachel, "Never mind the thpeech. You kept coming back, and you never hurried me to the end of a line."),
        say(Rachel, "I'm frightened of nearly everything, but I go anyway now. And I want to go with you."),
        narrate("Rachel holdth out... Excuse us. Rachel holds out a gold ring. Her hand is perfectly steady."),
        proposal(Rachel, "I can manage thith bit. Marry me?\n(Note: You must reciprocate, costing\nyou 10000 gold.)", 4),
    });
    // engaged() and refused() each wrap the closing page of a path, page 3 for the yes and page 6
    // for the no, so the outcome is tied to that last line and not to the question. engaged() is
    // also told whom the player is to marry. The yes path fills pages 0 to 3, which makes the
    // refusal page 4, as proposal() was told.
    book.branch(226, {
        say(Rachel, "You will? Yeth! Oh, yeth, yeth, yeth, ye-"),
        say(Rachel, "OW! Thame plathe!"),
        player(),
        engaged(Rachel, say(Rachel, "No, no, I'm fine! Who needth a tongue? Get Jennifer, quick. I only have to manage \"I do.\"")),

        onPage(4),
        say(Rachel, "Wath it the lithp? I could come back on Thurthday. It might have gone down by then."),
        player(),
        refused(say(Rachel, "You're not ready. No, I know how that feelth. You waited for me, tho I can wait for you.")),
    });
    // Jennifer puts the first question to Rachel, then reads the player's question from the label;
    // the wordless turn is the player's consent, so "married!" must come after it. Rachel's lines
    // leave out {name} as well, since a player's name could bring an S in with it. Jennifer says
    // it for her.
    book.branch(227, {
        say(Jennifer, "You may whisper it, sweetheart, and I'll tell the others. Do you take {name} as your {husband|wife}?"),
        say(Rachel, "No need. I do. Could they hear that at the back? I DO!"),
        say(Jennifer, "Goodness! Yours is on a parcel label, {name}, the last on the roll. \"One Rachel. Will you keep her?\""),
        player(),
        say(Jennifer, "Signed for, and married! Oh, look at Jones. He knows exactly what day it is."),
        say(Rachel, "Everybody I know, all looking right at me, and I don't even want to hide. Give me your hand."),
        say(Rachel, "We'll hold each other up. When you're the one afraid, I'll be there, the way you were. I love you."),
    });
}

// Rachel does the talking at Rick's.
void firstMarried(PageBook& book) {
    // Rachel sets the rule for the scene: the player is not to step in. That is why nobody helps
    // her when the order goes wrong in branch 230. The ogre she mentions is answered in branch
    // 235.
    book.branch(228, {
        say(Rachel, "Oh, good, you're back, honey. Keep your boots on. I'd like us to have dinner at Rick's. Now, while it's empty."),
        player(),
        say(Rachel, "Yes, that Rick. And I want to do all the talking. The table, the order, everything."),
        say(Rachel, "I can manage nearly everyone now. It's just the snappy ones. Rick, or Kaitlyn. I go stiff as a plank."),
        say(Rachel, "So you're not to rescue me, even if I squeak. I've done all the little monsters. It's time for the ogre."),
    });
    // The brackets mark a whisper meant for the player, after Rick has gone off to count his
    // minute. The two face() calls on that page turn the player east and Rachel west, toward each
    // other. "Don't move the chairs" is needed later: in branch 232 Rachel owns up to moving one,
    // and in 234 she thinks Rick has come about it.
    book.branch(229, {
        say(Rachel, "Hello, Rick. Isn't it a lovely day?"),
        say(Rick, "It was. What do you want?"),
        say(Rachel, "A t-table, please. For two. For eating at."),
        say(Rick, "That's what most people do with them. Over by the wall. Don't move the chairs."),
        say(Rachel, "Thank you. We won't."),
        say(Rick, "I'll be there in one minute. Know what you want by then."),
        say(Rachel, "(I did it! He was rude, and I stayed upright! That's it, I'm cured. I wonder what I'll do next.)")
            .does(face(ThePlayer, East)).does(face(Rachel, West)),
    });
    // The sauce burns by the order of the pages: Rachel's dithering has to come between Rick's
    // ten-second warning and "that's the sauce gone". Later branches rely on details here. The six
    // shrimp are counted again in 234 and 236, Rick is still sorry about the gull in 236, and her
    // stammer has to be heard now so that she can notice later that it has gone. The trout is the
    // player's order, made in a wordless turn and named by Rick.
    book.branch(230, {
        say(Rick, "Minute's up. You first, farmer. Point if you have to."),
        player(),
        say(Rick, "The trout. Fine. And you?"),
        say(Rachel, "I'll have the shrimp noodles, please. Oh. Do the shrimp still have their faces on?"),
        say(Rick, "That's where the flavour is."),
        say(Rachel, "Then could I have it without the shrimp?"),
        say(Rick, "The shrimp noodles. Without the shrimp."),
        say(Rachel, "No, you're right, that's rude to the dish. With. Could they be facing away from me?"),
        say(Rick, "I have a sauce on. It has about ten seconds to live."),
        say(Rachel, "S-sorry! The soup, then. No, there's onion. The shrimp. Or... how many shrimp is it?"),
        say(Rick, "Six. It has always been six. Do you want their names?"),
        say(Rachel, "They have n-names?"),
        say(Rick, "And that's the sauce gone. Three hours. It's a menu, Rachel. Five dishes. A gull could do it."),
        say(Rachel, "I know, I'm s-sorry, I had it all ready, I only n-need a..."),
        say(Rick, "Then SAY it. Or go home, and let someone have the chair who can finish a sentence."),
        say(Rachel, "I c-can't... I was doing so w-well... *sob* Excuse me!"),
    });
    // Rachel ran out at the end of branch 230, so both wordless turns are meant for Rick. He gives
    // no ground yet; his apology is kept for branch 234.
    book.branch(231, {
        player(),
        say(Rick, "Don't look at me like that. Your wife's the one who wanted to interview the shrimp."),
        player(),
    });
    // "Well..." says almost nothing, yet it is the answer with -1000: the hesitation is what hurts
    // her. It starts branch 233 at page 0, where she throws the word back. "That's just Rick." has
    // +3000 and starts it at page 3.
    book.branch(232, {
        say(Rachel, "*sniff* I moved the chair, too. Tell me honestly. Was it my fault he got so angry?")
            .ask(Rachel, {answer("Well...", -1000), answer("That's just Rick.", +3000).thenPage(3)}),
    });
    // Page 1 is the player's excuse, and page 2 tells the reader what it was: a joke. thenEnd()
    // there keeps the paths apart. Page 3 opens with "It is, isn't it?", which makes sense
    // straight after "That's just Rick." and nowhere else.
    book.branch(233, {
        say(Rachel, "\"Well\"? You think I'm maddening too? All this time I thought you didn't mind waiting."),
        player(),
        say(Rachel, "Oh. It was a joke. I see. Could you save those for when my nose has stopped running?").thenEnd(),

        onPage(3),
        say(Rachel, "It is, isn't it? I'm fine with nice people now. I suppose I thought that was all of the people."),
        say(Rachel, "A man shouted at me over the counter once, about a dented tin. I still know it by heart."),
        say(Rachel, "Every shift, I think, today it'll happen again. I wanted to find out that I could stand it."),
    });
    // Both paths of branch 233 leave Rachel upset outside, so these lines avoid mentioning the
    // answer that was given. "On the house" is said to both of them, which gives the two free
    // dinners counted in branch 237.
    book.branch(234, {
        say(Rachel, "Oh no. He's come about the chair."),
        say(Rick, "I left the sauce on the heat. Me. Nobody made me. Then I took it out on you, and that was... cheap."),
        say(Rachel, "It was, a bit. I can finish a sentence, Rick. I just can't do it while you're standing on it."),
        say(Rick, "...Fair. I'm sorry. Come back in, both of you. It's on the house."),
        say(Rachel, "I'd like the shrimp noodles, please. With no faces."),
        say(Rick, "They're already off. All six. Hurry up, it's getting cold."),
    });
    // Turns round the ogre of branch 228. Her proof is Rick's "They're already off" in branch 234:
    // the shrimp were peeled before he came out to say sorry.
    book.branch(235, {
        say(Rachel, "He peeled them before he came out. I had him down as the ogre, and I think he may be the innkeeper."),
    });
    book.branch(236, {
        say(Rick, "Clean plates. Good."),
        say(Rachel, "It was wonderful. I ate the decoration."),
        say(Rick, "About earlier. What I said about the gull. I'm still sorry. I thought it would have worn off by now."),
        say(Rachel, "Please don't be. Actually, I think you may have done me some good."),
        say(Rick, "That doesn't sound like me."),
        say(Rachel, "I've been dreading that shout for years. And it came, and I cried, and then there were noodles."),
        say(Rachel, "And listen! I haven't stammered since. Six shelled shrimp. I'm looking straight at you, too."),
        say(Rick, "So I see. You can stop now. Come again, the pair of you. Take two minutes with the menu."),
        say(Rick, "In opening hours. If you see me in the street, we've never had this conversation."),
    });
    // The sum matches the scene: she cries in branch 230, Rick makes his apology in 234, and both
    // meals are free. Another bout of tears or a bill would spoil it.
    book.branch(237, {
        say(Rachel, "One cry, one apology and two free dinners. I think that's the best I've ever done at going out."),
    });
}

// The sequel is due back today, and it is nowhere.
void secondMarried(PageBook& book) {
    // The breathing exercise from branch 208 fails her because one of its two words is the thing
    // she has lost. What is missing is not said outright until branch 239.
    book.branch(238, {
        say(Rachel, "Not behind the television. Not in the fern. Oh no. Breathe. Book, soup. Book... Oh, don't say BOOK!"),
    });
    // The answer to the puzzle is planted here. She remembers the last page, and "after that it's
    // all a bit damp", which leaves room for her to have returned the book in tears without
    // knowing it. The wavy pages hint at the same thing. Keep her memory vague, or Bertha's
    // account in branch 241 will contradict it.
    book.branch(239, {
        say(Rachel, "Honey, stay calm. How would you feel about starting again, abroad, under other names?"),
        player(),
        say(Rachel, "I've lost a library book. Me! And it's due back today."),
        say(Rachel, "It's The Dragon's Clerk Gives Notice. The sequel. Bertha had to send away for it specially."),
        say(Rachel, "I remember finishing it. I remember the last page very clearly. After that it's all a bit damp."),
        say(Rachel, "Will you help me look? It's blue, it's this thick, and the last forty pages have gone wavy."),
        player(),
        say(Rachel, "Thank you. You didn't even sigh. You take everything above the knee, and I'll do the floor."),
    });
    // The search happens between the branches and is reported here. The lost goblin fits Goblin
    // Millers, the game she brought in branch 205. Her dread of the ledger sets up a stern Bertha,
    // so that the mild one in branch 241 comes as a surprise.
    book.branch(240, {
        say(Rachel, "That's everywhere. We've found three socks, a turnip and the goblin we lost, and no book."),
        say(Rachel, "I'll have to tell her. She won't shout, you know. She'll just close the ledger, very slowly."),
        say(Rachel, "Farewell, {name}. It was a short marriage, but a happy one. See that Grandpa wears his vest."),
    });
    // The order of the pages carries the joke: Rachel must confess and offer her penance before
    // Bertha says that the book is back. Bertha's story fits the gap in branch 239, with red eyes
    // and not a word spoken. Her last remark on the plot shows that she has read the sequel
    // herself.
    book.branch(241, {
        say(Bertha, "Rachel. You look like the last act of something. What is it?"),
        say(Rachel, "Bertha, I've come to give myself up. Here's my card. You'll want to cut it in half."),
        say(Bertha, "Shall I? On what charge?"),
        say(Rachel, "I've lost The Dragon's Clerk Gives Notice. You trusted me with it, and it's gone."),
        say(Rachel, "I'll pay for it. I'll dust. I'll read the history of drainage, all four volumes."),
        say(Bertha, "That is tempting. However, it is on the shelf. You returned it two days ago."),
        say(Rachel, "I... did what?"),
        say(Bertha, "You came in at ten, with red eyes and one slipper, and laid it on this desk like a wreath."),
        say(Bertha, "I said good morning. You gazed through me, sighed, and walked out. Not one word."),
        say(Bertha, "Naturally I had to see what had done it. It is utter nonsense. He should never have let her leave."),
        say(Rachel, "I KNOW! Oh, Bertha! Oh, I'm not a criminal! Could I have my card back, please?"),
    });
    // Closes the search by thanking the player, who was given everything above the knee in branch
    // 239. The label for a child brings back her habit from the first scene.
    book.branch(242, {
        say(Rachel, "I'm sorry I had you turn the house out for nothing. Thank you for looking. You even did the chimney."),
        say(Rachel, "Imagine if we have a child who takes after me. We'd better put a label on it, with this address."),
    });
}

// The empty festival square.
void couplesDate(PageBook& book) {
    // The story scenes fill branches 199 to 242 without a gap; this one and branch 475 stand
    // apart. Before giving a new scene the number 243, check that no other chapter uses it. The
    // prison also explains the parents who said "Back in a minute" in branch 222.
    book.branch(461, {
        say(Rachel, "Fish, hens, cows, sheep, four lots of vegetables. We do have a lot of festivals, for so few people."),
        say(Rachel, "I suppose in the city you could go a whole year without being judged on a turnip. I'd like to see it."),
        say(Rachel, "I've only ever left the village to visit Mum and Dad in prison. The bus goes round the back of things."),
        say(Rachel, "Would you show me your street? Your school, and where you sat, and where you went when you were sad?"),
        say(Rachel, "I feel as if I started you at volume two. It's very good, but I want to know how you began."),
    });
}

// The last minute of the year.
void newYear(PageBook& book) {
    // countdown() takes its place as a page in the list, the third of four. "Shh!" has to come
    // right before it, and the wish after it, since that belongs to the new year.
    book.branch(475, {
        say(Rachel, "*yawn* I'm awake. That was a long blink. I'm not going to drop off on the very last page."),
        say(Rachel, "I want to keep this year, with you in it, somewhere dry, and get it out often. Shh! It's the counting!"),
        countdown(),
        say(Rachel, "Let's have so much to remember, {name}, that we need another shelf."),
    });
}

}  // namespace

// The scene functions are in an unnamed namespace, so this is how other source files get Rachel's
// pages into a book.
void addRachelPages(PageBook& book) {
    // The braces hold pointers to the functions, and auto needs them to be of one type, so each
    // scene must take a PageBook& and return void. They are called in the order listed, which is
    // also the order of their branch numbers: 199 to 242, then 461, then 475. A scene written
    // above but left out of this list would put no pages in the book.
    for (const auto add : {firstFriendship, secondFriendship, confessionScene, firstDate, secondDate, proposalScene, firstMarried,
                           secondMarried, couplesDate, newYear})
        add(book);
}

}  // namespace furrow
