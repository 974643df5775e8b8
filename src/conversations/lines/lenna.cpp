// Lenna keeps the Item Shop, a list, a cow called Bonus and a hen called Audit.
#include "conversations/voices.h"

namespace furrow {
namespace {

void everyday(Talks& t) {
    // The steps follow the courtship here too. The first line takes the farmer for an early
    // customer, the third is shy about her face, and the fourth shares out the day's chores as a
    // wife would.
    t.from(topic::early, {
        "Oh! Have I overslept? No, I never do. Then it's you that's early. We open at ten!",
        "Morning, {name}! You're the first person I've seen today who didn't need shaking.",
        "Don't look! I've got pillow all down one cheek. Go and admire a wall for five minutes.",
        "Morning, {name}. Two lists, one each. Whoever finishes first puts the kettle on.",
    });
    // Mind the commas when adding a line. C++ joins neighbouring string literals, so a dropped
    // comma still compiles, runs two lines together and leaves three entries, with the married
    // line no longer fourth.
    t.from(topic::late, {
        "You do know you're up at six? I only mention it because I've done the subtraction.",
        "One more column and I'm off to bed. You too, please. You've got that wilted lettuce look.",
        "Is that the time? I'd been saving up things to tell you all day, and now they'll have to keep.",
        "Door shut, lamp out, boots where nobody can fall over them. That's us closed. Come to bed.",
    });
    // Her tastes are spread over several pools: no hot peppers here, corn in dating, no steak in
    // Fall. The present lines name only the corn. A change of taste has to be carried through all
    // of them by hand.
    t.from(topic::acquainted, {
        "I sneezed in the stockroom once. By teatime three people had sent soup and Jones had heard I was dead.",
        "Anyone here would lend you their last egg. All right, one would charge interest. But she'd lend it.",
        {"We all do the same things every week. If I see Kyle go by, I can set the shop clock.",
         "And then there's you, turning up anywhere at any hour with a turnip. It's thrilling."},
        "How's the farm, {name}? I sell you the seeds and then I never hear how they got on.",
        "I'll eat anything that comes out of a field, except hot peppers. Food shouldn't fight back.",
    });
    // The second line does a sum. Jennifer and Charlie are one couple, Lenna and the farmer make
    // two, and so the number has doubled. With another courting pair in the village it would no
    // longer be true.
    t.from(topic::dating, {
        "Hello, my little... sweet potato. No. Sorry. It sounded like I was reading out an invoice.",
        "There's Jennifer and Charlie, and now us. The number of courting couples has doubled! What a year.",
        "I've been running a shop since I was seventeen, and it's holding hands that makes me feel grown up.",
        "Corn. Roasted till it's nearly burnt, butter down to the elbow. In case you were ever wondering.",
        "Upstairs at the shop? Just my room and Jacob's. You can tell which is mine because it has a floor.",
    });
    // Two entries run to three pages, and the joke depends on their order. "*kiss*" has a page to
    // itself, and only the page after it explains what was "just there". The asterisks are
    // ordinary characters in the text.
    t.from(topic::married, {
        "Jacob says he loves having the place to himself. But he still gets two mugs down. I've seen him.",
        "It's your turn to cook. It's on the rota. Yes, in fresher ink than the rest, what of it?",
        {"I got up for a glass of water last night and walked into somebody in the dark.",
         "I screamed, and then I told him we open at ten.",
         "It was your spare overalls. They took it very well."},
        "Not one parent at our wedding, yours or mine. I'd put out four chairs. Mum did send a coconut.",
        {"Oh, {name}. Come here, you've got something just there.",
         "*kiss*",
         "It was me. Oh, I'm pleased with that. I've been planning it since breakfast."},
    });
}

void seasons(Talks& t) {
    // Some of these lines teach the rules of play, and they do it in plain text. The hours of
    // 10:00 AM to 4:00 PM are repeated as "We open at ten" in the early and married pools, so a
    // change of opening time has to be made in each place.
    t.from(topic::spring, {
        "Spring at last! I've put the mop away. All Winter that shop is one long puddle with a till in it.",
        "Wheat grows in any season, and animals eat it. Just sow afresh when the season turns. It won't carry over.",
        "Shops open from 10:00 AM to 4:00 PM, and most only a few days a week. Learn which, and save your boots.",
        "I had a yellow Spring dress with pockets in the sleeves when I was six. Nothing's been as good since.",
        "My birthday's Spring 12. I used to count the days. Now I mostly notice that it's peak seed season.",
    });
    t.from(topic::summer, {
        "Summer's my favourite. I can cash up, sweep, do the books, and there's still some day left over!",
        "It's so hot the price labels are peeling off. For an hour yesterday a barrel cost the same as an onion.",
        "Watch your energy in this heat. Run out and you'll faint, and be ill after. Eat something first!",
        "Rick works seven days a week. I told him he should rest, and he just looked at me until I heard myself.",
        "Something's bitten me right between the shoulders. Helped itself and left without paying.",
    });
    t.from(topic::fall, {
        "The days are a bit shorter every time I check. If a supplier tried that, I'd write a letter.",
        "People ask when I'm going to leave and see the world. Never, I think. I've only just got this bit tidy.",
        "I can't eat steak. Not since I got my cow. It'd be like being served somebody's aunt.",
        "Mind your fingers round animals. See this plaster? That's my hen, Audit. She goes through everything.",
        "Smell that air, {name}! Cold and a bit appley. I've brought my cardigan out of retirement.",
    });
    // The odd spellings in the second line are a blocked nose: "liddle" is little and "god" is
    // got. Leave them alone when correcting the text.
    t.from(topic::winter, {
        "I built a snowman in my lunch break! Then I caught myself pricing the carrot.",
        "It's only a liddle cold. I've god it down for Tuesday to Thursday, and then it has to go.",
        "So little grows now that the Winter Crop Festival is all of us admiring the same few vegetables.",
        "We never get much snow to shovel. Ten minutes' work. Jacob has been building up to it since last year.",
        "Pitch dark by 6:00 PM! I keep putting my pyjamas on and then finding out I haven't had supper.",
    });
    t.say(topic::birthday, "Oh, thank you! I'd left it off my own list. Let's see, one more in stock makes me {year+20}.");
}

void gifts(Talks& t) {
    // Only the first line names the gift, because it is for corn. The rest each have to fit
    // whatever falls at their step, so they describe how she feels and not what she is holding.
    t.from(topic::present, {
        "Corn! Oh, look at it, every row dead straight! Thank you! I'm not sharing this with anybody.",
        "Oh, that's just what I'd have chosen, if I ever chose anything for myself. Thank you!",
        "Oh, thanks. That's supper sorted out.",
        "That's kind, but I wouldn't know what to do with it. I suppose the stockroom door needs propping.",
        "Ugh, no! I'm sorry, I can't even do my shop smile. Please don't ever bring me that again.",
    });
    t.say(topic::secondPresent, "One per customer per day! I know, I'm the customer. It still applies.");

    t.say(topic::silverWhileDating, "We're already going out, you goose! Take it back to Vanessa. Did you keep the receipt?");
    t.say(topic::ringWhileMarried, "We're married, love. I've got the certificate filed under M, and a copy under W.");
    t.say(topic::silverRefused, "Oh. That's lovely, and I can't take it. I'd have to be sure, and I'm not. I'm sorry.");
    t.say(topic::silverJealous, "You're with somebody already. I work behind a counter, did you think I wouldn't hear?");
    // A braced list given to say is read through in order, where a list given to from holds
    // alternatives. The middle page of dots is the pause before she answers, so it must stay
    // between the ring and the yes.
    t.say(topic::silverAccepted, {
        "That's a silver ring. That's the kind you give a person when you want to go out with them.",
        "...",
        "Sorry, I was checking there was nobody behind me. Yes! Yes, please!",
    });
    // This answers gold with no courtship before it, which is why it talks of starting at the
    // bottom of the list. goldRefused is for somebody she already cares for, so it puts the ring
    // by and leaves the door open.
    t.say(topic::goldTooSoon, "We haven't so much as shared a sandwich! You can't start a list at the bottom.");
    t.say(topic::goldRefused, "Oh, my heart. But not yet. I've added it up both ways and I'm not ready. Can you put it by for me?");
    // The call stores text and does nothing to the shop, so the line has to take the ban back
    // itself. Otherwise the farmer would expect to find the door shut.
    t.say(topic::goldJealous, "You're spoken for, and you know it! I've a good mind to ban you from the shop. ...I won't. But honestly!");
    t.say(topic::goldAccepted, {
        "Oh, {name}, good, remind me to order more-",
        "More... That's gold. Why is it gold?",
        "That's an engagement ring. You're standing there in your muddy boots with an engagement ring.",
        "Yes! Oh, yes! Today, before I start making lists!",
    });
}

// The days with no winner are kept apart from contests, while the other two speakers put both
// kinds in festivals. They go through say because there is no result to choose a text by.
void holidays(Talks& t) {
    t.say(topic::couplesDay, {
        "Ready for our Couple's Day date, {name}? I've blocked out the whole evening. In pen!",
        "Let's walk in the forest. It's shady, and nobody there can ask me if we've got any more leeks.",
    });
    // The village's age is worked out like a birthday, 162 when year is 1 and 163 when year is 2,
    // so the text needs no yearly edit.
    t.say(topic::foundersDay, {
        "The village is {year+161} today. Our old ledgers are full of names, and I only know the last few pages.",
        "Most of our parents have moved away or died, you know. We looked round one day and we were the grown-ups.",
    });
    // Seventeen counts the farmer in, so it means sixteen villagers and one more. Malcolm's Fall
    // pool gives the same sixteen as eight guys and eight girls. A new villager would put both
    // lines out.
    t.say(topic::newYearsEve, {
        "{name}, you made it! The whole village is in the square. I've counted, and with you it's seventeen.",
        "Stay for the countdown with me? It's counting and a party. It might have been invented for me.",
    });
}

void contests(Talks& t) {
    // The six hours come from the times Malcolm gives in fishingEntry, 10:00 AM to 4:00 PM. Kyle
    // mentions six hours as well, so new festival times would touch all three files.
    t.contest(topic::fishingFestival, {
        .preview = "I only fish about twice a year, so at least they won't be expecting me.",
        .entrant = Lenna,
        .won = Branch("First? Me? I only held on because I'd borrowed the rod!"),
        .placed = Branch("A prize! I'd put today down as a loss. I'll have to cross something out."),
        .playerWon = "Well fished, {name}! And to think I'm the one who showed you where the sea was.",
        .otherwise = "Nothing for me this year. Still, I sat down for six hours. I can see why Jacob likes it.",
    });
    // "Not even third" shows where the last two results part: placed is for a prize below first,
    // and otherwise is for going home with nothing. The placed text therefore names no rank, since
    // it has to serve for second and third alike.
    t.contest(topic::chickenFestival, {
        .preview = "Audit's been washed, dried and spoken to. If she doesn't bite the judge, we're in with a chance.",
        .entrant = Lenna,
        .won = Branch("She won! My horrible, beautiful hen won! She's already trying to eat the ribbon."),
        .placed = Branch("We placed! And she sat in my arms the whole time. She doesn't do that for anybody else."),
        .playerWon = "Look at the shine on those feathers! I'd put her in the shop window. Well done, you.",
        .otherwise = "Not even third. And after all the wheat that bird's been through.",
    });
    t.contest(topic::cropFestival, {
        .preview = "This is the one that really counts. The other festivals are fun, but we eat this one.",
        .playerWon = "That was a seed in my shop once! Look what you made of it. You're a proper farmer now.",
        .otherwise = "I might enter one of these myself some day. It's odd, only ever knowing vegetables as babies.",
    });
    t.contest(topic::cowFestival, {
        .preview = "Go up to a cow from the side, and talk as you go. And know where your feet are. She won't.",
        .entrant = Lenna,
        .won = Branch("Daniel said Bonus has the kindest face he's ever judged! I'm having that put on a sign."),
        .placed = Branch("Bonus placed! It's extra wheat tonight, and the good brush, for as long as she likes."),
        .playerWon = "She could flatten the shop, and she follows you about like a duckling. How do you do that?",
        .otherwise = "Do you think I rush Bonus? I do brush her with one eye on the clock. Maybe it shows.",
    });
    // With no sheep she is not an entrant, and won and placed are left out. That is why the last
    // line can simply admire the flock, where the one for the cow festival has her blaming
    // herself.
    t.contest(topic::sheepFestival, {
        .preview = "I haven't got a sheep, so I've no job at all today. I've already tidied the queue twice.",
        .playerWon = "Congratulations! I had a feel of that fleece when nobody was looking. I went in up to the wrist.",
        .otherwise = "Weren't they lovely? All fluffed up in a row, like a really good delivery.",
    });
}

}  // namespace

// A new helper must be called here as well, or its lines never reach t. Forgetting the call still
// compiles, with at most a warning about an unused function.
void addLennaTalks(Talks& t) {
    everyday(t);
    seasons(t);
    gifts(t);
    holidays(t);
    contests(t);
}

}  // namespace furrow
