// Jennifer, who conducts the weddings. Her advice on rings and presents is true to the rules.
#include "conversations/voices.h"

namespace furrow {
namespace {

// Her lines sit under neighbour topics, with one daily list in place of the acquainted, dating and
// married ones. What she says therefore doesn't change as she gets to know the player, and she has
// no ring replies at all. She goes back to the shared topics only for Founder's Day and the
// contests.
void everyday(Talks& t) {
    // A single line is enough for the hour here, where Isabella and Jacob have four that grow more
    // familiar.
    t.say(neighbour::early, "Mmm... five more minutes, Charlie... Oh! Oh, goodness! Who let the morning in?");
    t.say(neighbour::late, "A farmer, up at this hour? Either something's calving or you're in love. Do say it's love.");
    // Each entry but the one about Charlie teaches a rule, so a change to the rules means a change
    // to the text. The last weighs one clam against five days of greetings, and it goes wrong if
    // either the penalty or the daily gain is altered.
    t.from(neighbour::daily, {
        "A Silver Ring to ask someone out, a Gold Ring to propose. Vanessa makes both, and won't tell me who for.",
        "If someone grows very fond of you, they may ask you out first. Or propose! So do keep your hair nice.",
        "Once you're going out with someone, it's for keeps. Unless you saved the game beforehand. Wink!",
        "I talk to Charlie every day and give him a present. His Friendship Points must be simply enormous.",
        "Never give anyone Seaweed or a Clam. Nobody likes them. One clam can undo five days of sweet hellos!",
    });
    // In year 2 the sum gives 2 + 27 = 29.
    t.say(neighbour::birthday, "Oh, thank you! Nobody's forgotten this year, not one person! I'm {year+27}, and I only put up four notices.");
    // She hands the present back whatever it is, so there is one reply and no scale of liking
    // behind it.
    t.say(neighbour::present, "For me? Oh, no, don't waste it. Give it to someone who makes you nervous, and tell me how it went.");
}

void seasons(Talks& t) {
    // The fourth entry speaks of her birthday as still to come. It falls on the second day of
    // Summer, so the line belongs in Spring and would be stale almost at once in the next list.
    t.from(neighbour::spring, {
        "Flowers given, flowers received... In Spring the very ground is trying to set people up.",
        "Can you feel it in the air? Someone's going to fall in love this season. Bertha says it's pollen.",
        "Would red hair suit me? I asked Charlie, and he had to go and sit in the stockroom.",
        "My birthday's on Summer 2nd, and Charlie's planning something. He keeps measuring me while I'm talking.",
        "People think my whole life revolves around Charlie. It doesn't! I just like him a lot. Ask Charlie.",
    });
    // Her birthday on the 2nd and Couple's Day on the 6th leave four days between them, which is
    // the gap she can't recover in. The first entry needs them in that order.
    t.from(neighbour::summer, {
        "After my birthday, the best day of Summer is Couple's Day, on the 6th. I barely recover in between.",
        "What a day for a swim! I like to float on my back and pretend I've been tragically shipwrecked.",
        "I tried a new perfume called Irresistible. It is! Forty bees followed me all the way home.",
        "Everything I'm wearing, Charlie made. It's like being held all day, with the occasional pin.",
        "I got dreadful marks at school. I'd open my homework, and a cloud would go by, and it would be bedtime.",
    });
    // The second and third entries are rules again: a festival win makes everyone a little fonder
    // of the player, and a second sweetheart won't be accepted. Isabella's and Jacob's jealous
    // replies are what that second rule sounds like in practice.
    t.from(neighbour::fall, {
        "My first kiss was on a walk in the Forest, in Fall. I went back for a leaf to keep. I filled two sacks.",
        "Do go to the festivals! They bring people together, and if you win, everyone likes you a little more.",
        "One sweetheart, one wedding, and no more. Try a second ring in a village this size and it WILL be noticed.",
        "Which matters more, money or love? Oh, it's love, isn't it? Say it's love! ...You're saying it inside.",
        "They say young love never lasts. I intend to be ninety, and holding his hand, and unbearable about it.",
    });
    // The fourth entry has three pages, with the dots alone on the middle one so that her remark
    // has time to sink in. That makes seven strings but still five entries.
    t.from(neighbour::winter, {
        "A fire, one blanket, and Charlie telling me what's wrong with the blanket. I wish Winter were longer.",
        "We're not ready to marry. I'd say yes before he'd finished, of course. I wonder what he'd say if I asked?",
        "I dropped my phone, and the snow caught it! Not a scratch. Every picture of Charlie, saved.",
        {"Charlie's so sweet when he's ill. All pale and weak, and he can't get away. I do hope it's a cold Winter.",
         "...",
         "Was that an odd thing to say? You've taken a step back."},
        "I wonder what my children will be like. His cheekbones, I hope, and my temper. Do you ever wonder?",
    });
}

// One topic has a function to itself because the story is so long. It goes through say, so all of
// it is one speech.
void herLoveStory(Talks& t) {
    // Sixteen pages that only work in this order. The second breaks off in mid-word and the third
    // begs the player to stay, the twelfth ends on "the one word" and the thirteenth supplies it,
    // and the last two share a sentence. The ages also have to keep step: she is five, twelve and
    // twenty-two when he is six, thirteen and twenty-three, always one year apart.
    t.say(topic::foundersDay, {
        "I do love this village. It's where I met the love of my life. Have I never told you? Oh, you poor thing!",
        "It began on a Tuesday, with a light wind from the west. The blossom was late that year, and my moth-",
        "No, don't go! Please! I'll do the short one. I've got a short one, for people with livestock.",
        "I was five. A new family moved in, and out of the cart climbed a boy of six in a cravat. I was done for.",
        "I kept it to myself until I was twelve. Then I told him, in verse. He said, \"No, thank you.\"",
        "But he noticed my hem was down, and pinned it while I cried. After that we were best friends.",
        "He was only thirteen, far too young for courting. And his heart was taken. He'd just discovered velvet.",
        "Everyone laughed when he said he'd be a designer. So I wore whatever he made. Even the one with three sleeves.",
        "And he got good! He opened the shop with one rail and a borrowed iron, and soon the city was sending orders.",
        "That's when I began to fret. He'd do ten times better there. One evening I made myself say so.",
        "He didn't even look up from his sewing. He said, \"And leave such a good friend? Don't be absurd.\"",
        "He'd given up the whole city for me! And all I could hear was the one word.",
        "Friend. I said it all the way home. It was like walking on a pin, and I'd know.",
        "Then, when I was twenty-two and he was twenty-three, we took a trip to buy buttons, and came back a couple.",
        "I still don't know how! We missed the last bus, and had to walk through the Forest, blaming each other...",
        "...and we were shouting, and then we seemed to be kissing. And that was us! We never did find the buttons.",
    });
}

// She enters only the fishing and the sheep contests, and only those two have lines for her
// winning or placing.
void contests(Talks& t) {
    t.contest(topic::fishingFestival, {
        .preview = "They say there are plenty of fish in the sea. But I only want the one who's my sole mate.",
        .entrant = Jennifer,
        .won = Branch("First! And so much prize money! We'll have the kind of dinner where there's a fork you never use."),
        .placed = Branch("A prize! I'll spend it on a present for Charlie. And keep the receipt, he does like a receipt."),
        .playerWon = "Congratulations! What will you do with the prize? Oh, spend it on somebody! And then tell me everything!",
        .otherwise = "I was planning our next three dates, and it seems I never put the line in the water.",
    });
    // She is a spectator here, as with the crops and the cows. The last line is heard when the
    // player hasn't won, so it talks about the day and claims no defeat of her own.
    t.contest(topic::chickenFestival, {
        .preview = "Laying an egg must hurt terribly, and they do it every morning, just for us! If that isn't love!",
        .playerWon = "You must be so attentive with that hen. Are you like that in love? Oh, I bet you are!",
        .otherwise = "Not one rooster in the whole village. All those hens, dressed up, and nobody to look across a room at.",
    });
    t.contest(topic::cropFestival, {
        .preview = "Does anything grow in the shape of a heart? Strawberries try, bless them. I had hopes of a potato once.",
        .playerWon = "You won! And now it's famous, so I suppose I can't have a bite. I'd been gazing at it all afternoon.",
        .otherwise = "I've come over all strange. I think I want a vegetable. Is this how Isabella feels all the time?",
    });
    t.contest(topic::cowFestival, {
        .preview = "So many cows, and such eyelashes! Whatever else befalls this village, we'll never want for milk.",
        .playerWon = "First place! Oh, you do keep surprising me! You're like the stranger in chapter one who turns out a prince.",
        .otherwise = "I've been looking at cows all day, and now I shall pine away unless I get some chocolate milk.",
    });
    // Charlie is her rival in this one, but the winning and placed lines don't say how he did, so
    // they stay true whatever his result. The last field takes a list as readily as the preview
    // does, and its second page is the doubt that creeps in after the first.
    t.contest(topic::sheepFestival, {
        .preview = "Charlie's entered too, so today we're rivals. Lovers, torn apart by sheep! I've been glaring beautifully.",
        .entrant = Jennifer,
        .won = Branch("She won! My own darling girl! She's like a sister to me, a lovely woolly sister!"),
        .placed = Branch("Beaten! And I don't mind a bit. There's something so romantic about nearly."),
        .playerWon = "That sheep is adored. Anyone can see it. She walks like someone who gets told so every morning.",
        .otherwise = {"I can't understand it. No sheep gets more attention. I talk to her for hours, every day.",
                      "...You don't suppose she's tired of hearing about Charlie?"},
    });
}

}  // namespace

// The love story has a helper of its own here, where the other two have one for holidays and one
// for gifts. The four helpers name different topics, so a new one can be added anywhere among them
// as long as it does the same.
void addJenniferTalks(Talks& t) {
    everyday(t);
    seasons(t);
    herLoveStory(t);
    contests(t);
}

}  // namespace furrow
