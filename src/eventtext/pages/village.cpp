// The morning calls at the farm: news of the festivals, advice, and Kaitlyn with the debt.
#include "eventtext/chapters.h"

namespace furrow {
namespace {

// Builds a test instead of answering it. The pages are put together with no GameState at hand, so
// the relation can only be looked up later, when a game is running. The result can be handed to
// when() or negated with !, as the calls of Isabella and Vanessa do to pick out players they
// already know.
Condition stranger(Villager candidate) {
    // Matches the one value Relation::stranger, so acquainted and every other relation count as
    // already met.
    return relationIs(candidate, Relation::stranger);
}

// A cue for the does() of the page on which a villager gives their name. Once it has run,
// stranger(candidate) turns false, and later pages and branches that test it use their wording for
// people who know each other. Its place among the pages therefore matters wherever the same branch
// tests stranger() again.
Cue meet(Villager candidate) {
    // The guard keeps a repeated introduction harmless: a villager who is already more than
    // acquainted is left alone instead of being set back to acquainted. The lambda copies
    // candidate because it runs long after this function has returned, and a reference to the
    // parameter would dangle by then.
    return when(stranger(candidate), change([=](GameState& state) { state.Relation[candidate] = Relation::acquainted; }));
}

// Daniel explains the animals, and upsets himself.
void animalsAdvice(PageBook& book) {
    // The text given to say() is for a player who has met Daniel, and the one in when() replaces
    // it for a stranger. Meeting him on this page matters further on, because branches 441, 451
    // and 452 greet the player as an acquaintance and have no stranger wording. The two pages that
    // name a key, Shift for feeding and Space for the egg, each carry a second text for touch
    // play, so a change to the controls has to be made in both. The line after each player()
    // answers what happens there, such as the lent handkerchief, so the two must stay together.
    book.branch(435, {
        say(Daniel, "Good morning, {name}. Lenna said to come and explain the animals. You slept badly, didn't you?")
            .when(stranger(Daniel), "{name}? I'm Daniel, from the Animal Store. Yes, Daniel. It's all right, everyone looks twice.")
            .does(meet(Daniel)),
        say(Daniel, "Your barn has room for four cows and four sheep, and the coop takes nine hens. Ten, and there's politics."),
        say(Daniel, "You can buy them from me on Tuesdays, Thursdays and Saturdays. I'll walk them over. Or they'll walk me."),
        say(Daniel, "They all eat Wheat. I sell it, or you can grow your own in any season."),
        say(Daniel, "Hold the Wheat, face the animal and press Shift. Cows and sheep eat daily, hens every third day.")
            .when(byTouch(), "Hold the Wheat, face her and tap the item button. Cows and sheep eat daily, hens every third day."),
        say(Daniel, "Miss a meal and they fall ill. Regular feeding puts them right, but illness shortens their lives."),
        say(Daniel, "And if nobody comes at all, they still wait by the door. They think you must be on your way."),
        say(Daniel, "They don't even get cross. They just keep looking at the... Sorry. Have you got a handkerchief?"),
        player(),
        say(Daniel, "Thank you. I'll wash it. Nicer things! A cow gives milk every day, if you have a Milker."),
        say(Daniel, "A sheep needs the Shearer, every three days. She'll look furious afterwards. That's only the haircut."),
        say(Daniel, "Hens lay in their nests. Stand below one and press Space to take the egg.")
            .when(byTouch(), "Hens lay in their nests. Stand below one and tap the green button to take the egg."),
        say(Daniel, "Or leave it. If the hen is well and there's room, you'll have a chick, and soon another hen."),
        say(Daniel, "And do talk to them. It needn't be clever. I mostly read the delivery notes to mine."),
        say(Daniel, "Feeding, milking, shearing, a chat: it all makes them happier, and that's what wins festivals."),
        say(Daniel, "Was that too much at once? Your eyes have gone like a ewe's in a thunderstorm."),
        player(),
        say(Daniel, "Oh, you kept up. Good. There's no rush to buy, you know. Wait until you can afford the Wheat."),
    });
}

// Kaitlyn tells the player what else they have inherited.
void creditorCalls(PageBook& book) {
    book.branch(436, {
        say(Lenna, "Morning, {name}! I was passing. Well, I was passing after I'd walked here. How are you settling in?"),
        player(),
        say(Lenna, "Blisters are normal. Take it at your own pace. That's the beauty of this place, there's no hurry."),
        say("???", "I am afraid there is a considerable hurry."),
    });
    book.branch(437, {
        say(Lenna, "Oh, no. Kaitlyn. What are you doing up at six?"),
        say(Kaitlyn, "Ruining a pair of shoes. Good morning, Lenna. Is nobody minding your little shop?"),
        say(Lenna, "We open at ten, as you'd know if you did your own shopping. What do you want?"),
        say(Kaitlyn, "From you, nothing. I have written to the new owner four times, on very good paper."),
        say(Kaitlyn, "Yes, you. I knew exactly who you were when we spoke. I wanted to see what I was dealing with.")
            .when(stranger(Kaitlyn), "I take it this is the new owner, underneath the mud. Does it have a name?"),
        player(),
        say(Kaitlyn, "I have now seen enough, so I shall be brief. You are standing on my farm.")
            .when(stranger(Kaitlyn), "{name}. I am Kaitlyn. I own the mansion past the forest, and you are standing on my farm."),

        // The debt.
        say(Lenna, "YOUR farm? There's a will! It's got a stamp on it and everything!"),
        say(Kaitlyn, "I have read it. \"And everything that comes with it.\" I thought that rather well put."),
        say(Kaitlyn, "I am what comes with it."),
        say(Lenna, "What is that supposed to mean?"),
        say(Kaitlyn, "It means, {name}, that your uncle borrowed money from me, and died without returning it."),
        say(Kaitlyn, "I was sorry to hear of the accident. I sent lilies. They are not included in the total."),
        say(Lenna, "He never said a word. Well, how much? If it's a few hundred, we could pass a jar round..."),
        say(Kaitlyn, "500000 gold."),
        say(Kaitlyn, "You will want a large jar."),
        say(Kaitlyn, "Here is his signature. Here it is again. Here he has drawn a small turnip, but it is still binding."),
        say(Lenna, "Five hundred thou... That's more than our whole shop. That's more than our shop with Jacob in it."),
        say(Kaitlyn, "The loan is secured on the land: the house, the field, the barn, the coop and the bees."),
        say(Kaitlyn, "By the terms, I am to receive no less than 20000 gold every season until it is cleared."),
        say(Kaitlyn, "For as long as I do, you may live here and call the place yours, if you find that comforting."),
        say(Kaitlyn, "Miss one payment and the farm passes to me that same morning."),
        say(Kaitlyn, "One. People always believe they have misheard that part."),

        // Three choices.
        say(Lenna, "But {name} didn't borrow anything! Not one coin!"),
        say(Lenna, "You can't hand somebody another person's bill. {name} has been here four days!"),
        say(Kaitlyn, "An inheritance is not a box of chocolates, Lenna. One cannot leave the ones one dislikes."),
        say(Kaitlyn, "{name} accepted the house, and has slept in the bed. The debt was accepted along with them."),
        say(Kaitlyn, "However, I am not unreasonable. There are three courses open, and I shall go through them slowly."),
        say(Kaitlyn, "The first is to pay me 500000 gold now. I have brought a bag, in case."),
        say(Kaitlyn, "No? Then the second is to sign the farm over today, and go back to the city owing nothing."),
        say(Kaitlyn, "I would have you driven to the station. There would be sandwiches."),
        say(Kaitlyn, "I do recommend the second."),
        say(Lenna, "You said three. I was counting. What's the third thing {name} can do?"),
        say(Kaitlyn, "Stay, dig, and pay me every season for the next six years or so. I mention it for completeness."),
        say(Lenna, "Well, why not? The soil's good, and {name} is a quick learner!"),
        say(Kaitlyn, "The soil was just as good for a man with thirty years' experience. I have his figures here."),
        say(Kaitlyn, "The third course ends where the second does. It merely takes longer, and hurts the back."),
        say(Kaitlyn, "Also, there are no sandwiches."),

        // What she wants with it, and how it came to this.
        say(Lenna, "What do you even want with a farm? You've never touched a vegetable that wasn't on a plate."),
        say(Kaitlyn, "Houses. Twenty-four of them, with sea views. One of them will be roughly where you are standing."),
        say(Lenna, "You'd pave it. He gave his whole life to this field, and you'd put a driveway on it."),
        say(Kaitlyn, "I did not make him borrow, {name}. He came to my door, hat in hand, after a storm took the roof."),
        say(Kaitlyn, "Then it was a bad harvest. Then a sick cow, on which he spent the price of three well ones."),
        say(Lenna, "That does sound like him. But that's never half a million."),
        say(Kaitlyn, "Then he fell behind, so he borrowed to pay the interest. Then there was interest on that."),
        say(Kaitlyn, "Each time he told me that next year would be the good one. He was always so cheerful about it."),
        say(Kaitlyn, "And each time I said, \"Of course. Take as much as you need.\""),
        say(Kaitlyn, "You need not look at me like that. Everyone else gave him advice. I gave him what he asked for."),
        say(Lenna, "But 20000 a season! I know what turnips fetch. {name} would have to fill the whole field!"),
        say(Kaitlyn, "Then it is fortunate that the field is large."),
        say(Kaitlyn, "Now, I have a surveyor waiting to hear from me, and I am sinking."),
        say(Kaitlyn, "Here is the transfer, {name}, and here is my pen. At the bottom, beside the cross."),
        say(Lenna, "Wait! Just... wait a second."),
        say(Lenna, "I talked you into this, {name}, and I didn't know the price. If you sign, I won't think any less of you."),
        say(Kaitlyn, "There, you have the grocer's blessing. Your decision, {name}. The ink is drying."),
        say(Lenna, "What are you going to do?"),
        player(),

        // The player stays.
        say(Kaitlyn, "You are giving me back my pen."),
        say(Kaitlyn, "Nobody has ever given me back the pen. I see that the optimism runs in the family."),
        say(Kaitlyn, "Very well. I shall call on the 31st of every season, at six in the morning. Have it ready the night before."),
        say(Kaitlyn, "You may pay more than the minimum, should you ever find yourself in that position."),
        say(Kaitlyn, "I shall charge no further interest. It would be like taxing a drowning man for the water."),
        say(Kaitlyn, "And since you have lost four days already, I shall accept 10000 gold for this first season."),
        say(Kaitlyn, "10000 gold, on the 31st of Spring. Write it on your hand, if there is a clean part."),
        say(Lenna, "Half price? You've never given a discount in your life. What's the catch?"),
        say(Kaitlyn, "There is none. When {name} fails, I want nobody in this village able to say that I was unfair."),
        say(Kaitlyn, "From Summer it is the full 20000, and I do not give extensions. Are we understood?"),
        player(),
        say(Kaitlyn, "Then good morning. Do keep the fences up. I should like to get them in good condition."),
    });
    // Kaitlyn has left by now, and Lenna's first words pick up the "grocer's blessing" from 437,
    // so this only works straight after it. The 10000 she repeats is the reduced sum for the first
    // season, not the usual 20000, and has to match what Kaitlyn said there.
    book.branch(438, {
        say(Lenna, "Grocer! GROCER! I hope she steps in something. I hope she steps in it with both shoes."),
        say(Lenna, "Sorry. Right. 10000 by the 31st. Sell everything, spend it on seeds, and do it again. It can be done."),
        say(Lenna, "Plant till you can't stand up. I want to be there when she has to write you a receipt."),
    });
}

// Malcolm, Isabella and Daniel announce the spring contests.
void springFestivals(PageBook& book) {
    // "Two days off" from the 10th ties this call to the 8th, so moving the festival or the call
    // means changing the words too. Text and meeting share the opening page: a stranger hears
    // Malcolm introduce himself and is acquainted from then on, while the cue does nothing for
    // anyone else. The remaining pages suit both.
    book.branch(439, {
        say(Malcolm, "Hey, {name}. I came to tell you something, and it was a really nice walk, so give me a second.")
            .when(stranger(Malcolm), "Hey, new neighbour. I'm Malcolm, I've got the Beach Shop. Meant to come a week ago, but there was swell.")
            .does(meet(Malcolm)),
        say(Malcolm, "Fishing Festival! That's it. The 10th, two days off. It's on your beach, by the way. Hope that's cool."),
        say(Malcolm, "Most fish that day wins 5000 gold. Crabs and shrimp count. Clams don't, there was a whole meeting."),
        say(Malcolm, "You'll need a rod. Item Shop's got them. Mine are more for looking at."),
        say(Malcolm, "Get it before the day, though. Every shop's shut, because everybody's down here getting tangled."),
        say(Malcolm, "Start as early as you like, then find me between ten and four to be counted. I'll be the one with no shoes."),
    });
    // Pages count from zero. The greeting is 0, the two about the forest and the ferns are 1 and
    // 2, and onPage(3) marks where the festival news starts. A player who knows Isabella goes from
    // 0 straight to 3, and a stranger reads on through 1 and 2. She is met on page 1 and not on
    // the greeting, so that the test there still sees a stranger and doesn't skip the
    // introduction. Adding or removing a page before the mark means changing the 3 in both
    // thenIf() and onPage().
    book.branch(440, {
        say(Isabella, "Good morning, {name}. I came to see how your soil was getting on, and you as well.")
            .when(stranger(Isabella), "Oh, good morning. I was saying hello to your hedge, and didn't see you. I'm Isabella.")
            .thenIf(!stranger(Isabella), std::nullopt, 3),
        say(Isabella, "I live in the forest, in the old house. People ask if it's lonely, but it's really quite crowded.").does(meet(Isabella)),
        say(Isabella, "I would have called sooner, only the ferns were unrolling and I didn't like to leave halfway."),
        onPage(3),
        say(Isabella, "There's a Crop Festival on the 29th of every season, in the square. I'm the judge."),
        say(Isabella, "Bring me a crop between ten and four. Have it in your hand, so that we can be introduced."),
        say(Isabella, "The slow growers score best. A melon has had twelve days to think. A turnip has only had three."),
        say(Isabella, "Bring plenty of the same kind, too. I add a point for every companion."),
        say(Isabella, "And a crop in its own season scores half as much again. Please don't show me a melon in Winter."),
        say(Isabella, "Somebody did, once. I was very quiet with him."),
        say(Isabella, "First prize is 5000 gold, and the whole village warms to whoever does well. You can feel it for days."),
        say(Isabella, "I do hope you'll enter, {name}. This field has missed being talked about."),
    });
    // There is no wording for a stranger here, so Daniel's call in 435 has to come first. His
    // remark that a sick hen gets half her score is repeated for cows in 451 and carried on to
    // sheep in 452, so the three should change together.
    book.branch(441, {
        say(Daniel, "Good morning. Sorry about the feathers. It's the Chicken Festival on the 15th, and mine can tell."),
        say(Daniel, "I'm the judge. People bathe them and polish their beaks, and I haven't the heart to say it's no use."),
        say(Daniel, "All I look at is how happy she is. A hen who's been fed and talked to stands quite differently."),
        say(Daniel, "She must be well, too. If she's poorly I have to halve her score, and then I lie awake."),
        say(Daniel, "It's in the square, from ten. To enter, talk to your hen in the coop before four. It's polite to ask."),
        say(Daniel, "Come even if you haven't one. Lenna says you have a history with hens, and it might help to talk."),
    });
}

// Couple's Day, the mine and Founder's Day.
void summerNews(PageBook& book) {
    // Jennifer speaks of today, so this belongs to the morning of Couple's Day itself, before the
    // meeting between four and ten. Every line takes a sweetheart for granted and there is no
    // variant for a single player, so the branch must be started only for somebody who has one.
    book.branch(448, {
        say(Jennifer, "{name}! Do you know what today is? I've been awake since four, knowing it."),
        say(Jennifer, "Couple's Day! And for years it's been me and Charlie, and Kurtis and Margaret, nodding at each other."),
        say(Jennifer, "But a little bird tells me somebody isn't single any more. Several birds. I did go round asking."),
        say(Jennifer, "Oh, you've gone pink! Stay just like that, I want to remember it for the ceremony."),
        say(Jennifer, "Now, go and find your sweetheart this evening, between four and ten. Say hello, and the rest will happen."),
        say(Jennifer, "I shan't follow you. Charlie has made me promise, in writing."),
    });
    // Works like Isabella's call in 440, but with a single page of introduction, so the jump goes
    // to 2: greeting 0, handshake 1, mine 2. The handshake page holds the meeting, and those who
    // know Vanessa pass over it. Her words to a stranger, "Whole season here", are true only once
    // the first season is over.
    book.branch(449, {
        say(Vanessa, "{name}! Good, you're up. Would've been awkward otherwise, I knock hard.")
            .when(stranger(Vanessa), "So you're {name}. Whole season here and not one word to me. Scared, or just busy?")
            .thenIf(!stranger(Vanessa), std::nullopt, 2),
        say(Vanessa, "Vanessa. Blacksmith. Shake. Huh, decent grip. All right, you're forgiven.").does(meet(Vanessa)),
        onPage(2),
        say(Vanessa, "Know that cave by my smithy? Lost my temper near it. Back wall fell in. It's a mine!"),
        say(Vanessa, "Copper, iron, silver, gold. Jewels, even. Fresh lot every morning, don't ask me how. Help yourself."),
        say(Vanessa, "Get a pickaxe from the Item Shop. Face a rock, hit it. Nothing? Hit it again. That's the whole trade."),
        say(Vanessa, "Bring me ore and I'll make you tools that take less out of you. Race you to the first diamond."),
    });
    // Lenna congratulates the player on a Payment Day already survived, so this can't come before
    // the first payment. The braces hold a sum and not just a name: in year 1 the village turns
    // 162, in year 2 it turns 163, and the line stays right every year without a new text.
    book.branch(450, {
        say(Lenna, "Look at you! Sunburnt, filthy and still here. I had to stop on the path and be smug for a minute."),
        say(Lenna, "You got through a Payment Day. Kaitlyn's surveyor has gone home, you know. He bought a postcard."),
        say(Lenna, "Anyway, the 12th is Founder's Day. The village turns {year+161}, and doesn't look a day over 150."),
        say(Lenna, "There's no contest. Nobody gets weighed. We just go round to each other and talk."),
        say(Lenna, "People come over all sentimental. One chat on Founder's Day does as much as ten on any other."),
        say(Lenna, "Presents go down well, too. That's a tradition, and I'd say so even if I didn't run a shop."),
        say(Lenna, "So water early and do the rounds, {name}. It's for people who live here, and that's you now."),
    });
}

// Daniel's two fall contests, and Jennifer on the year's end.
void lateNews(PageBook& book) {
    // The first of the two calls, and it explains the judging in full, because 452 leans on it
    // with "Me again" and "Same rules".
    book.branch(451, {
        say(Daniel, "Good morning. Don't mind the limp. It's the Cow Festival on the 4th, and one of mine leaned on me."),
        say(Daniel, "It's judged just like the hens: how happy she is, and half marks if she's unwell."),
        say(Daniel, "You can't cram for it, I'm afraid. A cow remembers every morning you turned up."),
        say(Daniel, "Talk to her in the barn between ten and four, and she'll bring you along to the square."),
        say(Daniel, "If you see Rick standing behind something, leave him be. He and cows go back a long way."),
    });
    // "In two days" and the 24th put this on the 22nd. It also calls itself the last contest of
    // Daniel's year, so a later one would make the line untrue.
    book.branch(452, {
        say(Daniel, "Me again. Sheep Festival, in two days. It's my last one this year, and then I'm going to lie down."),
        say(Daniel, "Same rules: happy and healthy. Ask her in the barn on the 24th, between ten and four."),
        say(Daniel, "Shorn or woolly makes no difference. Charlie tried a waistcoat one year, and that didn't either."),
        say(Daniel, "If I seem to nod off during the judging, give me a nudge. It's having to count them."),
    });
    // Meant for the day before the last night of the year, since it says "Tomorrow's". Like the
    // Couple's Day call it speaks to a player who has somebody, and offers no other wording.
    book.branch(453, {
        say(Jennifer, "Tomorrow's New Year's Eve! The last night of the whole year. I always feel I should have got it something."),
        say(Jennifer, "We all meet in the square from eight, and stand about freezing until midnight. It's heavenly."),
        say(Jennifer, "And you have somebody to freeze with! Find them in the crowd, and you can count down together."),
        say(Jennifer, "Whoever you're looking at on the stroke of twelve, you keep all year. I made that up, but it works."),
    });
}

}  // namespace

// The one function here that can be called from outside, as the rest sit in the unnamed namespace.
// A new group of calls therefore stays out of the book until it is added to this list. Each branch
// carries its own number, so the order of the calls doesn't decide which number a scene gets.
// Taken here are 435 to 441 and 448 to 453.
void addVillagePages(PageBook& book) {
    animalsAdvice(book);
    creditorCalls(book);
    springFestivals(book);
    // The numbers jump from 441 to 448 at this point. Scenes are known by these numbers, so don't
    // close the gap by renumbering.
    summerNews(book);
    lateNews(book);
}

}  // namespace furrow
