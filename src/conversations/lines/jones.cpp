// What Jones says from day to day. He is muddled about everything except Rachel.
#include "conversations/voices.h"

namespace furrow {
namespace {

// He never uses the {name} placeholder. That suits a man who calls everyone "my dear" in his Fall
// lines and takes a friend for a stranger in Winter, and a line with the name in it would spoil
// both.
void everyday(Talks& t) {
    // He has the two ends of the day the wrong way round.
    t.say(neighbour::early, "Whatever can you need at this time of night? Look, you've kept the sun up.");
    t.say(neighbour::late, "Good morning! Nothing like an early start. Dark, isn't it? I expect it'll burn off.");
    // Five entries made from six strings, because the inner braces hold two halves of one speech.
    // Without them the second half would be an entry of its own, and "She goes over my figures"
    // would have no Rachel before it to say who she is.
    t.from(neighbour::daily, {
        "I can give you the parcel rate for every year since I was twenty. Now, have I had breakfast?",
        {
            "I run the Shipping Facility with my granddaughter, Rachel. Three days each, turn and turn about.",
            "She goes over my figures at night, when she thinks I'm asleep. It's more like six days, for her. I do know.",
        },
        "I've learned the computer, you know, at my age. It asks if I'm sure, and I say no, and we leave it there.",
        "You didn't happen to see which way I was going? I was making very good time.",
        "Enjoy that hair of yours. Take it out, show it things. Mine left a bit at a time, so as not to upset me.",
    });
    // The age is worked out from the year, so he gets older as the game goes on: 69 in year 1, 70
    // in year 2.
    t.say(neighbour::birthday, "A birthday? Whose? Never! Then that would make me... {year+68}? Does that sound right to you?");
    t.say(neighbour::present, "That's a kind thought, but I've no use for it. You keep it. I'd only go and post it to someone.");
}

void seasons(Talks& t) {
    // The wrong season at the start is the joke, and he corrects it in the next breath, so the
    // line is under the right key. Weighing Rachel "only yesterday" is a memory of her as a child.
    t.from(neighbour::spring, {
        "Lovely Summer we're having. No, Spring. I go by my vest. If it's on, it's Spring. Let me just look.",
        "Rachel thinks I need glasses. Not yet, I said, I can see you perfectly well. It was the coat stand.",
        "Only yesterday I was weighing Rachel on the parcel scale. Twenty kilos, with the book. And look at her now.",
        "I can still shift a full crate, you know. The lifting's no trouble. It's knowing why I've got it.",
        "I had a good long sit this morning and it's all come clear. Names, dates, everything. I'm making the most of it.",
    });
    t.from(neighbour::summer, {
        "Hot, isn't it? We've a cooling machine at home. Some nice fellow put it in. I do hope he got out again.",
        "I had a grand dog as a boy. Went next door for his meals, and slept there, and... Ah. He was next door's.",
        "I was a terror in my youth. Motorbike, long hair, the lot. I was dead against something. It'll come to me.",
        "It's a hard life, farming. Out at six in all weathers, and owing money. Who'd do it? What is it you do, again?",
        "You don't need much sleep at my age. Four hours a night does me, and five or six in the day.",
    });
    // The opening joke only works while the season is called Fall, and it never says the word. The
    // orange bats are leaves. He breaks off at his daughter and goes back to his son, so the "He"
    // with the boats is right as it stands.
    t.from(neighbour::fall, {
        "I wish they'd call this season something else. At my age it sounds like an instruction.",
        "I've known Daniel for years. Lovely girl. Fellow. I call everyone \"my dear\" now, and let them sort it out.",
        "I've two children. My son's an artist in the city. And my daughter is... well. He does very nice boats.",
        "Dreadful lot of bats this year. Orange ones. They drop out of the trees and just lie there, poor things.",
        "My Edie's been gone many years now. Some mornings I still pour two cups. I don't mind forgetting, those days.",
    });
    // The birthday he settles on is the 26th. The date is typed into the speech, so it has to be
    // changed by hand if the day ever moves.
    t.from(neighbour::winter, {
        "The cold gets right into my bones. My left knee remembers every Winter I've had. I wish it would share.",
        "Look at all this snow! When did that come? I hope nobody's expecting me to have signed for it.",
        "My birthday's the 24th of Winter. No, the 26th. The 24th is when I start wondering. It's the 26th.",
        "Good day, stranger! You must meet our farmer, you'd get on. You've the same... Oh, it's you. Hello.",
        "I could just do with a hot chocolate. There's a warm mug in my hand, mind you, so I may be too late.",
    });
}

void festivals(Talks& t) {
    // Two strings in one say make a single speech, and the "she" in the second is the Rachel of
    // the first, so keep them in order. Nothing in it is muddled, because it is about her.
    t.say(topic::foundersDay, {
        "I'm no founder. I came years ago, after that business with Rachel's parents. She was six. I brought a week's socks.",
        "It's a kind place. People walk me home and pretend they were going that way. And she's here, so that's that.",
    });
    // The preview is talk from before the contest, and the other lines look back on it. Jones is
    // his own entrant, so won and placed are about his catch, while playerWon is about the
    // farmer's. The otherwise line has to hold when neither of them has anything to celebrate.
    // Calling the fish a cow is his mistake and should stay.
    t.contest(topic::fishingFestival, {
        .preview = "I had a tin of worms and a tin of sandwiches. Now I've only the sandwiches. Or so I hope.",
        .entrant = Jones,
        .won = Branch("First place, at my age! It's all patience. I forgot I was holding the rod for three hours."),
        .placed = Branch("A prize? Were all those fish mine? I thought someone was asking me to mind the bucket."),
        .playerWon = "Well done! That's the finest cow I ever saw. Rather wet. ...This isn't the Cow Festival, is it?",
        .otherwise = "Not my day. Still, better to have fished and lost than never to have fished at all. Is that one of mine?",
    });
    // In placed, the hen that keeps following him is the one he entered himself. The winner is a
    // cow to him again, but "a marvellous layer" tells the player which animal he means.
    t.contest(topic::chickenFestival, {
        .preview = "My hen can't keep a thing in her head from one minute to the next. Imagine living like that, poor soul.",
        .entrant = Jones,
        .won = Branch("I've won! Everyone says so. I don't like to ask what at, but there are feathers on me."),
        .placed = Branch("That dozy hen very nearly won. Didn't know where she was! Whose is she? She keeps following me."),
        .playerWon = "A worthy winner! You should be proud of that cow. Small, but she's a marvellous layer.",
        .otherwise = "Nothing for me and the hen, but it's a grand day out. By tomorrow we'll both think we won.",
    });
    // He isn't competing, so entrant, won and placed are left out together, as the two results
    // would have nobody to be about. The fields that remain must keep this order, since designated
    // initializers have to follow the order in which the members are declared.
    t.contest(topic::cropFestival, {
        .preview = "I eat hardly anything but fruit and vegetables. That's what's kept my mind so... what's the word? Crunchy.",
        .playerWon = "People grumble about the young, and then you go and grow a thing like that. I'd take my hat off, if I'd brought it.",
        .otherwise = "They've all sorts of new machines for farming now. Bertha won't have it. She's still cross about the wheelbarrow.",
    });
    // He only watches this one too. For once he has the right animal, and it is the counting that
    // goes wrong.
    t.contest(topic::cowFestival, {
        .preview = "Never wear red near cattle. It makes them sleepy. Or is it jealous? It's well known, anyhow.",
        .playerWon = "A champion cow! And how many have you got at home? I counted six of her, but she was walking about.",
        .otherwise = "What a lot of moo-moos this year! Cattle, I should say. One picks it up, raising a little girl.",
    });
    // "So who has it harder?" needs the judges' tally before it, so the two strings stay together.
    // Daniel's three fit the chicken, cow and sheep festivals. The woolly thing he can't place in
    // the last line is the sheep he entered.
    t.contest(topic::sheepFestival, {
        .preview = {
            "Daniel judges three festivals a year and Isabella does four. But then all of hers are crops.",
            "So who has it harder? She's got more to do, but I never saw a cabbage kick anybody.",
        },
        .entrant = Jones,
        .won = Branch("First prize! The old girl looked so chilly after shearing, I'm getting her a nice wool sweater."),
        .placed = Branch("Up on the steps! I must have brought that sheep up properly. I did the same as with Rachel, but more grass."),
        .playerWon = "That's as happy and healthy a sheep as any of Daniel's. I'd tell him so, but he'd only be pleased.",
        .otherwise = "Time I went home. I can't shake the feeling I came with something. About so high. Woolly.",
    });
}

}  // namespace

// The helpers above sit in an unnamed namespace because kaitlyn.cpp and kurtis.cpp have an
// everyday, a seasons and a festivals of their own with the same signature, and the linker would
// reject the duplicates. It also means nobody outside can call them, so a new helper must be
// called from here or its lines never reach t.
void addJonesTalks(Talks& t) {
    everyday(t);
    seasons(t);
    festivals(t);
}

}  // namespace furrow
