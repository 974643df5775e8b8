// Jacob's story: why he stopped trying, why he is always tired, and what he wants five more minutes of.
#include "eventtext/chapters.h"
#include "eventtext/courtship.h"

namespace furrow {
namespace {

// Both turns are packed into one Cue, so that a page can take them with a single does(). The
// directions are fixed and not worked out from where the two stand: East for Lenna and West for
// Jacob makes them face each other only while she is on the west side of him.
Cue siblingsFaceEachOther() {
    return all({face(Lenna, East), face(Jacob, West)});
}

// Lenna catches him asleep at the counter.
void firstFriendship(PageBook& book) {
    // The player speaks on the wordless page, and Jacob's reply shows that he sleeps through it.
    // He is still asleep when Lenna comes in at the start of 244.
    book.branch(243, {
        say(Jacob, "Zzz... zzz..."),
        player(),
        say(Jacob, "Zzz... thank you, call again... zzz..."),
    });
    // Lenna was up past two, and Jacob can put it at ten to three, so he was awake as well. Nobody
    // remarks on it here; 264 gives the reason, and the hint must stay for that to work. The first
    // cue turns Lenna and the player to each other, and the second turns both to the North when
    // Jacob speaks up. The purse in her hand closes the errand she came in on.
    book.branch(244, {
        say(Lenna, "I only came back for my purse, don't mind- JACOB!"),
        say(Jacob, "Five more minutes."),
        say(Lenna, "You're standing up! How do you even do it standing up?"),
        say(Lenna, "{name}, I am so sorry. How long have you been waiting? No, don't tell me, I'll only write it down.")
            .does(all({face(ThePlayer, West), face(Lenna, East)})),
        say(Lenna, "This is my brother. He's fourteen hours of sleep in a jumper."),
        say(Lenna, "Last week Bertha served herself, rang it up, and put a shawl round him on her way out."),
        say(Jacob, "And the till balanced. People rise to it, if you trust them.").does(all({face(ThePlayer, North), face(Lenna, North)})),
        say(Lenna, "It's three days a week! I don't understand how you can be so tired. You go up to bed at nine!"),
        say(Jacob, "I go up at nine, yes."),
        say(Lenna, "We can't afford to have one person walk out of here. Not one. Do you know what we cleared last season?"),
        say(Lenna, "I was up past two with that ledger, trying to make it say something else."),
        say(Jacob, "Ten to three. ...At a guess. Your purse is in your hand."),
        say(Lenna, "..."),
    });
    // The answer that loses points is listed first and opens 246 at page 0. The friendly one goes
    // to page 3, past the three pages of the other reply.
    book.branch(245, {
        say(Jacob, "Sorry about that. Both halves of it. Welcome to the Item Shop. Did you want an item?")
            .ask(Jacob, {answer("I'll come back another day.", -1000), answer("I'd like a...", +3000).thenPage(3)}),
    });
    book.branch(246, {
        say(Jacob, "Another day. A Monday, Wednesday or Friday, would that be?"),
        say(Jacob, "It's fine. Everybody does. She folds the top of the bag over twice, I can't compete with that."),
        say(Jacob, "More sleep for me, anyway. Pull the door gently.").thenEnd(),

        onPage(3),
        say(Jacob, "Second shelf, behind the twine. Take the back one, it's fresher. You've been running low since Monday."),
        say(Jacob, "Don't look so surprised. I've got ears. They stay on."),
        player(),
        say(Jacob, "We get on fine, me and Lenna. That was us getting on. She's the best person I know."),
        say(Jacob, "Best at sums, best at people, best at getting up. You'd think she'd leave one. It gets on my nerves a bit."),
        player(),
    });
}

// He overhears Lenna wondering why he gave up trying, and tells her.
void secondFriendship(PageBook& book) {
    // Lenna repeats what the player tells her, since the player() pages have no words: "Jacob,
    // jealous of me." The kites have to come up before he answers, because 248 and 249 are built
    // on them. His "You did." replies to her last line, so nothing can go between the two.
    book.branch(247, {
        say(Lenna, "Hello, {name}! You've got the whole shop to yourself. Jacob's upstairs, being a lump."),
        say(Lenna, "You're not looking at the seeds. You've got the face of somebody who wants a word."),
        player(),
        say(Lenna, "Jacob, jealous of me. What of, the bookkeeping?"),
        player(),
        say(Lenna, "Well! If I do things better, it's because I do them. It's a huge advantage."),
        say(Lenna, "He could be good at anything he liked. He just can't be bothered. He never could."),
        say(Lenna, "Even when he was little, he... no, hang on. There were the kites."),
        say(Lenna, "..."),
        say(Lenna, "He used to be up before me, gluing. He tried so hard his tongue stuck out. I wonder what happened."),
        say(Jacob, "You did."),
    });
    book.branch(248, {
        say(Jacob, "The floor's very thin. I've been meaning to mention it for about ten years."),
        say(Lenna, "Jacob! I didn't... What do you mean, I did?"),
        say(Jacob, "That kite took me all Summer. It flew for six seconds. You said \"That looks fun\", and made one after lunch."),
        say(Jacob, "Dad hung yours over the counter. Then I tried the recorder, and you got the solo. Then chess."),
        say(Jacob, "Every time, Mum said \"Look at your sister.\" So I found the one thing you'd never take up. Lying down."),
        say(Lenna, "But I only joined in because you were doing it. I just wanted to be where you were."),
        say(Lenna, "You're better at heaps of things! My own cow prefers you. You can steer a boat. I get seasick in the bath!"),
        say(Jacob, "Nobody hangs a cow over the counter."),
        say(Lenna, "The night they left, you made me laugh. I didn't think it could be done. You were fifteen."),
        say(Jacob, "I fell over a suitcase."),
        say(Jacob, "It's all right, Lenna. I'm not angry. I'm just second, and it's less work if you don't run."),
        say(Lenna, "Second in what? I didn't know it was a race! I thought I was playing with my brother!"),
        say(Lenna, "Please stop standing next to me to see how tall you are. You're a whole separate person. I like him!"),
        say(Lenna, "Oh, he never listens to me. {name}, you say something.")
            .does(face(AllWalkers, South))
            .ask(Jacob, {answer("She's right.", +3000), answer("I don't know what to say.", -1000).thenPage(1)}),
    });
    // The two replies meet again here instead of ending apart. "She's right." plays page 0 and
    // jumps to 2, and the other answer plays page 1 and runs on into 2, so pages from 2 onward
    // must suit both. The facing cue is on pages 0 and 2 because page 1 lacks it; a second run on
    // the first route just asks for the same directions again.
    book.branch(249, {
        say(Lenna, "There! And {name} isn't even related to you.").does(siblingsFaceEachOther()).thenPage(2),

        onPage(1),
        say(Lenna, "Thank you. That was a tremendous help. I'll get you to do my funeral."),
        onPage(2),
        say(Lenna, "You'll find something that's all yours, Jacob, I know you will. And I'll be dreadful at it. I promise.")
            .does(siblingsFaceEachOther()),
        say(Jacob, "You'd be the best at being dreadful."),
        say(Lenna, "I'm sorry about the kite. I should have noticed. Yours was the one shaped like a fish, and I loved it."),
        say(Jacob, "It was a bird. ...Thanks, though."),
        say(Jacob, "And thanks, you. Nobody's ever gone and asked about me before. It was horrible. I feel a lot better.")
            .does(face(AllWalkers, South)),
        say(Jacob, "I'm still going back to bed. It turns out I really do like it. But now it's just for me."),
    });
}

// He has walked all the way to the farm.
void confessionScene(PageBook& book) {
    // "Nobody sent me" matters because he is the one who needs waking elsewhere, and here he has
    // made the effort by himself. The 1 in confession() matches the refusal at onPage(1) in 251.
    // The line breaks in the note are set by hand, so they have to be placed again if its wording
    // changes.
    book.branch(250, {
        say(Jacob, "Hi. I walked here. Nobody sent me. I'd like you to take a moment with that."),
        player(),
        say(Jacob, "I gave up wanting things years ago. It was going fine. Then I met you. Could we be more than friends?"),
        narrate("Jacob searches three pockets and his hood. The silver ring turns out to be on his thumb."),
        confession(Jacob, "So. Here's me, trying. Will you go out\nwith me? (Note: You must\nreciprocate, costing you 5000 gold.)", 1),
    });
    // Saying yes shows page 0 and stops at thenEnd(), and saying no starts at page 1. The walk
    // home in both replies follows from his having come on foot in 250.
    book.branch(251, {
        say(Jacob, "Oh, good. Oh, that's really good. See you soon, {name}. I might run home. ...No. But I thought of it.").thenEnd(),

        onPage(1),
        say(Jacob, "Ah. Right. That's the trouble with trying, I remember now. ...Long way back, isn't it."),
    });
}

// Lenna has heard about the date.
void beforeTheFirstDate(PageBook& book) {
    // Jacob has no page until the end, but he has heard it all through the floor, as in 248. His
    // remark about scissors answers her threat about the seeds.
    book.branch(252, {
        say(Lenna, "{name}! I hear you're taking my brother to lunch. He's had a bath. It isn't even Sunday."),
        say(Lenna, "I'll be honest, when he told me, I asked if you knew. I'm delighted! I just had to sit on a sack."),
        say(Lenna, "Only he doesn't try for things often. So don't break his heart. I do control your seed supply."),
        say(Jacob, "Thin floor, Lenna. Lovely speech. Do show {name} the big scissors as well."),
    });
    // {him|her} is the player, male form first as in the other pairs. The cue turns Jacob South on
    // his last line, as he hurries the player away.
    book.branch(253, {
        say(Jacob, "One person likes me, and you've got {him|her} backed up against the turnips."),
        say(Lenna, "I was only chatting! I'm allowed to care. I've put a lot of hours into you."),
        say(Jacob, "{name} gets up at six to be kind to vegetables. I think I'll be safe."),
        say(Lenna, "Oh, I know you will. Go on, have a lovely time. Have you got a hanky? Sorry. Go."),
        say(Jacob, "Quick, {name}. She's about to lick her thumb and do my eyebrows.").does(face(Jacob, South)),
    });
}

// He orders above his means, and may or may not be allowed a nap.
void firstDate(PageBook& book) {
    // A step of the event, and not a page: the branch that uses it, 257, has pages 0 to 7. It must
    // match the step at which the nap is played, so if steps are added to or taken from the event
    // ahead of that point, change it here.
    constexpr int napStep = 11;
    // Rick has the last word in nearly every exchange, and Jacob's advice to "just keep walking"
    // is in brackets because it is meant for the player alone. The cue on that line turns the two
    // towards each other, East and West.
    book.branch(254, {
        say(Jacob, "Bonjour, amigo. Una table for zwei, s'il vous please."),
        say(Rick, "That was four languages, and you've hurt all of them."),
        say(Jacob, "I'm being sophisticated. It's a date."),
        say(Rick, "With a conscious person. How did you meet?"),
        say(Jacob, "Have you got anything with a view?"),
        say(Rick, "I have one with a view of the door. Think of it as a suggestion."),
        say(Jacob, "We'll take it. Merci very much."),
        say(Rick, "Sit down before you start on Italian."),
        say(Jacob, "(Don't let him spoil the afternoon. He's like a goose. You just keep walking.)")
            .does(all({face(ThePlayer, East), face(Jacob, West)})),
    });
    book.branch(255, {
        say(Rick, "Order. And take your cheek off the menu."),
        say(Jacob, "The whole crab, in the butter. Twice. One each."),
        say(Rick, "That number beside it is the price. It isn't the year the crab was born."),
        say(Jacob, "I know. I read all the way to the end."),
        say(Rick, "Your shop reuses string. Is {name} paying for {his|hers}, or shall I run you a sink?"),
        say(Jacob, "I'm paying. I've had a sock put by since I was twelve, for when I wanted something. So I'm treating myself."),
        say(Rick, "Two crab. Wash the money."),
    });
    // Forbidding the nap starts 257 at page 0, and allowing it starts at page 5.
    book.branch(256, {
        say(Jacob, "*yawn* That was a lot of standing up for myself. Wake me when the food comes?")
            .ask(Jacob, {answer("Don't you dare sleep!", -1000), answer("Let him nap.", +3000).thenPage(5)}),
    });
    // Pages 0 to 4 keep him awake and end there. Pages 5 to 7 let him sleep, and the last of them
    // breaks off in mid-sentence and jumps to napStep, so that 258 finds both of them asleep. "Up
    // long before he..." has to stay unfinished for that cut to work.
    book.branch(257, {
        say(Jacob, "Five minutes. Three. One eye at a time, you'd always have half of me."),
        player(),
        say(Jacob, "Why the face? It's a compliment. I can't drop off near just anyone."),
        player(),
        say(Jacob, "All right. Awake. Look, I'm holding them open. This is what you wanted, so enjoy it.").thenEnd(),

        onPage(5),
        say(Jacob, "You're a wonderful person. Have one too. You've been up since six, and it's a very soft tablecloth."),
        player(),
        say(Jacob, "Fold the napkin in four. There. Crab takes twenty minutes. We'll be up long before he...").does(goToStep(napStep)),
    });
    // This is for the nap route alone. The player's page has its own "Zzz..." to show that both
    // dozed off. The last page names branch 259 outright, which brings the route to the serving of
    // the crab.
    book.branch(258, {
        say(Rick, "..."),
        say(Jacob, "Zzz... zzz..."),
        player("Zzz..."),
        say(Rick, "WAKE. UP."),
        say(Jacob, "I gave the sheep the receipt!"),
        say(Rick, "This is a restaurant. People can see in. They'll think it was the soup.").thenBranch(259),
    });
    // Nothing here mentions sleep, so it reads equally well for a player who said no to the nap.
    // Keep it free of any hint of 258.
    book.branch(259, {
        say(Rick, "Two crab. I picked them myself, and I was fond of the left one."),
        say(Rick, "You will enjoy them. I'll be over there, and I will know."),
        say(Jacob, "Thank you? I think we've been threatened with lunch."),
    });
    // "Most of being thirteen" and the birthday money count down the savings from the sock, which
    // he began at twelve in 255. "Thought so" shows that the player has praised the food on the
    // player() page.
    book.branch(260, {
        say(Jacob, "Never had crab. Nobody said you have to break in. Right, here goes."),
        say(Jacob, "..."),
        say(Jacob, "Oh. Oh, no. It's wonderful. I was hoping it wouldn't be, so I could stop thinking about it."),
        say(Jacob, "That mouthful was most of being thirteen. This next one's my fourteenth birthday money."),
        say(Jacob, "They're just lying about off the end of your pier, aren't they? For free. I could dangle something."),
        say(Jacob, "Wouldn't taste like this, though. My one recipe is toast. How's yours?"),
        player(),
        say(Jacob, "Thought so. He's that good every single day, you know. Even with nobody looking. I don't know how he stands it."),
    });
    // Lenna's "..." gives her a beat on screen before she bursts out, and so shows that she was
    // there all along. On Jacob's protest the cue turns both him and the player to the North.
    book.branch(261, {
        say(Jacob, "Well. This is where I live. Thanks for coming. Best sock I ever spent. Bye, then."),
        say(Lenna, "..."),
        say(Lenna, "\"Bye, then\"? That's it? I've been staring at this one onion so you two could kiss!"),
        say(Jacob, "Lenna! We're- it's a first- there's produce present!").does(all({face(ThePlayer, North), face(Jacob, North)})),
        say(Jacob, "I'm sorry about her. She came with the building. I'm going to go and lie down until my ears cool."),
    });
}

// He finds the player with the cows, and afterwards thinks aloud at the piers.
void secondDate(PageBook& book) {
    // The branch opens on the player's "!" because Jacob has come up unseen, and his first words
    // answer it. Duvet is named here so that the name makes sense when he mumbles it in 273. His
    // two hours with the animals each day are work that he does not count as work.
    book.branch(262, {
        player("!"),
        say(Jacob, "Only me. Sorry. I don't creep, I just move too slowly for people to notice."),
        say(Jacob, "I was watching from the door. You say hello before you touch them. Most people don't bother."),
        say(Jacob, "See how she's chewing? Slow, with her eyes half shut. A cow only does that where she feels safe."),
        say(Jacob, "You can't get that with a day's effort before a festival. That's you, every morning."),
        say(Jacob, "I've got a routine with mine. Duvet gets milked and told the news. Bolster gets turned over."),
        say(Jacob, "Alarm sits on my chest and we look at each other. Takes about two hours, all told. Never missed a day."),
        say(Jacob, "It doesn't feel like work, so I don't count it. Keep that to yourself, I've got a reputation."),
        say(Jacob, "Finish up here, then come down to the piers? I'll set off now, so we arrive together."),
    });
    // The chain has to be followed link by link: five more minutes in bed, a late shop, Jones on
    // the step, Margaret missing the post, a letter a day late, a wedding. The closing line of 264
    // rests on it. "That's really deep." opens 264 at page 0, and "You're weird." opens it at page
    // 15.
    book.branch(263, {
        say(Jacob, "This is a good spot. The sea does all the moving."),
        say(Jacob, "Do you ever think about the other yous? The ones who did one thing differently?"),
        say(Jacob, "There's a Jacob whose kite stayed up. He's an engineer. Owns an iron. I don't think we'd get on."),
        say(Jacob, "There's one who went to the island with Mum and Dad. He's peeling."),
        say(Jacob, "And it needn't be anything big. Say I stay in bed five more minutes, so the shop opens late."),
        say(Jacob, "So Jones waits on the step, and gets talking to Margaret, and she misses the post."),
        say(Jacob, "So a letter gets somewhere a day later, and someone I'll never meet is in when they would've been out."),
        say(Jacob, "And they answer the door, and that's who they marry. There are grandchildren. Because I turned over."),
        say(Jacob, "And nobody finds out. Not Jones, not the bride. I turned over, and somewhere a cake got ordered."),
        say(Jacob, "We're all steering each other and nobody's looking. Anyway. That's what's going on, when I look blank.")
            .ask(Jacob, {answer("That's really deep.", +3000), answer("You're weird.", -1000).thenPage(15)}),
    });
    // Pages 0 to 14 are the warm reply and page 15 is all of the other, so a line added above must
    // raise both onPage(15) and the thenPage(15) in 263. Doing "the blanket" when Lenna falls
    // asleep over the ledger explains the ten to three in 244. The kiss and the stranger's wedding
    // belong to this route alone, so later scenes leave them out.
    book.branch(264, {
        say(Jacob, "You think so? I've never said it to anyone but the cow.").does(all({face(ThePlayer, North), face(Jacob, South)})),
        say(Jacob, "About half my lying down is really thinking. It looks the same from outside."),
        say(Jacob, "I get most of it done at night. Lenna falls asleep on the ledger, and someone has to do the blanket."),
        say(Jacob, "So I listen for the pencil to stop, and I follow things back. And I've decided I'm glad about your debt."),
        player("?!"),
        say(Jacob, "Let me finish. It's a slow thought, it's got a nice end."),
        say(Jacob, "Say your uncle never borrows a coin. You get a tidy farm, worth a fortune. You sell it. Anyone would."),
        say(Jacob, "Or say Lenna's got a cold that first morning, and isn't there to talk at you till you give in."),
        say(Jacob, "Either way, you're back in the city by the weekend. And I'm at the counter, and the door doesn't open."),
        say(Jacob, "And that Jacob's fine. That's what gets me. He thinks he's fine. He's got no idea you exist."),
        say(Jacob, "It took half a million gold and my sister at her bossiest to get you onto this beach. I can't waste that."),
        say(Jacob, "So I won't. *kiss*"),
        say(Jacob, "Sorry. That was sudden. I've never done anything sudden, I didn't know how much run-up to take."),
        player(),
        say(Jacob, "Goodnight, {name}. Somewhere, a stranger's about to get married because of that.").thenEnd(),

        onPage(15),
        say(Jacob, "*sigh* Yeah. Daft old Jacob. I thought you might be the one who didn't think so, {name}."),
    });
}

// He proposes in the empty square, badly.
void proposalAndWedding(PageBook& book) {
    // "We need to talk" is meant to sound like bad news, and 266 quotes it back. He asks the
    // player to walk behind him for the same reason, so that his face gives nothing away.
    book.branch(265, {
        say(Jacob, "{name}. We need to talk."),
        player(),
        say(Jacob, "Not here. Lenna can hear anything that happens near a turnip."),
        say(Jacob, "The festival grounds. There's nothing on, so it'll be empty. Walk behind me, I don't want you seeing my face."),
    });
    // The alarm works by his own words: he repeats "We need to talk" from 265 and "Can't go on"
    // from the first line here, so those phrases must match. The player's "!" is what makes him
    // stop and look. "Five more minutes", his plea for sleep since 244, is turned into the
    // proposal. The 1 in proposal() matches onPage(1) in 267.
    book.branch(266, {
        say(Jacob, "So. {name}. We've been going out a while, and it's been good. But I can't go on like this."),
        player("!"),
        say(Jacob, "What? Why have you gone that colour? ...You think I'm breaking up with you?"),
        say(Jacob, "\"We need to talk.\" Empty square. \"Can't go on.\" Oh, no. I hear it now. I should have started at the other end."),
        say(Jacob, "I'm not leaving you. I'd never leave you. There's only one way that happens, and I've looked into it."),
        say(Jacob, "You'd have to turn out to be forty radishes in a coat. Who'd been lying to me from the start."),
        say(Jacob, "And even then I'd want to hear their side."),
        player(),
        say(Jacob, "What I can't go on with is saying goodnight. Every time you go, I think, five more minutes."),
        say(Jacob, "Then I get them, and I want five more. I've added it up, {name}, and it comes to all of them."),
        narrate("Jacob draws a gold ring out of a very old sock. For once, he is wide awake."),
        proposal(Jacob, "Will you marry me? (Note: You must\nreciprocate, costing you 10000 gold.)", 1),
    });
    // The refusal takes two pages, a silence at 1 and the answer at 2, and refused() is around the
    // second of them. If more is added, keep it on the closing line. The acceptance is wrapped in
    // engaged() and has no thenEnd() of its own, so the wrapper should stay.
    book.branch(267, {
        engaged(Jacob, say(Jacob, "Yes? YES! Ha! I shouted! Stay there, I'm getting everybody. I'm going to RUN!")),

        onPage(1),
        say(Jacob, "..."),
        refused(say(Jacob, "Okay. It'll keep, it's a good sock. I'm not sorry I tried. That's new, at least.")),
    });
    book.branch(268, {
        say(Jennifer, "He was here an hour before me, everyone. Upright! Jacob, do you take {name} as your {husband|wife}?"),
        say(Jacob, "I do. And I'm going to try at it. As hard as I can, where everybody can see."),
        say(Jennifer, "He's asked me to put yours a little differently, {name}. Out of everybody, is he your first choice?"),
        player(),
        say(Jennifer, "First, Jacob. Did you hear? And married! Oh, kiss him quickly, his chin's going."),
        say(Jacob, "*kiss* ...First. I've never been that. Thank you."),
        say(Jacob, "Whose shelf, whose surname, that's all tomorrow. I just want today. I'm staying up for the whole thing."),
    });
}

// The player walks in while he is telling Charlie his money worries.
void firstMarried(PageBook& book) {
    // Used by the friendly reply in 271. Here too it is a step and not a page: page 5 of 271 is a
    // player's turn inside the other reply.
    constexpr int lastStep = 5;
    // The two speak of the player by name and in the third person, because they have not noticed
    // anyone come in; 270 reveals it. {tuxedo|wedding dress} is what the player wore. The gap
    // between paying by instalments and paying on the spot is what starts the talk of money.
    book.branch(269, {
        say(Jacob, "There. Last instalment on the wedding suit. Some of it's in quite small coins."),
        say(Jacob, "I wore it for one afternoon. I've worked it out, and it was dearer by the minute than crab."),
        say(Charlie, "I made you look as though you had a SKELETON, dear boy! People wept!"),
        say(Charlie, "Ten nights of hand stitching! I bled for that lapel! And you leaned on a WALL in it."),
        say(Jacob, "It was a good suit. I'm just saying my cow cost less, and she makes milk."),
        say(Jacob, "Can I ask you something? Tailor to... whatever I am."),
        say(Jacob, "{name}'s {tuxedo|wedding dress}. How many instalments are left on that? I thought I'd do one, as a surprise."),
        say(Charlie, "Instalments? It cost the same as yours, and {name} paid on the spot. Out of a pocket. With straw in it."),
        say(Jacob, "Oh. All at once. I didn't know you could."),
        say(Charlie, "Ah. I know that look. I see it in the fitting room, when one of a couple finds the price tag."),
        say(Charlie, "Money gets into a marriage like moth. You notice nothing, and one day your elbow goes through."),
        say(Charlie, "So you've married someone who earns more. Don't go green about it! You haven't the colouring."),
    });
    // Charlie gives the player away with "since 'inside leg'", which quotes his own first line
    // here, so the two must keep the same words. The nice stone is mentioned before the question,
    // and the friendly reply in 271 builds on it. The cue turns Jacob to the South before the
    // choice is offered.
    book.branch(270, {
        say(Charlie, "Well? Are you jealous? You can tell me, I've measured your inside leg."),
        say(Jacob, "No. I did jealous for ten years, I know what it feels like. {name} earned every coin. I'm proud."),
        say(Jacob, "It's presents. One day I'll get something amazing, and I'll be stood there holding a nice stone I found."),
        say(Charlie, "Oh, my heart! Why not ask {name}, who's been standing behind you since \"inside leg\"?"),
        say(Jacob, "Gah! You've got a mirror right there, Charlie. You could have done something with your eyebrows."),
        say(Jacob, "Hi. So. You heard. What sort of present are you expecting, from me? Over the years?")
            .does(face(Jacob, South))
            .ask(Jacob, {answer("I expect the best.", -1000), answer("Anything you get me is fine.", +3000).thenPage(7)}),
    });
    // In the greedy reply, pages 0 to 6, the player() pages stand for a nod to each festival Jacob
    // names, and the list gets sillier until he walks out. From page 7 he is between two people:
    // North when he is with Charlie, South when he gives the stone to the player. The last page
    // jumps to lastStep, since 272 makes sense only after the other reply.
    book.branch(271, {
        say(Jacob, "The best. Right. For your birthday, you mean. I could save up for that."),
        player(),
        say(Jacob, "And the anniversary? And Couple's Day?"),
        player(),
        say(Jacob, "New Year? Founder's Day? ...The Chicken Festival?"),
        player(),
        say(Jacob, "Then you should've married somebody rich. There's one up the road, she's got a pool. Excuse me.").thenEnd(),

        onPage(7),
        say(Jacob, "Anything? You mean that? Because it really is a nice stone. It's got a stripe."),
        say(Charlie, "Of course it's meant! Now listen, because I'll say this once, and it's ruinous for business.").does(face(Jacob, North)),
        say(Charlie, "{name} can buy things. But you, bending all the way down because you saw a stripe? That's couture."),
        say(Charlie, "Jennifer once gave me a button. Plastic! It's sewn inside every coat I wear. {name} will be the same."),
        say(Jacob, "Huh. I've had a knot in my stomach since the wedding. I thought it was the trousers."),
        say(Jacob, "It's on the windowsill, then. It's yours. There's a sort of runner-up stone as well.").does(face(Jacob, South)),
        say(Charlie, "The trousers were flawless. But how do you two manage the money? I ask purely out of nosiness."),
        say(Jacob, "Two jars. Farm money in one, shop money in the other. One's more of a barrel.").does(face(Jacob, North)),
        say(Jacob, "No lids, though. Either of us can dip in either, and nobody counts."),
        say(Jacob, "I could have paid you off from the barrel any day. I just wanted to have bought that suit myself."),
        say(Charlie, "Separate pieces, one lining! Exactly how I'd have cut it. You're less of a fool than your hair."),
        say(Jacob, "Thanks. I'd better get back, I'm meant to be at work. I left a pumpkin in charge."),
        say(Charlie, "Farewell, then. And hang that suit up! I can feel it on a floor from here.").does(goToStep(lastStep)),
    });
    // Charlie treats the greedy answer as a joke, so this line would be out of place after
    // "Anything you get me is fine."
    book.branch(272, {
        say(Charlie, "Ha! Oh, wicked. But I think you let that joke out an inch too far. ...It was a joke?"),
    });
}

// It takes two saucepans to get him to work.
void secondMarried(PageBook& book) {
    book.branch(273, {
        say(Jacob, "Zzz... zzz..."),
        player(),
        player("*poke*"),
        player("*poke poke*"),
        say(Jacob, "Zzz... five more minutes... zzz..."),
        player("*poke poke poke*"),
        say(Jacob, "Zzz... not now, Duvet, I'm married... zzz..."),
        player("*poke poke poke poke poke poke*"),
        player("*POKE*"),
        say(Jacob, "Zzz... bit to the left... zzz..."),
    });
    // A single wordless page makes up the whole branch. It is the pause between giving up on
    // poking and coming back with the saucepans, and since 275 opens with the noise, nothing here
    // should warn of it.
    book.branch(274, {player()});
    // The pumpkin he wants to save is the one he left in charge of the shop in 271. He was due at
    // eight and arrives at ten in 276, where the delivery at eight makes the lateness matter, so
    // the hours must agree.
    book.branch(275, {
        player("*CLANG* *CLANG* *CLANG* *CLANG*"),
        say(Jacob, "AAAAAGH! Save the animals! Save the pumpkin!"),
        say(Jacob, "Saucepans? We got those as a wedding present. I stood next to you and said thank you for them.").does(face(Jacob, South)),
        player(),
        say(Jacob, "What about the clock? I only stopped to see the weather, and... oh. I was due at the shop at eight."),
        say(Jacob, "Oh, Lenna's going to be so calm at me. Come with me. She won't do anything in front of a customer."),
    });
    // This is Jacob's day at the shop, so Lenna has lost her day off, and he pays it back with her
    // Friday. {brother-in-law|sister-in-law} is the player, seen from Lenna's side. The wordless
    // player() page can carry a cue as well, and there it turns the player and Jacob to face each
    // other, North and South, before the kiss.
    book.branch(276, {
        say(Lenna, "Good morning. Can I help you? You look a bit like somebody who works here."),
        say(Jacob, "It's ten exactly. In a way I'm on time."),
        say(Lenna, "The delivery came at eight. Fourteen crates, Jacob. On my day off."),
        say(Jacob, "You've stacked them beautifully."),
        say(Lenna, "Don't. You may live on a farm now, but half this shop is yours. I need to be able to count on you."),
        say(Jacob, "I know. You can. I'm sorry. I'll do your Friday."),
        say(Lenna, "...Oh. Well, that's taken the wind out of me. What happened?"),
        say(Jacob, "I overslept. I never used to sleep right through, and now I can't stop. I think it's being happy."),
        say(Jacob, "I'd still be there, but {name} went to the kitchen. Quite calmly. And chose two saucepans."),
        say(Jacob, "An inch from my ear. I saw my whole life go by. It didn't take long, it was mostly ceiling."),
        say(Jacob, "I can still hear it. You're both slightly in B flat."),
        say(Lenna, "Saucepans! All those years, and I never thought of it! Oh, best {brother-in-law|sister-in-law} in the world. Here!"),
        player("...?"),
        say(Lenna, "It's a fist. You bump it with yours. Malcolm showed me. Don't leave me standing here, it's getting heavy."),
        player("*bump*"),
        say(Jacob, "That's the worst thing I've ever seen. They've joined forces, and they're not even good at it."),
        player().does(all({face(ThePlayer, North), face(Jacob, South)})),
        say(Jacob, "Yes, go on, your field wants you. And thanks. I spent years not seeing much point in getting up."),
        say(Jacob, "Now I'm cross if I miss any. So use the pans when you have to. But try this first. *kiss*"),
        say(Jacob, "See you at home, {name}. I'll be the one who's awake."),
    });
    // Spoken to Jacob once the player has left for the field. It makes good her promise in 249
    // that he would find something all his own.
    book.branch(277, {
        say(Lenna, "You found a good one there. I said you'd be better than me at something. Now pick up a crate."),
    });
}

// At the piers, looking at Malcolm's boat.
void couplesDate(PageBook& book) {
    // Lenna already said in 248 that he can steer a boat, so the licence is a surprise but no
    // contradiction. "Yes, me." answers the doubt on the second player() page.
    book.branch(462, {
        say(Jacob, "See that boat? We should take it out some day. Go a mile off, where nobody can ask us to do anything."),
        player(),
        say(Jacob, "It's Malcolm's. He rents it out for almost nothing, and then he forgets to ask for it."),
        say(Jacob, "It's basically a bed that goes places. You get rocked, and there's a view."),
        say(Jacob, "You bring sandwiches. I'll take us round the point. There's a cove where the water goes green."),
        say(Jacob, "Bit of a cross-current by the rocks, but you just come in on the slack tide and keep her nose up."),
        player(),
        say(Jacob, "Yes, me. I can steer. I've got a licence. There was an exam, I was awake for all of it."),
        say(Jacob, "Here, look. Ignore the photo, I blinked. ...For about an hour. Next calm day, then. It's a date."),
    });
}

// The last minute of the year.
void newYear(PageBook& book) {
    // He says that he has never been awake for the counting, so the joke about one to ten must
    // come before countdown(), and the wish after it.
    book.branch(476, {
        say(Jacob, "That year went fast. Usually I sleep through most of one and it still drags. I blame you."),
        say(Jacob, "Here comes the counting. First time I've been up for it. I always assumed it went from one to ten."),
        countdown(),
        say(Jacob, "Happy New Year. I wished for a long one, with lie-ins. Got a good feeling. Might even get up for it."),
    });
}

}  // namespace

// It shares the book with Isabella's pages, and branch numbers tell them apart: 243 to 277 here,
// then 462 and 476, with none of hers among them. A scene function added above does nothing until
// it is called from this list.
void addJacobPages(PageBook& book) {
    firstFriendship(book);
    secondFriendship(book);
    confessionScene(book);
    // Lenna's talk before lunch has a function of its own, and its two branches, 252 and 253, fit
    // between the confession and the date.
    beforeTheFirstDate(book);
    firstDate(book);
    secondDate(book);
    proposalAndWedding(book);
    firstMarried(book);
    secondMarried(book);
    // The numbers leap from 277 to 462 here. Neither this scene nor newYear() asks the player a
    // question, so no points are given in them.
    couplesDate(book);
    newYear(book);
}

}  // namespace furrow
