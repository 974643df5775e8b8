// Malcolm's story: a surfer who has to write everything on his hand finds one thing he cannot forget.
#include <algorithm>

#include "eventtext/chapters.h"
#include "eventtext/courtship.h"
#include "world/world.h"

namespace furrow {
namespace {

// What selling the fish adds to the player's gold. Malcolm also says "a 5000 gold fish" in branch
// 288, where the figure is typed into the string, so a change here needs the same change there.
// The 5000 in the confession text is a separate sum that happens to match.
constexpr int goldenFishPrice = 5000;

// One of the pair stands just north of the other, and they turn to each other.
Cue faceToFace(const Who& northern, const Who& southern) {
    // The order of the arguments carries the meaning: the first is turned South and the second
    // North. Pass them the wrong way round and the two end up back to back. The scenes differ, so
    // check who stands where: the player is the northern one in branch 282, Malcolm in branch 287.
    return all({face(northern, South), face(southern, North)});
}

// Turns the player and Malcolm the same way, to look at a third person together. Branch 287 uses
// it with West when Daniel has the floor.
Cue bothFace(Direction way) {
    // Both turns sit in one cue, so a page needs just one does() to move the pair.
    return all({face(ThePlayer, way), face(Malcolm, way)});
}

// Malcolm, to the west, and the player turn to each other.
Cue turnToEachOther() {
    // This holds only while Malcolm is on the west side. For a scene where the two stand north and
    // south of each other, use faceToFace instead.
    return all({face(ThePlayer, West), face(Malcolm, East)});
}

// The day Malcolm fell off the pier.
void firstFriendship(PageBook& book) {
    book.branch(278, {
        say(Malcolm, "Hey, {name}! Hang on, I wrote what to do on my hand. \"If customer, sell.\" Okay, cool."),
        say(Malcolm, "So there's boards, there's wax for the boards, and there's stuff for getting the wax back off."),
        say(Malcolm, "That bucket's half price. It's got a hole, but it's near the top. Anything calling out to you?"),
        player(),
        say(Malcolm, "Nah, you've got the actual sea. On two sides, dude! I've only got it on one. I'm so jealous."),
        say(Malcolm, "I go way back with your pier. When I was six I was looking at a crab, and I ran out of planks."),
        say(Malcolm, "Couldn't swim. Went down like a spoon. Your uncle got me out with a rake, and I'd gone pretty blue."),
        player("!!!"),
        say(Malcolm, "That's the face my mum did! But it was so quiet down there. All green, with the sun wobbling on top."),
        say(Malcolm, "I coughed up half the bay and asked if I could go again. Swimming by seven, surfing by nine, then the boat."),
        say(Malcolm, "And I've still only seen the lid. It goes down for miles, and I get about two minutes a breath."),
        say(Malcolm, "Even with tanks, it squashes you. Most of the planet, right there, and we can't go. Doesn't that get you?")
            .ask(Malcolm, {answer("At least we can enjoy it.", +3000), answer("I prefer the land.", -1000).thenPage(3)}),
    });
    // Pages count from 0, and onPage states the number of the page that follows it. The sea answer
    // takes pages 0, 1 and 2, so the land answer begins at 3. A page added to the first part means
    // raising both onPage(3) here and thenPage(3) in branch 278. The thenEnd on page 2 keeps the
    // first reply from running on into the second.
    book.branch(279, {
        say(Malcolm, "Whoa. Yeah, that's true. It's a really good lid."),
        say(Malcolm, "And somebody'll crack it one day. There'll be a whole city down there, under glass. Whales going over."),
        say(Malcolm, "I'd open a shop that sells dry stuff. You could farm next door. You'd never have to water anything.").thenEnd(),

        onPage(3),
        say(Malcolm, "I had a feeling. It's the boots. But land just lies there! The sea comes to visit, twice a day."),
        player(),
        say(Malcolm, "It did not try to kill me! I dropped in without asking, and it didn't know where to put me."),
        say(Malcolm, "I'd just like to walk in off the sand some time, and turn left, and keep going. No coming up for stuff."),
    });
}

// An evening on the pier, and the one that got away.
void secondFriendship(PageBook& book) {
    // Malcolm talks to the fish until he says the player's name, and that page is the one that
    // turns him North. Here the unwelcome answer is listed first and has no thenPage, so it goes
    // to page 0 of branch 281, and the welcome one goes to page 1. The route comes from thenPage
    // and not from how good the answer is.
    book.branch(280, {
        say(Malcolm, "..."),
        say(Malcolm, "..."),
        say(Malcolm, "HUP! GOT YOU!"),
        player("!!!"),
        say(Malcolm, "Up you come, buddy. Aw, look at you. Didn't we do this last week? You've got to stop trusting worms."),
        say(Malcolm, "Oh, hey, {name}! Did I yell? People tell me I yell. It's the only fast thing I do all day.").does(face(Malcolm, North)),
        say(Malcolm, "I come down after work to unwind. Last shift I had two customers. At the same time. I'm still not right."),
        say(Malcolm, "I brought a spare rod, because I forgot I'd brought the first one. Want to fish a while?")
            .ask(Malcolm, {answer("No thanks.", -1000), answer("Sure, I love fishing!", +3000).thenPage(1)}),
    });
    // Page 0 is the whole reply to a refusal. It needs both calls: thenEnd stops the text before
    // the fishing talk on page 1, and goToStep moves the event along, since branch 282 makes sense
    // only for somebody who stayed to fish. The 4 is a step of the event, not a page, so adding
    // pages here doesn't change it.
    book.branch(281, {
        say(Malcolm, "No worries. Hope you've got something, though, for after work. Even if it's just looking at a fence.")
            .does(goToStep(4)).thenEnd(),

        onPage(1),
        say(Malcolm, "Sweet! Two lines in the water. That's double the chance one of us sees the golden fish."),
        say(Malcolm, "Nobody's told you? Long as your arm, and gold all over. Older than the village. It lives under this pier."),
        say(Malcolm, "The old fishermen said it can't be bothered with visitors. It only comes up for somebody who's staying."),
        say(Malcolm, "That time I fell in, something went by me. Really bright. The doctor said that's just what no air looks like."),
        say(Malcolm, "Anyway, I've been staying as hard as I can for years, and nothing. Here, you have the good worm."),
    });
    // The player's "!!!" is what Malcolm answers with "What about my float?", so the two pages
    // must stay together. The pair turn to each other once the line has snapped, with the player
    // to the north, which agrees with Malcolm's turn North in branch 280. His closing invitation
    // is plain text with no ask, so nothing is scored for it.
    book.branch(282, {
        say(Malcolm, "Whoa, when did it get dark? Twelve fish, that's a great night. They're all just... fish-coloured."),
        say(Malcolm, "You know, the doctor was probably right. Little kid, head full of water. There's no golden anything."),
        player("!!!"),
        say(Malcolm, "What? What about my float? Oh, hey, it's gone. Oh, that's HEAVY. That's like hooking a door!"),
        say(Malcolm, "..."),
        say(Malcolm, "The water's lighting up. That's it! That's HIM! Grab my shorts, he's taking me with him!"),
        say(Malcolm, "..."),
        say(Malcolm, "..."),
        say(Malcolm, "Line snapped. You saw, though, right? You had plenty of air, and you saw it too?").does(faceToFace(ThePlayer, Malcolm)),
        say(Malcolm, "Ha! He's REAL! That's the best thing I ever lost, and I've lost so much stuff."),
        say(Malcolm, "Same pier, same worms, all these years. Only new thing is you. He came up to see you. Guess you're staying."),
        say(Malcolm, "Fish with me again? For him, I mean. Although the five hours where nothing happened were good too."),
    });
}

// Two pockets full of shells, and a silver ring.
void confessionPages(PageBook& book) {
    // The 2 at the end of confession is the page of branch 284 where a refusal starts, just as
    // thenPage would give it. The request is broken into three lines by hand, unlike the ordinary
    // speech around it, so rewording it means placing the breaks again. The price is part of the
    // string and isn't read from a constant.
    book.branch(283, {
        say(Malcolm, "Hey, {name}. Sorry about the clinking. Both my pockets are totally full of shells."),
        player(),
        say(Malcolm, "Yeah, so, when I find a good one, I show whoever's nearest. Always have. Usually it's a gull."),
        say(Malcolm, "Only now I save them for you. Anything good that happens, all day, you're who I want to tell."),
        narrate("Malcolm holds out a silver ring. It is tied to his wrist with fishing line, and a great many knots."),
        confession(Malcolm, "So, what do you say? Will you go out\nwith me? (Note: You must reciprocate,\ncosting you 5000 gold.)", 2),
    });
    // Accepting plays pages 0 and 1, and refusing starts at page 2. Without the thenEnd on page 1,
    // a player who had just said yes would go on to read Malcolm's disappointment.
    book.branch(284, {
        say(Malcolm, "Dude. DUDE. Oh, wow, my knees. It's like getting off the boat. Here, I'll bite through the line."),
        say(Malcolm, "You've got farm stuff, so go do that. I'm going to lie on the sand and grin until the tide moves me.").thenEnd(),

        onPage(2),
        say(Malcolm, "Aw, man. Okay. No, that's... you can't catch them all. I might go sit in the sea for a bit."),
    });
}

// Malcolm wants a shark.
void firstDate(PageBook& book) {
    // Daniel and Malcolm are alone here, so there is no player() page and no {name}. Branch 286
    // opens by thanking the player for coming, so a line that speaks to the player belongs there
    // and not here.
    book.branch(285, {
        say(Daniel, "Hello, Malcolm. You're standing very straight today. What can I get you?"),
        say(Malcolm, "One shark, please."),
        say(Daniel, "..."),
        say(Daniel, "I'm sorry, the hens have been loud all morning. It sounded as though you said \"shark\"."),
        say(Malcolm, "Just a medium. I'm not trying to show off."),
        say(Daniel, "A live one. With the teeth still in. To keep in your home."),
        say(Malcolm, "Yeah! You don't have to wrap it, I brought a wet towel."),
        say(Daniel, "So you did. Would you wait just there, nice and quiet? I'm going to go and look in the... back."),
    });
    // Daniel puts the question, but ask is given Malcolm, so the answer counts with Malcolm. Both
    // amounts are positive, +1000 and +3000, so neither choice costs anything, though talking him
    // out of the shark is worth more.
    book.branch(286, {
        say(Daniel, "Thank you for coming so quickly. I've explained that I don't sell sharks. I took him round and showed him."),
        say(Malcolm, "It's cool, there's a guy in the city who does. He's got a van. He says not to ask him stuff."),
        say(Daniel, "He's written the van's number on his hand. Please, you're going out with him. Say something.")
            .ask(Malcolm, {answer("Go for it!", +1000), answer("Don't do it!", +3000).thenPage(2)}),
    });
    // Two routes meet at page 7. "Go for it!" plays pages 0 and 1 and jumps over the rest with
    // thenPage(7), while "Don't do it!" plays 2 to 6 and simply runs on. A new page before 7 moves
    // onPage(7) and thenPage(7) together, and one before page 2 also moves the answer in branch
    // 286. Page 7 turns both to the West because the second route has left Malcolm and the player
    // facing each other.
    book.branch(287, {
        say(Malcolm, "See? {name} gets it! You can hold the tail end on the bus."),
        say(Daniel, "I ran all the way to that farm. I had one shark problem, and I went and fetched it a friend.").thenPage(7),

        onPage(2),
        say(Malcolm, "Aw, what? How come? I was going to name him after you.").does(faceToFace(Malcolm, ThePlayer)),
        player(),
        say(Malcolm, "I won't get hurt! They only bite if they think you're a seal. I'll make it really clear I'm not."),
        say(Daniel, "You lie on rocks, Malcolm. You eat fish. I've very nearly made the mistake myself."),
        say(Daniel, "{name} is fond of you in your present shape, and I think that's reasonable."),

        onPage(7),
        say(Daniel, "Let's go through the questions I'd ask anyone. Have you kept an animal before?").does(bothFace(West)),
        say(Malcolm, "Had a hermit crab. He moved out. Left the shell and everything."),
        say(Daniel, "I see. And where would the shark live?"),
        say(Malcolm, "Bath. I hardly use it. And when he's bigger I'll take the taps off."),
        say(Daniel, "It needs feeding every day. You'd forget, and lean over to apologise, and that would be the feeding."),
        say(Daniel, "And most of them have to keep swimming, or they can't breathe. It wouldn't have room to turn round."),
        say(Malcolm, "Can't breathe? Oh. I didn't know that. I've done that one. ...What if I pushed him up and down?"),
        say(Daniel, "All night? For thirty years?"),
        say(Daniel, "{name}, it's you I'd have to come and tell, whichever of them went first. Could you live with it?"),
        say(Malcolm, "Come on, nobody's going to have to come and tell anybody anyth-"),
        player().does(faceToFace(Malcolm, ThePlayer)),
        say(Malcolm, "Oh, hey. Don't look like that. I've never had somebody who'd get told. I didn't think of it."),
        say(Malcolm, "Okay. No shark. I just wanted a bit of the deep part, where I could see it. Look, I'm rubbing out the van."),
        say(Daniel, "People do look after them, you know. With a lot of reading, and training, and a proper pool... one day.").does(bothFace(West)),
        say(Malcolm, "One day's good. That's when I do most things. Thanks, both of you. Anybody need a wet towel?"),
    });
}

// The golden fish takes the player's bait.
void secondDate(PageBook& book) {
    // The sale is a cue that is hung on the answer and not on a page, so choosing to give the fish
    // away leaves the gold alone. A player with 200 gold who sells ends up with 5200.
    const Cue sellTheFish = change([](GameState& state) { state.gold += goldenFishPrice; });

    // The silent player() pages are the struggle with the rod, and Malcolm's shouts between them
    // tell the reader what is happening. Malcolm is now the northern one, the reverse of branch
    // 282, so the arguments of faceToFace are swapped. Selling trades standing for money: it
    // scores -1000 with Malcolm and adds goldenFishPrice to the gold.
    book.branch(288, {
        say(Malcolm, "This is our seventh go at the golden fish. Waves come in sevens, you know. The last one's the big one."),
        player(),
        say(Malcolm, "Sure I've been counting. Third time it rained, and fifth time you fell asleep on my arm. Huh. Weird."),
        say(Malcolm, "I don't even know what day it... Hey. Don't jump. Is your float meant to be glowing from underneath?"),
        player(),
        say(Malcolm, "Wait. Wait. Let him get comfy. Wait... HUP! NOW! You've got him, you've GOT him!"),
        say(Malcolm, "No, don't give it to me, he picked you! Tip up. Knees soft. Like you're pulling a really angry turnip."),
        say(Malcolm, "When he runs, let him go. That's where I blew it, I hung on. When he stops to think, you reel."),
        player(),
        player(),
        say(Malcolm, "He's thinking! He's thinking! Reel! I've got your belt, lean right back, everything you've got!"),
        player("!!!"),
        narrate("You caught the golden fish! It lies shining in the bucket, with an old hook of Malcolm's in its lip."),
        say(Malcolm, "Oh, look at him. He's just the same. Hey, buddy. Remember me? I was the little blue one.").does(faceToFace(Malcolm, ThePlayer)),
        say(Malcolm, "You did it. I could cry. That's a 5000 gold fish, easy, and it's yours. What'll you do with it?")
            .ask(Malcolm, {answer("Give it to him.", +3000), answer("Sell it for money.", -1000).does(sellTheFish).thenPage(5)}),
    });
    // Giving the fish plays pages 0 to 4, with the silent page 1 included in the count, and
    // selling starts at 5. The answer in branch 288 already handles the money, so the selling
    // pages need no cue for it. Adding one would pay the player twice.
    book.branch(289, {
        say(Malcolm, "Why are you handing me the bucket? Is it heavy? ...No. No way. You know what that buys in seeds?"),
        player(),
        say(Malcolm, "I give people stuff all the time. I didn't know it felt like this at the other end. It's kind of in my nose."),
        say(Malcolm, "He's getting the biggest tank that'll fit in my room. The bed can go. I'll ask Daniel all the questions."),
        say(Malcolm, "Thanks, {name}. I'm not even going to write this one on my hand.").thenEnd(),

        onPage(5),
        say(Malcolm, "Sell him? Like, to a person? I only said the price so you'd know how good you did."),
        say(Malcolm, "He's older than the village. He's going to end up in some dentist's waiting room."),
        say(Malcolm, "..."),
        say(Malcolm, "No, I said he's yours, and he is. Farms cost a lot. Can I carry the bucket, though? The long way round?"),
    });
}

// Malcolm proposes by the water where he fell in.
void proposalPages(PageBook& book) {
    // There is no choice to make yet, because the real question waits for branch 291. The talk
    // starts on the player's land and the next branch is set on the pier, so the invitation has to
    // stay last.
    book.branch(290, {
        say(Malcolm, "Hey, {name}. Nice day. Nice, uh, ground you've got here."),
        say(Malcolm, "..."),
        say(Malcolm, "You know when the water all goes out, way further than normal, and it gets really quiet?"),
        say(Malcolm, "That's me right now. There's something pretty big behind it. I nearly wore shoes."),
        player(),
        say(Malcolm, "No, it's a good thing! Bad example. Come down to the pier with me? I talk better near water."),
    });
    // Malcolm speaks of having caught the fish, which holds whether it was given to him or sold,
    // so one wording serves both endings of branch 289. Keep it free of what became of the fish.
    // The 5 sends a refusal to page 5 of branch 292, and the price is again written into the text.
    book.branch(291, {
        say(Malcolm, "All those nights we fished here. I've got to tell you, for some of them I didn't put a worm on."),
        say(Malcolm, "I thought if we caught him, you'd stop coming. Then we caught him, and next day there you were."),
        say(Malcolm, "Since I was six I've wanted to be down there instead of up here. Now I dive in, and I want to come up."),
        narrate("Malcolm opens an oyster shell. Inside is a gold ring. His hand says RING IS IN OYSTER."),
        proposal(Malcolm, "I love you. Will you marry me?\n(Note: You must reciprocate, costing\nyou 10000 gold.)", 5),
    });
    // Accepting takes pages 0 to 4, the two silent ones among them, so the refusal starts at 5. No
    // thenEnd stands before onPage(5) as it does in the other split branches, so keeping the two
    // outcomes apart rests on engaged, which wraps the last page of the acceptance. Keep that
    // wrapper on whichever page comes last.
    book.branch(292, {
        say(Malcolm, "HUP! Sorry! That just came out! You will? We're getting MARRIED! I'm going to tell every fish I know!"),
        player(),
        say(Malcolm, "And if we have a kid, I'll make a tiny surfboard. We can call them Marina. Or Trout, if they look like me."),
        player(),
        engaged(Malcolm, say(Malcolm, "Too soon, yeah. One wave at a time. Wedding first. I'll tell you more about Trout on the way.")),

        onPage(5),
        refused(say(Malcolm, "Whoa. Okay. Didn't see that wave coming. I'll just... shut the oyster.")),
    });
    // The choice in braces describes the player and not Malcolm, because the sentence asks him to
    // take {name} as his husband or wife. The player's vow is the silent page, which has to come
    // between Jennifer's second question and her declaring them married.
    book.branch(293, {
        say(Jennifer, "We're binding their hands with fishing line today. Malcolm, will you have {name} as your {husband|wife}?"),
        say(Malcolm, "Oh, totally. I will. Twice round and back through the loop, Jennifer. That one never slips."),
        say(Jennifer, "He says it only gets tighter in rough weather. {name}, will you be tied to him for life?"),
        player(),
        say(Jennifer, "Then that's the knot, my darlings, and you're married! And he came on the right day!"),
        say(Malcolm, "However far out I go, you're where I'm coming in. Every night, my whole life. That's my vow."),
    });
}

// A page of whichever of the two is at the Item Shop's counter.
Page clerk(const char* jacobsWords, const char* lennasWords) {
    // Lenna counts as serving when a walker in the world bears her name. The test is handed the
    // world each time it is asked, so it can be built here, before it is known who will be in the
    // shop. With no such walker the answer is false and Jacob's words stand.
    const Condition lennaIsServing([](const World& world) {
        return std::ranges::any_of(world.walkers, [](const Walker& walker) { return walker.name == villagerNames[Lenna]; });
    });
    // The page starts out as Jacob's, and two things change when Lenna is there: when() swaps the
    // words, and the cue swaps the name on the box. Both ask the same condition, so her words
    // can't appear under his name. The lambda takes its own copy of the condition, because the
    // local one is gone by the time the page is shown.
    return say(Jacob, jacobsWords).when(lennaIsServing, lennasWords).does([=](Box& box, World& world) {
        if (lennaIsServing(world)) box.name = villagerNames[Lenna];
    });
}

// The fridge is empty.
void firstMarried(PageBook& book) {
    // The player's pages have no words, so Malcolm's next line has to show what was said. "Bait,
    // yeah." tells the reader that the player guessed what is in the tub. Removing or moving a
    // player() page leaves such a reply answering nothing.
    book.branch(294, {
        say(Malcolm, "So, the fridge has gone out. Like, the tide. There's half a lemon, and a tub that you shouldn't open."),
        player(),
        say(Malcolm, "Bait, yeah. Whose turn was it to shop? Because I did it last time, and I remember thinking, never again."),
        player(),
        say(Malcolm, "Oh, is THAT what \"FOOD\" means? I thought my hand was just hungry. Let's both go. You can steer me."),
    });
    // The silent pages do the bargaining here: six boxes become four after the second one. Nobody
    // from the shop speaks yet, so this branch doesn't depend on who is serving.
    book.branch(295, {
        say(Malcolm, "Seeds, seeds... okay, here's the finished food. Noodles. Do we like these crackers with the lighthouse on?"),
        player(),
        say(Malcolm, "You do, you had them on the pier that time it rained. You eat the corners first. I'll get six boxes."),
        player(),
        say(Malcolm, "Four boxes. And one jar of every jam, so none of them feel left out. Right, I can't see over this. Where's the till?"),
    });
    // Each clerk page takes Jacob's words first and Lenna's second. Malcolm's lines between them
    // are the same for both, so they must fit either speaker. His "that's totally different"
    // answers Jacob's remark about the families as well as Lenna's about the trout. Change one
    // clerk's line and you have to read the reply against both.
    book.branch(296, {
        clerk("That's a lot of food. Don't you two live on a farm? Where it comes out of the floor?",
              "Thirty-one items! You do know I sell you seeds so that this doesn't have to happen?"),
        say(Malcolm, "Yeah, but that stuff's for selling. You can't sit down and eat the money."),
        say(Malcolm, "Plus I know those vegetables. I see them every morning. It's easier with strangers."),
        clerk("You know the fish too. I've heard you ask after their families.",
              "Malcolm, I've seen you wish a trout good evening and then grill it."),
        say(Malcolm, "Dude, that's totally different, the fish get a chance to win. So what's the damage?"),
        clerk("It's at the bottom of the receipt. Keep pulling. I'll be here.",
              "Here's your bill. I had to go on to the back. The lighthouse crackers are imported."),
        say(Malcolm, "Whoa. For things that don't even float? No, I've got it. I sold a board once, I've been saving that."),
    });
    // One page both turns the pair and asks the question, so they are already face to face as it
    // is put. turnToEachOther needs Malcolm to be on the west side of the kitchen scene. The
    // doubting answer goes on to page 0 of branch 298, and "Me too." goes to page 9.
    book.branch(297, {
        say(Malcolm, "There, fridge is back in. Your stuff and my stuff, all on one shelf, touching. Bait's got its own drawer."),
        say(Malcolm, "I was holding the noodles just now, and I suddenly remembered. Whoa, we're married. I love that.")
            .does(turnToEachOther())
            .ask(Malcolm, {answer("Did you really forget?", -1000), answer("Me too.", +3000).thenPage(9)}),
    });
    // The hurt reply is nine pages, 0 to 8, with two silent turns counted, so the happy one starts
    // at 9. The thenEnd on page 8 keeps Malcolm from saying "You too?" to somebody who has just
    // doubted him. The last page of the branch needs no thenEnd, as nothing follows it.
    book.branch(298, {
        say(Malcolm, "What? No. I didn't forget."),
        say(Malcolm, "I forget shopping. I forgot a whole Thursday once. I know what people say, and mostly it's funny."),
        say(Malcolm, "But I've never forgotten that. Not for one second. I kind of thought you knew."),
        player(),
        say(Malcolm, "We were having a nice time with the noodles. Why'd you want to go and start a fight?"),
        say(Malcolm, "I'm no good at them. I had one with my brother and I went and made him a sandwich halfway through."),
        player(),
        say(Malcolm, "It's just new. You know when you've been on the boat all day, and the floor keeps moving after?"),
        say(Malcolm, "Give me a bit of time to get my legs. I'm going to be surprised for a while. It's the happy kind.").thenEnd(),

        onPage(9),
        say(Malcolm, "You too? Oh, good. What sets you off? For me it's mostly your boots by the door."),
        say(Malcolm, "Jennifer keeps asking when I'm taking you somewhere with a violin. And I will, if you want one."),
        say(Malcolm, "But today we carried a bag with one handle each, and I can't see how a violin's going to beat that."),
        say(Malcolm, "..."),
        say(Malcolm, "We didn't get anything for tonight, did we? It's nearly all crackers. Want to go fishing?"),
    });
}

// The one thing that frightens Malcolm lives next to the best view of the sea.
void secondMarried(PageBook& book) {
    // This whole outing, from here to branch 304, has no question in it. All players read the same
    // pages, so there are no page numbers to keep in step when lines are added.
    book.branch(299, {
        say(Malcolm, "Hey, you! Don't say any numbers. I'm doing the week's accounts and I've got them all balanced in my head."),
        say(Malcolm, "Three tins of wax. One boat rental, which I forgot to charge for. Carry the bucket..."),
        say(Malcolm, "..."),
        say(Malcolm, "..."),
        say(Malcolm, "Done! We're forty gold up. Or it's the date. Either way I'm shutting the book. What's going on?"),
        player(),
        say(Malcolm, "Walking, just for the walking. Love it. Let me find my keys, and then let me find the lock."),
    });
    // The story of the trout has to be told here, because Malcolm's apology and Kaitlyn's answer
    // in branch 302 both lean on it. So does his promise to run, which he breaks there by keeping
    // hold of the player's hand.
    book.branch(300, {
        say(Malcolm, "Night, shop. Still feels funny, leaving. I used to just turn the sign round and fall over backwards."),
        say(Malcolm, "Now every work day I shut the door on my old place and go home. I've got a commute! It's got a cow smell."),
        say(Malcolm, "So where are we headed? Pier? The other pier?"),
        player(),
        say(Malcolm, "Oh, the sea view. Past the forest. Just south of the, uh. Of the mansion."),
        say(Malcolm, "No, I hear it's great. You can see the currents from up there, all different blues. People tell me."),
        say(Malcolm, "I don't really go. It's a long way, and there's the pine needles, and it's where Kaitlyn lives."),
        player(),
        say(Malcolm, "I gave her a trout once, for her birthday. She didn't yell. She looked at it, and then she looked at me."),
        say(Malcolm, "Then she said \"Malcolm.\" That's all. I was twelve, and I still hear it when I'm underwater."),
        say(Malcolm, "I'll come, since it's you. But if she turns up I'm going to run, and I want you to know it's not personal."),
    });
    // The player is the northern one when they turn to each other, and Malcolm asks the player to
    // go first.
    book.branch(301, {
        say(Malcolm, "That was her. That was the fin. Don't splash, just back away slowly."),
        player(),
        say(Malcolm, "She's going the same way as us! We could go home. We've got a sea at home.").does(faceToFace(ThePlayer, Malcolm)),
        say(Malcolm, "I'll do the dishes all week. I'll do them the same week, even."),
        player(),
        say(Malcolm, "You've got your reeling face on. Okay. Okay, I'm coming. But you go first, you've got boots."),
    });
    // Kaitlyn forbids the shouting of "hup", and the last words of branch 304 depend on that rule.
    // Reword one and the other has to follow.
    book.branch(302, {
        say(Kaitlyn, "..."),
        say(Kaitlyn, "Since the village I have been pursued by a pair of boots and a sort of damp slapping. Why?"),
        say(Malcolm, "Well, that's it. It's been so great, {name}. Give my boards to Kyle. Tell the sea I said hi."),
        say(Kaitlyn, "Malcolm."),
        say(Malcolm, "We're not following you! We're going to the sea view! My legs want to run but I'm holding somebody's hand!"),
        say(Kaitlyn, "That view. People will stand about at the foot of my lawn, sighing. One finds sandwich papers."),
        say(Kaitlyn, "I have had three lawyers examine the matter. It appears that I cannot own a direction."),
        say(Kaitlyn, "You may therefore look at the sea. You will do so quietly. There will be no shouting of \"hup\"."),
        say(Malcolm, "No hup. Totally. And I'm really sorry about the trout."),
        say(Kaitlyn, "It was my only present that year. It was also in my lap. Good evening."),
    });
    // A single page, kept apart from branch 304 because the two stand differently: here the player
    // is north of Malcolm, and on the next branch's first page Malcolm is to the west. Joining the
    // two would turn them the wrong way unless they also moved in between.
    book.branch(303, {
        say(Malcolm, "We lived! Feel my heart, it's going like a bilge pump. How is your hand not even sweaty?").does(faceToFace(ThePlayer, Malcolm)),
    });
    // The player's fear is told on a silent page, so Malcolm says it back aloud before he answers
    // it. His reply rests on the habit of writing on his hand, which earlier branches set up. The
    // whispered "hup" at the end keeps Kaitlyn's rule from branch 302.
    book.branch(304, {
        say(Malcolm, "Oh, wow. They weren't kidding. You can see where the deep part starts. That dark line, way out.").does(turnToEachOther()),
        say(Malcolm, "All this time it's been up here, and I wouldn't have come for anybody. Not for a free submarine."),
        say(Malcolm, "Then you say \"walk\", and off I go. I'm not coming back without you, either. She knows my footsteps now."),
        player(),
        say(Malcolm, "I know it's dumb. Big waves, fine. Drowning, did it. I tried to put a shark in my bath."),
        say(Malcolm, "She's the only thing I've ever been scared of. Because she keeps track, I think. She remembers it all."),
        say(Malcolm, "And you turned up here with one bag, and she handed you that bill, and you went and planted turnips."),
        say(Malcolm, "I used to watch you from the water, going up and down with your little can. Bravest thing I ever saw."),
        say(Malcolm, "So is there anything? That scares you? You can say. I'll go first at it, I owe you one."),
        player(),
        say(Malcolm, "You're scared I'll drift off one day. Stop loving you, and not even notice. Oh, {name}. Here, look at my hand."),
        say(Malcolm, "\"Keys.\" \"Wax.\" \"Wednesday.\" That's everything I'm worried I'll lose. Check the other one too."),
        say(Malcolm, "You're not on there. I went to put your birthday once, and I already knew it. I know all of you like that."),
        say(Malcolm, "So I'm not going to stop. Not when we're old, not ever. You can tell the fish I'm staying."),
        say(Malcolm, "Come here. We've got to do this quietly, she's got lawyers. *kiss* ...hup."),
    });
}

// Fishing, in full view of Jennifer.
void couplesDayDate(PageBook& book) {
    // Malcolm does all the talking and asks not to be told, so there is no player() page here.
    book.branch(463, {
        say(Malcolm, "Warm planks, two rods, nothing biting. I haven't had a thought for about an hour. Have you? Don't tell me."),
        say(Malcolm, "It's kind of overrated, Couple's Day. I like you the same on the 7th. Only Jennifer and Charlie really do it."),
    });
    // The quarrelling pair need their own cues, because turnToEachOther and bothFace are tied to
    // the player and Malcolm. Charlie stands to the west and faces East, and Jennifer faces West
    // to meet him. Both then turn South for the apology, on the page where Charlie speaks to the
    // couple with the rods.
    book.branch(464, {
        say(Jennifer, "Charlie, look. Down there. Tell me those are very long, thin bouquets."),
        say(Charlie, "They're rods, my love. Do come away, there's salt getting into my LINEN."),
        say(Jennifer, "FISHING! On Couple's Day! They aren't even facing each other!"),
        say(Jennifer, "A whole evening going to waste! There ought to be a candle, and they've brought a tin of worms!"),
        say(Jennifer, "I wait all year for today, and now it smells of mackerel. It's spoiled for everybody."),
        say(Malcolm, "..."),
        say(Malcolm, "Hey, guys? Sound carries really well by the water. Just so you know. Also, hi."),
        say(Charlie, "Overheard! By a man with no shoes! Oh, let the sea take me. No, not in this jacket."),
        say(Jennifer, "Well, somebody had to say it! You'd never make me sit on a plank, would you?")
            .does(all({face(Charlie, East), face(Jennifer, West)})),
        say(Charlie, "I booked a table! I sewed you a GOWN! And you've spent all evening inspecting other couples."),
        say(Jennifer, "..."),
        say(Jennifer, "There are only two others. I was nearly finished."),
        say(Charlie, "Our apologies to you both. You look very happy, in spite of the clothes. Jennifer, we are going.")
            .does(all({face(Charlie, South), face(Jennifer, South)})),
        say(Jennifer, "Let go of my sash! At least hold hands! You can reel with the other one!"),
    });
    // "The other hand" picks up Jennifer's last line in branch 464, so those two lines have to
    // change together. The silence before it leaves her time to be gone.
    book.branch(465, {
        say(Malcolm, "..."),
        player(),
        say(Malcolm, "Man. Somebody needs a day at the beach. ...She's right about the other hand, though. Give it here."),
    });
}

// The last minute of a slow year.
void newYear(PageBook& book) {
    // The countdown is an entry of its own among the pages, and its place matters. The lines
    // before it speak of the old year as nearly over, and "this one" in the line after it means
    // the new year.
    book.branch(477, {
        say(Malcolm, "Everybody keeps saying the year flew by. Did it? I feel like I've been in it for ages."),
        say(Malcolm, "Might just be Winter. Thirty-one days of looking at the sea and not getting in. I've been wearing a sock."),
        say(Malcolm, "Your bits were slow too, but I was doing that on purpose. Oh, hey, they're counting. Is that for us?"),
        countdown(),
        say(Malcolm, "Let's not waste a minute of this one, {name}. Sitting on the pier doesn't count as wasting."),
    });
}

}  // namespace

// The one function here outside the unnamed namespace, and so the way in for the rest of the
// program. Each call fills in its own branch numbers, and no number is used twice among them. A
// new scene needs an unused number as well as a call here, or its pages won't reach the book.
void addMalcolmPages(PageBook& book) {
    firstFriendship(book);
    secondFriendship(book);
    confessionPages(book);
    firstDate(book);
    secondDate(book);
    proposalPages(book);
    firstMarried(book);
    secondMarried(book);
    // The two festival scenes stand outside the run of 278 to 304 used by the calls above: this
    // one takes 463 to 465, and the new year takes 477.
    couplesDayDate(book);
    newYear(book);
}

}  // namespace furrow
