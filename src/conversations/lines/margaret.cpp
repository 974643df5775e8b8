// What Margaret, the mansion's maid, says from day to day.
#include "conversations/voices.h"

namespace furrow {
namespace {

// The unnamed namespace around this helper keeps its name local. Rachel's and Rick's files define
// their own everyday(Talks&) within furrow as well, and without that wrapping the three would
// clash at link time. It returns nothing: what it adds reaches the caller through t.
void everyday(Talks& t) {
    // The two greetings can't be swapped. In the first she takes the player for Kaitlyn until she
    // sees who it is. The second asks whether "you both" slept well, which suits a player who has
    // spent the night in the house.
    t.from(household::early, {
        "Good morning, Miss Kaitlyn, I can explain about the... Oh! It's only you. Thank goodness.",
        "Good morning! Did you both sleep well? You didn't hear anything at about five? Oh, good.",
    });
    // Same split and same order as the morning pair: the visitor is sent home, then the one who is
    // staying is warned about the stairs. {name} is passed on with its braces, as nothing here
    // fills it in.
    t.from(household::late, {
        "You'd better go home! Miss Kaitlyn doesn't like visitors, and she likes them less in the dark.",
        "Good night, {name}! See you in the morning. Go round the wet bit on the stairs.",
    });
    // Keep the commas between entries. C++ joins neighbouring string literals, so with one comma
    // lost this would still compile, with four entries in place of five.
    t.from(household::daily, {
        "I've done the washing-up, and there's one plate less to put away! Oh. Please forget I said that.",
        "That? Oh, that was only the stairs. I've tripped so often I've gone quite tough, like a boot.",
        "Five years I've been married to Kurtis! The maid fell for the butler. Off a stepladder, actually.",
        "I'm a good cook, honestly, when it stays in the pan! Not like Rick, of course. His always stays in.",
        "I once put salt in Miss Kaitlyn's tea. She drank the whole cup, looking at me. I still dream of it.",
    });
    // Her age is tied to the year: 31 in year 1, 35 in year 5. The "five years" of marriage in the
    // daily list is plain text and doesn't move with it.
    t.say(household::birthday, "Thank you! I'm {year+30} today! Kurtis is doing the candles. I'm to watch from the doorway.");
    // One answer has to do for whatever is offered, so it names no item and turns the gift down.
    t.say(household::present, "For me? Oh, you are kind, but do give it to somebody it'll be safe with. Thank you, though!");
}

void seasons(Talks& t) {
    t.from(household::spring, {
        "I found a primrose behind the clock, with a note! \"You missed a bit. Yours always, K.\" Isn't he lovely?",
        "Ah... ah... ATCHOO! Spring's the worst. And I'm always holding something when it comes.",
        "It's not really very big, for a mansion. I've been in bigger. Oh, don't tell Miss Kaitlyn!",
        "Miss Kaitlyn's done some awful things, and I handed round the biscuits. It was hard, keeping quiet.",
        "If anyone asks, the butler did it.",
    });
    t.from(household::summer, {
        "It stays light so late! It makes me ever so happy. I can see nearly everything before I walk into it.",
        "It's ice-cream weather! I might make some tomorrow, if the lid's come down off the roof.",
        "I do miss Miss Kaitlyn's parents. When I broke something, her mother always said she'd never liked it.",
        "One red sock got in with the whites. Do you think Kurtis will notice? Pink's very good on him.",
        "One day I'll break one thing too many, and Miss Kaitlyn will let me go! Oh, I go cold when I dust.",
    });
    // Her birthday is spelled out in the first entry, so that text has to change if the date ever
    // does.
    t.from(household::fall, {
        "Fall 14th's my birthday! I know I'm too old to get excited, but I look in all the cupboards from the 1st.",
        "Those mushrooms in the forest look delicious, but they're poisonous! Kurtis told me just in time!",
        "Miss Kaitlyn was cleverer than me at fourteen. She explained my own wages to me. With diagrams!",
        "It's funny, whenever I hurt myself, Kurtis and Miss Kaitlyn both just happen to be passing. Running.",
        "Anyone can walk in front of the mansion, but nobody comes! I think it might be Miss... the wind. The wind.",
    });
    // The inner braces hold two texts that make one entry, the second explaining the worry in the
    // first. The list therefore has five entries, not six. Without those braces the remark about
    // the hen would stand alone and make no sense.
    t.from(household::winter, {
        "I hope Miss Kaitlyn's got her thick vest on. If I tell her to, she won't, so I've been forbidding it.",
        "Did you know no two snowflakes are alike? Isn't that lovely? Just like our teacups, now!",
        "Don't you love Winter? I fall over just as much, but it's all so lovely and soft!",
        {"Kurtis and I would so like children one day. I only hope Miss Kaitlyn won't be jealous.",
         "She does like to be noticed. I talked to the hen too long once, and she rang the bell for nothing."},
        "Mind the ice! I very nearly went over on it just now. Nearly! I can't wait to tell Kurtis.",
    });
}

// Unlike the two helpers above, this one uses topic keys. The contest fields are named, and C++20
// wants such names in the order the members are declared, so keep the sequence from .preview to
// .otherwise when adding one.
void festivals(Talks& t) {
    // The entrant is Margaret herself, so the won and placed texts are in the first person. The
    // preview has her holding a rod, which fits only while she is entered.
    t.contest(topic::fishingFestival, {
        .preview = "They don't make fishing rods very strong, do they? This is my third. It's got a funny creak.",
        .entrant = Margaret,
        .won = Branch("First? ME? Do you think the fish felt sorry for me? One of them did sort of climb in."),
        .placed = Branch("I've won a prize! With half a rod! Somebody else had better carry it."),
        .playerWon = "How do you catch them so fast? By the time I'd got the hook out of my cap, you had a bucketful!",
        .otherwise = {"Well, first I went for a new rod, and then I untangled Kurtis, and then I went for a new rod.",
                      "I don't think my hook ever actually got wet. The rest of me did."},
    });
    // Her three .otherwise texts are one speech: "Only the mansion takes all day" picks up the
    // attention she says the hen lacks, and "that's my job" follows from that. Keep them in order.
    t.contest(topic::chickenFestival, {
        .preview = "Isn't it good of Miss Kaitlyn to let me keep a hen? She says at least the eggs are replaceable.",
        .entrant = Margaret,
        .won = Branch("We won? Am I dreaming? Don't pinch me, I've nowhere left that isn't bruised."),
        .placed = Branch("It's not first, but I did something right! All the way through! I'm so proud I could sit down."),
        .playerWon = "Congratulations! You can see the work that's gone into her. Every feather's facing the same way!",
        .otherwise = {"It's my fault, poor thing. I don't give her half the attention she deserves.",
                      "Only the mansion takes all day. There's the cleaning, and then cleaning up after the cleaning.",
                      "But that's my job, and Miss Kaitlyn forgives me such a lot. I hope the hen will too."},
    });
    // The entrant needn't be the speaker. Here the result that matters is Kaitlyn's, so the texts
    // say "she" and .otherwise can state outright that Kaitlyn lost.
    t.contest(topic::cropFestival, {
        .preview = "I do hope Miss Kaitlyn does well. When she doesn't, she goes through the household accounts.",
        .entrant = Kaitlyn,
        .won = Branch("She's won! I'm ever so glad. We'll be hearing about it at every meal until the next one."),
        .placed = Branch("Miss Kaitlyn's got a prize! What a relief. I'd already hidden the good china."),
        .playerWon = "Yours did look lovely. I stood well back from it. You will enter again next season, won't you?",
        .otherwise = "Oh, no. Oh, dear. Miss Kaitlyn's lost, and she's SMILING. Can I come and stay with you?",
    });
    // Kurtis is the entrant, but the won and placed texts are about his cow, whose grudge is set
    // up in the preview.
    t.contest(topic::cowFestival, {
        .preview = "Kurtis's cow doesn't like me. We both bent down for the same bucket once, and she came off worse.",
        .entrant = Kurtis,
        .won = Branch("I went to tell the cow well done, and she gave me such a look. She moved her head away first."),
        .placed = Branch("Didn't she do well? Perhaps now she's got a ribbon she'll let bygones be bygones."),
        .playerWon = "What a friendly cow yours is! She licked me! Unlike SOME cows, who can hear me.",
        .otherwise = "Poor Kurtis. I hope he won't be hard on himself. Last time he polished the spoons till they bent.",
    });
    // With no entrant there is nobody whose win or prize she could remark on, so .entrant, .won
    // and .placed are left out and take their defaults. The .otherwise text names no winner or
    // loser.
    t.contest(topic::sheepFestival, {
        .preview = "Does it hurt them, being sheared? Only I cut Kurtis's hair once, and that did.",
        .playerWon = "Your sheep won! Congratulations! She looks so soft. I'd love to fall on something like that.",
        .otherwise = "Nobody's brought a black sheep! I do always hope somebody will. I'm sure we'd get on.",
    });
    t.say(topic::foundersDay, {
        "I came here as maid to Miss Kaitlyn's parents, you know. I was with them right up until they died.",
        "Then I was hers, and she was only fourteen. I got in extra hankies. I thought she'd cry for a year.",
        "She never used one. She went into the study, and came out cruel, and talked of nothing but money.",
        "I packed my bag three times. The last time, I passed her door, and she was hugging their picture.",
        "So I unpacked. She's not all bad. And she's never once sent ME away, with all I've broken.",
    });
}

}  // namespace

// The one function here visible outside the file. The helpers share nothing but t, and no key is
// used twice among them, so no call replaces what another has added. A new helper has to be called
// here, or its lines never reach t.
void addMargaretTalks(Talks& t) {
    everyday(t);
    seasons(t);
    festivals(t);
}

}  // namespace furrow
