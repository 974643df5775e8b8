// Lenna's story: the last line of her daily list, which she has carried forward since she was seventeen.
#include "eventtext/chapters.h"
#include "eventtext/courtship.h"

namespace furrow {
namespace {

// A slow day in the shop. Lenna shows her list and asks about the city.
void firstFriendship(PageBook& book) {
    // "Something for me" has to stay three words, since Lenna counts them aloud, and it is quoted
    // again in 57. "Carry it forward" returns in 55, 58 and 67. What the player tells her about
    // the city is not written out; 24 starts from the answer.
    book.branch(23, {
        say(Lenna, "{name}! Come in. You're my second customer today, if we count a bee."),
        player(),
        say(Lenna, "Oh, it's always like this, and I love it. I can hear the whole street. I get through my list by noon."),
        say(Lenna, "All but the last line. \"Something for me.\" I wrote that at seventeen, the day I got the shop keys."),
        say(Lenna, "I never decided what, so every night I carry it forward. It's no trouble. It's only three words."),
        say(Lenna, "Now lean on the counter and tell me about the city. Is it true the shops are open every day? Who sweeps?"),
    });
    // Neither answer is a wrong one: both add points, 1000 or 3000. They also choose the opening
    // of 25, page 0 for "Not at all." and page 2 for "A little bit.". The twelve floors are
    // mentioned again in 62.
    book.branch(24, {
        say(Lenna, "Twelve floors up! And I've only ever lived at the top of those stairs. Do you miss the city?")
            .ask(Lenna, {answer("Not at all.", +1000), answer("A little bit.", +3000).thenPage(2)}),
    });
    // Two pages for each answer, 0 to 1 and 2 to 3, then a shared goodbye from 4. The first reply
    // has to jump over the second with thenPage(4), while the second simply runs on into it. A
    // page added to either reply moves the goodbye, and so changes both onPage(4) and that jump.
    book.branch(25, {
        say(Lenna, "Not one street? Not even a bakery?"),
        say(Lenna, "That's lucky for us. It's a bit sad, though. All those years, and nothing stuck to you.").thenPage(4),

        onPage(2),
        say(Lenna, "Of course you do. I went to a seed fair for two nights once and got homesick for the stair that creaks."),
        say(Lenna, "If there's a biscuit or something you can't get here, tell me. I'll order it in by mistake."),
        onPage(4),
        say(Lenna, "Look at the clock! I've kept you an hour, and you've got things out there trying to grow."),
        say(Lenna, "Come and talk again, will you? You needn't buy anything. I have never said that before."),
    });
}

// A late delivery: Lenna loses her temper with Rachel, and regrets it by the sea.
void secondFriendship(PageBook& book) {
    // Rachel lets the truth out bit by bit, so the questions and excuses depend on their order.
    // "Ten more days. Or twelve" has to stay, because Lenna first shouts about twelve and then
    // leaves with "Ten days. Not twelve." Her worst line, about giving the place to somebody who
    // can run it, is quoted in 28. The player is given no choice here, so the quarrel changes no
    // points.
    book.branch(26, {
        say(Lenna, "{name}, can I push in? I wouldn't ask, only if I stand in a queue I'll boil over."),
        player(),
        say(Lenna, "Thanks. Rachel, my order. Fourteen crates. They were due a week ago."),
        say(Rachel, "Oh. Lenna. Yes. Isn't it, um... hasn't it been mild?"),
        say(Lenna, "I've spread the last seed bags out so the shelves look full. Tell me it's in the back."),
        say(Rachel, "It isn't exactly in the back."),
        say(Lenna, "Is it on the road?"),
        say(Rachel, "It's very near a road. It's... still at the warehouse."),
        say(Lenna, "Rachel."),
        say(Rachel, "They wrote to ask us to confirm your address. Just a tick in a box. And Grandpa did mean to."),
        say(Rachel, "He put it somewhere he'd be sure to see it. I found it this morning, under the teapot."),
        say(Rachel, "I answered straight away! So now it should only be ten more days. Or twelve."),
        say(Lenna, "Twelve days? My address? You can nearly see it from here! I paid for those crates in advance!"),
        say(Rachel, "I know. I'm sorry. He gets a bit muddled in the afternoons, and I usually check, but-"),
        say(Lenna, "Then check! I check! I check everything twice, every night, and nobody has ever had to ask me!"),
        say(Rachel, "Please don't shout. He's only through there. He'll hear..."),
        say(Lenna, "Good! If the two of you can't run this place, perhaps it should go to somebody who can!"),
        say(Rachel, "It's all he's... I'm sorry. *sob* I'm sorry, I'm trying to stop..."),
        say(Lenna, "I... Ten days. Not twelve. Excuse me."),
    });
    // Lenna leaves at the end of 26, so Rachel can talk about her to the player. The eggs sent to
    // the wrong coast show how far today is from Lenna's usual temper, before she explains herself
    // in 28.
    book.branch(27, {
        say(Rachel, "*sniff* I've never seen her like that. When I sent her eggs to the wrong coast, she made me tea."),
    });
    // Lenna repeats her own words from 26, so the two passages have to agree. This time the better
    // answer comes first: it earns 3000 and, having no target, goes to page 0 of 29, while the
    // other loses 1000 and goes to page 1. The order of the answers therefore says nothing about
    // their worth; the points do.
    book.branch(28, {
        say(Lenna, "Sorry, I'm on your pier. It was as far as I could walk without getting wet."),
        say(Lenna, "I made Rachel cry. Rachel! She carries spiders out in a cup."),
        say(Lenna, "Everything we had is in those crates. If I sell nothing for twelve days, I don't know what we eat."),
        say(Lenna, "Jacob thinks it's a bit tight. I fall asleep on the ledger most nights, keeping it looking a bit tight."),
        say(Lenna, "But \"it should go to somebody who can\"? I talked to that poor girl just the way Kaitlyn would.")
            .ask(Lenna, {answer("You should apologize to her.", +3000), answer("You really did act like her.", -1000).thenPage(1)}),
    });
    // Each answer has a reply of one page. If the first were split in two, the second would start
    // at page 2, and both onPage here and thenPage in 28 would have to say so. thenEnd keeps
    // thanks and hurt apart.
    book.branch(29, {
        say(Lenna, "I will. Today, with honey. Thanks for not saying it was fine, {name}. You're a real friend.").thenEnd(),

        onPage(1),
        say(Lenna, "Oh. I did say it first, I know. I think I was hoping you'd haggle."),
    });
}

// She has noticed a pattern in the margin of her ledger.
void confessionScene(PageBook& book) {
    // The 2 is the page of 31 where a refusal starts. Kyle's confession in 312 also passes the
    // wording of the yes, which is left out here. The price and the line breaks belong to the text
    // and have to be kept up by hand. The two dots a year are remembered in 62.
    book.branch(30, {
        say(Lenna, "{name}! I've come about something I found in the ledger. Don't worry, you don't owe it."),
        player(),
        say(Lenna, "When I've had a really good day, I put a dot in the margin. I used to get about two a year."),
        say(Lenna, "Last night I turned back, and they're all down the page. So I checked the dates. It's the days I saw you."),
        say(Lenna, "I'm happy when you're there. We needn't even be doing anything. I just like you so very much."),
        narrate("Lenna tips a seed packet over her palm. A silver ring slides out."),
        confession(Lenna, "Will you go out with me?\n(Note: You must reciprocate the ring\nwhich will cost you 5000 gold.)", 2),
    });
    // Acceptance fills pages 0 and 1 and stops with thenEnd, and the refusal starts at 2 as given
    // to confession in 30. The mention of Jacob's days prepares for the date in 32, where he is
    // the one at the counter.
    book.branch(31, {
        say(Lenna, "Sold! I mean, good! Oh, I'm so happy I could leave the till open!"),
        say(Lenna, "Come by the shop on one of Jacob's days, {name}. We'll have a proper date. With chairs!").thenEnd(),

        onPage(2),
        say(Lenna, "Right. No, that's all right. It's good to have the figure, even when it's not the one you wanted."),
        say(Lenna, "Sorry to hold you up. We're open as usual, of course. Ten till four."),
    });
}

// Jacob does his duty as a brother, and Rick takes their order.
void firstDate(PageBook& book) {
    // Lenna is upstairs while Jacob speaks, and her last page shows that she has heard it all. His
    // warning that she says she is fine when she isn't comes true in 42, if the player orders
    // steak. {him|her} holds both forms for the player, in the same order as {husband|wife} in 59.
    book.branch(32, {
        say(Jacob, "She's upstairs, {name}. Third cardigan. I think we're going back to the first."),
        say(Jacob, "While I've got you. She'll say she's fine when she isn't, and she'll take the burnt piece of anything."),
        say(Jacob, "Don't let her. Be good to her. Otherwise I'd have to come all the way out to your farm, on foot."),
        say(Lenna, "Jacob? I can hear you using sentences! What are you telling {him|her}?"),
    });
    // Lenna argues with Jacob until the last page, where she turns South as she speaks to the
    // player by name. On an earlier page the cue would turn her away in the middle of the quarrel.
    // Jacob's remark that their father is not there fits 52, where both parents have left.
    book.branch(33, {
        say(Lenna, "Were you threatening {him|her}? At the counter? During opening hours?"),
        say(Jacob, "I was explaining our returns policy."),
        say(Lenna, "I'm the eldest! I cut up your toast until you were nine! I don't need looking after."),
        say(Jacob, "Dad's not here to stand about looking grim. Somebody has to, and I was already standing."),
        say(Lenna, "That's very sweet, and if you do it again you're on stocktaking for a year."),
        say(Jacob, "I withdraw. Have a nice time. Your label's sticking out."),
        say(Lenna, "It is not. ...Thank you. Come on, {name}, before he gets a second wind.").does(face(Lenna, South)),
    });
    // The last page is in brackets because Lenna keeps it to herself; they are plain characters in
    // the text, and without them she would be saying it to Rick's face. His grumbling about one
    // pudding and two spoons leads to 36, where he insists on two plates.
    book.branch(34, {
        say(Lenna, "Hello, Rick! A table for two, please."),
        say(Rick, "Two. You eat standing at my counter, reading invoices."),
        say(Lenna, "Well, today I'm on a date."),
        say(Rick, "Another couple. Wonderful."),
        say(Rick, "I already have Charlie and Jennifer. They gaze. I have watched a perfect omelette die between them."),
        say(Lenna, "We promise to eat it while it's hot."),
        say(Rick, "They all promise. Then somebody asks for one pudding and two spoons."),
        say(Lenna, "Could we have that one over in the corner?"),
        say(Rick, "Take it. It's the furthest from me."),
        say(Lenna, "(If I spoke to customers like that I'd be shut in a week. It must be so restful.)"),
    });
    // Rick asks, but the points go to Lenna, who is named in ask. The first answer has no
    // thenBranch and goes on with 36, while steak jumps to 40 and salad to 44. Each answer also
    // sets a stage of its own, 2.3, 2.4 or 2.5, so the choice stays on record after this branch
    // has ended. The mushroom meatballs matter: Lenna keeps a cow, as she tells in 42 and 46.
    book.branch(35, {
        say(Rick, "You've had the menu long enough to learn it. Well?"),
        say(Lenna, "Spaghetti and meatballs, please. The mushroom ones. I decided last week, I just like reading prices."),
        say(Rick, "And the farmer?")
            .ask(Lenna, {answer("Order the same thing.", +3000).does(setStage(Lenna, 2.3_stage)),
                         answer("Order a t-bone steak.", -2000).does(setStage(Lenna, 2.4_stage)).thenBranch(40),
                         answer("Order a salad.", +1000).does(setStage(Lenna, 2.5_stage)).thenBranch(44)}),
    });
}

// Both happier dates, 39 and 47, end at the counter with Lenna turning from Jacob to thank the
// player, and they share this cue so that the two endings cannot drift apart. The steak date has
// no use for it, because in 43 Lenna has gone upstairs. The directions are fixed and suit a player
// who stands to the east of her.
Cue faceEachOtherAtTheCounter() {
    // all makes one cue out of two, so a single does can turn both people on the same page.
    // Changing one direction alone would leave one of them looking away from the other.
    return all({face(ThePlayer, West), face(Lenna, East)});
}

// The first date, if the player orders what she does.
void spaghetti(PageBook& book) {
    // Play comes here from 35 by simply going on, so these lines have to stay next after the
    // question.
    book.branch(36, {say(Rick, "Two spaghetti and meatballs. On two plates. I know what people try with spaghetti.")});
    // The order and the serving are two branches, which leaves room between them for the cooking.
    book.branch(37, {say(Rick, "Here. Twirl it. If I see a knife, you're both barred.")});
    // Lenna's blanket that she does not remember fetching is a clue to 67, where she works out who
    // laid it over her, and it belongs with the ledger of 28. On this path the cow is not
    // mentioned, whereas 42 and 46 both tell of her. Text that follows all three dates should
    // therefore not take for granted that the player has heard of Bonus.
    book.branch(38, {
        say(Lenna, "Did you really want that, or were you being polite?"),
        player(),
        say(Lenna, "Then we like the same thing! Oh, that's good news. It's so much cheaper in bulk."),
        say(Lenna, "Mm. So this is what it's like sitting down. Now tell me about the farm. What did you do yesterday?"),
        player(),
        say(Lenna, "That's a whole morning. And after lunch? ...What do you mean, what lunch?"),
        say(Lenna, "You mustn't work like that. You'll start waking up at the desk with a blanket you don't remember fetching."),
        say(Lenna, "So I've heard. Here, have my last meatball, and let me see you sit still for the whole of it."),
    });
    // The first cardigan is the one that Jacob expects her to go back to in 32. The shovel is his
    // threat from that talk carried a step further, and it needs Lenna's good report before it to
    // be funny. She thanks the player on the last page, which is why the cue sits there.
    book.branch(39, {
        say(Jacob, "You're back. There's sauce on the first cardigan. How was it?"),
        say(Lenna, "Perfect. {name} had the same as me, and I didn't think about the shop once. Did we sell anything?"),
        say(Jacob, "No. Glad it went well. I'd got as far as looking for the big shovel."),
        say(Lenna, "Jacob! You can't say that to people!"),
        say(Jacob, "I wasn't going to dig. I was going to lean on it and be disappointed."),
        say(Lenna, "It's how he shows he cares. Thank you, {name}. I've had the loveliest time.").does(faceEachOtherAtTheCounter()),
    });
}

// The first date, if the player orders steak.
void steak(PageBook& book) {
    // thenBranch(40) in 35 leads here, so number and jump have to change together. Steak costs
    // 2000 points, the heaviest loss of any answer to Lenna. Her silent page is the first sign
    // that something is wrong; the reason waits until 42.
    book.branch(40, {
        say(Rick, "One spaghetti, one t-bone. It comes rare. That wasn't a question."),
        say(Lenna, "..."),
    });
    // Rick's joke about the quiet table needs the "..." at the end of 40. Without that silence he
    // would have nothing to remark on.
    book.branch(41, {say(Rick, "Spaghetti. Steak. Lively table, this. I've had more chat out of the lobsters.")});
    // Lenna says that she is fine before she says what is wrong, just as Jacob warned in 32, so
    // the cow must not come up any sooner. "You weren't to know" takes the blame off the player,
    // although the points are already lost. She runs out at the end, and 43 depends on that.
    book.branch(42, {
        say(Lenna, "Well! Isn't this nice. What a nice... ceiling."),
        player(),
        say(Lenna, "No, I'm fine. You carry on. Gosh, it's got the bone in and everything."),
        player(),
        say(Lenna, "It's only that I've got a cow. Bonus. I bought her the one season we made a profit."),
        say(Lenna, "I used to love steak. Then she put her chin on my shoulder, and I could feel her breathing, and..."),
        say(Lenna, "I worked out which bit of her that would be. It's where she likes being scratched."),
        say(Lenna, "You weren't to know. If I just don't look... oh, no. It's the smell. Oh, I'm going to be ill."),
        say(Lenna, "I'm so sorry. Here's my half. No, stay, finish it, it'd be worse if it was for nothing!"),
    });
    // Jacob is alone at the counter and does all the talking, which is why no cue turns Lenna
    // here. The "whole speech" is the one in 32, where he said nothing about steak. His last pages
    // have to make clear that nothing is spoiled, because the story goes on to the walk in 48
    // after this date as well.
    book.branch(43, {
        say(Jacob, "She's not here. Well, she is, but she's gone upstairs."),
        say(Jacob, "Came in grey, walked straight past a crooked price label. What happened?"),
        player(),
        say(Jacob, "Ah. The t-bone."),
        say(Jacob, "I gave you a whole speech and left out the one useful part. That's partly mine, then."),
        say(Jacob, "Don't order it, don't mention it. We don't even say \"stake\" here. We sell tomato sticks."),
        say(Jacob, "She'll go and apologise to the cow for a bit, and tomorrow she'll be fine. Actually fine."),
        player(),
        say(Jacob, "No, you haven't wrecked it. She's upset because she wanted it to go well. She ironed her socks."),
        say(Jacob, "So keep coming round. She sings when she's expecting you. It's awful, and I'd miss it."),
    });
}

// The first date, if the player orders a salad.
void salad(PageBook& book) {
    // thenBranch(44) in 35 leads here. Rick names two dishes, where in 36 he can count two of the
    // same.
    book.branch(44, {say(Rick, "A salad. I've had a sauce on since five this morning. ...Fine. One spaghetti, one salad.")});
    // The spaghetti goes to Lenna by name because she orders it in 35 whatever the player chooses,
    // and on this path the plates differ.
    book.branch(45, {say(Rick, "Spaghetti for Lenna. And for {name}, some of the outdoors.")});
    // The branch opens with the player's silent turn, so Lenna's "Has he gone?" comes after a
    // pause in which Rick can walk away. She tells of the cow here without any harm done, and her
    // dread of hearing "steak" points to what happens on the other path.
    book.branch(46, {
        player(),
        say(Lenna, "Has he gone? Ha! His face! He looked as if you'd asked him to boil his hat!"),
        say(Lenna, "And he's still cut the radishes into little roses. He can't help himself."),
        say(Lenna, "Is that going to be enough, though? You've been up since six. You weren't going by the prices?"),
        player(),
        say(Lenna, "No, no, I'm not laughing at you! I think it's a lovely order. I was dreading you'd say steak."),
        say(Lenna, "I've got a cow, you see. I can sit across from a lettuce all day. I've never been close to one."),
    });
    // "{name} can eat whatever {name} likes" repeats the name and so gets by without a pair of
    // pronouns. The last page uses the same cue as 39, since here too Lenna turns from Jacob to
    // the player.
    book.branch(47, {
        say(Jacob, "That was quick. I'd barely got comfortable."),
        say(Lenna, "You'll never guess. {name} looked Rick in the eye and ordered a salad!"),
        say(Jacob, "Grows leaves all week. Gets one day out. Pays for leaves."),
        say(Lenna, "{name} can eat whatever {name} likes. You had dry cereal for supper, out of your pocket."),
        say(Lenna, "Thank you for today. I haven't laughed like that in years. Can we go and upset him again soon?").does(faceEachOtherAtTheCounter()),
    });
}

// An evening walk all the way round the village, with nothing to deliver.
void secondDate(PageBook& book) {
    // A step of the scene, not a page or a branch: 49, where it is used, has only five pages. It
    // has to be changed along with the steps of this scene, or a refusal would leave off at the
    // wrong place.
    constexpr int lastStep = 24;
    book.branch(48, {
        say(Lenna, "{name}, come for a walk with me? Not to anywhere. I've left my pencil at home and everything.")
            .does(face(ThePlayer, East))
            .ask(Lenna, {answer("Maybe some other time.", -1000), answer("I'd love to.", +3000).thenPage(3)}),
    });
    // The refusal takes three pages, 0 to 2, and its last one needs both endings.
    // goToStep(lastStep) passes over the walk in 50 to 55, and thenEnd keeps Lenna from going on
    // to "Oh, good!" at page 3. "Square first, then clockwise" announces the order of the stops,
    // so moving one of them means looking at this line again.
    book.branch(49, {
        say(Lenna, "Oh. Of course, you're busy. I should have booked."),
        player(),
        say(Lenna, "No, it's fine. There's a shelf I've been meaning to wipe. Goodnight, then.").does(goToStep(lastStep)).thenEnd(),

        onPage(3),
        say(Lenna, "Oh, good! I've been up and down your lane for ten minutes, trying to look like someone who strolls."),
        say(Lenna, "We'll just wander wherever we fancy. Square first, then clockwise."),
    });
    // Lenna says here that she trots across the square when she is alone. 55 closes on that, when
    // she sets off home and does not think she will.
    book.branch(50, {
        say(Lenna, "Doesn't it look big with no festival in it? Like a table after everyone's gone home."),
        say(Lenna, "I hate crossing it alone after dark. My footsteps come back off the stalls. I usually sort of trot."),
    });
    // The age of the centre is used twice, fifty years back and "another fifty" ahead, so the two
    // figures go together.
    book.branch(51, {
        say(Lenna, "We call this the old centre, but it's only fifty. Bertha remembers when it was solid rock."),
        say(Lenna, "They blasted a hole, somebody put up a shop, and the rest grew round it like a cabbage."),
        say(Lenna, "I wonder who'll be standing here in another fifty. I hope we're in their way, walking very slowly."),
    });
    // That the parents left one Winter has to agree with 33, where Jacob stands in for their
    // father. The pies came without a note, yet Lenna knew the senders by the flour she had sold
    // them, so her guess needs no other proof.
    book.branch(52, {
        say(Lenna, "This is my bit. I could tell you what's for supper behind every one of these doors."),
        say(Lenna, "We get everything twenty years late, I know. Our till was a wedding present. To my grandmother."),
        say(Lenna, "But the Winter Mum and Dad left, there was a pie on our step every Monday. No note, ever."),
        say(Lenna, "I knew who, of course. I'd sold them the flour. It was everybody. They had a rota."),
    });
    // The fern looks like a passing joke, but 55 gives it as the reason why the kiss did not
    // happen in the forest. It cannot be cut from here alone.
    book.branch(53, {
        say(Lenna, "What was that? ...A fern. How does Isabella sleep out here, all alone, with everything rustling?"),
        say(Lenna, "It is peaceful, though, once you've got hold of someone's arm. Tell me if you need it back."),
    });
    // Lenna's claim that this strip is a public walkway agrees with Kyle's picnic in 348, where
    // Charlie says the same to Kaitlyn. If one changes, so should the other.
    book.branch(54, {
        say(Lenna, "And here we are, trespassing. According to Kaitlyn, all of this is hers, down to the gulls."),
        say(Lenna, "But I looked it up. She only owns the top part. Where we're standing is public walkway."),
        say(Lenna, "So we're entitled to stay here as long as we like, in full view of her windows, being happy."),
        say(Lenna, "A curtain moved! Wave. Bigger. Oh, I'll pay for this, and it's worth every coin."),
    });
    // "One delivery" plays on the first page, where she has delivered nothing, so the pages keep
    // this order. The kiss is written between asterisks inside Lenna's own line, because it is
    // hers; in Kyle's 331 it stands in player() because there it is the player's.
    book.branch(55, {
        say(Lenna, "All the way round, and I didn't deliver a single thing. Thank you. I didn't know evenings were so long."),
        say(Lenna, "Well. One delivery. *kiss*"),
        say(Lenna, "That was meant for the forest, but there was the fern. I didn't want to carry it forward."),
        say(Lenna, "Goodnight, {name}. I'm going home the long way, by the square, and I don't think I'll even trot."),
    });
}

// At the piers she says what the last line of her list has turned out to be.
void proposalAndWedding(PageBook& book) {
    // Lenna's denial is half true: there is string, and in 57 the ring turns out to be tied on
    // with it. She leaves the ring itself for that branch to reveal.
    book.branch(56, {
        say(Lenna, "{name}, is there anything you've got to do in the next half hour? Anything that'll wilt?"),
        player(),
        say(Lenna, "Then come down to the piers with me. Don't ask what's in my pocket. It's nothing. It's string."),
    });
    // The quoted line has to match the three words of 23 exactly, or the ring would seem to hang
    // on some other list. The 3 given to proposal is the page of 58 where a refusal starts. As in
    // 30, price and line breaks are part of the text.
    book.branch(57, {
        say(Lenna, "I brought you down here on your first day. I talked the whole time, so you couldn't say you were leaving."),
        say(Lenna, "I told myself it was for the farm. Then you stayed, and paid off every coin, and I still kept coming round."),
        say(Lenna, "You know the last line on my list? \"Something for me\"? I went to copy it out last night, and I wrote..."),
        say(Lenna, "{name}..."),
        narrate("She unfolds the list. Tied to the bottom of it, with shop string, is a gold ring."),
        proposal(Lenna, "Will you marry me?\n(Note: You must reciprocate the ring\nwhich will cost you 10000 gold.)", 3),
    });
    // Yes takes pages 0 to 2 and no takes 3 to 8. engaged wraps page 2 and refused wraps page 8,
    // the last of each path, so Lenna finishes speaking before the outcome is settled; new lines
    // belong above them. A page added to the yes moves the refusal, and then the 3 in 57 has to
    // follow. Her knot only makes sense with the string of 57.
    book.branch(58, {
        say(Lenna, "Yes? That was a yes? Say it again, I always check twice!"),
        say(Lenna, "Oh, I can't undo the knot. Why did I do such a good knot? Just wear the string as well!"),
        engaged(Lenna, say(Lenna, "Come on, the square! I may have asked everyone to keep today free. In writing. Twice.")),

        onPage(3),
        say(Lenna, "Oh."),
        say(Lenna, "Is it too soon? Is it the shop? I know I go on about the shop."),
        say(Lenna, "Only I went through it all so carefully, and it kept coming out that you were happy."),
        say(Lenna, "No, don't. If you explain it kindly I'll cry, and I've got to walk back past people."),
        say(Lenna, "I'm not going anywhere, {name}. I'll just carry it forward. I'm good at that."),
        refused(say(Lenna, "You go on up. I'd like to look at the water by myself for a bit.")),
    });
    // The wedding follows a numbered list and counts up without a gap: twelve is the vow, thirteen
    // the question to the player, fourteen to sixteen the rest. The player's silent turn is the
    // answer to thirteen and has to come before fourteen, which declares them married. The thing
    // to tick off at the end is the last line of the list from 23.
    book.branch(59, {
        say(Jennifer, "Lenna's given me a list, and we're at number twelve. Lenna, will you have {name} as your {husband|wife}?"),
        say(Lenna, "I will. I had four pages more, but that's the total."),
        say(Jennifer, "Thirteen says, \"Ask {name} the same.\" And then, in very small writing, \"Please say yes.\""),
        player(),
        say(Jennifer, "Fourteen, you're married! Fifteen, kiss. Sixteen, hanky for Jacob. Oh, look, she was right!"),
        say(Lenna, "*kiss* Whatever turns up, {name}, late or broken or not what we ordered, we'll unpack it together."),
        say(Lenna, "Now, has anybody got a pencil? I've got something to tick off."),
    });
}

// Supper after a hard day.
void firstMarried(PageBook& book) {
    // What went wrong is told through Lenna's replies alone, such as "And then the handle came
    // off?" after the player's turn. The bad day must come first, because it gives the question in
    // 61 its point.
    book.branch(60, {
        say(Lenna, "Welcome home, {name}! Boots."),
        say(Lenna, "Goodness. You've got mud in your ear. What happened out there?"),
        player(),
        say(Lenna, "And then the handle came off? Oh, love. And it's not even bedtime."),
        say(Lenna, "Right, you're closed. Go and sit on a cushion. I'm roasting corn, and we're eating it on the floor."),
    });
    // As in 24, both answers add points, 3000 or 1000, so owning up to being tired is not
    // punished. The first goes to page 0 of 62 and the second to page 8.
    book.branch(61, {
        say(Lenna, "Better? I get four days a week off the counter, you know. A farmer never gets one. Not ever.")
            .ask(Lenna, {answer("I like it though.", +3000), answer("Sometimes I want to quit.", +1000).thenPage(8)}),
    });
    book.branch(62, {
        say(Lenna, "You do, don't you? You come in looking like a ditch, and you're humming."),
        say(Lenna, "Your uncle was the same. He'd come in for one bag of seed and tell me about a marrow for an hour."),
        say(Lenna, "The week he died I walked out here every night and pulled weeds. I couldn't bear it going to seed."),
        say(Lenna, "I was so cross with him when we found out about the debt. What a thing to leave a person!"),
        say(Lenna, "But if he'd left it all tidy, you might have sold up by post. You'd be twelve floors up, with clean ears."),
        say(Lenna, "And I'd be eating over the ledger, with my two dots a year, thinking that was all anybody got."),
        say(Lenna, "That last order of his wasn't paid for, you know. I fibbed. I wrote it off today. I think we're square."),
        say(Lenna, "I love you, {name}. You've got butter on your chin. No, leave it, I'll get it.").thenEnd(),

        onPage(8),
        say(Lenna, "I know. I've heard you at six, sitting on the edge of the bed with one sock on."),
        say(Lenna, "I quit the shop once. I was eighteen. I put the keys on the counter and marched out as far as the pond."),
        say(Lenna, "Then I had a sandwich and went back. Nobody had come in. I've never told anyone that."),
        say(Lenna, "So don't give up tonight. Nobody should decide anything with wet feet. See how it looks after a sleep."),
        say(Lenna, "I saw that field the day you came. Half a million gold you dug out of it, starting with one hoe."),
        say(Lenna, "And when it's too much, say so. You can quit to me, any evening, as loudly as you like."),
        say(Lenna, "I'll always be here, and I'll always hire you back. Now have the last cob. ...Well, halves."),
    });
}

// Kaitlyn brings the papers of the farm.
void secondMarried(PageBook& book) {
    // The branch starts in the middle of a story, hence the dots at the front of the first pages.
    // The laughter has to be loud, because Kaitlyn hears it at the door and gives it in 64 as her
    // reason not to stay. Her knock is written into her own line.
    book.branch(63, {
        say(Lenna, "...so Margaret's got the flour sack by the wrong end, and it's pouring out behind her all up the street..."),
        say(Lenna, "...and Kurtis is following with a dustpan, perfectly calm, saying \"A little to the left, my dear\"!"),
        say(Lenna, "Oh, I had to lie down behind the counter. Jacob was already there. He moved up for me."),
        say(Kaitlyn, "*knock knock* I can hear that you are in. I should think they can hear it at sea."),
        say(Lenna, "Kaitlyn? But we're paid up. We are paid up, aren't we? ...It's open!"),
    });
    book.branch(64, {
        say(Lenna, "Good evening. If it's about the flour, we don't do refunds on streets."),
        say(Kaitlyn, "So this is married life. You have labelled the jars. I did wonder how long the place would hold out."),
        say(Lenna, "My {husband|wife} likes the jars labelled."),
        say(Kaitlyn, "I am sure {name} has been told so. It was shrewd of you, Lenna, to marry your only customer."),
        say(Lenna, "I married {name} because I love {name}, and if you walked all this way to be horrid-"),
        say(Kaitlyn, "That was merely on my route. My business is with {name}."),
        say(Lenna, "What's in the envelope? I'm counting to ten, Kaitlyn. I've been working on it."),
        say(Kaitlyn, "Your uncle's notes of hand, {name}. All of them. Five hundred thousand gold, stamped as paid."),
        say(Kaitlyn, "They ought to have come to you with the last instalment. I found I was not ready to have the drawer empty."),
        say(Kaitlyn, "I had the houses drawn, you know. This room was to be somebody's garage. I was angry for quite some time."),
        say(Kaitlyn, "Last week I looked at the plans again and thought only that the windows were ugly. So that is over."),
        say(Lenna, "...I only got to six. I don't know what to do with the rest."),
        say(Kaitlyn, "Keep it. I am bound to say something else eventually."),
        say(Lenna, "There's soup, if you'd like to stay. It's only leek."),
        say(Kaitlyn, "No. You were in the middle of laughing, and I understand it does not keep."),
        say(Kaitlyn, "Put those somewhere dry. I expect there is a jar. Good evening to you both."),
    });
    // Kaitlyn has already said good evening at the end of 64, so Lenna has to call her back.
    // "Leek, you said" takes up the offer of soup made there, and her wish for notice is the same
    // one that she voices at Kyle's picnic in 348.
    book.branch(65, {
        say(Lenna, "Kaitlyn, wait. Thank you. You could have just put them in the post."),
        say(Kaitlyn, "You are thanking me for taking my foot off your neck. It was I who put it there."),
        say(Kaitlyn, "...Leek, you said. Some other evening, perhaps. I should require notice."),
    });
    // Lenna's closing question is ordinary speech without ask, so there is nothing to choose and
    // no points hang on it. The evening simply goes on in 67.
    book.branch(66, {
        say(Lenna, "She wiped her feet. She's changing, you know. Well! The whole farm's ours. What shall we do tonight?"),
    });
}

// The same night, by the sea.
void byMoonlight(PageBook& book) {
    // This solves the riddle of the blanket laid out in 28 and 38: it was Jacob who sat up. Waking
    // up frozen at the player's desk is what tells her, so that page has to come before her
    // conclusion. Ordering the pillow "by mistake" repeats her kindness from 25. The cue names
    // AllWalkers and not Lenna, and its directions are the reverse of faceEachOtherAtTheCounter,
    // so that helper would not fit.
    book.branch(67, {
        say(Lenna, "Look right out there, where the moon is. All that silver, and nobody has to count it."),
        say(Lenna, "I used to see ahead as far as the next delivery. Any further and I got a stomach ache."),
        say(Lenna, "Now I catch myself planning apple trees. They take years! I just assume we'll be here."),
        say(Lenna, "And I've been thinking it's a very quiet village. It could do with somebody small running about in it."),
        player(),
        say(Lenna, "Not tomorrow! Breathe. Some day. I only wanted to say it outdoors first, where there's room."),
        say(Lenna, "I think I'd be all right at it. I did half of Jacob, and he's turned out better than he lets on."),
        say(Lenna, "All those nights I fell asleep on the ledger, I woke up with a blanket on. I thought I fetched it myself."),
        say(Lenna, "Then last week I dropped off at your desk while you were out, and woke up frozen. And I thought, oh."),
        say(Lenna, "He must have sat up every night until my pencil stopped. And I shouted at him for yawning."),
        say(Lenna, "He'd deny it, so I shan't say anything. I've just ordered him a very good pillow, by mistake."),
        player(),
        say(Lenna, "Yes, it is getting cold. Come here, then. Last thing on today's list. *kiss*").does(all({face(ThePlayer, East), face(AllWalkers, West)})),
        say(Lenna, "There, all done. Nothing to carry forward. Let's go in."),
    });
}

// Hand in hand in the forest.
void couplesDate(PageBook& book) {
    book.branch(457, {
        say(Lenna, "Even the shade's hot. It's a ridiculous evening for holding hands. Don't you dare let go."),
        say(Lenna, "Yours has changed, you know. When you came it was like shaking hands with a bun."),
        player(),
        say(Lenna, "And where did this arm come from? We don't stock these. Is that all from the watering can?"),
        say(Lenna, "Go on, make a muscle. I bet you could lift a whole crate of turnips. I bet you could lift me."),
        player(),
        say(Lenna, "No- I wasn't ordering, I was only browsing! Oh, stop grinning. It's the heat. It goes to my ears."),
    });
}

// The last minute of the year.
void newYear(PageBook& book) {
    // countdown() is a page of its own, as in Kyle's 478. The crowd breathing in leads up to it
    // and the greeting follows it, so anything added about the old year belongs above it. The
    // player's resolution is left unwritten, and Lenna's reply is kept general enough to suit
    // whatever it was.
    book.branch(471, {
        say(Lenna, "Where did that year go? I usually spend this bit holding the coats, and now I've got somebody."),
        say(Lenna, "Have you made any resolutions? You can borrow one of mine. I've got twenty-three."),
        player(),
        say(Lenna, "Oh, that's a good one. I hope you get it, and a bumper crop on top."),
        say(Lenna, "Mine mostly come to the same thing. Keep wanting things, and go after them before closing time."),
        say(Lenna, "Ooh, they're all breathing in! Here we go. Don't let Jones start, he goes the wrong way."),
        countdown(),
        say(Lenna, "Happy New Year, {name}! Right, sleeves up. Let's give it our very best, starting at six."),
    });
}

}  // namespace

// As in Kyle's pages, the scenes have internal linkage and reach the book only through this
// function, so a new scene has to be called here or its pages are not added.
void addLennaPages(PageBook& book) {
    firstFriendship(book);
    secondFriendship(book);
    confessionScene(book);
    firstDate(book);
    // firstDate ends with the question in 35, and these three hold what follows it, 36 to 47. All
    // of them are added whatever the player will order, since the choice is made later by the
    // jumps. Leaving out steak or salad would leave thenBranch(40) or thenBranch(44) pointing at a
    // branch that this function has not added.
    spaghetti(book);
    steak(book);
    salad(book);
    secondDate(book);
    proposalAndWedding(book);
    firstMarried(book);
    secondMarried(book);
    // This continues the night of secondMarried, so the two are kept side by side.
    byMoonlight(book);
    couplesDate(book);
    newYear(book);
}

}  // namespace furrow
