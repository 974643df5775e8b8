// Isabella's story. She owns two teacups and had sown a seed in the spare one; the seed, the cup and a
// stray cat keep turning up.
#include "eventtext/chapters.h"
#include "eventtext/courtship.h"

namespace furrow {
namespace {

// The player calls for no reason, and the second teacup is needed at last.
void firstFriendship(PageBook& book) {
    // The player() pages are given no words here, so the reply has to show what was said: "No, no,
    // it never came up" answers a question about the seed. Moving the seed to a flowerpot matters
    // later, since it sprouts in 166, has six leaves in 167 and is a violet by 186.
    book.branch(158, {
        say(Isabella, "Oh! {name}! Are you lost? The village is back the way you came, left at the big fern."),
        player(),
        say(Isabella, "You came all this way to say hello. Hello, then. Goodness. Hello."),
        say(Isabella, "You must have tea. I do own a second cup, only I planted a seed in it. It seemed a waste, empty."),
        player(),
        say(Isabella, "No, no, it never came up. It can sulk just as well in a flowerpot. Sit down, I'll rinse."),
    });
    // The kind answer has no thenPage(), so it starts at the first page of 160. The other carries
    // page 4, which matches the onPage(4) there. Pages count from zero, so that number equals the
    // count of pages ahead of the reply. Jennifer's duke comes back in her wedding speech in 186.
    book.branch(159, {
        say(Isabella, "It's nettle. Don't worry, they calm down in hot water. Is there much soil in yours?"),
        say(Isabella, "I'm out of practice. My last visitor was Kyle, and he was only going past very close."),
        say(Isabella, "In the village they think I'm hiding from something. Jennifer hopes it's a duke."),
        say(Isabella, "But I like people! I just sleep better with a tree on every side. I wanted to be near all this."),
        say(Isabella, "Mornings, I take my cup out on the step and keep still until the birds forget me and carry on."),
        say(Isabella, "And then I feel like one more thing that grows here. Do you know what I mean?")
            .ask(Isabella, {answer("I do.", +3000), answer("Not really.", -1000).thenPage(4)}),
    });
    book.branch(160, {
        say(Isabella, "You do? Oh, good. I was about to bring moss into it."),
        say(Isabella, "People generally say \"how nice\" and look at the door. You're still looking at me."),
        say(Isabella, "Then you ought to meet the rest of the forest. I'll call at the farm one day and take you round."),
        say(Isabella, "And I think I'll leave that cup on the shelf for now, with nothing growing in it.").thenEnd(),

        onPage(4),
        say(Isabella, "Oh. No. I suppose it does sound peculiar, indoors."),
        say(Isabella, "I'd rather hoped a farmer... Never mind. Have a biscuit."),
        say(Isabella, "I'm not a hermit, you know. I like television. I think the refrigerator is a marvellous idea."),
        say(Isabella, "Only I've never stood in front of one for an hour, feeling glad."),
        say(Isabella, "I'm telling it badly. Would you come for a walk some day, and let the forest tell it?"),
        player(),
        say(Isabella, "Good. I'll fetch you from the farm. Wear boots you aren't fond of."),
    });
}

// She introduces the forest, and shows a clearing that she has shown to nobody.
void secondFriendship(PageBook& book) {
    // Nothing here shows how the player answered in 159, so one text serves both routes. Keep it
    // that way when rewording.
    book.branch(161, {
        say(Isabella, "There you are! It's the day for our walk. I knew as soon as I opened the door. Are you ready?"),
        player(),
        say(Isabella, "Come along, then. It's ten minutes end to end, so we should be done in about three hours."),
    });
    book.branch(162, {
        say(Isabella, "Stop here and breathe in. Further. There! The trees made that this morning. Nobody's used it yet."),
    });
    // The felled beech gives weight to 184, where she asks to plant "A beech, say" with the
    // player. Being the new one is also picked up again, in 185, where both "came here from
    // somewhere else".
    book.branch(163, {
        say(Isabella, "This was a beech. She was rotten right through, and they had to take her down before she fell."),
        say(Isabella, "It was the right thing. I held the rope. I counted her rings after, and lost my place at two hundred."),
        say(Isabella, "I'd barely unpacked, and there I was crying on a stump. Until you came, I was the new one, you see."),
        say(Isabella, "It takes longer to stop being new, out here. Nobody bumps into you. They have to do it on purpose."),
        say(Isabella, "It's the same up north for Kaitlyn, and Margaret and Kurtis. But there are three of them at breakfast."),
        say(Isabella, "...Look, she has beetles now. She's really busier than ever. Shall we go on?"),
    });
    // Two details are used again. She paid the first price named, which 195 turns round when
    // Kaitlyn offers "a smaller number" to show her how it's done. The owl is heard in 188, and in
    // 195 the player is said to hate it.
    book.branch(164, {
        say(Isabella, "And you've met my house. People think I built it, but it was here long before me, quietly falling down."),
        say(Isabella, "There was an elder bush in the bedroom. I did the roof, the floors and the chimney, and we discussed it."),
        say(Isabella, "It all belonged to Kaitlyn. She named a price, and I said \"Yes, please!\" and she went rather quiet."),
        say(Isabella, "It seems you're meant to say a smaller number back. Lenna had to sit down when I told her."),
        say(Isabella, "But Kaitlyn forgot to charge for the owl, so I feel I did well. This way. There's one more thing."),
    });
    // In 173 and 184 she speaks of this clearing as a place the player knows, so the visit has to
    // happen whatever the answer. The question sits on the last page, and its two replies open at
    // pages 0 and 4 of 166.
    book.branch(165, {
        say(Isabella, "Here. Mind the toadstools. Everyone walks past the gap. I only found it by following a bee."),
        say(Isabella, "I've never brought anybody before, so I can't tell if it's only me. It is a lovely spot, isn't it?")
            .ask(Isabella, {answer("It sure is.", +3000), answer("Something smells.", -1000).thenPage(4)}),
    });
    book.branch(166, {
        say(Isabella, "Oh, good. I was holding my breath, and after all I said about the air."),
        say(Isabella, "I've always thought it wanted a picnic. I tried one by myself, but that turns out to be just lunch."),
        say(Isabella, "Some day, perhaps. I hope you liked the walk. I know I stopped at a lot of things that were moss."),
        say(Isabella, "Goodbye! Oh, and that seed from your teacup has come up. It must have wanted disturbing.").thenEnd(),

        onPage(4),
        say(Isabella, "What? It isn't me! Why are you looking at me? I washed this morning, with soap I made!"),
        say(Isabella, "There! By your boot! That's the deer's, and it's perfectly natural, and very good for the soil."),
        say(Isabella, "You're grinning. You saw it all along! I show you my best place, and you... Find your own way home."),
    });
}

// She has judged the matter carefully.
void confessionScene(PageBook& book) {
    // The ring goes through narrate() because nobody speaks that page. The 1 handed to
    // confession() matches the onPage(1) refusal in 168. The 5000 gold is plain text inside the
    // string, so it will not follow a price that is changed somewhere else.
    book.branch(167, {
        say(Isabella, "Hello, {name}. How are you? Are you well? You look well. Good colour. Nice and firm."),
        player(),
        say(Isabella, "Sorry, that's marrows. I'm nervous. The seed from your cup has six leaves, and I've told them all first."),
        say(Isabella, "The best sound in the forest is you coming up the path, {name}. I'd like to be your girlfriend."),
        narrate("Isabella unfolds a dock leaf. There is a silver ring inside."),
        confession(Isabella, "Will you go out with me?\n(Note: You must reciprocate the ring\nwhich will cost you 5000 gold.)", 1),
    });
    // One page for each outcome, yes at 0 and no at 1. Without thenEnd() the happy page would be
    // followed by "What a pity."
    book.branch(168, {
        say(Isabella, "Oh, {name}! Our first date can wait, I couldn't hold a cup. Goodbye! I have to go and tell the ferns!").thenEnd(),

        onPage(1),
        say(Isabella, "What a pity. I thought we'd look so sweet together, like beans and corn. Well. Not everything takes."),
    });
}

// Jones loses a zero; two growers trade secrets.
void firstDate(PageBook& book) {
    // Here the answer that loses points stands first, so it is the one that starts at page 0 of
    // 170, and the friendly one needs thenPage(2). Go by the sign of the points, not by the order.
    // The cue turns Isabella away from Jones on the page where she first speaks to the player.
    book.branch(169, {
        say(Jones, "Now then. Thyme, sage, and the one that smells of my late wife's wardrobe. Call it 80 gold the lot."),
        say(Isabella, "Eighty? Mr. Jones, I have known that sage since it was a seed. I will take it home again."),
        say(Jones, "Eh? Why, there's a nought here under my thumb. 800! I wondered where that had got to."),
        say(Isabella, "Thank you. And please don't put anything heavy on the basil. It bruises, and it remembers."),
        say(Isabella, "{name}! Did you hear me being fierce? I have to lie down afterwards, usually.").does(face(Isabella, South)),
        say(Isabella, "Isn't it funny? We both pull things out of the ground and bring them to this very counter."),
        say(Isabella, "And you've never told me how you do yours. I've looked over your fence for hours. At the crops, mostly."),
        say(Isabella, "Let's swap! All my growing secrets for all of yours. Even the one with the eggshells. What do you say?")
            .ask(Isabella, {answer("My secrets are mine alone.", -1000), answer("Sounds like fun!", +3000).thenPage(2)}),
    });
    // "Slug." carries two orders: goToStep(4) moves the event on, and thenEnd() keeps the
    // invitation below from showing. The 4 is a step and not a page, as this branch has just pages
    // 0 to 2. The friendly reply has no jump, so the scene goes on to her house.
    book.branch(170, {
        say(Isabella, "..."),
        say(Isabella, "Slug.").does(goToStep(4)).thenEnd(),

        onPage(2),
        say(Isabella, "Doesn't it? Come to my house, where we won't be overheard. Your cup's already out."),
    });
    book.branch(171, {
        say(Isabella, "...and then you bury the eggshells and never speak of it. There. Now you know everything I know."),
        say(Isabella, "And yours is \"water them every day\". It's so bold. I've filled a page just thinking about it."),
        say(Isabella, "You'll do beautifully at the next Crop Festival. I shall be very strict with you, and you still will."),
        player(),
        say(Isabella, "Oh, no, I never enter. It wouldn't be kind."),
        say(Isabella, "I grew up on a farm, you see. My parents have ninety acres, and they parked my pram in the leeks."),
        say(Isabella, "Mother taught me to count with beans. Father can tell you what a field had in it by licking his thumb."),
        say(Isabella, "I did enter a show once, back home, when I was seven. Just a little pumpkin I'd been seeing to."),
        say(Isabella, "They had to take the door off the hall."),
        say(Isabella, "The man who came second had been trying for thirty years. He shook my hand. His chin was going."),
        say(Isabella, "And all I'd done was be born in the right mud. I tried to give him the rosette, which made it worse."),
        say(Isabella, "So here, I judge. People bring me something they've worried about for weeks, and put it in my hands."),
        say(Isabella, "And I can see it all. The day they forgot to water. The night they went out with a blanket."),
        say(Isabella, "I get to say, \"I noticed the blanket.\" You should see their faces. I like it far better than winning."),
        say(Isabella, "I noticed you ironed your shirt, by the way. Just the front. Full marks."),
    });
}

// The picnic, and the cat who ate it.
void secondDate(PageBook& book) {
    // The menu is fixed here and quoted later: the pie in 176 and 182, the trout in 177 and 180,
    // the cake in 180. Change a dish and those lines must change too.
    book.branch(172, {
        say(Isabella, "Still working? You're wilting, I can see it from here. I've laid out a picnic for us in the forest."),
        player(),
        say(Isabella, "Mushroom pie, carrot cake, and a smoked trout in case you don't like beige or orange. Come on!"),
    });
    book.branch(173, {
        say(Isabella, "It's in the clearing I showed you. I left it all ready, so you could come upon it and gasp."),
    });
    // Her guess about the table sends them to her house, and 175 opens with "Not on the table" as
    // the answer to it.
    book.branch(174, {
        say(Isabella, "Ta-da! ...Don't gasp yet. There ought to be a basket. Oh, I must have left it on the table at home."),
    });
    // The bears are the player's idea, offered on the wordless player() page, so her reply has to
    // say the word. The cue sits one line earlier, so she has turned by the time the player
    // speaks.
    book.branch(175, {
        say(Isabella, "Not on the table. Not under the bed. No, I did carry it out, a bramble tried to keep the napkins."),
        say(Isabella, "Then somebody's taken it. In my forest! Who would do such a thing?").does(face(Isabella, South)),
        player(),
        say(Isabella, "*gasp* Bears! But they'd be so far from home, the poor... We haven't any bears. Oh, you're teasing."),
    });
    // The fork is recalled in 182, where it is what makes her laugh, so it can't be dropped here.
    book.branch(176, {
        say(Isabella, "*gasp* Don't move. There, by the signpost. That stray cat has crumbs in its whiskers."),
        say(Isabella, "It's got my basket! Stop, thief! That pie has to be eaten with a fork! After it!"),
    });
    // The search splits in two. The player's half is played out with Bertha in 178, while
    // Isabella's half is told second-hand in 179, which is why Rick has no page of his own.
    book.branch(177, {
        say(Isabella, "Gone! You try the Library, I'll try the restaurant. It's had a trout, it may want a lemon."),
    });
    // "A cat with luggage" repeats what the player has just asked. Bertha should stay a little
    // sharp, since 181 calls this a telling-off.
    book.branch(178, {
        say(Bertha, "You are breathing very loudly, young one. Is it a book you want, or a doctor?"),
        player(),
        say(Bertha, "A cat with luggage. No. Nothing has come in today, on four legs or two. I'd have issued it a card."),
    });
    // Both halves of the search have to fail for "only the festival grounds left" to follow. The
    // bit of pastry then leads on to 180.
    book.branch(179, {
        say(Isabella, "Rick says if a cat came into his kitchen I'd have heard about it from here. Did you have any luck?"),
        player(),
        say(Isabella, "Then there's only the festival grounds left. ...Is that a bit of my pastry? It is. This way."),
    });
    // The cat's name is a plain string, where Isabella and the others are named constants. It is
    // spelled the same in 197, so that the cat goes by one name in both scenes.
    book.branch(180, {
        say(Isabella, "Hello, puss. Now, nobody's angry. Just tell us where the rest of it is, and you may keep the trout."),
        say("Cat", "...Urrp."),
        say(Isabella, "All of it? The whole cake? But you're smaller than the cake!"),
    });
    // Once more the answer that costs points is first. "What a wasteful day." leads to page 0 of
    // 182, and "It's okay Isabella." leads to page 2.
    book.branch(181, {
        say(Isabella, "I'm so sorry. I promised you a picnic, and all you've had is a run and a telling-off from Bertha.")
            .ask(Isabella, {answer("What a wasteful day.", -1000), answer("It's okay Isabella.", +3000).thenPage(2)}),
    });
    // Pages 0 and 1 are the sad reply, and pages 2 to 9 the happy one. The kiss happens on the
    // happy route alone, so a later scene can't take it for granted; 183 recalls the basket, which
    // both routes share, and leaves the kiss out.
    book.branch(182, {
        say(Isabella, "Yes. You had all that work to do, and I took the tool right out of your hand. I wish I'd left you be."),
        say(Isabella, "I'm sorry. You go on home. I'll just have a look round for the napkins.").thenEnd(),

        onPage(2),
        say(Isabella, "You needn't be brave about it. I can hear your stomach from here."),
        player(),
        say(Isabella, "You enjoyed it! Which part?"),
        say(Isabella, "...I did tell a cat to use a fork. *giggle* And I asked Rick if he'd seated anyone with a tail!"),
        say(Isabella, "Oh dear, I've got hiccups. And I'd been up since five with that pie, I was all ready to cry."),
        say(Isabella, "You're like a sunflower. Wherever the bright bit is, you've turned round to it. Turn this way."),
        say(Isabella, "*kiss* ...There. That was the pudding. It's the only thing the cat didn't get."),
        say(Isabella, "Next time I'll make a far better picnic. And I shall sit on the basket."),
    });
}

// The clearing again; the seed from the teacup flowers in time for the wedding.
void proposalAndWedding(PageBook& book) {
    // "Again" and "no basket" lean on 172. She says "it" without naming the thing in her pocket,
    // so that the ring stays a surprise until 184.
    book.branch(183, {
        say(Isabella, "{name}, I'm taking you away from your work again. I've explained to the field, and it understands."),
        player(),
        say(Isabella, "No, there's no basket. I've kept it in my pocket this time, to be safe. Follow me to the forest?"),
    });
    // The ring is narrated before proposal(), because the note under the question speaks of it as
    // already seen. It is gold here and silver in 167, and the price in the text is 10000 instead
    // of 5000. The final 1 matches the refusal at onPage(1) in 185.
    book.branch(184, {
        say(Isabella, "I used to call this my spot. Last week I came on my own, and found I'd sat over to one side."),
        say(Isabella, "So it's ours, I'm afraid. It happened the way ivy does. I never once caught it moving."),
        narrate("She takes a gold ring from her pocket, and blows a little soil off it."),
        say(Isabella, "I want to plant something slow with you. A beech, say. And be there, both of us, when it gives shade."),
        proposal(Isabella, "Will you marry me?\n(Note: You must reciprocate the ring\nwhich will cost you 10000 gold.)", 1),
    });
    // These replies pass through engaged() and refused() instead of standing as plain pages like
    // those in 168. Keep the wrappers when the wording changes. The first page has no thenEnd()
    // written on it, so taking engaged() off would also mean finding another way to part it from
    // the refusal.
    book.branch(185, {
        engaged(Isabella, say(Isabella, "Oh, {name}! To think we both came here from somewhere else, and both took! Oh, I'm watering you. Sorry.")),

        onPage(1),
        refused(say(Isabella, "I thought you felt... I've picked it too early, haven't I? I of all people. I'm so sorry.")),
    });
    // {husband|wife} describes the player, with the male form first, while "and a wife" means
    // Isabella and so stays fixed. The player() page is the vow, and has to stand between
    // Jennifer's question and "Then the forest and the farm are married". This is the first time
    // that the flower is named.
    book.branch(186, {
        say(Jennifer, "First, we're all to listen to the trees. ...There. Isabella, will you have {name} as your {husband|wife}?"),
        say(Isabella, "I will. Perennially."),
        say(Jennifer, "She's brought a pinch of forest earth to dig into your field, {name}. Will you take it, and a wife?"),
        player(),
        say(Jennifer, "Then the forest and the farm are married, and so are you! Oh, it's so much better than a duke."),
        say(Isabella, "Do you see this flower? It's the seed from your teacup. I'd quite given up on it, the day you knocked."),
        say(Isabella, "I never knew what it would be, I just kept watering. I think we were grown the same way. It's a violet."),
    });
}

// She has a cold, and views on medicine.
void firstMarried(PageBook& book) {
    // The player offers soup on the player() page. The carrots "in circles" are asked for here,
    // and 188 opens by thanking the player for them.
    book.branch(187, {
        say(Isabella, "Ah... ah... *tishoo*"),
        say(Isabella, "Don't come too close, {name}. I've gone all soft at the stem."),
        say(Isabella, "It was yesterday's salad. It had been out in the rain since Tuesday, and I didn't like to hurt its feelings."),
        say(Isabella, "And now it's given me its cold. I'll just stand here until it's over. *sniff* Don't mind me."),
        player(),
        say(Isabella, "Soup made by somebody else... Yes, please. With the carrots cut in circles."),
    });
    book.branch(188, {
        say(Isabella, "You did them in circles. I can't taste a thing, and it's the best soup I ever had."),
        say(Isabella, "..."),
        say(Isabella, "It's so odd, being on this end of the watering can. I keep thinking I should get up and help."),
        say(Isabella, "I had a fever my first Winter in the forest. Four days. The fire went out on the second."),
        say(Isabella, "I could see the woodpile from the bed. I remember thinking, well, somebody ought to do something."),
        say(Isabella, "And then I remembered who lived there, and I... ah... *tishoo*"),
        say(Isabella, "...and I crawled. I watered the lemon tree on the way, since I was passing."),
        player(),
        say(Isabella, "Nobody knew, at first. And I'd had no practice. At home I only had to cough and Mother came running."),
        say(Isabella, "Father used to bring a lamb in for me to look at. I thought that was simply what happened when you were ill."),
        say(Isabella, "People were kind, once they heard. Lenna brought lozenges. Daniel felt my ears and said I'd live."),
        say(Isabella, "But they had to be back before dark. I'd hear the door, and then feet on the path, then the owl."),
        say(Isabella, "So when you went off to the stove just now, I caught myself listening for the... the... *tishoo*"),
        player(),
        say(Isabella, "No. You live here. I know. *sniff* I'll go and sleep now. Clatter about a bit, would you? I like it."),
    });
    // She is talking about the player and not to them, hence {he|she} in place of a name.
    book.branch(189, {
        say(Isabella, "Mm. I can breathe through both sides! Whatever did {he|she} put in that soup? I must ask for a cutting."),
    });
    // Nobody answers her call, and the reason has to wait for 191, when the player comes back from
    // the village with a bottle.
    book.branch(190, {
        say(Isabella, "{name}? I've perked up! ...Gone out. Well, the bowl's been left to soak, so it can't be for good."),
    });
    // This player() page is given its own text, "!!!", unlike the wordless ones. Since 190 has
    // already shown that she is better, respecting her wishes leaves nobody ill. That answer
    // starts 192 at page 0, and insisting starts it at page 1.
    book.branch(191, {
        say(Isabella, "Oh! You've been running. And what's that, behind your back? Is it a bottle?"),
        player("!!!"),
        say(Isabella, "Cold medicine. You went all the way to the village for it. That's the dearest thing, and I can't."),
        say(Isabella, "I never take it. Look at the label. I can say \"chrysanthemum\", and I can't say one of these."),
        say(Isabella, "It's all chemicals, and it's blue. Nothing that's good for you is that blue. Please don't make me.")
            .ask(Isabella, {answer("Respect her wishes.", +3000), answer("Insist on her drinking it.", -1000).thenPage(1)}),
    });
    // The chase in 193 and 194 makes sense only after the spoon comes out, so the grateful reply
    // moves the event on with goToStep(15) and then ends. With just pages 0 and 1 here, 15 can't
    // be a page number.
    book.branch(192, {
        say(Isabella, "Thank you. The running did me more good anyway. I've judged it: best {husband|wife} in show.")
            .does(goToStep(15)).thenEnd(),

        onPage(1),
        say(Isabella, "Why have you got a spoon? Put the spoon down. I'm just going to look at something in the kitchen."),
    });
    // The sink follows from the last line of 192, where she slips off to the kitchen. Her vow of
    // silence is there to be broken in 194.
    book.branch(193, {
        say(Isabella, "Who put the sink here? No! I won't drink it! I'm closing my mouth now, and it's staying closed. Mm-mm!"),
    });
    // The player acts first, so the branch opens on a player() page, and her reply has to explain
    // that the spoon was a bumblebee. She wins the argument, so later text must not say that she
    // took the medicine.
    book.branch(194, {
        player(),
        say(Isabella, "You can make it be a bumblebee all you like. I know it's a spoon."),
        player(),
        say(Isabella, "I am not being a child! A child would have hidden under the bed, and I only considered it."),
        say(Isabella, "I can't bear things that never grew. I wouldn't put that on a cabbage, and I won't put it in me."),
        say(Isabella, "I love you, and the answer is no, and you may as well argue with a stump. *tishoo* That doesn't count."),
    });
}

// The house that she cannot sell, and who has moved into it.
void secondMarried(PageBook& book) {
    // The first player() page asks what she is doing here. The second offers to stay some nights,
    // which she has to repeat for the reader. Her invitation at the end leads into 196.
    book.branch(195, {
        say(Isabella, "Oh! You've caught me. I said I was going for mushrooms, and I haven't so much as a bag."),
        player(),
        say(Isabella, "I've been visiting the house. I come most weeks, to open the windows and tell it the news."),
        say(Isabella, "Kaitlyn has offered to buy it back. She even said a smaller number, to show me how it's done."),
        say(Isabella, "But I can't. I know every nail. I hit most of them, and the rest I hit near."),
        say(Isabella, "Before the wedding, I very nearly asked you to live here. I'd picked out a hook for your coat."),
        say(Isabella, "Then I thought of you tramping to the farm at six each morning, and back in the dark, too tired to eat."),
        say(Isabella, "It wouldn't have been fair. You can't move a field. But I come up quite well from a cutting."),
        player(),
        say(Isabella, "A few nights here, now and then. With the owl! You hate the owl."),
        say(Isabella, "Thank you, but no. I sat on my old step today, and it was perfect, and I kept wondering what you were doing."),
        say(Isabella, "I sleep better with you on one side than I ever did with trees on all four. Come in and see it, though."),
    });
    book.branch(196, {
        say(Isabella, "Wipe your feet. I keep it just as it was: swept, watered, and a tin of biscuits in case of... Oh."),
        say(Isabella, "Don't look now, but there's somebody at the tea table. I believe we've met."),
    });
    // This is the cup that was emptied for the player in 158. Because the cat has drunk from it,
    // the two must share hers in 198.
    book.branch(197, {
        say("Cat", "Mrrp?"),
        say(Isabella, "You! That tin had a lid! And you've had the oatcakes, and you've been drinking out of the second cup!"),
        say("Cat", "Meow. Meow-ow-ow-ow."),
    });
    // The cat leaves between the two branches, so she tells its exit in the past tense. "Home" now
    // means the farm, which settles what she said in 195.
    book.branch(198, {
        say(Isabella, "It laughed. You heard it. It went out of my own front door, laughing, with its tail up."),
        say(Isabella, "Oh, well. It's only biscuits. And I did hate to think of nobody living here."),
        say(Isabella, "Let's stay for one pot of tea. We'll have to share my cup. And then let's go home."),
    });
}

// By the blasted rock face in the old centre.
void couplesDate(PageBook& book) {
    // Bertha's shower of primroses has to come early, because the primrose in the crack is the
    // answer to it, and the fifty years are named at both ends. The last player() page points the
    // flower out, so she replies with "Where? Up in that crack?"
    book.branch(460, {
        say(Isabella, "Look up at the rock, behind the cart. See those long grooves? That's where they drilled for the powder."),
        say(Isabella, "This was all hillside until fifty years or so ago. They wanted room for shops, so they blew it up."),
        say(Isabella, "Bertha watched it go. She says it rained primroses for a full minute."),
        say(Isabella, "..."),
        say(Isabella, "All those ages being a hill, and it took one afternoon. Aren't we clever? It frightens me a bit."),
        say(Isabella, "And then we put a library on it, and I love the Library. I never know whether to forgive us."),
        say(Isabella, "We can coax a peach out of a desert, or drain a sea by accident. It's the same pair of hands."),
        player(),
        say(Isabella, "I do worry. It's one hill here, but every town has wanted room for shops. I lie awake adding them up."),
        say(Isabella, "What if one Spring the world is simply too tired, and nothing comes up?"),
        say(Isabella, "Oh, listen to me. Everyone else is having ice cream, and I've brought you to a hill's funeral."),
        player(),
        say(Isabella, "Where? Up in that crack? ...That's a primrose. Fifty years, and they've been climbing back up."),
        say(Isabella, "Thank you for letting me get to the end. I usually only tell the lemon tree, and it's no help at all."),
    });
}

// The last minute of the year.
void newYear(PageBook& book) {
    // The countdown() page must stay between "They're starting!" and the wish. The jay's acorn
    // comes before it so that "drop acorns everywhere" can pick it up after.
    book.branch(474, {
        say(Isabella, "I'm glad it's you I'm standing next to. Every tree in the forest is finishing a ring tonight."),
        say(Isabella, "The Earth has done this four and a half billion times. I don't suppose it even looks up any more."),
        say(Isabella, "And we get eighty or so. Beside that we're cress, really. Up on Monday, in a sandwich by Friday."),
        say(Isabella, "But some jay dropped an acorn once and never gave it a thought, and now there's my whole forest."),
        say(Isabella, "So I think it all counts, however small. It goes on spreading after you. Oh! They're starting!"),
        countdown(),
        say(Isabella, "May everything you plant come up, {name}, and one or two things you didn't."),
        say(Isabella, "Now, let's go and drop acorns everywhere, and see what we've started."),
    });
}

}  // namespace

// This is the one function here outside the unnamed namespace. Jacob's file has its own
// firstFriendship() and others with the same signature, and the unnamed namespaces keep the two
// sets from clashing. A new scene belongs inside, and needs a call here to get its pages into the
// book.
void addIsabellaPages(PageBook& book) {
    // From here to secondMarried() the calls follow the branch numbers, 158 to 198 without a gap,
    // so there is no spare number inside the run for a new branch.
    firstFriendship(book);
    secondFriendship(book);
    confessionScene(book);
    firstDate(book);
    secondDate(book);
    proposalAndWedding(book);
    firstMarried(book);
    secondMarried(book);
    // The last two scenes stand outside the run, at 460 and 474, and ask the player nothing.
    couplesDate(book);
    newYear(book);
}

}  // namespace furrow
