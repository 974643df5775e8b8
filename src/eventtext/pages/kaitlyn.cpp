// Kaitlyn's story. She uses contractions only when she has lost her footing.
#include "eventtext/chapters.h"
#include "eventtext/courtship.h"

namespace furrow {
namespace {

// Kaitlyn has had the player looked into, and one thing is missing from the file.
void firstFriendship(PageBook& book) {
    book.branch(99, {
        say(Kaitlyn, "Do not stop on my account. I came to look at my collateral, and you happen to be standing on it."),
        say(Kaitlyn, "I have had you looked into, by the way. I do it for everyone who owes me money."),
        say(Kaitlyn, "The file came this morning. It is four pages long, and one of those is the invoice."),
        say(Kaitlyn, "Born in the city. Schooled in the city. The small bedroom of your parents' flat, with a view of a wall."),
        say(Kaitlyn, "Under Agricultural Experience, my man was able to find a pot of basil."),
        say(Kaitlyn, "It lasted until the Thursday."),
        player(),
        say(Kaitlyn, "There is no need to look like that. The neighbours all agreed that you tried."),
        say(Kaitlyn, "Here is my forecast. One morning your back will hurt, and the watering will wait until tomorrow."),
        say(Kaitlyn, "The harvest will be late, the 31st will be punctual, and you will be a few hundred short."),
        say(Kaitlyn, "You passed arithmetic. It is on page two. So you know all this, and you still get up at six."),
        say(Kaitlyn, "I dislike a gap in a file. Why do you insist on staying?")
            .ask(Kaitlyn, {answer("To prove you wrong!", -1000), answer("I like it here.", +3000).thenPage(6)}),
    });
    // Two replies lie end to end. Pages count from 0, so the six before the marker are 0 to 5 and
    // the first one after it is 6. The thenEnd on page 5 keeps the scornful reply from running on
    // into the softer one, and the last run needs none because the list stops there. Add a page
    // above the marker and the 6 has to become 7 both here and in branch 99.
    book.branch(100, {
        say(Kaitlyn, "Ha! Is that all? I paid for four pages, and the answer is spite?"),
        say(Kaitlyn, "A man once opened a hat shop to prove me wrong. Kurtis keeps the mower in it."),
        say(Kaitlyn, "You propose to give the best years of your knees to annoying someone who sleeps perfectly well."),
        say(Kaitlyn, "Still, angry people dig deeper. It will save me something on the foundations."),
        say(Kaitlyn, "When the day comes, I shall stand on this very spot and laugh. I may bring a chair."),
        say(Kaitlyn, "Good day. You have missed a weed.").thenEnd(),

        onPage(6),
        say(Kaitlyn, "You LIKE it. There is no column for that."),
        say(Kaitlyn, "...I will grant you the light. It comes off the sea at about four and gets into everything."),
        say(Kaitlyn, "And people here leave their doors unlocked, and say good morning. To one another, at any rate."),
        say(Kaitlyn, "So be practical. Sign the farm over, let me build my houses, and save up to buy one."),
        player(),
        say(Kaitlyn, "Number twelve would be just where you are standing. It has a breakfast nook."),
        say(Kaitlyn, "No? Then have some advice, and note the date, because I am not charging for it."),
        say(Kaitlyn, "Do not get fond of anything that can be taken away. I have seen that from both sides of the desk."),
    });
}

// The player calls at the mansion, and is received in the kitchen.
void secondFriendshipVisit(PageBook& book) {
    book.branch(101, {
        say(Kurtis, "Good day, {name}. If it is a delivery, we ask that you do not hand it to my wife."),
        player(),
        say(Kurtis, "To see Miss Kaitlyn. I understand. And you have not been sent for?"),
        say(Kurtis, "Margaret, my dear, please tell Miss Kaitlyn that {name} has called. Voluntarily."),
        say(Margaret, "A caller! Oh! Yes! I'll take the stairs one at a time and everything!"),
    });
    // Kurtis's two kinds of caller set up his last line in branch 108, where he had hoped to start
    // a third column. Keep the count at two or that line stops making sense.
    book.branch(102, {
        say(Kurtis, "You will forgive the stir. The visitors' book was bought ten years ago, and it still creaks."),
        say(Kurtis, "As a rule there are two kinds of caller. The first has come to beg, and wipes his feet."),
        say(Kurtis, "The second has come to complain, and does not."),
        say(Kurtis, "I keep a handkerchief ready for the one and a firm grip for the other."),
        say(Kurtis, "You wiped your feet, and yet you appear cheerful. I hardly know what to do with my hands."),
    });
    // She sends both servants away, so the talk in branch 107 is meant to have no witnesses. That
    // is what makes it awkward when Margaret is found listening in branch 109.
    book.branch(103, {
        say(Kaitlyn, "So it is true. I assumed that Margaret had hit her head again."),
        say(Kaitlyn, "Leave us, both of you. Find something to polish, a long way off."),
        say(Kurtis, "Very good, Miss Kaitlyn. I believe our own doorknob is due."),
    });
    // Margaret is answering "both of you" from branch 103. The page has its own id, and folding it
    // into a neighbour would leave a hole in the run of ids from 99 to 157.
    book.branch(104, {
        say(Margaret, "Oh, BOTH of us! Kurtis, wait, I'll hold the cloth!"),
    });
    // The sofa is refused here and half promised at the end of branch 113, as a measure of how far
    // the player has come. The two lines need each other.
    book.branch(105, {
        say(Kaitlyn, "The sofa is for people with appointments. You may have the kitchen. Follow me."),
    });

    // The lambda captures nothing and reads the state it is handed, so it answers for the debt at
    // the moment it is tested, not for the debt when the pages were put in the book. The
    // comparison is strict: a debt of 1 counts, a debt of 0 does not.
    const Condition inDebt = stateIs([](const GameState& state) { return state.debt > 0; });
    // The question is kept once, without answers, so that both versions of branch 106 ask it in
    // exactly the same words.
    const Page question = say(Kaitlyn, "You have walked a long way to tell me something, and I can spare four minutes. What is it?");
    // It has no thenPage, so it opens branch 107 at page 0, where the speech about the debt
    // begins.
    const Answer plead = answer("Please reconsider the debt.", -1000);
    // The target page travels with the answer, so it leads to page 15 of branch 107 whether it is
    // offered alone or listed second. Without it, a player who owes nothing would ask to hang out
    // and be lectured about the debt.
    const Answer befriend = answer("I want to hang out.", +3000).thenPage(15);
    // The pages given to Branch are the fallback, and when() supplies the ones used while inDebt
    // holds. With a debt of 500 both answers are offered; with 0 there is just the friendly one,
    // and this question cannot lead to pages 0 to 14 of branch 107. Each version attaches its
    // answers to a fresh copy of the page, so the two lists cannot mix and the const original
    // stays bare.
    book.branch(106, Branch({Page(question).ask(Kaitlyn, {befriend})})
                         .when(inDebt, {Page(question).ask(Kaitlyn, {plead, befriend})}));
    // The debt reply fills pages 0 to 14, silent player turns included, so the friendly reply
    // starts at 15, the number held by befriend. The debt run stops at thenEnd with her shout for
    // Kurtis. The friendly run ends on a player page that carries goToStep(13), because nobody is
    // called to show the player out on that path. A page added to the first run moves the second,
    // and both 15s must follow.
    book.branch(107, {
        say(Kaitlyn, "Ah. The debt. Of course it is."),
        say(Kaitlyn, "Do you know, coming down the stairs, I actually wondered what it might be?"),
        say(Kaitlyn, "Let me save you the speech. The sum is large, the work is hard, and it is all most unfair."),
        say(Kaitlyn, "I have heard it sobbed and I have heard it shouted. One man had set it to music."),
        say(Kaitlyn, "In all that time, complaining has not altered a single digit."),
        player(),
        say(Kaitlyn, "It was not easy. You think all this was simply left to me in a drawer?"),
        say(Kaitlyn, "I was left a house with a bad roof, and a hall full of grown men holding papers. I was fourteen."),
        say(Kaitlyn, "I read every page with a dictionary on my knee. Each coin I have, I got back or made myself."),
        say(Kaitlyn, "Nobody reconsidered anything for me. I know, because I asked."),
        player(),
        say(Kaitlyn, "If you want someone to blame, try your uncle. I offered a loan, and he was free to refuse it."),
        say(Kaitlyn, "He signed at that very table. He did not even turn the page over."),
        say(Kaitlyn, "The figure stands. Your four minutes are up, and I regret all of them."),
        say(Kaitlyn, "KURTIS!").thenEnd(),

        onPage(15),
        say(Kaitlyn, "Hang out of what?"),
        say(Kaitlyn, "Oh. The expression. Two people occupy the same place, and nothing is achieved."),
        say(Kaitlyn, "And what do you get at the end of it? A favour? An introduction? There is always something."),
        say(Kaitlyn, "...You think I am lonely. That is what this is. You have come here to be CHARITABLE."),
        player(),
        say(Kaitlyn, "For your information, I have a great many friends. I am barely able to keep track."),
        say(Kaitlyn, "There is Kurtis."),
        say(Kaitlyn, "There is Margaret, who is an entirely separate person."),
        say(Kaitlyn, "And there is... I get a very warm card every Winter from the people who insure the pool."),
        player(),
        say(Kaitlyn, "Yes, I pay them! I pay all of them! I do not see what that has to do with it!"),
        say(Kaitlyn, "This meeting is over. You know where the door is. Please go and be on the other side of it."),
        player().does(goToStep(13)),
    });
    // This belongs to the debt reply alone: Kurtis is answering the "KURTIS!" that closes it. The
    // friendly reply jumps away with goToStep(13), so nothing here should mention hanging out.
    book.branch(108, {
        say(Kurtis, "You called, Miss Kaitlyn. I believe they heard it in the village."),
        say(Kaitlyn, "Show {name} out. And put it in the book with all the others."),
        say(Kurtis, "Very good. This way, please. ...I had hoped to start a third column."),
    });
}

// Margaret speaks her mind, and Kaitlyn tries doing nothing in company.
void secondFriendshipOuting(PageBook& book) {
    book.branch(109, {
        say(Kaitlyn, "Hang out. Honestly. As though I were washing."),
        say(Kaitlyn, "Margaret, that wall does not normally breathe through its mouth. Come in here."),
        say(Margaret, "Eep!"),
    });
    // The player is not in on this talk, so there is no player() page, and the servants speak of
    // the player by name. Margaret repeats {name} where a pronoun would have to be written as a
    // pair such as {him|her}. Her closing remark about the silent gate is the clue that the player
    // has not left, and branch 111 acts on it.
    book.branch(110, {
        say(Margaret, "I was only dusting, Miss Kaitlyn! It's just that I was doing it with my ear."),
        say(Kaitlyn, "Then you will have dusted the part where the matter was closed."),
        say(Margaret, "Yes, Miss Kaitlyn. Only... may I say something? You can take it out of my wages."),
        say(Kaitlyn, "After the soup tureen, there is very little left to take it out of. Be brief."),
        say(Margaret, "Nobody's come to ask if you can play since you were little. Nobody, until {name}."),
        say(Margaret, "If you send {name} off too, it'll just be us and the ledgers until you're old. And it'll hurt."),
        say(Kaitlyn, "That is ENOUGH. I employ you to drop things, Margaret. Drop this."),
        say(Margaret, "...Yes, Miss Kaitlyn. Sorry, Miss Kaitlyn."),
        say(Margaret, "I'll go and do the hall. I didn't hear the gate, by the way. It squeaks, when somebody leaves."),
    });
    // Kaitlyn is alone and talking to herself. The gate comes from Margaret's last line in branch
    // 110, and going to inspect it is her excuse for running into the player in branch 112.
    book.branch(111, {
        say(Kaitlyn, "Impertinent woman. She cannot pour tea into a cup, and yet she never misses ME."),
        say(Kaitlyn, "...I had better inspect that gate. Purely as its owner."),
    });
    // Her broken-off sentence repeats the order she gave near the end of branch 107, to go and be
    // on the other side of the door. The joke is that the player obeyed it to the letter, so the
    // wording in both places has to stay close.
    book.branch(112, {
        say(Kaitlyn, "Aah! Why are you still HERE?"),
        say(Kaitlyn, "I told you to go and be on the other side of the..."),
        player(),
        say(Kaitlyn, "Yes. I see. That is, to the letter, what I said. I would have been proud of that one myself."),
        say(Kaitlyn, "It so happens that I have had a cancellation. Well? Where does one go, to do this hanging?"),
    });
    // Her account of the uncle's loan overturns the one in branch 107, where she said he was free
    // to refuse it. The two are meant to disagree: first the excuse, then the truth. The tomatoes
    // he brought her come back in a different light in branch 157, so they should stay in.
    book.branch(113, {
        say(Kaitlyn, "So this is it? We stand here, and the sea goes in and out? When do we begin?"),
        say(Kaitlyn, "...Oh. We have begun."),
        say(Kaitlyn, "I have had this shore surveyed three times. None of the reports mentioned the sound."),
        say(Kaitlyn, "My shoulders have gone down. I had thought they were simply built up there."),
        say(Kaitlyn, "I have a question, and I would like it answered without tact."),
        say(Kaitlyn, "Why do you not hate me? Everyone else manages it, and on far weaker grounds."),
        player(),
        say(Kaitlyn, "Then you do not have the facts. I wanted this land, so I worked on your uncle for years."),
        say(Kaitlyn, "Whenever he swore off borrowing, I would call by and remark that the barn looked tired."),
        say(Kaitlyn, "I always happened to have a pen. He thought I was the only one looking out for him."),
        say(Kaitlyn, "He used to bring me tomatoes when he came to sign. He picked out the good ones."),
        say(Kaitlyn, "There. That is full disclosure. You may withdraw your offer without penalty."),
        player(),
        say(Kaitlyn, "You are a shocking judge of a deal. Very well: friends. But money comes first, and always will."),
        say(Kaitlyn, "You may call at the house again. I shall see about getting you as far as the sofa."),
    });
}

// It takes her two attempts.
void confessionScene(PageBook& book) {
    // The first attempt fails without a question, so there is nothing here for the player to
    // answer. The guttering is what she is scolding herself about in branch 115.
    book.branch(114, {
        say(Kaitlyn, "{name}. Good. I have an item to raise, and I would like to get through it without questions."),
        say(Kaitlyn, "It has come to my attention that I... That is, in the course of our dealings, I have become..."),
        say(Kaitlyn, "...concerned about the guttering on this barn. That is all. Good day."),
    });
    // A moment on her own between the two attempts. She talks to herself by name here, so {name}
    // would be out of place.
    book.branch(115, {
        say(Kaitlyn, "Guttering. I have made bankers cry, and I said GUTTERING. No. Turn round, Kaitlyn."),
    });
    // The 3 handed to confession matches onPage(3) in branch 117, where the refusal starts;
    // accepting reads from page 0. The price is spelled out inside the text and is not passed as a
    // number of its own, so the note has to be edited by hand if the cost of the ring changes. The
    // \n marks break the note into short lines.
    book.branch(116, {
        say(Kaitlyn, "Strike that, {name}. I have never been so nervous in my life, and I do not care for it at all."),
        say(Kaitlyn, "You are the only person who has ever looked pleased to see me coming. I find I cannot do without it."),
        say(Kaitlyn, "I cannot work. I open a ledger, and I think of you, and then it is dark and I have not turned the page."),
        narrate("Kaitlyn holds out a silver ring. The receipt is folded very small in her other hand."),
        say(Kaitlyn, "I have no leverage. I looked for some, naturally. So I am just going to have to ask."),
        confession(Kaitlyn, "Will you go out with me? ...Please?\n(Note: You must reciprocate the ring\nwhich will cost you 5000 gold.)", 3),
    });
    // Pages 0 to 2 take the yes and page 3 onwards takes the no. Without thenEnd on page 2 she
    // would skip home happy and then, in the same breath, say that she had expected to be refused.
    // The 3 is also the last argument of confession in branch 116.
    book.branch(117, {
        say(Kaitlyn, "Just like that? Without haggling? I was prepared to go as high as two rings."),
        say(Kaitlyn, "You know just what I have done, {name}, and to whom. And you looked at all that and said yes."),
        say(Kaitlyn, "Thank you. I am going home now, at a normal speed. Do not watch, in case I skip.").thenEnd(),

        onPage(3),
        say(Kaitlyn, "No. Quite. I had it at seventy per cent that you would say so."),
        say(Kaitlyn, "One cannot send a person bills and then expect... It was a sound decision. I would have advised it."),
        say(Kaitlyn, "Well, now I have tried asking someone out, and I need never do it again as long as I live."),
    });
}

// Setting out for lunch, and the welcome at Rick's.
void firstDateArrival(PageBook& book) {
    // Margaret has the first word, before Kaitlyn is there to stop her. The double mopping opens a
    // run of housekeeping trouble that ends with the vase in branch 120.
    book.branch(118, {
        say(Margaret, "You and Miss Kaitlyn! Courting! Oh, congratulations! I cried so much I had to mop twice."),
    });
    // The does(face(...)) hangs on one page, so Margaret turns to Kaitlyn with the very line that
    // first addresses her. Put on the page before, it would have her turn too early, while she is
    // still talking to the player.
    book.branch(119, {
        say(Margaret, "We'd quite given up, you know. Kurtis thought she might marry a bank."),
        say(Kaitlyn, "Did he."),
        say(Margaret, "Miss Kaitlyn! How nice you look! Much better than the first five dresses!").does(face(Margaret, East)),
        say(Kaitlyn, "Margaret. Look at my face, and tell me what you think it means."),
        say(Margaret, "It means the dining room wants dusting, Miss Kaitlyn."),
    });
    // Three dresses here and five in branch 119 is a disagreement between the two women, not a
    // slip to be evened out. The crash cuts off her sentence, so the narrate page has to sit
    // between "the big blue-" and "...vase."
    book.branch(120, {
        say(Kaitlyn, "It was three dresses. We are going to lunch, and we shall not discuss it."),
        say(Kaitlyn, "You will have gathered that Margaret has no control over what comes out of her mouth. Or hands."),
        say(Kaitlyn, "We began with thirty-six teacups. I now take my tea in a gravy boat on alternate days."),
        say(Kaitlyn, "She once broke a cushion. I had a man in to look at it, and he could not tell me how."),
        say(Kaitlyn, "Happily, there is nothing fragile left in the dining room except the big blue-"),
        narrate("CRASH! Something round rolls a long way across the parquet, wobbles, and lies down."),
        say(Kaitlyn, "...vase."),
        say(Kaitlyn, "Margaret, are you bleeding? No? Then I have heard nothing, and I will hear it at five o'clock."),
        say(Kaitlyn, "Give me your arm. I have set two hours aside for being happy, and we are behind schedule."),
    });
    // Her last line sends the player off to the table, which is what lets branch 122 happen
    // unheard. The excuse about the specials is then used again in branches 129, 137 and 152, so
    // the word must not be changed in one place alone.
    book.branch(121, {
        say(Kaitlyn, "Good day, Rick. A table for two."),
        say(Rick, "{name}, you've got something stuck to your arm. Want it scraped off?"),
        say(Kaitlyn, "How droll. We are here together. Socially."),
        say(Rick, "Then I'll count the spoons. Socially."),
        say(Kaitlyn, "I assume that you do still serve food, between remarks?"),
        say(Rick, "To people. For you I'd have to check what a leech eats."),
        say(Kaitlyn, "Hee hee. Rick and I have our little jokes."),
        say(Kaitlyn, "{name}, go and take that table in the far corner. I just want to ask about the specials."),
    });
}

// What Kaitlyn says to Rick while the player is out of earshot.
void firstDateThreat(PageBook& book) {
    // The player is at the table, so there is no player() page and {name} is spoken of as somebody
    // absent. That is why the text needs pairs such as {He|She} and {himself|herself}, the male
    // form first. Many later lines lean on this talk: the flue and the garage in branch 152, the
    // mortgages in 153, the tape measure in 156, and the halved payment with its waived interest
    // in 137. Her last line changes tone at once because it is meant to carry to the table.
    book.branch(122, {
        say(Kaitlyn, "Keep smiling, Rick. We can be seen from the table."),
        say(Kaitlyn, "Now. You will never speak to me like that in front of my guest again."),
        say(Rick, "This is my smile. And it's my restaurant."),
        say(Kaitlyn, "It is, is it not? You must be very attached to it."),
        say(Rick, "Don't bother. I never borrowed a coin off you. I washed pots for five years so I wouldn't have to."),
        say(Kaitlyn, "I know. I had you looked into. I thought it showed real character."),
        say(Kaitlyn, "I only ask for one pleasant hour. What have I ever done to you?"),
        say(Rick, "To me? Nothing. I just feed the ones you've done it to."),
        say(Rick, "Lenna came in the night your lawyers finished with her. Ordered one soup and two spoons."),
        say(Rick, "The old man from the farm sat over there every 31st. Said he wasn't hungry. He was hungry."),
        say(Rick, "Now you walk in wearing his family like a handbag, and I'm meant to light a candle."),
        say(Kaitlyn, "Yes. A candle would be lovely."),
        say(Kaitlyn, "I have never been on a date before. {name} is going to enjoy it, and you are going to help."),
        say(Rick, "Or what?"),
        say(Kaitlyn, "Your kitchen flue stands four inches too near the lane. Did you know? I have known for years."),
        say(Kaitlyn, "Your licence comes up before a board of three. I hold the mortgages of two."),
        say(Kaitlyn, "The third is frightened of me on a purely amateur basis."),
        say(Kaitlyn, "One letter, and you would be shut by Friday. I think this room would make a nice garage."),
        say(Rick, "You don't own a car."),
        say(Kaitlyn, "I would buy one."),
        say(Kaitlyn, "I would not even drive it. I would just come by now and then, to see it standing on your stove."),
        say(Kaitlyn, "You have gone the colour of your hat. Do you need to sit down?"),
        say(Rick, "...This place is all I've got. You know that."),
        say(Rick, "Course you know. You've probably got it written down."),
        say(Kaitlyn, "Page one. Do we understand each other?"),
        say(Rick, "Candle. Manners. Fine. What's the game, though? Soften the farmer up, then take the field?"),
        say(Kaitlyn, "If I had wanted it that badly, I would hardly have halved the first payment and waived the interest."),
        say(Rick, "You did what?"),
        say(Rick, "You charged Jones interest on a stamp."),
        say(Rick, "You had that farm in your fist, first season, and you went easy. On {name}. A stranger."),
        say(Kaitlyn, "It was a commercial decision, and it is not to leave this room."),
        say(Rick, "It's real, then. You actually like {name}. That's the worst thing I've heard all day."),
        say(Rick, "Because {name} thinks that's who you are. The one who knocks a bit off."),
        say(Rick, "{He|She} hasn't met this one. The one with the tape measure."),
        say(Kaitlyn, "And there is no reason why they should ever be introduced."),
        say(Rick, "You can't keep a lid on it. Some day somebody'll cross you, and {name} will be stood right there."),
        say(Kaitlyn, "{He|She} thinks well of me. It is the only thing I own that I could not replace."),
        say(Kaitlyn, "So consider what I might do to a person who damaged it."),
        say(Rick, "I won't say a word to {him|her}. Won't need to."),
        say(Rick, "{He|She}'ll see how cruel you are all by {himself|herself}. I just hope I'm not carrying soup."),
        say(Kaitlyn, "...We will have two of the tomato tart. Thank you SO much, it all sounds delicious!"),
    });
    // Rick wonders how she measured a flue that is on the roof. In branch 130 he asks himself
    // where he put the ladder, which is the other half of the same thought.
    book.branch(123, {
        say(Rick, "Four inches. When did she measure it? It's on the roof."),
        say(Rick, "I've had a pan of oil go up in my face, and I'd sooner do that again. Terrifying woman."),
    });
}

// The meal, and three ways of settling the bill.
void firstDateMeal(PageBook& book) {
    // His stiff good manners are the terms he agreed to in branch 122, candle included. The player
    // has not heard that talk, so nothing he says here may explain it.
    book.branch(124, {
        say(Rick, "Two tomato tarts. I have lit the candle. It is a pleasure to have you both. Enjoy."),
    });
    // Each silent player() page stands for a question, and her next line shows which one: "It was
    // only business" answers what she and Rick were talking about. The entry under Sundries is
    // picked up again in the last line of branch 157.
    book.branch(125, {
        say(Kaitlyn, "There, you see? He is perfectly sweet once one takes an interest in his building."),
        player(),
        say(Kaitlyn, "It was only business. We were discussing ventilation."),
        say(Kaitlyn, "People often look like that after talking to me. It wears off in a day or two."),
        say(Kaitlyn, "Eat your tart. ...Oh, that is annoying. It is wonderful."),
        player(),
        say(Kaitlyn, "Oh, I have eaten here. But always alone, and facing the wall. It tastes quite different this way round."),
        say(Kaitlyn, "I come to the village when I am hungry or owed something, and I go round by the back of the Library."),
        player(),
        say(Kaitlyn, "Because they stop talking. I open a door on a room full of people laughing, and I hear it stop."),
        say(Kaitlyn, "I earned that, so I can hardly complain. I simply prefer to leave them the laughing."),
        say(Kaitlyn, "You carry on when I come in. I have no heading for you in my books, you know. You are under Sundries."),
    });
    // Three answers open three runs of branch 127. Letting her pay scores +1000 and starts at page
    // 0, splitting scores +3000 and starts at page 5, and paying for it all scores -1000 and
    // starts at page 8. The generous choice is the one she resents, so the scores should not be
    // put in order of kindness.
    book.branch(126, {
        say(Rick, "The bill. No hurry. Only if it's convenient. Who's paying?")
            .ask(Kaitlyn, {answer("Let Kaitlyn pay.", +1000), answer("Split the bill.", +3000).thenPage(5),
                           answer("Pay for everything.", -1000).thenPage(8)}),
    });
    // Pages 0 to 4, 5 to 7 and 8 to 9 hold the three replies, which also shows that an onPage
    // marker is not counted as a page: 5 plus the three pages after it gives 8. The first run goes
    // on without a jump, the second leaves through goToStep(24) and the third through
    // goToStep(30), so each reaches its own farewell. A page added to the first run moves both
    // markers and both thenPage numbers in branch 126; one added to the second moves just the 8.
    book.branch(127, {
        say(Kaitlyn, "I am. It is the one part of a date that I know I am good at."),
        say(Rick, "You've counted wrong. This is two hundred over."),
        say(Kaitlyn, "I have never been two hundred over in my life. It is a tip."),
        say(Rick, "A tip. From you. ...What's the interest on it?"),
        say(Kaitlyn, "The pastry was excellent. Put it away before I think about it.").thenEnd(),

        onPage(5),
        player(),
        say(Kaitlyn, "Half each, as equal partners. ...Yes. I should like that. You owe the odd coin; you had more bread."),
        say(Rick, "Half and half. Exact to the coin. Lovely. Thank you both.").does(goToStep(24)).thenEnd(),

        onPage(8),
        player(),
        say(Rick, "All of it. Decent of you, {name}. Thanks. ...I'm going to go and stand over there now.").does(goToStep(30)),
    });
}

// Each way of paying has its own way of leaving.
void firstDateLeaving(PageBook& book) {
    // Branches 128 to 130 follow the bill that Kaitlyn paid. She sends the player ahead so that
    // she can have the next words with Rick alone.
    book.branch(128, {
        say(Kaitlyn, "Come along, {name}. I have a vase to be told about. You go first; I am right behind you."),
    });
    // She is testing whether he will keep quiet, and "the specials" is the agreed story from
    // branch 121. The player has gone ahead, so this talk must stay unknown to the player until
    // branch 137.
    book.branch(129, {
        say(Kaitlyn, "Oh, Rick? What did we talk about, earlier?"),
        say(Rick, "The specials."),
        say(Kaitlyn, "And if {name} should come in alone one day, and ask you nicely?"),
        say(Rick, "There were a lot of specials."),
        say(Kaitlyn, "What a good memory you have. Do look after it."),
    });
    // The two hundred is the tip from branch 127, so this line fits no other way of paying. The
    // jump on the last page uses the same step as branch 133, which carries this path past the
    // farewells written for the other two answers.
    book.branch(130, {
        say(Rick, "Two hundred gold for a year off my life. I'd have said I was worth more."),
        say(Rick, "...Where did I put the ladder?").does(goToStep(35)),
    });

    // Branches 131 to 133 follow the split bill. Her relief that the player did not pay for
    // everything, and her remark about being offered half, would be false after either of the
    // other answers.
    book.branch(131, {
        say(Kaitlyn, "I was afraid you would try to pay for everything. People do, when they want something afterwards."),
        say(Kaitlyn, "Or else they sit on their hands and look at my purse. Nobody has ever offered me half."),
        say(Kaitlyn, "I want to do this again, and soon. Shall we say that it renews automatically?"),
    });
    // The turn north is tied to the line about his vanity, so she looks away before she comes to
    // what is really on her mind. As in branch 129, what she says concerns {name} and is not meant
    // for the player's ears.
    book.branch(132, {
        say(Rick, "You've stopped. Why have you stopped?"),
        say(Rick, "If you feel ill, it wasn't the tart. I thought about it, but I wouldn't do that to pastry."),
        say(Kaitlyn, "It never crossed my mind. You are far too vain.").does(face(Kaitlyn, North)),
        say(Rick, "Then what?"),
        say(Kaitlyn, "Our conversation. {name} is never to hear one word of it."),
        say(Rick, "What conversation."),
        say(Kaitlyn, "Precisely. And thank you for lunch. It was the nicest I have ever had."),
    });
    // The garage is the threat from branch 122 and the thank-you is her last line in branch 132.
    // The goToStep(35) is needed here too, because without it this path would run on into the
    // quarrel of branch 134.
    book.branch(133, {
        say(Rick, "She meant that. The thank-you and the garage. She meant both."),
        say(Rick, "Longest hour of my life, and I've made risotto for forty.").does(goToStep(35)),
    });

    // Branches 134 and 135 follow the answer "Pay for everything." They come last of the three
    // farewells, so they need no goToStep to get past another one. She walks out alone here, while
    // the other two paths end on good terms.
    book.branch(134, {
        say(Kaitlyn, "What did you just do?"),
        say(Kaitlyn, "You did not ask. You did not even glance at me. You simply settled me, like a gas bill."),
        say(Kaitlyn, "I have not owed anyone anything since I was fourteen, and now I owe you a TART."),
        say(Kaitlyn, "It was going so well, and you have spoiled it. No, stay in your seat. I can find the door."),
    });
    // Rick hints at the threat but says that he cannot tell, which keeps the promise he made in
    // branch 122. If he said more here, Kaitlyn's confession in branch 137 would come as old news.
    book.branch(135, {
        say(Rick, "You all right? You've still got your wallet open."),
        player(),
        say(Rick, "You bought her lunch and she took it as an attack. That's her on a good day."),
        say(Rick, "Give her up. I can't tell you why. Take up something safer, like wasps."),
    });
}

// Kaitlyn audits herself, and brings the findings to the farmhouse.
void secondDate(PageBook& book) {
    book.branch(136, {
        say(Kaitlyn, "Hello? It is Kaitlyn. I am knocking. I have not come to collect anything."),
    });
    book.branch(137, {
        say(Kaitlyn, "So this is where you live, {name}. I know the floor area by heart, but I have never been in."),
        say(Kaitlyn, "The plans do not show that it is warm. Or that you own just the one saucepan lid."),
        say(Kaitlyn, "No, I shall not sit. If I sit, you will make tea, and I shall let you, and go home without saying it."),
        say(Kaitlyn, "I have been conducting an audit. Of myself. There are irregularities."),
        player(),
        say(Kaitlyn, "Item one. At the restaurant, when I sent you ahead to the table, I did not ask about the specials."),
        say(Kaitlyn, "I told Rick that I would have him shut down. I explained how. It would have worked."),
        say(Kaitlyn, "He had been rude to me in front of you, and I was afraid that you would notice he was right."),
        say(Kaitlyn, "I watched him go white, and I enjoyed it. Then I came and sat with you and ate a tart."),
        say(Kaitlyn, "He said that one day you would see what I am like. I have not slept properly since."),
        say(Kaitlyn, "So I thought you had better have it from the source."),
        player(),
        say(Kaitlyn, "Please don't be kind yet. There is a second page."),
        say(Kaitlyn, "Item two. Your first season. Half the payment and no interest. I let you think that was mercy."),
        say(Kaitlyn, "Someone with no hope leaves at once. Someone with a little stays on, and keeps the place up for free."),
        say(Kaitlyn, "I had you down for two seasons. I had the builders pencilled in for the third."),
        say(Kaitlyn, "That is the reason I wrote down, anyway. You looked so tired that day. I've never been sure."),
        say(Kaitlyn, "Item three. I wrote to your mother, and advised her to keep your bed aired. As a temptation."),
        say(Kaitlyn, "Item four. I had the surveyors in, at night. Those little holes were not moles."),
        say(Kaitlyn, "Item five. When people began to like you, I let it be known that you would not be here long."),
        say(Kaitlyn, "I thought they might not bother with you then. It had always worked for me."),
        say(Kaitlyn, "Item six is this. It is my file on you. It began at four pages, and now it needs a strap."),
        say(Kaitlyn, "The early part is weaknesses. Later on it is mostly things you said, and what you had on."),
        say(Kaitlyn, "There is no copy. You may light the stove with it."),
        say(Kaitlyn, "I could have kept all this quiet for ever. I am extremely good. You would have been quite happy."),
        say(Kaitlyn, "But you kept smiling at someone, and I kept wanting to look behind me to see who it was."),
        say(Kaitlyn, "That is everything. I have nothing to offer against it. I did check."),
        say(Kaitlyn, "So now you know. Do you hate me?")
            .ask(Kaitlyn, {answer("Never!", +3000), answer("I don't know.", -1000).thenPage(7)}),
    });
    // The forgiving run fills pages 0 to 6 and is thick with contractions, because she is close to
    // tears. The uncertain run starts at page 7 and goes back to full forms as she collects
    // herself. The handkerchief she misses is the one Kurtis keeps ready in branch 102. Seven
    // pages before the marker must go on matching thenPage(7) in branch 137.
    book.branch(138, {
        say(Kaitlyn, "You can't say NEVER, {name}. That's an unlimited term. Nobody signs that."),
        say(Kaitlyn, "You didn't even read the... Oh, no. I'm going to cry, and Kurtis has the handkerchief."),
        say(Kaitlyn, "No more second set of books. Whatever I do from now on, you will see it. I promise."),
        player(),
        say(Kaitlyn, "No, I haven't brought it in writing. I believe there is another way of sealing these things."),
        say(Kaitlyn, "Come here. Closer. I have only read about this, so bear with me... Mm."),
        say(Kaitlyn, "...Oh. I think we had better have that in duplicate.").thenEnd(),

        onPage(7),
        say(Kaitlyn, "No. How could you? I have had weeks with the figures, and you have had five minutes."),
        say(Kaitlyn, "It is an honest answer. I should like to get used to those."),
        say(Kaitlyn, "You have not asked for your ring back, I notice. Or shown me the door."),
        say(Kaitlyn, "People used to beg me for a little more time. I never understood what they thought it would change."),
        say(Kaitlyn, "Thank you for the extension. I will not waste it."),
    });
}

// A proposal in front of the mansion, and the wedding.
void proposalScene(PageBook& book) {
    // The promise she mentions was made in the forgiving run of branch 138. She has to give no
    // reason for the errand, or the proposal in branch 140 is spoiled.
    book.branch(139, {
        say(Kaitlyn, "{name}, put down whatever that is. I need you at the house, and I cannot tell you why."),
        player(),
        say(Kaitlyn, "Yes, I know I promised no secrets. This one expires in ten minutes. Walk quickly."),
    });
    // The last argument of proposal, 4, is the page of branch 141 where the refusal starts. As
    // with the confession, the price of 10000 gold stands in the text alone and must be kept right
    // by hand. Margaret's feet in the shrub are mentioned here so that she can be called out from
    // hiding on a yes.
    book.branch(140, {
        say(Kaitlyn, "Here will do. Ignore that shrub. I have told Margaret that I can see her feet."),
        say(Kaitlyn, "I have one last disclosure. When we began, I had already chosen the day I would drop you."),
        say(Kaitlyn, "I never go into anything without a way out. It was in my diary: a Thursday, at eleven."),
        say(Kaitlyn, "I moved it, because you had a harvest. Then because you had a cough. I have worn a hole in the page."),
        say(Kaitlyn, "Meanwhile I began saying good morning to people. Last week I rounded something DOWN."),
        say(Kaitlyn, "You did that. You owe me nothing now, not one coin, and you still keep turning up."),
        say(Kaitlyn, "I am proud, {name}, and sharp, and I will always check the bill. You would be taking me as seen."),
        narrate("Kaitlyn holds out a gold ring. She has not brought anything to sign."),
        proposal(Kaitlyn, "Faults and all, will you marry me?\n(Note: You must reciprocate the ring\nwhich will cost you 10000 gold.)", 4),
    });
    // Pages 0 to 3 accept and page 4 onwards refuses. Neither run has a thenEnd; the closing page
    // of the first is wrapped in engaged and that of the second in refused, so a new closing line
    // has to go inside the wrapper, not after it. Contractions turn up in both runs, for joy in
    // one and for hurt in the other.
    book.branch(141, {
        say(Kaitlyn, "You will! Oh, {name}! Margaret, you can come out, it's YES! ...Go ROUND the fountain."),
        say(Kaitlyn, "I have one request. Come and live here. It is all I have of my parents, and it is much too quiet."),
        say(Kaitlyn, "You would keep the farm, of course. You could track it all over the marble. Would you?"),
        engaged(Kaitlyn, say(Kaitlyn, "You WOULD? That's two in a row! Quickly, to the square, while the market is up!")),

        onPage(4),
        say(Kaitlyn, "...I see."),
        say(Kaitlyn, "No, it's quite all right. It's only my eyes. They have started doing this lately."),
        say(Kaitlyn, "I thought I might have paid enough of it off by now. What I was, I mean."),
        refused(say(Kaitlyn, "Will I ever be good enough for you? No, don't answer. I'd only ask you for a date and a figure.")),
    });
    // The vows belong to {name}, so {husband|wife} follows the player and not Kaitlyn. The
    // player's own vow is the silent player() page, and Jennifer's "Then it's binding" is what
    // tells the reader that the answer was yes.
    book.branch(142, {
        say(Jennifer, "If anyone objects, speak now. ...Nobody? Then, Kaitlyn, do you take {name} as your {husband|wife}?"),
        say(Kaitlyn, "Nobody? I had allowed an hour. ...I do. For richer, for poorer. Even the second one."),
        say(Jennifer, "She sent the vows back without adding a single clause, {name}. It's only her. Will you have her?"),
        player(),
        say(Jennifer, "Then it's binding, and you're married! Do look up, Kaitlyn. They're clapping for both of you."),
        say(Kaitlyn, "I gave you every reason to give up on me, and you never did. Thank you. I'm so happy."),
    });
}

// Kaitlyn rehearses an apology before her parents' picture, and asks for company.
void firstMarriedResolve(PageBook& book) {
    // She believes that she is alone and is trying out openings for an apology. Nothing is
    // explained until branch 144, where she finds that the player has been listening.
    book.branch(143, {
        say(Kaitlyn, "..."),
        say(Kaitlyn, "\"Without admitting liability...\" No. \"To whom I may have concerned...\" Oh, how do people DO this?"),
    });
    // Her one contraction here, "don't they?", slips out as her nerve returns. Refusing scores
    // -1000 and reads the single page 0 of branch 145; agreeing scores +3000 and starts at page 1.
    // The disappointing answer stands first, as it does in branch 99.
    book.branch(144, {
        say(Kaitlyn, "{name}! You might cough, like other people. I was talking to my parents' portrait. It is the nearest I can get."),
        player(),
        say(Kaitlyn, "If you must know, I want to apologise. To the village. More or less all of it."),
        say(Kaitlyn, "They came to our wedding. They put on their good clothes and clapped, after everything."),
        say(Kaitlyn, "I was a monster to those people for ten years, and I did not even do it in a temper."),
        say(Kaitlyn, "But suppose I say it, and they say no? They are allowed to. There is no appeal."),
        say(Kaitlyn, "Or they will think it is for your benefit. That you have had me house-trained."),
        player(),
        say(Kaitlyn, "Do not give me that look. That is the look you give seeds."),
        say(Kaitlyn, "...And they generally come up, don't they? Very well. I shall try. Today, before I recover."),
        say(Kaitlyn, "You would not have to say anything. You never do. But will you come with me?")
            .ask(Kaitlyn, {answer("You have to do it alone.", -1000), answer("Of course I will.", +3000).thenPage(1)}),
    });
    // One page for the refusal, then the acceptance from page 1. The refusal ends without a jump
    // and so goes on through branches 146 to 148, where the player is brought round. The
    // acceptance leaves with goToStep(9), because a player who has already agreed must not be
    // talked into it again.
    book.branch(145, {
        say(Kaitlyn, "I see. I ask for one thing. What a poor sort of {husband|wife} you are. I shall be back later.").thenEnd(),

        onPage(1),
        say(Kaitlyn, "Thank you. I never doubted it. I had already told Kurtis to scrape your boots.").does(goToStep(9)),
    });

    // The player is left standing after saying no, with a page that has no words on it. It gives
    // the refusal a pause before Kurtis and Margaret speak up.
    book.branch(146, {
        player(),
    });
    // This is for a player who refused, since Margaret is putting right the idea that the apology
    // had to be made alone. The last silent page is the change of heart that Kaitlyn meets in
    // branch 148.
    book.branch(147, {
        say(Kurtis, "Pardon me, {name}. We were passing, for some minutes, and could not help but hear."),
        say(Margaret, "She didn't want you to do it FOR her! She only wanted somebody there to look at after!"),
        say(Margaret, "Kurtis can't stop me dropping things, but he comes and stands by the pieces. It's ever such a help."),
        player(),
    });
    // This is the one place where player() is given text, so the surprise is shown outright and
    // not left to the next speaker. She had got no further than the doorstep, which lets this path
    // rejoin the other without any time having been lost.
    book.branch(148, {
        player("!!!"),
        say(Kaitlyn, "Yes, I got as far as the doorstep. I was counting to a thousand. You came at nine hundred and six."),
        say(Kaitlyn, "That hurt. I know that I ought to be able to do it alone. I have done everything else alone."),
        say(Kaitlyn, "I need you, {name}. There. Now I have said one horrible thing today, the rest may come easier."),
    });

    // From here the lines suit either answer, because the player is now going along in both cases.
    // A mention of the refusal or of the doorstep would be wrong for someone who agreed at once.
    // Margaret and Kurtis each turn east on the line in which they first answer Kaitlyn.
    book.branch(149, {
        say(Kaitlyn, "Margaret. What an odd place to find you. And you have brought your husband."),
        say(Margaret, "We weren't listening, Miss Kaitlyn! And I think it's a beautiful idea!").does(face(Margaret, East)),
        say(Kaitlyn, "Kurtis, I am surprised at you."),
        say(Kurtis, "I do apologise, Miss Kaitlyn, {name}. My wife had hold of my sleeve.").does(face(Kurtis, East)),
        say(Kurtis, "I could, in fairness, have pulled harder."),
        say(Kaitlyn, "Never mind. It saves my explaining. You two are on the list as well, you know. You have a page each."),
        say(Kaitlyn, "Look after the house while we are out. I should like most of it to be here when I get back."),
        say(Margaret, "Good luck, Miss Kaitlyn! Just say it and keep going, like falling downstairs!"),
    });
    // Margaret turns back to her husband on her first line, since Kaitlyn and the player have
    // gone. Her point rests on the "Never mind" in branch 149, so that phrase has to stay there.
    book.branch(150, {
        say(Margaret, "She said \"never mind\", Kurtis. She's always minded! She's got so kind I hardly know her.").does(face(Margaret, West)),
        say(Kurtis, "I do. She used to leave biscuits in my coat when she was six. I wondered when she would be back."),
    });
}

// The first apology is to Rick.
void firstMarriedRick(PageBook& book) {
    // A building regulation is just what she threatened him with in branch 122, over the flue. The
    // joke works because the player learned of it from her in branch 137.
    book.branch(151, {
        say(Kaitlyn, "He will be insufferable. If you hear me mention a building regulation, tread on my foot."),
    });
    // Rick starts with the polite phrases he was frightened into using and takes the visit for
    // another threat. His hurried "We're fine" is an acceptance given out of fear, and that is why
    // she sends the player outside and asks again in branch 153. Her last line turns the old
    // excuse about the specials into a promise.
    book.branch(152, {
        say(Rick, "..."),
        say(Rick, "Welcome. What a pleasure. I'll light the candle."),
        say(Kaitlyn, "We do not need a table. I have only come to talk."),
        say(Rick, "I never said a word. Not one. If it's got out, it wasn't from this kitchen."),
        say(Kaitlyn, "I know. It was from me. I told {name} everything, long ago."),
        say(Rick, "Everything? The flue? The garage?"),
        say(Kaitlyn, "I did the voice."),
        say(Rick, "And you heard all that and MARRIED her. I've boned fish with more sense of danger."),
        say(Kaitlyn, "Rick, I threatened to close your restaurant. It was a vile thing to do, and I am sorry."),
        say(Rick, "Right. Yes. Fine. We're fine. Whatever you say. Was there anything else?"),
        say(Kaitlyn, "..."),
        say(Kaitlyn, "{name}, would you wait outside? It is all right. I am not going to ask about the specials."),
    });
    // The player is outside, so there is no player() page and Rick can check that nobody is
    // listening. She gives up each hold she had in branch 122, the mortgages and then the flue,
    // before she repeats the apology. That order matters: he can refuse her freely once she has
    // nothing left to use against him.
    book.branch(153, {
        say(Rick, "Here it comes. Nice show you put on for {him|her}. So what's the real message?"),
        say(Kaitlyn, "It is the same one. You only said that we were fine because you are afraid of me."),
        say(Rick, "I'm careful of you. Same as the slicer."),
        say(Kaitlyn, "I have given the board their mortgages back. The flue has a permit. I cannot touch you now."),
        say(Kaitlyn, "You fed the people I left hungry, and I punished you for mentioning it. I was never once fair to you."),
        say(Kaitlyn, "Nobody is watching, and you may say whatever you like. I am sorry, Rick."),
        say(Rick, "..."),
        say(Rick, "Huh. {name} really can't hear this. All right. Apology accepted."),
        say(Rick, "Doesn't mean I trust you. One good plate isn't a menu. I'll be tasting as we go."),
        say(Kaitlyn, "Those are better terms than I would have offered."),
        say(Kaitlyn, "Thank you. And you may be rude to me again, if you like. The politeness was ghastly."),
    });
}

// The last and hardest is to Lenna.
void firstMarriedLenna(PageBook& book) {
    // The other apologies are covered in a line or two, so that branch 155 can be given to the
    // hardest. The window is an excuse for putting it off, and she means Lenna by the one who
    // dislikes her most.
    book.branch(154, {
        say(Kaitlyn, "Nobody has thrown anything! Jones forgave me twice, and Bertha has lent me a book on humility."),
        say(Kaitlyn, "At this rate I could have friends one day. Unsalaried ones."),
        say(Kaitlyn, "...That leaves one, and she dislikes me most of all. What a fascinating window. Let us look at it."),
    });
    // Rick told in branch 122 how Lenna came in with one soup and two spoons, and here Lenna gives
    // her own side. The cheque covers what was taken, the costs and the interest, but Kaitlyn says
    // that it buys nothing, so the forgiveness must come after that and not in exchange for it.
    // Her contractions start at the breakfasts, the one harm she had not known about. The weather
    // at the end is Lenna granting the small thing she asked for.
    book.branch(155, {
        say(Lenna, "Hello, come in! Seeds are on the shelf, and if there's anything you can't-"),
        say(Lenna, "..."),
        say(Lenna, "We're paid up. I've got the receipts in a tin. What do you want, Kaitlyn?"),
        say(Kaitlyn, "To apologise. For what I did to you, and to this shop."),
        say(Lenna, "Oh, I see. Did {name} put you up to this?"),
        say(Kaitlyn, "No. It was my own idea. You can tell, because there is an itinerary."),
        say(Kaitlyn, "{name} is only here so that I do not run away."),
        say(Lenna, "Mum and Dad had been retired three weeks. I'd only just learned to change the till roll."),
        say(Lenna, "And you sued me. Over a form they'd forgotten to sign. You waited till it was me behind the counter."),
        say(Lenna, "I still count the float three times a night. I know what everything in our cupboard cost."),
        say(Lenna, "Jacob says he sleeps through breakfast because he's lazy. He started that the Winter we ran short."),
        say(Kaitlyn, "I did wait. I thought that you would be easier to beat, and you were."),
        say(Lenna, "Well, thanks for saying so. But I can't put sorry in the till, can I?"),
        say(Kaitlyn, "..."),
        say(Kaitlyn, "No. That is why I brought this. Please take it; my hand is not very steady."),
        say(Lenna, "A cheque? What's this meant to... Kaitlyn, you've put too many noughts."),
        say(Kaitlyn, "It is all that I took, and your costs, and interest at my own rate. My own rate is disgraceful."),
        say(Lenna, "And what do I have to sign?"),
        say(Kaitlyn, "The back. The bank insists. There is nothing else."),
        say(Kaitlyn, "It does not buy anything. You may cash it and go on loathing me, and it will clear just the same."),
        say(Kaitlyn, "I know it does not cover the breakfasts. I didn't know about the breakfasts."),
        say(Kaitlyn, "I used to think that if people hated me, it meant I was safe. It meant nobody had cheated me."),
        say(Kaitlyn, "I'm so tired of it, Lenna. I'd like to come in for a bag of seeds, and be told about the weather."),
        say(Lenna, "I've been cross with you for three years. I was good at it. And you've gone and turned into somebody else."),
        say(Lenna, "Oh, go on, then. I forgive you. ...They say it'll stay fine till the weekend."),
        say(Kaitlyn, "Do they? Oh, I do hope so. Thank you."),
    });
    // The tape measure is Rick's name for her worse side in branch 122, from before she had told
    // the player anything. Her "Don't" in the last line is one of her rare contractions and marks
    // the plea as sincere.
    book.branch(156, {
        say(Kaitlyn, "I have never been so much poorer in one day, {name}, and I feel as if I could float upstairs."),
        say(Kaitlyn, "Thank you for coming. Each time I wanted to bolt, there you were, blocking the door so nicely."),
        say(Kaitlyn, "She is still in here, you know, with her tape measure. Don't let me turn back into her."),
    });
}

// An evening in front of the mansion: an old investment has come in.
void secondMarried(PageBook& book) {
    // The two turns are chained on the silent page, so the player and Kaitlyn face each other in
    // the same beat, just before she reads the pride in the player's face. Threads from earlier
    // are tied up here: the leech from branch 121, the tomatoes from 113 and the Sundries entry
    // from 125. She was fourteen when she was left the house in branch 107, which is why the last
    // praise she remembers dates from then.
    book.branch(157, {
        say(Kaitlyn, "A letter came today. Some shares that I bought at fifteen have gone up forty times over."),
        say(Kaitlyn, "I used to bring news like that out here. I would face the village, and feel about ten feet tall."),
        say(Kaitlyn, "So I came out and tried it. Nothing. I only thought that it must be nearly time for supper."),
        say(Kaitlyn, "All those evenings I stood here being better than everyone. They were indoors, having a nice time."),
        say(Kaitlyn, "I go hot all over when I think of it. I am so ashamed of that girl."),
        player().does(face(ThePlayer, West)).does(face(Kaitlyn, East)),
        say(Kaitlyn, "...You are proud. Of me."),
        say(Kaitlyn, "You might warn a person. Nobody has said that since I was fourteen, and that was for a tomato."),
        say(Kaitlyn, "My father and I grew it in a bucket. It was quite green. He carried it round the village to show people."),
        say(Kaitlyn, "..."),
        say(Kaitlyn, "For years I was glad that they could not see me. I used to hurry past their picture."),
        say(Kaitlyn, "Now I wish they could. Just for an afternoon, an ordinary one. I would take them to the shops."),
        say(Kaitlyn, "They would see Lenna save me the crossword. And Rick call me a leech, and give me the big slice."),
        say(Kaitlyn, "I am friends with the entire village. I made a list to be sure, and nobody was left over."),
        say(Kaitlyn, "And last I would say, this is my {husband|wife}. I tried to evict the love of my life, and failed."),
        player(),
        say(Kaitlyn, "Hee hee! You have gone quite red. You know how I feel about tomatoes."),
        say(Kaitlyn, "Come here. No, I do not care who is at the curtains. Let them take minutes."),
        say(Kaitlyn, "I love you, {name}. You are still under Sundries, you know. It has become most of the book."),
    });
}

// Couple's Day in the village, and the last minute of the year.
void holidays(PageBook& book) {
    // The ids jump from 157 to 459 here, and the next one is 473. These two stand outside the
    // unbroken run used for her story, so a new story page cannot simply take the number after
    // them.
    book.branch(459, {
        say(Kaitlyn, "That concludes the sights. This village has nowhere to take a person. We have passed that cart twice."),
        say(Kaitlyn, "Somebody ought to build a theatre. ...I suppose that when people say \"somebody\", they mean me."),
        say(Kaitlyn, "While we are at leisure: I am four years older than you. Does that trouble you at all?"),
        player(),
        say(Kaitlyn, "Good, because I rather like it. In any dispute, I have seniority."),
        say(Kaitlyn, "..."),
        say(Kaitlyn, "I was looking for something to improve about today, and I cannot. I will take the same next year."),
    });
    // The countdown() page splits the scene at midnight: the lines before it belong to the old
    // year and those after it to the new. A page moved across it would have her greet the clean
    // ledger too soon, or grumble about waiting when the wait is over.
    book.branch(473, {
        say(Kaitlyn, "Who decided that the year should end outdoors, at midnight, in WINTER? I cannot feel my fingers."),
        player(),
        say(Kaitlyn, "..."),
        say(Kaitlyn, "I was not hinting. But your hands are very... Thank you. No, I did not say that you could stop."),
        countdown(),
        say(Kaitlyn, "A clean ledger! A hundred and twenty-four days, and I do not intend to let one chance go by."),
        say(Kaitlyn, "You may keep the hand until we get home, {name}. That is my wish, and it is not negotiable."),
    });
}

}  // namespace

// The scene functions sit in an unnamed namespace and cannot be called from another source file,
// so this is their one way into the book. A new scene that is written above but not called here
// adds no pages at all.
void addKaitlynPages(PageBook& book) {
    firstFriendship(book);
    // The visit and the outing are two halves of one meeting, split between two functions. Leave
    // out the second call and the friendly path of branch 107 jumps ahead to lines that were not
    // added.
    secondFriendshipVisit(book);
    secondFriendshipOuting(book);
    confessionScene(book);
    // The four firstDate calls belong together, because the answers in firstDateMeal lead to
    // farewells that firstDateLeaving adds.
    firstDateArrival(book);
    firstDateThreat(book);
    firstDateMeal(book);
    firstDateLeaving(book);
    secondDate(book);
    proposalScene(book);
    firstMarriedResolve(book);
    firstMarriedRick(book);
    firstMarriedLenna(book);
    secondMarried(book);
    // The calls run in order of id, 99 to 157, with the two holiday branches last. No id is used
    // twice among them, and a new branch has to keep it that way.
    holidays(book);
}

}  // namespace furrow
