// The first morning: the arrival, Lenna's welcome, and her tour, which is also the game's tutorial.
#include "eventtext/chapters.h"
#include "game/inventory.h"

namespace furrow {
namespace {

// The player comes to look the place over and sell it.
void arrival(PageBook& book) {
    // The braces list a branch's pages in reading order, counted from 0, so this one has pages 0
    // to 3. narrate() takes words without a speaker. The hen and the age of six are planted for
    // Lenna, who brings up that Summer visit in branch 6.
    book.branch(4, {
        narrate("..."),
        narrate("The letter reached the city last week. There had been an accident, it said, and your uncle was dead."),
        narrate("Page two was the will. He had left you his farm, \"and everything that comes with it\"."),
        narrate("You were six when you last stood here. You remember the smell of the sea, and something about a hen."),
    });
    // The footsteps have to stay last, since branch 6 opens with Lenna already talking. She is
    // left unnamed because she introduces herself there.
    book.branch(5, {
        narrate("New roof, fresh paint, straight fences. He must have spent a fortune on the place."),
        narrate("It should sell well. The stiff cream envelopes crammed in the mailbox can wait until it does."),
        narrate("Footsteps on the path. Somebody brisk."),
    });
}

// Lenna talks them out of it.
void welcome(PageBook& book) {
    // player() is a turn with no words in the text, so the next line has to make clear what was
    // meant: after the second one Lenna suddenly has {name}. The last page carries two wordings,
    // one for a mouse and one for a finger, but a single ask(). The first answer has no
    // thenPage(), so branch 7 starts at page 0; "We'll see..." starts it at page 1.
    book.branch(6, {
        say(Lenna, "Hello! You must be the new owner. I'm Lenna, from the Item Shop. I saw you go by with a suitcase."),
        say(Lenna, "I'm so sorry about your uncle. He came in every Monday. I still catch myself putting his order by."),
        say(Lenna, "Hang on, I know you. You stayed one Summer! A hen chased you right through our shop!"),
        player(),
        say(Lenna, "I held the door for the hen. Sorry. Oh, this is awful, I remember HER name. What was yours?"),
        player(),
        say(Lenna, "No, wait, it's coming... {name}! Of course. And now you're back to run the farm. He'd be so pleased."),
        player(),
        say(Lenna, "Oh no. You're thinking of selling, aren't you? You've only just... You haven't even been inside."),
        say(Lenna, "Give it a chance first. One season. If you hate it, I'll paint the For Sale sign myself."),
        narrate("She is trying hard to look as if she doesn't mind. What will you tell her? (Click an answer.)")
            .when(byTouch(), "She is trying hard to look as if she doesn't mind. What will you tell her? (Tap an answer.)")
            .ask(Lenna, {answer("All right, I'll stay."), answer("We'll see...").thenPage(1)}),
    });
    book.branch(7, {
        say(Lenna, "You will? Oh, good! I had a whole speech about the sea ready.").thenPage(6),

        onPage(1),
        say(Lenna, "\"We'll see.\" People say that in the shop, and then they put it back on the wrong shelf."),
        say(Lenna, "What's waiting in the city, though? Your uncle said you were itching to leave your parents' flat."),
        say(Lenna, "Well, here's a front door of your own, and nobody behind it asking what your plans are."),
        player(),
        say(Lenna, "That was nearly a nod. I'm putting it down as a nod."),
        onPage(6),
        say(Lenna, "Right! I don't open till ten, so you're getting the tour. Farm first, village after. Keep up."),
    });
}

// The house, the sea, the barn, the coop and the hives.
void tour(PageBook& book) {
    // Pages that name a key carry a second text for touch: Space becomes the green button, and
    // from branch 9 on Shift becomes the item button. Using when() keeps it one page, so page
    // numbers are the same for both. The two hours are separate rules: after ten a late night
    // wears the player down, at midnight they are taken home. Ten to six gives the eight hours
    // Lenna counts.
    book.branch(8, {
        say(Lenna, "One house, fully furnished. Face the bed and press Space to sleep. That saves your game, too.")
            .when(byTouch(), "One house, fully furnished. Face the bed and tap the green button to sleep. That saves your game, too."),
        say(Lenna, "If you're still out at midnight, your legs will take you home without asking."),
        say(Lenna, "Don't make a habit of it. Every night you're up past ten wears you down a little."),
        say(Lenna, "Then you fall ill. Your hearts go purple, and jobs take twice the energy until you've slept it off."),
        say(Lenna, "So: bed before ten, up at six, eight hours. My brother takes fourteen, but he's gifted."),
    });
    // The touch text stands in for the whole page, not just the name of the key, so it repeats the
    // piers, the direction and both presses. A change to one wording needs the same change in the
    // other.
    book.branch(9, {
        say(Lenna, "And this is the sea. It comes with the farm. Buy a rod from me and you can fish on your doorstep."),
        say(Lenna, "They only bite off the ends of the three piers. Face south, Shift to cast, Shift again at the tug.")
            .when(byTouch(), "They only bite off the three pier ends. Face south, tap the item button to cast, and again at the tug."),
    });
    // "Tomorrow" is a promise: Daniel's visit has to fall on the second day for this line to hold.
    // Lenna leaves the animals to him, so no keys are explained here.
    book.branch(10, {
        say(Lenna, "The barn, for cows and sheep. Stock at present: none. You buy them from Daniel in the village."),
        say(Lenna, "He's coming tomorrow to explain them. Let him finish. He gets anxious if he misses a bit."),
    });
    // "Standing like that" leans on the hen in branches 4 and 6, so the joke needs those to have
    // been read first.
    book.branch(11, {
        say(Lenna, "The coop. Daniel will do hens as well. It's empty, so you can stop standing like that."),
    });
    // The four hives and the six days are plain words. Nothing here reads them from the game, so
    // they have to be edited by hand if the hives change.
    book.branch(12, {
        say(Lenna, "Four hives, and the only staff you've got. Each one fills with honeycomb every six days."),
        say(Lenna, "Face a full one and press Space. Honey sells beautifully, so don't leave it sitting there.")
            .when(byTouch(), "Face a full one and tap the green button. Honey sells beautifully, so don't leave it sitting there."),
    });
}

// From seed to sale.
void field(PageBook& book) {
    // The pages follow the order of the work: buy seeds, open the bag, hoe, sow, water, pick,
    // sell. Shift has two jobs, first shutting the bag and then using the thing picked, so the
    // text must keep them in that order.
    book.branch(13, {
        say(Lenna, "Now, the field. It's only dirt today, but this is where most of your money will come from."),
        say(Lenna, "First you need seeds, and by wonderful luck I sell them. Item Shop, ten till four, not Sundays."),
        say(Lenna, "My brother Jacob and I take turns at the counter. If you're early, go out and come in again at ten. We need the bell."),
        say(Lenna, "Most crops have one season, so our stock changes. Nothing survives the turn, so don't sow too late."),
        say(Lenna, "Enter opens your bag, Space picks a thing, Shift shuts it. Then Shift hoes a square, or sows one.")
            .when(byTouch(), "Tap the bag. Green picks a thing. The item button, beside it, shuts the bag, then hoes a square or sows one."),
        say(Lenna, "Water it every day, or it just sits there. When it's ripe, face it and press Space to pick it.")
            .when(byTouch(), "Water it every day, or it just sits there. When it's ripe, face it and tap the green button to pick it."),
        say(Lenna, "Most crops you pick once. A few, like corn and peppers, keep coming back. I love a repeat customer."),
        say(Lenna, "Sell it all at the Shipping Facility, to Rachel or her grandfather Jones. Allow extra time for Jones."),
        say(Lenna, "Digging, watering and fishing all use energy. Food puts some back, and a night's sleep the lot."),
        say(Lenna, "Run right out and you'll keel over and wake up ill. I once found your uncle face down in the leeks."),
    });
}

// Makes a page that shows an item and hands it over. The lambda needs a GameState, so building the
// page adds nothing; addItem runs when the change is applied. [=] copies count but, of item, just
// the pointer, so the characters must outlive the page, as the literals passed below do. words is
// free text, so the 5 in "Received 5x turnip seeds!" has to match count by hand.
Page received(const char* item, int count, const char* words) {
    return narrate(words).showing(item).does(change([=](GameState& state) { addItem(state, item, count); }));
}

// Last advice, and the uncle's last order.
void farewell(PageBook& book) {
    // No page here asks or jumps, so the four gifts come one after another: 1 hoe, 1 can, 5
    // turnips and 5 potatoes. The first argument is the inventory's name for the item, not the
    // wording shown: "Water Can" is announced as a watering can. Lenna's line about the last order
    // must come first, as it says where the gifts come from.
    book.branch(14, {
        say(Lenna, "So: hoe, sow, water, sell, sleep. And put some gold by. Your uncle always looked worried on the 31st."),
        say(Lenna, "The village is north, up the path you came in by. Arrow keys, one foot after the other.")
            .when(byTouch(), "The village is north, up the path you came in by. Thumb on the pad, one foot after the other."),
        say(Lenna, "Say hello to people! Space to talk. For a present, pick it from your bag and press Shift at them.")
            .when(byTouch(), "Say hello to people! The green button talks. For a present, take it from your bag and tap the item button."),
        say(Lenna, "Everyone likes different things, so watch their faces. None of us is any good at pretending."),
        say(Lenna, "One more thing. This was his last order. It's paid for, and I can't bear to put it back on the shelf."),
        received("Hoe", 1, "Received a basic hoe!"),
        received("Water Can", 1, "Received a basic watering can!"),
        received("Turnip(s)", 5, "Received 5x turnip seeds!"),
        received("Potato(s)", 5, "Received 5x potato seeds!"),
        say(Lenna, "Turnips first, they only take three days. Good luck, {name}. It's nice to see smoke in that chimney.").showing(""),
    });
}

}  // namespace

// The scenes sit in an unnamed namespace, so other source files reach them through here. Together
// they fill branches 4 to 14 without a gap or an overlap; a new scene needs a call here and
// numbers that no other scene uses.
void addOpeningPages(PageBook& book) {
    arrival(book);
    welcome(book);
    tour(book);
    field(book);
    farewell(book);
}

}  // namespace furrow
