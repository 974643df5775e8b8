// What Kurtis, the mansion's butler, says from day to day. He never uses a contraction.
#include "conversations/voices.h"

namespace furrow {
namespace {

// He says "Miss Kaitlyn" whoever he is talking to, her spouse included, and Margaret is as often
// "my wife". He states disasters as flatly as the weather, so a new line should not sound alarmed.
void everyday(Talks& t) {
    // Two entries for two standings: the first turns a visitor out, and the second waits on
    // someone who belongs to the house. That second one fits the player who has married Miss
    // Kaitlyn and moved in, so the order matters.
    t.from(household::early, {
        "I must ask you to withdraw. Miss Kaitlyn does not care to find things in the house before breakfast.",
        "Good morning. Miss Kaitlyn wishes us to attend to you as to herself. Shall I press the overalls?",
    });
    // Split in the same way as the early lines. The visitor is shown the door, while the other is
    // told good night by a man who is staying under the same roof.
    t.from(household::late, {
        "Miss Kaitlyn is retiring for the night. May I interest you in the outside of the premises?",
        "I shall retire too, if there is nothing further. Good night. Any noise will be my wife, and is normal.",
    });
    // Unlike the early and late pairs, these five have to suit a visitor and a member of the
    // household equally, so none of them says where the player lives.
    t.from(household::daily, {
        "My wife has broken most things in the house, and apologised to each. That is how I came to love her.",
        "Miss Kaitlyn gives us a good room and a better wage. I would stay for less, and live in fear of her guessing.",
        "It is ten years since Miss Kaitlyn's parents died. It was very sudden. I had laid the table for three.",
        "The mansion stands well apart from the other houses. I am told that both sides find this restful.",
        "Miss Kaitlyn has had a satisfactory season. I have been obliged to order a ledger with wider columns.",
    });
    // Year 1 gives 36 and year 2 gives 37. "It appears to be" comes before the number, so the
    // sentence reads properly whatever the sum is.
    t.say(household::birthday, "You are most kind. It appears to be {year+35} years since I was born. I cannot think where I put them.");
    t.say(household::present, "A handsome thought, but I require no gifts. I should only have to dust it.");
}

void seasons(Talks& t) {
    t.from(household::spring, {
        "I leave a flower wherever my wife is due to clean. It has the further merit of slowing her down.",
        "We clean the mansion daily. Margaret goes first, and I follow with the glue.",
        "Very nearly the whole village must do as Miss Kaitlyn says. I have not observed it to cheer her up.",
        "Forgive me, I have an errand of importance for Miss Kaitlyn, due today. It is a particular biscuit.",
        "When my wife picks up a knife, Miss Kaitlyn and I both stop talking. We have never discussed it.",
    });
    // Children are still a hope here, as they are in Kaitlyn's married lines. The walkway, the
    // lawn and the pool are facts about the grounds, and the line is only good while the public
    // can use the first and not the others.
    t.from(household::summer, {
        "The sun is severe on those who farm. Do keep your head covered. I speak as a man dressed in black wool.",
        "A butler's work is never finished. When it is done properly, nobody can tell that it began.",
        "Margaret would like children soon, and so should I. I have been practising catching.",
        "I do not mind mowing. Grass, once dealt with, has the decency to wait a week. Snow has none.",
        "The walkway is open to the public. The lawn and the pool are not. I am the difference.",
    });
    // The rake is funny because he has no leaves to use it on, so the line depends on there being
    // no trees by the mansion.
    t.from(household::fall, {
        "We have no trees near the mansion, and so no leaves to clear. I own a very beautiful rake.",
        "Miss Kaitlyn detests exercise, yet she will walk to the village and back for a debt of one gold.",
        "The forest is quite safe. It holds nothing large or dangerous, except when Miss Kaitlyn is passing through.",
        "Miss Kaitlyn was gentler with you at first than with most. You may not have been able to tell.",
        "May I ask how you find my buttling? One has no colleagues here, and it is easy to let oneself go.",
    });
    // The birthday is written out as the 13th, in the season it falls in, so he has no need of the
    // "next season" that Kaitlyn uses in Fall. The grave matter is left untold, and he should not
    // explain it elsewhere.
    t.from(household::winter, {
        "I have shovelled the walkway. It is snowing on the walkway. I have no further remarks.",
        "This is a mild Winter, as they go. One year I served the soup in slices.",
        "We have almost no crime here. There was one grave matter, years ago. It is not mine to tell.",
        "My birthday is Winter 13th. Miss Kaitlyn gives me a bonus and the day off. I spend it not shovelling.",
        "The upper floor was remodelled after her parents died. She moved every wall, and kept one picture.",
    });
}

void festivals(Talks& t) {
    // He is the entrant although the preview is all about Margaret, so won and placed speak of his
    // own fish. The rods in placed are the three she broke in the preview, and the number of them
    // appears only there.
    t.contest(topic::fishingFestival, {
        .preview = {"Margaret has broken three rods so far. It is a festival record. The previous one was also hers.",
                    "The third was still in its wrapper. Five years married, and she can still astonish me."},
        .entrant = Kurtis,
        .won = Branch("I was fortunate, against able opponents. I merely announced luncheon, and the fish came in."),
        .placed = Branch("The prizes are most generous. Mine will very nearly pay for the rods."),
        .playerWon = "You have an admirable wrist. Should farming pall, you would make a fine pourer of tea.",
        .otherwise = "The fish were not at home to me. One leaves a card and does not make a scene.",
    });
    // Margaret is the entrant, so he speaks as a proud husband and the prize is hers. Both preview
    // and otherwise must make sense without her having won anything. The playerWon speech takes
    // two strings in plain braces, since only won and placed are wrapped in Branch.
    t.contest(topic::chickenFestival, {
        .preview = "It is a strong field this year. I have seldom seen so many hens with such good posture.",
        .entrant = Margaret,
        .won = Branch("I knew that Margaret cared well for that bird, but FIRST. Excuse me. I have some chaff in my eye."),
        .placed = Branch("I am so glad for Margaret. She sits up with that hen in thunderstorms. Each believes she is the brave one."),
        .playerWon = {"The bond between a hen and her keeper is a solemn thing. She gives all, and is told \"good girl\".",
                      "You evidently understand it deeply. I say so as one who is also in service."},
        .otherwise = "A pity. Margaret could have done with hearing from a stranger what I tell her daily.",
    });
    // Here he reports on his employer, so won and placed are about her temper as much as her crop.
    // The otherwise forecast is about her too, and not the weather.
    t.contest(topic::cropFestival, {
        .preview = "Do not underrate Miss Kaitlyn as a grower. I have seen a seedling stand up when she came in.",
        .entrant = Kaitlyn,
        .won = Branch("This exceeds even Miss Kaitlyn's hopes. She had ordered only the smaller cake."),
        .placed = Branch("A most creditable showing by Miss Kaitlyn. I shall be referring to it as \"among the winners\"."),
        .playerWon = "My congratulations. I expected it, although I was careful to expect it out of earshot.",
        .otherwise = "Miss Kaitlyn has not placed. The outlook for this evening is cold, with sudden gusts.",
    });
    // This is his own cow, so "we" in placed means the two of them. In playerWon the second string
    // apologises for the first, and without it he would simply be gloomy.
    t.contest(topic::cowFestival, {
        .preview = "My cow supplies the three of us with fresh milk daily. She has never once given notice.",
        .entrant = Kurtis,
        .won = Branch("I should like a moment with my cow, if you please. Neither of us is demonstrative."),
        .placed = Branch("When we met, she could not so much as stand in a queue. We have come a long way together."),
        .playerWon = {"Congratulations. You will outlive her, of course, but you will always have the memory of today.",
                      "I beg your pardon. That was intended to be festive."},
        .otherwise = "The fault is mine. I spent the Summer on advanced napkins, and she felt it.",
    });
    // Nobody from the mansion competes, so the three fields about an entrant are left out, as they
    // are in Kaitlyn's sheep lines. The umbrella joke holds only while it never rains on a
    // festival. This is the one place where he calls the player by name.
    t.contest(topic::sheepFestival, {
        .preview = {"A fine day for the Sheep Festival. It is as well; they take so long to dry.",
                    "Indeed, every festival has been fine since you came here. I have carried this umbrella for nothing."},
        .playerWon = "Congratulations, {name}. You continue to impress me, and I have been trained not to be.",
        .otherwise = "For all our machines, when we are cold we must still apply to a sheep. I find it steadying.",
    });
    // "She" in the second string is the Miss Kaitlyn of the first, so the two are kept as one
    // speech and in this order.
    t.say(topic::foundersDay, {
        "I have served this family since I was the boy who did the boots. Miss Kaitlyn used to hide them.",
        "She is, if I may say so, a handful. I have two hands, and I shall go on doing my best.",
    });
}

}  // namespace

// This fills whatever Talks it is handed and never says who is speaking: Kurtis is named in the
// code only as an entrant. The caller must therefore pass the Talks meant for him, as the festival
// topics are the same ones that Jones and Kaitlyn use.
void addKurtisTalks(Talks& t) {
    everyday(t);
    seasons(t);
    festivals(t);
}

}  // namespace furrow
