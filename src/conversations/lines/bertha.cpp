// Bertha keeps the Library, and distrusts anything with a plug.
#include "conversations/voices.h"

namespace furrow {
namespace {

// Filed under neighbour::, where neighbourTopic looks for villagers who cannot be courted. One
// early and one late line are enough, as no step for the relation is added to those numbers.
void everyday(Talks& t) {
    // Heard before 8 in the morning, unless a festival or her birthday claims the talk first.
    t.say(neighbour::early, "A young one, upright, at this hour? I shall make a note of it for the village records.");
    t.say(neighbour::late, "*sigh* Still up. In my day there was one reason to be awake at this hour, and it was the last chapter.");
    // Fills five topics in a row, from daily to daily + 4, one for each pick below linesOfAKind.
    // With fewer lines, some pick would find none of hers.
    t.from(neighbour::daily, {
        "I watched television once. The hero looked nothing like I'd have had him. Take two novels and go to bed early.",
        "There is nothing electrical in my house but the lamps, and they are there on the understanding that I read.",
        "I farmed as a girl, with a pointed stick and a bucket. Your can has a spout, I see. How restful for you.",
        "If we meet in a contest, young one, don't you dare go easy on me. I shall know, and I shall fine you.",
        "Two visitors to the Library last week, and one was a wasp. So long as the other can read, I shall unlock the door.",
    });
    // The age is reckoned from the game's year, so year 3 gives 65. The birthday outranks the
    // hour, and the line has to suit dawn and midnight alike.
    t.say(neighbour::birthday, "Thank you for your good wishes. I am {year+62}. The binding is going, but the text is all there.");
    // One reply serves every gift, since neighbourTopic returns this topic without looking at the
    // item. Nothing is taken either, so the words must leave the present with the player.
    t.say(neighbour::present, "Respect for your elders does you credit, and takes no dusting. I'll have that. Keep the present.");
}

// Four pools of five that make one run of twenty topics. Season 1 with pick 7 leads to spring + 5
// + 2, which is the third Summer line.
void seasons(Talks& t) {
    // A line here may come up on any day of Spring, early or late. The date in the fourth is plain
    // text and has to agree with her entry in `birthdays`.
    t.from(neighbour::spring, {
        "That's another Winter returned, and long overdue. At my age one doesn't take the renewal for granted.",
        "A day for reading under a tree. Poetry for a birch, history for an oak. Nothing under a pigeon.",
        "Electronic books, indeed. What does one press a flower in? What does one throw, when the ending is bad?",
        "I was born on Spring 27th. You may have the day for nothing. The year is in the closed stacks.",
        "I stood ten minutes watching a thrush, and three people asked if I was unwell. None stopped for the answer.",
    });
    // The third entry has its own braces: three pages of one talk, taking one topic. Without them
    // the list would hold seven entries, and the last two would run on into the Fall numbers.
    t.from(neighbour::summer, {
        "Yes, it is hot. No, I will not have the air conditioned. I have a fan, and a long book about the Pole.",
        "Jennifer and Charlie were at it again, in the open street. I courted two years and never saw the man's elbows.",
        {"Look at me, young one. Do you own one of those smart telephones?",
         "...",
         "I thought as much. You have the thumb. A whole generation, bowed in prayer to a bar of soap."},
        "I have inspected your tools over the fence. Newfangled, but they'll pass. The day I hear an engine, we shall talk.",
        "A city youth said a word to me once that I had to look up. It wasn't even the right word for what he meant.",
    });
    // Must begin at spring + 10, where season 2 with pick 5 arrives.
    t.from(neighbour::fall, {
        "Loose leaves everywhere, and not one numbered. Winter next. I have read this one before.",
        "I can make nothing of these gadgets, and Jones adores them. Jones! Who has been known to answer the iron.",
        "Jones knew every parcel by its knot, once. Today I lost the word \"colander\" for an hour, and I had to sit down.",
        "I have read every book in my Library, the new ones too. Four hundred pages to choose between two vampires.",
        "One day they'll walk past the Library and wonder what it was for. I've labelled everything, just in case.",
    });
    // Ends the run at spring + 19, which season 3 reaches with pick 9.
    t.from(neighbour::winter, {
        "I loathe this cold. Last night I looked at a picture of an electric heater for longer than was decent.",
        "I did like to see children out in the snow. There are none here now. I still look up when it starts to settle.",
        "\"New and improved\", it said on my soap. Young one, I have met a great many things that were new.",
        "I offered my children my recipes, and my grandchildren my Latin. They sent a gadget that shows their photographs.",
        "I cross off the days until Spring with the date stamp. It is a misuse of Library property, and a great comfort.",
    });
}

// Filed under topic:: because festivalTopic returns the same number whoever is spoken to. Under
// neighbour:: these would not be found.
void festivals(Talks& t) {
    // Where she names herself as entrant, she also has words for winning and for being placed. The
    // initialisers must keep the order in which the members are declared.
    t.contest(topic::fishingFestival, {
        .preview = "I used to fish with two rods at once, and turn the page with my chin. They brought in a rule about it.",
        .entrant = Bertha,
        .won = Branch("All those strong young arms, and not one of them could sit still and hush. I have had the training."),
        .placed = Branch("On the podium, you'll notice. The wrist remembers, whatever the knees may tell you."),
        .playerWon = "That was properly done, young one. Do you fish often? You have the look of someone who can be quiet.",
        .otherwise = "Give me back my shoulders at thirty, for one afternoon, and I'd have emptied that bay.",
    });
    // She has no entry here, and so no lines about a result of her own. What remains has to fit an
    // onlooker.
    t.contest(topic::chickenFestival, {
        .preview = "I won this once, with a hen named Preface. She went before me everywhere. I still leave the gate ajar.",
        .playerWon = "That is a happy hen. Sit with her some evenings, young one. They are short stories, hens.",
        .otherwise = "A cow or a sheep will see you through a good many years. You've barely learned a hen's opinions, and she's gone.",
    });
    t.contest(topic::cropFestival, {
        .preview = "We grew all this without contraptions in my day. We had rain, manure and a low opinion of rest.",
        .playerWon = "First prize. By honest labour, I trust, with nothing that hums? Show me your hands. Hm. Very well.",
        .otherwise = "Handsome vegetables, I grant you. Too handsome. I don't trust a carrot that has never had a setback.",
    });
    // The last talk has two pages that depend on their order: "He says" needs Daniel named on the
    // page before.
    t.contest(topic::cowFestival, {
        .preview = "They all milk by machine nowadays. How would you like it? Warm hands and a little conversation, that's the way.",
        .entrant = Bertha,
        .won = Branch("The prize money goes to my cow, who earned it. She is thinking of putting it into clover."),
        .placed = Branch("She fetched my hat from the judge, and now she wants to get on my lap. Nobody has told her she isn't a spaniel."),
        .playerWon = "My congratulations to you. And to you, madam. One should always address the author as well as the publisher.",
        .otherwise = {"That Daniel reads an animal as I would read large print. One look, and he has the whole plot.",
                      "He says my cow is content with me, but a little lonely. I said we all have our evenings. He didn't laugh."},
    });
    // The `placed` line is for less than first, as its wording shows, while `won` is for first.
    t.contest(topic::sheepFestival, {
        .preview = "This is Baabara's year, mark my words. Yes, Baabara. I'd had a sherry, and now it's all she answers to.",
        .entrant = Bertha,
        .won = Branch("If the young would care to learn how a sheep is kept, I am free at weekends. They may bring a pencil."),
        .placed = Branch("With that fleece I expected first. But it was a strong field, and I shall say so once and not again."),
        .playerWon = "You have brought that sheep up well. Clean, civil, and looks one in the eye. More than I managed with my sons.",
        .otherwise = "I don't understand it. I was so certain of the ending that I never checked.",
    });
    // One talk of four pages, as `say` fills a single topic; `from` with this list would fill
    // four. It is chosen from 8 until 22, and outside those hours the day goes by her ordinary
    // lines.
    t.say(topic::foundersDay, {
        "I have been to more than sixty Founder's Days. It is the same speech. I could prompt.",
        "I was born here, schooled here and married here, and I can see all three doors from the one bench.",
        "But each year there's another wire, another sign that lights up. One morning it will be a town like any other.",
        "Perhaps that's my quarrel with the gadgets. They're the same everywhere, and this is the only here I have.",
    });
}

}  // namespace

// The three fill separate topics, so none relies on another having run before it.
void addBerthaTalks(Talks& t) {
    everyday(t);
    seasons(t);
    festivals(t);
}

}  // namespace furrow
