// Daniel's story: a man who can read any animal meets the one creature he cannot read, and never does give
// back the handkerchief.
#include "eventtext/chapters.h"
#include "eventtext/courtship.h"

namespace furrow {
namespace {

// Writes one villager's scenes into the shared PageBook: branches 351 to 395 for the story, 467
// and 479 for two holidays. Pages count from 0 within a branch, and onPage marks are not counted.
// A question asked through ask, confession or proposal moves the box to the next branch number, so
// it and its replies must keep neighbouring numbers. Where replies differ, their tracks lie one
// after another in that branch, and thenEnd or a jump keeps the first from running into the
// second. A branch without a question runs out, and the box fades.
constexpr const char* Tuba = "Daniel's Cow";

// Tuba bolts from the shop, and half the village follows her into the forest.
void firstFriendship(PageBook& book) {
    // Tuba is a label and not a Villager, and does not begin with {name}, so plainName is false
    // for her. The two turns run as page 2 is shown. Nothing here leads on to 352.
    book.branch(351, {
        say(Tuba, "MMMOOOOOOO!"),
        say(Daniel, "Easy, Tuba. Easy, my love. Whatever it is, we can talk about it. Just come off my foot."),
        say(Daniel, "{name}? Oh no, she's seen the daylight. Get out of the doorway! Either side! NOW!")
            .does(face(Daniel, South)).does(face("Cow", South)),
    });
    // The first answer costs 1000 friendship and leads to page 0 of 353. The second earns 3000:
    // choose sets textnum to -1, and the jump then makes it 6, one short of page 7.
    book.branch(352, {
        say(Daniel, "Are you all in one piece? I'm so sorry. She's never like this. She waits for snails to cross."),
        say(Daniel, "That's half a ton of cow, running with her eyes shut. Will you help, before she hits something?")
            .ask(Daniel, {answer("It's YOUR animal.", -1000), answer("Ok, what do I do?", +3000).thenPage(7)}),
    });
    // Eleven pages in two tracks, 0 to 6 and 7 to 10. thenEnd on page 6 puts textnum at 10, so the
    // next step is 11 and the box fades without showing page 7. A page added to the first track
    // moves the second, so the mark here and the thenPage in 352 must then be raised together.
    book.branch(353, {
        say(Daniel, "Yes, she is. And if one of yours got out, I'd already be up the road in my socks."),
        say(Daniel, "I hadn't thought of you as somebody who'd stop to check whose it was."),
        say(Daniel, "..."),
        say(Daniel, "Please. Jones might be out walking, and he'd only raise his hat to her. Somebody will get hurt."),
        player(),
        say(Daniel, "Thank you. You've got your ears back about it, but you're coming, and that will do."),
        say(Daniel, "Bring anyone you meet. And tell them not to shout. Tell Vanessa twice.").thenEnd(),

        onPage(7),
        say(Daniel, "Oh, bless you. Most people start by asking whether I've tried a rope."),
        say(Daniel, "You take the main village, and bring whoever you meet. Nobody's to shout. Tell Vanessa twice."),
        say(Daniel, "I'll look round this end. She may have gone to stand behind something. She thinks it hides her."),
        say(Daniel, "And if you hear anything break, try to notice whether it sounded like Kaitlyn's."),
    });
    // The sheet that Kyle saw on the cow is from Lenna's washing line, and Daniel speaks of the
    // sheets again in 357 and 382. The silent look on page 2 stands for the player's question,
    // which Kyle answers.
    book.branch(354, {
        say(Lenna, "Tuba? Loose? Well, that explains my washing line. I'm down two sheets and a prop."),
        say(Jacob, "So that was a cow. I thought I was having a really loud dream."),
        player(),
        say(Kyle, "Which way? Hang on. Something overtook me on lap twelve, and I've been upset ever since."),
        say(Kyle, "Big. Black and white. Wearing a sheet. Lovely long stride."),
        say(Kyle, "It went into the forest! Oh, that's such a relief. I thought I was getting slow."),
        player(),
        say(Vanessa, "No shouting. Heard you the first time. Why's everyone looking at me? Come on, let's get her."),
        say(Kyle, "I'm in! I want a rematch!"),
        say(Lenna, "Wait, the forest? Isabella's in there on her own. She'll try to reason with it. Jacob, move!"),
        say(Jacob, "Coming. Somebody ought to be at the back, in case it doubles round."),
    });
    book.branch(355, {
        say(Isabella, "Hello. You've come a long way very quickly. You've got my parsley between your toes."),
        say(Tuba, "MMRRROOO!"),
        say(Isabella, "I don't speak much cow. When the ferns are upset I just sit with them. Would you like to... no?"),
        say(Tuba, "*snort* *scrape, scrape*"),
        say(Vanessa, "OI! YOU! COW! STOP RIGHT THERE!"),
    });
    // The warning was to be given to Vanessa twice in both tracks of 353, on page 6 and on page 8,
    // so Lenna's reproach holds whichever answer was given.
    book.branch(356, {
        say(Tuba, "MMMOOOOOOOOO!"),
        say(Lenna, "Twice, Vanessa. You were told twice. Nobody move, she's shaking all over."),
        say(Lenna, "What's got into her? Daniel's animals are the politest in the village. To the rest of us, anyway."),
    });
    // Daniel can tell that Tuba was frightened but not by what, which leaves room for the cat in
    // 360. The hand held nice and flat returns in 378 and 389. Her calm call is doubled, Moo-moo,
    // a habit that 387 remarks on.
    book.branch(357, {
        say(Daniel, "Hello, my girl. Look, here's my hand, nice and flat. I'll stay here, and you come when you're ready."),
        say(Tuba, "...Mrrh?"),
        say(Daniel, "That's it. Big breath. Nobody's cross. Lenna has lots of sheets."),
        say(Tuba, "Moo-moo."),
        say(Daniel, "I know you are. She's sorry, everyone. She'd like to go home and not have it brought up."),
        say(Rick, "You got that from \"moo\". Do you actually understand those things? I'm asking from over here."),
        say(Daniel, "Only how she feels. It's mostly in the ears. She's had an awful fright, but ears don't say what of."),
        say(Daniel, "Thank you all for coming. Especially you, Rick. I know what it cost. You can let go of Malcolm."),
        say(Malcolm, "Any time, man, that's from all of us. I only just found out it was a cow. I thought it was a walk."),
    });
}

// The culprit is the stray cat. Peace is made on the shore.
void secondFriendship(PageBook& book) {
    book.branch(358, {say(Tuba, "MMMOOOOOOO!"), say("Cat", "Mrrrow!")});
    // player without an argument shows its default dots, and the box ends after this one page.
    book.branch(359, {player()});
    // Here the kind answer comes first, the reverse of 352: +3000 leads to page 0 of 361 and -1000
    // to page 3.
    book.branch(360, {
        say(Daniel, "Hff... hello. You know that fright Tuba had? I'm beginning to think it might have been the cat.")
            .ask(Daniel, {answer("Why is she afraid?", +3000), answer("No, really?", -1000).thenPage(3)}),
    });
    // These tracks join again. Page 2 jumps to page 4 by setting textnum to 3, which skips the
    // retort on page 3; page 3 has no jump and runs on into page 4. Pages 4 and 5 must therefore
    // make sense after either answer. thenEnd on page 2 would lose them for the kind one.
    book.branch(361, {
        say(Daniel, "Do you know, you're the first to ask? Everyone else just laughed. I wish I could tell you."),
        say(Daniel, "Perhaps she simply doesn't care for them. They do go from sitting to upstairs with no warning."),
        say(Daniel, "It was in the shop that day, too, asleep in the drum. I never thought. I gave it a saucer.").thenPage(4),

        onPage(3),
        say(Daniel, "Yes, all right. I've run here from the shop with a stitch. Could you be witty afterwards?"),
        onPage(4),
        say(Daniel, "They're heading for the shore. We must get that cat away before Tuba backs into the sea."),
        say(Daniel, "Oh, cows can swim. They just can't steer. She'd drift off and be somebody's cow abroad."),
    });
    // The dots on page 2 are Daniel's own, not the player's look. Page 3 gives the player the task
    // of picking up the cat, and 363 speaks as if that is done.
    book.branch(362, {
        say("Cat", "Hsssss!"),
        say(Daniel, "Look at that. The size of her nose, and it won't give an inch. I'd love to be like that."),
        say(Daniel, "..."),
        say(Daniel, "Sorry. Yes. You pick up the cat and I'll see to Tuba. Go for the middle. Both ends are armed."),
    });
    book.branch(363, {
        say(Daniel, "There, Tuba, it's been arrested. It can't hurt you. It never could, love, it's mostly fluff."),
        say(Tuba, "Mmmrrrrh..."),
        say(Daniel, "I know. It's no help being told a thing's small. I feel the same about pumpkins."),
        say(Tuba, "...Mrrh?"),
        say(Daniel, "Here's my hand. Just one step, away from the water. You can pick which foot."),
    });
    // Follows the catching of the cat, which the player is still holding. The name is put in
    // before the text is wrapped, so the lines break to suit its real length.
    book.branch(364, {
        say(Daniel, "{name}, this will sound mad, when you've bled so much to get it. Would you put the cat down here?"),
        say(Tuba, "MOO?!"),
    });
    // The sounds carry the turn from fright to friendship, so their order matters. Page 11 counts
    // two rescues, this one and the one in 351 to 357. Page 12 lets slip that Daniel still has the
    // player's handkerchief, which 366 needs.
    book.branch(365, {
        say("Cat", "Rrrrrrr..."),
        say(Daniel, "Now, you. There's a sardine in my pocket. It goes to the first cat who sits down nicely."),
        say("Cat", "...Mew."),
        say(Daniel, "Have a proper look, Tuba. That's all of it. There isn't any more round the back."),
        say(Tuba, "*sniff* ... *sniff, sniff*"),
        say("Cat", "Mrrp?"),
        say(Tuba, "...Moo?"),
        say("Cat", "Prrrrrrrr."),
        say(Tuba, "Moo-moo! *slurp*"),
        say(Daniel, "..."),
        say(Daniel, "She's licked it. It's wet through. Oh, I do hope this lasts, I haven't the legs for a third time."),
        say(Daniel, "That's twice you've rescued us, {name}. And you held that cat so kindly, while it was eating you."),
        say(Daniel, "Do wash those scratches. I'd lend you your handkerchief, but I'm... still washing it. Tuba! Lunch."),
        say(Tuba, "Moo-moo!"),
    });
}

// He has come to return the handkerchief.
void confessionPages(PageBook& book) {
    // confession makes the question page 5. Accepting starts the dating, takes 5000 gold, gives
    // 5000 friendship and leads to page 0 of 367; refusing costs 2000 friendship and leads to page
    // 2. The price in the words is typed by hand and has to match datingRingCost. The last
    // argument replaces the default reply, because this question asks what the player would like.
    book.branch(366, {
        say(Daniel, "Could we talk? Don't be alarmed, nobody's escaped. I know I look as if they have."),
        player(),
        say(Daniel, "I always thought I'd like someone who was gentle when it was inconvenient. Then you held that cat."),
        say(Daniel, "I can tell what anybody's feeling, as a rule. With you I'm hoping so hard that I can't see a thing."),
        narrate("He unfolds your handkerchief on the flat of his hand. It has been ironed. Inside is a silver ring."),
        confession(Daniel, "I'll have to just ask. Would you like to\ngo out with me? (Note: You must\nreciprocate, costing you 5000 gold.)", 2, "Yes, I would."),
    });
    // thenEnd on page 1 sets textnum to 2, so the next step is 3, past the refusal. When page 0
    // appears the gold is already gone and the relation changed, as the answer's effects run on
    // choosing it.
    book.branch(367, {
        say(Daniel, "Oh! I'd no idea! None at all! Isn't that marvellous? Is this how it is for other people?"),
        say(Daniel, "I must go and feed everyone, and plan us a date. Bye, {name}! ...I'll have to wash this again.").thenEnd(),

        onPage(2),
        say(Daniel, "Ah. Yes, I can see it now. Thank you for hearing me out. I'll go and... that's the barn. This way."),
    });
}

// A dented churn, and a remark that the player walks in on.
void firstDate(PageBook& book) {
    // Ends on Vanessa's triple price, which Daniel takes up in the first words of 369. The handle
    // and the churn come back in 371 and 373.
    book.branch(368, {
        say(Daniel, "I wondered if you could do anything with this. It's a milk churn."),
        say(Vanessa, "It's a tray."),
        say(Daniel, "Tuba sat down to let the cat get on. She feels dreadful about it."),
        say(Vanessa, "Seam's gone, bottom's gone. Handle's nice. I can put a new churn on the handle."),
        say(Vanessa, "That'll take iron. Put your ore on the counter."),
        say(Daniel, "I did go to the mine. But there was a bat asleep just inside, and I didn't like to bang."),
        say(Vanessa, "So I'm digging it as well? Triple."),
    });
    // Pages 3 and 7 hold the remark that the player walks in on, and Daniel learns of the listener
    // on page 8. On page 10 he turns south as the page is shown, before an answer is chosen. Then
    // -1000 leads to page 0 of 370, and +3000 to page 8.
    book.branch(369, {
        say(Daniel, "Triple! Vanessa, we shared a pram. I took the blame for the school door, and nobody believed me."),
        say(Vanessa, "Don't do the eyelashes. I'm working. ...Daniel. Put them away."),
        say(Vanessa, "Oh, FINE. Usual price, and you bring me an egg sometimes."),
        say(Daniel, "You dear, good, lovely woman! I could kiss you!"),
        say(Vanessa, "..."),
        say(Daniel, "What's the matter? You've gone rigid. Is it your back again? Shall I rub it?"),
        say(Vanessa, "Stop. Talking."),
        say(Daniel, "Why? I only said I could kiss you. I could, too. Right on the soot."),
        say(Vanessa, "Because {name}'s behind you, with a face like a dropped anvil."),
        say(Daniel, "Oh, how nice! Since when? ...Oh. Since then."),
        say(Daniel, "Hello. I still can't read you at all, you know. Is that a good sort of quiet?")
            .does(face(Daniel, South))
            .ask(Daniel, {answer("I don't like this.", -1000), answer("Want to go on a date?", +3000).thenPage(8)}),
    });
    // Eleven pages, 0 to 7 for the complaint and 8 to 10 for the date. Page 10 alone sends the
    // scene to step 5. thenEnd on page 7 moves textnum to 10, so the next step is 11, and page 10
    // is neither shown nor its effect run. Without it the complaint would run on into the date and
    // reach step 5 as well.
    book.branch(370, {
        say(Daniel, "..."),
        say(Daniel, "Don't like what? The price? Or do you mean... because I called her lovely?"),
        player(),
        say(Vanessa, "With HIM! I've seen him cry at a picture of a duck!"),
        say(Vanessa, "And I don't go behind people's backs. If I wanted him I'd have carried him off in front of you."),
        say(Daniel, "She's as good as my sister. It's only a thing one says. I said it to the man who brings the fodder."),
        say(Daniel, "You do know that, don't you? Please say something. I really can't tell."),
        player().thenEnd(),

        onPage(8),
        say(Daniel, "Now, on a weekday! I've been planning ours for ages, and I'd only got as far as \"outdoors\". Yes!"),
        say(Daniel, "I'll come back for the churn, Vanessa. Goodbye! Have I got straw in my hair? Is it tidy straw?")
            .does(face(Daniel, North)),
        say(Vanessa, "It's beautiful straw. Clear off.").does(goToStep(5)),
    });
    // Speaks of the player in the third person, so the pronouns are spliced: the part before the
    // bar for a boy, the part after it for a girl. Daniel means to let the player settle, which
    // fits the complaint in 370 and not the date.
    book.branch(371, {
        say(Daniel, "I mustn't chase {him|her}. It only makes them run. I'll go round when {he's|she's} had time to settle."),
        say(Vanessa, "Don't leave it long. Jealousy's like a hot rivet. Whatever shape it cools in, you're stuck with."),
        say(Vanessa, "And so it's been said: I feel nothing. Looking at you now. Might as well be the coal scuttle."),
        say(Daniel, "Thank you, that's sweet. Nor do I. I only hope {name} will believe it."),
        say(Vanessa, "Course {he|she} will. You couldn't even lie about a door. Give us that handle."),
    });
    // Vanessa says that the player has just asked Daniel out, so this fits the date track of 370.
    // The player turns north on page 1, where she asks for it. The ironed handkerchief on page 8
    // is the one seen in 366.
    book.branch(372, {
        say(Vanessa, "Not you. Hang on."),
        say(Vanessa, "Turn round. I'm only doing this once.").does(face(ThePlayer, North)),
        say(Vanessa, "Me and him are mates. Always were, never anything else. Be like kissing my own elbow."),
        say(Vanessa, "And you never came in here for a date. You came in for a smith. Made that up on the spot."),
        say(Vanessa, "Wanted him out of my shop and holding your hand, quick. Am I warm?"),
        player(),
        say(Vanessa, "Thought so. Could've thrown something, and you asked him out. I rate that."),
        say(Vanessa, "Needn't have bothered, mind. You're all I hear. What you planted. How you shut a gate."),
        say(Vanessa, "He's got a hankie of yours he irons. I've started hammering when there's nothing on the anvil."),
        say(Vanessa, "So be good to him. Now get going, before he finds a beetle on its back and you lose the day."),
    });
    book.branch(373, {say(Vanessa, "Phew. No blood. Talked about feelings, too. ...I'm going to hit this churn for a bit.")});
}

// The player settles a sheep, and may hear about Daniel's first hen.
void secondDate(PageBook& book) {
    // The sheep is upset here and calm at the start of 375, so the soothing has to happen between
    // the two branches.
    book.branch(374, {say("Sheep", "Baaa! Baa-aa-aaa!"), player()});
    // Boasting costs 1000 friendship and leads to page 0 of 376; returning the compliment earns
    // 3000 and leads to page 12. The player turns east as page 1 is shown.
    book.branch(375, {
        say("Sheep", "...Meh-h-h."),
        say(Daniel, "A burr, on the far side. And you went round slowly, where she could see you. I never told you that.")
            .does(face(ThePlayer, East)),
        say(Daniel, "Your uncle was fond of his, but he'd have offered her a biscuit. You've a real gift, you know.")
            .ask(Daniel, {answer("Am I better than you?", -1000), answer("You're good too.", +3000).thenPage(12)}),
    });
    // Twenty-nine pages. Pages 0 to 11 answer the boast, and thenEnd sets textnum to 28 so that
    // the next step, 29, closes the box. Pages 12 to 28 tell of Piccolo and are reached by the
    // kind answer alone, so later scenes cannot count on the player knowing the tale. The bill
    // that Daniel wonders about on page 23 is from Kaitlyn's words on page 20.
    book.branch(376, {
        say(Daniel, "Oh. It isn't a contest, {name}. I was only enjoying watching you."),
        say(Daniel, "I shouldn't know how to begin. You're better with this sheep. I'm better with one you haven't met."),
        say(Daniel, "You can't stand people in a row and say who cares the most."),
        player(),
        say(Daniel, "...Except three times a year, with prize money. Yes. I wondered if that was where we were going."),
        say(Daniel, "If you don't like my judging, you might have said so in the square, like Kyle."),
        say(Daniel, "I get one minute with each of them. I can see if she's well, and if she's happy, that afternoon."),
        say(Daniel, "I can't see who sat up with her all Winter. Some dear old thing catches a chill, and I halve her."),
        say(Daniel, "It gives a rough idea, that's all. And it gets people brushing them, so I go on doing it."),
        say(Daniel, "I go round afterwards and tell the ones who lost that it was very close. The animals, I mean."),
        say(Daniel, "..."),
        say(Daniel, "We're upsetting the sheep. When two of mine get like this, I feed them. Shall we find some toast?").thenEnd(),

        onPage(12),
        say(Daniel, "Am I? People say \"soft\", usually. It's different from someone who knows what it takes."),
        say(Daniel, "I very nearly gave it up, you know. I don't think I've told you about Piccolo."),
        say(Daniel, "She was my first hen. She lived in the shop, and laid in a French horn. My father sold it twice."),
        say(Daniel, "When I was seventeen I came down one morning, and she hadn't got up. Nothing was wrong. She was old."),
        say(Daniel, "I'd done everything properly, you see. I'd thought that if you did everything properly..."),
        say(Daniel, "Well. I said I'd never keep so much as a snail again, and I went to bed for a fortnight."),
        say(Daniel, "Everyone was lovely. She'd had a good life, they said. Vanessa made a tiny headstone. It didn't help."),
        say(Daniel, "Then one morning there was Kaitlyn, at the foot of my bed. She said I was making the village look untidy."),
        say(Daniel, "She said, \"That hen had you all her life. She did very well out of it. You merely got the bill.\""),
        say(Daniel, "\"Somebody will have the next one. Somebody worse. And you will let them, to save yourself crying.\""),
        say(Daniel, "I've never been so angry. I got up to show her out, and then I was up. I had six chicks by Friday."),
        say(Daniel, "It was years before I wondered how she knew about the bill. All alone in that great house."),
        say(Daniel, "I still don't like her. I owe her every animal I've got, and I cross the road. Isn't that awful?"),
        say(Daniel, "So I do know what it costs, getting fond of someone. I thought you should know I'm doing it anyway."),
        say(Daniel, "There. I'm glad you know. Shall we go in and have something nice? I'd like to sit with you a while."),
        player(),
        say(Daniel, "Oh, good. No, keep hold of my hand. We can manage the door between us."),
    });
}

// In a quiet corner of the forest, he offers his hand as he would to any shy creature.
void proposalPages(PageBook& book) {
    // The look on page 1 stands for a worried question, which page 2 answers, so the two belong
    // together.
    book.branch(377, {
        say(Daniel, "Could you leave the farm for an hour? There's something in the forest I'd like you to see."),
        player(),
        say(Daniel, "No, it isn't injured. It's a surprise. Do stop looking at my ears, I wish I'd never taught you."),
    });
    // proposal adds page 3. Accepting sets the relation to married, takes 10000 gold and gives
    // 5000 friendship; refusing costs 5000 friendship and leads to page 1 of 379. The price in the
    // words must match weddingRingCost. The first line has 30 characters beside the name, so a
    // name of 16 still fits the 46 allowed to a hand-broken line, and one of 17 makes layOut break
    // it.
    book.branch(378, {
        say(Daniel, "Here we are. I'm afraid the surprise is only me. If I saw a calf shake like this I'd fetch a blanket."),
        say(Daniel, "I've always waited for things to come to me when they're ready. But I'm ready, so I've come to you."),
        narrate("He holds out his hand, nice and flat, and keeps very still. There is a gold ring on it."),
        proposal(Daniel, "{name}, I'm quite sure of this. Will\nyou marry me? (Note: You must\nreciprocate, costing you 10000 gold.)", 1),
    });
    // engaged marks the wedding as pending when page 0 is shown, then ends the track, past the
    // refusal on pages 1 to 3. refused sends the scene to its end step as page 3 appears.
    // proposalReplies in courtship.h lists 379, so renumbering this branch means changing that
    // entry and keeping the question one number below.
    book.branch(379, {
        engaged(Daniel, say(Daniel, "Oh, my dear! Oh, come here! That was my first proposal, and to think I need never do another!")),

        onPage(1),
        say(Daniel, "I've come up too fast, haven't I? And I'm always telling people not to."),
        say(Daniel, "Or perhaps you had one in your own pocket, and if I'd only waited, you were going to ask me?"),
        refused(say(Daniel, "No, don't answer that. I'd like to have it to think about on the way home.")),
    });
    // The relation has been married since the answer in 378, so these pages only speak and change
    // no state. {husband|wife} goes by the player's gender. The silent page 3 is the player's vow,
    // and page 4 replies to it.
    book.branch(380, {
        say(Jennifer, "Softly, everyone, as if a lamb were asleep. Daniel, will you have {name} for your {husband|wife}?"),
        say(Daniel, "I will. Oh dear, here I go. It's all right, everyone, I've brought a handkerchief."),
        say(Jennifer, "He never can read you, {name}, so do make it plain. Will you have him, and whatever follows him home?"),
        player(),
        say(Jennifer, "Did you catch that one, Daniel? I thought so. You're married! Oh, now he's set Vanessa off."),
        say(Daniel, "I saw it. You love me. Wherever you've got to, I'll be waiting by the door, every day we get."),
    });
}

// Their cows spend an afternoon in the forest, which leaves time to talk about parents.
void firstMarried(PageBook& book) {
    // The name is filled in when a page is shown. As the label begins with {name}, plainName is
    // true for this cow, unlike for Tuba.
    const char* const playersCow = "{name}'s Cow";

    // Both answers earn friendship, 3000 for the eager one and 1000 for the joke. They lead to
    // page 0 and page 1 of 382.
    book.branch(381, {
        say(Daniel, "How has your cow seemed to you lately? I thought I heard her sigh through the wall."),
        player(),
        say(Daniel, "Restless, yes. So is Tuba. She's been opening the piano."),
        say(Daniel, "She grazes all by herself, you see. There's the cat, but they've no interests in common."),
        say(Daniel, "They're family now, and they've never met. What if we let them both loose in the forest for a bit?")
            .ask(Daniel, {answer("That's a great idea!", +3000), answer("Remember last time?", +1000).thenPage(1)}),
    });
    // One page for the eager answer and two for the joke. thenEnd sets textnum to 2, and the next
    // step, 3, is past the end. Both tracks promise a meeting in the forest, where 384 begins.
    book.branch(382, {
        say(Daniel, "Is it? Oh, good, because I've already told her. I'll fetch her, and meet you two in the forest.").thenEnd(),

        onPage(1),
        say(Daniel, "I'm still paying for the sheets. But she's met four more cats since, and only hid from one."),
        say(Daniel, "And that was a hat. She'll be perfectly all right. I'll fetch her, and see you there."),
    });
    book.branch(383, {say(playersCow, "Mooo?"), player()});
    // Daniel's warning about Isabella's plants on page 4 prepares the smell of parsley at the end
    // of 387. Tuba's call is doubled and the other cow's is not, the difference that 387 talks
    // about.
    book.branch(384, {
        say(Daniel, "Here we are! You've brought your cow. And I've brought my cow. And this is the forest."),
        say(Daniel, "Ha! Listen to me. I'll be pointing out the sky next. I do so want them to like each other."),
        say(Tuba, "Moo-moo?"),
        say(Daniel, "Tuba, this lady lives with {name}. I think that makes her your stepsister. Blow nicely."),
        say(Daniel, "Now off you go and play. Not up north, and nowhere near Isabella's house. She knows those plants."),
        say(playersCow, "Moooo!"),
        say(Tuba, "Moo-moo!"),
    });
    book.branch(385, {
        player(),
        say(Daniel, "She didn't even look back. Well, how much harm can two cows do in an afternoon? Let's not work it out."),
    });
    // The silent page 4 stands for the player showing a letter, which Daniel reads out on page 5;
    // without it his words would come from nowhere. He still has the handkerchief here, as 395
    // needs.
    book.branch(386, {
        say(Daniel, "Our cows have met before our families have. I do wish they'd been at the wedding, yours and mine."),
        say(Daniel, "Mine sent a card from a boat. They'd written us a duet on the back, and the postmark's on your part."),
        say(Daniel, "But yours have never set eyes on me. They sent you off to see to a farm, and now there's a Daniel."),
        say(Daniel, "I smell of sheep, and I cry at hatchings. Do you think they'll like me? You can say if not."),
        player(),
        say(Daniel, "They've written! Let me see. \"He sounds kind. Bring him home, and tell us what he eats.\""),
        say(Daniel, "They've underlined \"kind\". Oh, what a relief. ...No, you can't have your hankie back, I'm using it."),
    });
    // Daniel explains the doubled call on page 4, Tuba replies with two single ones on page 5, and
    // he reassures her on page 6, so these three pages must stay in order.
    book.branch(387, {
        say(Daniel, "So this is where you've got to. You're both green to the knees. Have you had a lovely day?"),
        say(playersCow, "Mooooo. *hic*"),
        say(Tuba, "Moo-moo!"),
        player(),
        say(Daniel, "Ha! I know, she always says it twice. She grew up next to a drum. It is odd, beside a normal cow."),
        say(Tuba, "MOO. Moo."),
        say(Daniel, "Odd in a good way, my love! It's how I'd find you in a crowd. I've been called odd all my life."),
        say(Daniel, "And look, we've each found somebody who'll stand next to us. We'll all come again soon, I promise."),
        say(Daniel, "Home, now. Walk briskly past Isabella's, everyone. One of you smells of parsley."),
    });
}

// The bees, the ointment, and a visit to Bertha.
void secondMarried(PageBook& book) {
    // Copied into both 391 and 392, so a change of words here changes both branches.
    const Page pacing = say(Daniel, "Mustn't scratch. Think of something else. Hmm, hm, hm...");

    book.branch(388, {say(Daniel, "Ow! Ladies, please! OW! If you'd only let me expl- OW!"), player("???")});
    // The silent pages stand for what the player does. Daniel accepts an ointment on page 5 that
    // no earlier line mentions, so page 4 is where it is offered. His talk of a kiss meant
    // literally looks back to the remark in 369.
    book.branch(389, {
        say(Daniel, "Don't come too close, they're still discussing it. I wanted to make you honey on toast."),
        say(Daniel, "So I held out my hand, nice and flat. They've done the hand, the neck, and somewhere I shan't show you."),
        player(),
        say(Daniel, "I did think of a veil and gloves. It seemed so rude, turning up dressed for the worst."),
        player(),
        say(Daniel, "Oh, ointment, yes please. I could kiss you. I mean that one literally, once my lip goes down."),
    });
    // Follows the use of the ointment. Insects trouble Daniel because they have no ears, the sign
    // by which he reads animals in 357.
    book.branch(390, {
        say(Daniel, "Ohh, that's better. You've such cool hands. I think the honey had better be your department."),
        say(Daniel, "It's shameful, but I don't get on with insects. Or reptiles, or anything venomous. No ears to go by."),
        say(Daniel, "Give me something with fur, or feathers. Or a frog. No ears there either, but such an open face."),
    });
    book.branch(391, {pacing});
    // Has the same words as 391 but needs its own number: a branch missing from the book would end
    // the box at once, with no page shown.
    book.branch(392, {pacing});
    book.branch(393, {
        say(Daniel, "I'm so bored. I can't hold a brush with these fingers, and there's nobody ill but me."),
        player(),
        say(Daniel, "The Library would keep my hands busy. I do like a book, once I'm in."),
        say(Daniel, "It's the starting. All those strangers, and I shall only get attached. Come and give me a push."),
    });
    // Daniel misunderstands Bertha's last word on page 6, so his reply about the ewe has to come
    // straight after it. On page 12 the player turns east and Daniel west; page 13 turns both
    // north. Without that second pair of effects they would still be turned east and west when
    // Bertha sends them off to choose.
    book.branch(394, {
        say(Bertha, "Good day, children. Wipe your feet. One of you appears to have been inflated."),
        say(Daniel, "It was bees. And we aren't children, Bertha. I'm a married man, with a shop."),
        say(Bertha, "You once hid a duckling in my Large Print. You will be a child until I say otherwise. Well?"),
        say(Daniel, "I'd like something about getting closer to animals. Winning their trust."),
        say(Daniel, "I've had a setback, you see. I thought I'd go back to the beginning, with something soft."),
        say(Bertha, "Natural History, behind the ladder. I have books on every subject, and of every kind but two."),
        say(Bertha, "I will not stock the electronic sort, and I will not stock bodice-rippers."),
        say(Daniel, "Oh, I had a ewe like that. She got two of Jennifer's. It's usually just that they're lonely."),
        say(Bertha, "Remarkable. All these years, and the world has not managed to get one thing into that head."),
        say(Daniel, "Thank you. ...Wait."),
        say(Daniel, "That sounded like an insult, but your shoulders have gone all fond. Which should I go by?"),
        say(Bertha, "The shoulders. I know what they called you at school, and you came out of it sweet. It was praise."),
        say(Daniel, "Did you hear that? I've been praised by Bertha. I think I'm blushing, under the bees.")
            .does(face(ThePlayer, East)).does(face(Daniel, West)),
        say(Bertha, "Hold on to this one, {name}. There was only the one copy printed. Now hush, and go and choose.")
            .does(face(ThePlayer, North)).does(face(Daniel, North)),
    });
    // The push is the one that Daniel asked for in 393. The half million is written out, because
    // {debt} would show the debt as it now stands, and Bertha speaks of one already cleared. The
    // last line is about the handkerchief, and rests on its mentions from 365 onwards.
    book.branch(395, {
        say(Daniel, "These two, please. I'm already on page six. I was pushed."),
        say(Bertha, "\"What Your Cat Thinks of You\". A slim volume. And it is not your cat, nor anybody's."),
        say(Bertha, "And for the farmer, who has cleared a debt of half a million... \"Twinkle, the Bravest Pony\"."),
        say(Bertha, "With the fold-out rosette. I see. And somebody is marking his place with a handkerchief."),
        say(Bertha, "..."),
        say(Bertha, "The pony lives, Daniel, so you may read it after. *stamp* Two weeks. I do expect things returned."),
        say(Daniel, "Thank you, Bertha. I always give things back. There's only ever been the one I meant to keep."),
    });
}

// Cupcakes in the farmhouse kitchen.
void couplesDayDate(PageBook& book) {
    // Asks nothing, so it leaves friendship as it was. The look on page 1 declines to join in the
    // song, and page 2 begins with the reply to it.
    book.branch(467, {
        say(Daniel, "\"Ohh, you beat the eggs and you fold the flour, and you leave them in for a third of an hour...\""),
        player(),
        say(Daniel, "That's where you come in. No? Wise. My parents sang like that. They travel now, to be fair on the neighbours."),
        say(Daniel, "Oh, look, they've risen! Try this one. Blow first. ...Isn't that good? I must tell the hens."),
        say(Daniel, "It's a chore, on my own. I never knew how much of baking was having someone to get in the way."),
        player(),
        say(Daniel, "Twelve cakes, and flour on the ceiling. It's been a perfect Couple's Day. Let's never sweep it up."),
    });
}

// He is asleep on his feet.
void newYear(PageBook& book) {
    // Page 3 is the countdown shared by the partners. Daniel asks on page 2 to be nudged at three,
    // so that page must go on counting through three, and he wakes on page 4, after it. The
    // countdown's own line breaks are kept, while the other pages here are wrapped at 40
    // characters.
    book.branch(479, {
        say(Daniel, "How are you still upright? You were in the field at six. You're out there at six every day of the year."),
        say(Daniel, "I've been asleep since about ten, with my eyes open, like a ewe at lambing. You never noticed."),
        say(Daniel, "I'll just lean on you until the counting, and then it's straight to bed. Nudge me at \"three\"."),
        countdown(),
        say(Daniel, "Mm? Is it new? Oh, good. I hope it's a gentle one, for us and everyone we feed. Night night."),
    });
}

}  // namespace

// Called by eventText while the book is built. The order of these calls does not change what is
// shown, because the branches go into a map by number. A number that is already taken makes
// PageBook::branch throw, and the book is then not built.
void addDanielPages(PageBook& book) {
    firstFriendship(book);
    secondFriendship(book);
    confessionPages(book);
    firstDate(book);
    secondDate(book);
    proposalPages(book);
    firstMarried(book);
    secondMarried(book);
    // The numbers leave the story's run here: 467 for this one, and 479 for the New Year.
    couplesDayDate(book);
    newYear(book);
}

}  // namespace furrow
