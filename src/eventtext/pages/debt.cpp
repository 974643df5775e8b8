// Payment Days: Kaitlyn's demand, her better terms, her answer to the payment, and the eviction.
#include "eventtext/debt.h"

#include "eventtext/chapters.h"
#include "game/payment.h"

namespace furrow {
namespace {

// The function canPay itself is handed to stateIs(), so the answer comes from the game state when
// a page needs it, not from the moment the book is built. Both demands test this on the page
// before the prompt, which keeps a player who cannot pay from reaching the payment button at all.
Condition cannotPay() {
    return !stateIs(canPay);
}

// Calling this changes nothing yet. It only wraps the new phase in a cue, which a page takes
// through does() and which sets the phase when it runs.
Cue grant(DebtPhase terms) {
    // The capture is by value because the lambda is returned inside the cue and outlives this
    // call. A reference to the parameter would dangle by the time the cue runs.
    return change([=](GameState& state) { state.setDebtPhase(terms); });
}

// Whichever payment scene opened the box, the eviction follows when it closes.
Page evicts(Page lastWords) {
    // The scene is set before the step, so that evictionStep is taken as a step of the payment
    // scene even if another scene was active. The closing thenEnd() matters because each page
    // wrapped this way is followed in its branch by pages for a different outcome. Page 13 of 443,
    // for instance, would otherwise run on into page 14, where she counts the money and hands over
    // a receipt.
    return lastWords.does(change([](GameState& state) { state.activeEvent = scene::payment; })).does(goToStep(evictionStep)).thenEnd();
}

// The payment button. The caller adds where it leads while some debt is left.
Answer payment() {
    // The debt is read from the state when the condition is checked, so it can reflect the payment
    // just made. Testing for zero or less, and not for zero alone, also covers a payment that
    // takes off more than was owed.
    const Condition cleared = stateIs([](const GameState& state) { return state.debt <= 0; });
    // The links go from narrow to wide: partner, friend, anyone. Plain cleared is true whenever
    // the first two are, so placed earlier it would hide them. Callers append their own links
    // after these, which makes a cleared debt win over the ordinary thanks. A friend who pays off
    // the last of it gets 447 page 20, not page 1.
    return paymentButton().thenIf(cleared && datingKaitlyn(), 447, 23).thenIf(cleared && kaitlynIsFriend(), 447, 20).thenIf(cleared, 447, 16);
}

// The blanks leave room for the on-screen direction pad.
Page prompt(const Answer& button) {
    // Both wordings carry the same {debt} and {gold} tokens, so a change to one has to be made in
    // the other. The button passed in is the only answer on the page, and it arrives with all its
    // links already attached.
    return narrate("Use arrow keys to adjust payment.\nDebt: {debt}\nGold: {gold}")
        .when(byTouch(), "               How much will you pay?\n               Debt: {debt}\n               Gold: {gold}")
        .offer({button});
}

// The first Payment Day.
void firstDemand(PageBook& book) {
    // Pages count from 0, and the demand on page 2 is where the paths part. Someone who cannot pay
    // goes to 443, at page 6 for a friend and page 0 for anyone else; otherwise page 3 shows the
    // prompt. After a payment that leaves some debt, a friend is thanked at 443 page 17 and the
    // rest at page 14. The friend test has to come before the plain one, which would match friends
    // as well.
    book.branch(442, {
        say(Kaitlyn, "Six o'clock precisely. I trust you know what day it is?"),
        player(),
        say(Kaitlyn, "Payment Day. I have brought a receipt and a deed of transfer, and shall need only one. My gold, please.")
            .thenIf(cannotPay() && kaitlynIsFriend(), 443, 6).thenIf(cannotPay(), 443, 0),
        prompt(payment().thenIf(kaitlynIsFriend(), 443, 17).thenBranch(443, 14)),
    });
}

// Every later one, which may open with her offer to a partner or to a friend.
void laterDemand(PageBook& book) {
    // There are three ways in: page 0 for the partner's offer, page 10 for the friend's, and page
    // 20 for the bare demand. Page 9 must jump to 20, or the partner would hear the friend's offer
    // too, while page 19 simply runs on into 20. Each offer grants its phase on its last page,
    // ahead of the prompt on page 21, so the new terms are in force for that same day's payment.
    // The spoken figures have to agree with the payment arithmetic: 20000 paid takes 40000 off for
    // a partner and 30000 for a friend.
    book.branch(446, {
        say(Kaitlyn, "Good morning, {name}. No, do not smile at me. I am here in my other capacity."),
        say(Kaitlyn, "I used to enjoy this walk. Today I went twice round the forest so as not to arrive."),
        say(Kaitlyn, "I cannot hold your hand on the 30th and hold mine out on the 31st. It is making me quite ill."),
        say(Kaitlyn, "I did consider tearing up the contract. But you would always wonder what you had been bought for."),
        say(Kaitlyn, "So I have drafted an amendment. For every gold you pay me, I shall pay one too."),
        say(Kaitlyn, "Each payment will therefore take twice its value off the debt, beginning today."),
        player(),
        say(Kaitlyn, "Yes, I shall be paying myself. Kurtis has raised that. I am told I am very prompt."),
        say(Kaitlyn, "And you are not to thank me. If you thank me I shall do something unprofessional, in a field."),
        say(Kaitlyn, "Initial here. And here. Not there, that is only somewhere I was practising your name.").does(grant(DebtPhase::partnerReduction)).thenPage(20),

        onPage(10),
        say(Kaitlyn, "Good morning, {name}. You look well. I find that I am pleased about it, which is new."),
        say(Kaitlyn, "Before we begin, there is an irregularity in your account that I wish to discuss."),
        say(Kaitlyn, "You keep being pleasant to me. I have looked for the motive, and there does not seem to be one."),
        say(Kaitlyn, "I have nowhere to enter it. It has been throwing the books out for weeks."),
        say(Kaitlyn, "I therefore propose the following. For every two gold you pay, I shall add one of my own."),
        say(Kaitlyn, "Pay me 20000, and the debt falls by 30000. You may check that on your fingers."),
        say(Kaitlyn, "The minimum stands, and so does the penalty. I have not had a blow to the head."),
        say(Kaitlyn, "It is an incentive scheme. I understand that they are quite usual between... associates."),
        player(),
        say(Kaitlyn, "Friends, then, if you must have the layman's term. Do you know, I think I did that rather well.").does(grant(DebtPhase::friendReduction)),

        onPage(20),
        say(Kaitlyn, "It is the 31st, and here we both are. This season's payment, if you please.")
            .thenIf(cannotPay() && datingKaitlyn(), 447, 4).thenIf(cannotPay() && kaitlynIsFriend(), 443, 6).thenIf(cannotPay(), 443, 0),
        prompt(payment().thenIf(datingKaitlyn(), 447, 2).thenIf(kaitlynIsFriend(), 447, 1).thenBranch(447, 0)),
    });
}

// She takes the farm from a debtor, or from a friend; or she is paid for the first time.
void failureOrFirstThanks(PageBook& book) {
    // Pages 0 and 6 are reached from the first demand and from later ones, so their opening lines
    // need two wordings. The phase can tell them apart because a player sent here for lack of
    // money has skipped the payment button.
    const Condition firstTime = debtPhaseIs(DebtPhase::beforeFirstPayment);
    // Other branches point into this one by page number: 0 and 6 for the evictions, 14 and 17 for
    // the first thanks. Adding or removing a line shifts everything after it, so the onPage()
    // marks and the links in 442 and 446 must be changed together. Pages 14 and 17 are linked only
    // from 442, which is why they can speak of the first payment without a condition.
    book.branch(443, {
        say(Kaitlyn, "Is that all of it? Do try the other pocket. No? And you had been doing so nicely.")
            .when(firstTime, "You have not got it. I halved it for you, and you have not got even the half."),
        player(),
        say(Kaitlyn, "One more week. Yes. And then next year will be the good one, I suppose?"),
        say(Kaitlyn, "You have his voice exactly when you say it. I told you that I do not give extensions."),
        say(Kaitlyn, "You need not water anything. The surveyor comes at noon, and he prefers the ground dry."),
        evicts(say(Kaitlyn, "Leave the deeds on the step, and get off my farm.")),

        onPage(6),
        say(Kaitlyn, "That cannot be right. Count it again. You have always had it before. Count it again, please.")
            .when(firstTime, "That cannot be right. It was only 10000. I made it small so that you... Count it again, please."),
        say(Kaitlyn, "Is there nothing in the house? Nothing still to be shipped? Why did you not come and tell me?"),
        player(),
        say(Kaitlyn, "No. Do not ask me that. If I bend a contract for someone I like, then none of them means anything."),
        player(),
        say(Kaitlyn, "It is business. It was always going to be business. I said so on the very first day."),
        say(Kaitlyn, "I had already written your receipt, you know. I did it last night, in my best hand."),
        evicts(say(Kaitlyn, "You must be off the land by noon. I am sorry. I have not said that before, so it may be wrong.")),

        onPage(14),
        say(Kaitlyn, "...Nine thousand, ten. It is all here. Some of it is damp, but it is all here."),
        say(Kaitlyn, "How tiresome. I had already chosen the street names. Your receipt."),
        say(Kaitlyn, "Do not frame it. That was the easy one. On the 31st of Summer I shall want the full 20000.").thenEnd(),

        onPage(17),
        say(Kaitlyn, "It is all here. From a standing start, in a single season. That is really very creditable."),
        say(Kaitlyn, "I have lost twenty-four houses this morning, and I cannot seem to feel it. Your receipt."),
        say(Kaitlyn, "It is the full 20000 next season, remember. Plant early. I should hate to be proved right."),
    });
}

// Her thanks; the end of a courtship; and the last payment, each by how fond she is.
void thanksOrLastPayment(PageBook& book) {
    // Pages 0, 1 and 2 thank a stranger, a friend and a partner while debt remains, and are
    // reached from 446. Page 4 is the partner who cannot pay. Pages 16, 20 and 23 close a cleared
    // debt in the same rising order of fondness, and payment() can lead there from either demand.
    // Every block but the last needs its own ending, since the next page belongs to another
    // outcome.
    book.branch(447, {
        say(Kaitlyn, "Correct, once again. You may stay another season. The surveyor will be so disappointed.").thenEnd(),

        onPage(1),
        say(Kaitlyn, "Thank you. I have started to enjoy watching this figure go down. Do keep it up.").thenEnd(),

        onPage(2),
        say(Kaitlyn, "Every coin. I never doubted it, {name}. I merely happened to be awake all night."),
        say(Kaitlyn, "There, the ledger is shut. You may smile at me now.").thenEnd(),

        onPage(4),
        say(Kaitlyn, "That is not funny. Where is the rest?"),
        say(Kaitlyn, "I was matching you. Coin for coin. All you had to do was bring your half."),
        say(Kaitlyn, "If I take the farm, I lose you. If I do not, then I am a person who can be got round by being loved."),
        say(Kaitlyn, "And I should never know, should I? Whether that was what it had all been for."),
        player(),
        say(Kaitlyn, "I know it was not. I know that. Please stand further away, I cannot think."),
        say(Kaitlyn, "I have kept every agreement I ever signed. It is the only thing anyone has ever admired in me."),
        player(),
        say(Kaitlyn, "Except you. Yes."),
        say(Kaitlyn, "The terms are the terms. And I cannot do this to someone I am seeing, so I am no longer seeing you."),
        say(Kaitlyn, "Here is your ring. Take it. Take it, it will pay your fare."),
        evicts(say(Kaitlyn, "Be gone by noon. I shall be indoors, with the curtains drawn, so you need not look up.")),

        onPage(16),
        say(Kaitlyn, "Which leaves a balance of... One moment. That cannot be right."),
        say(Kaitlyn, "Nothing. Half a million gold, out of the ground, with a hoe. I have never been so wrong about anything."),
        say(Kaitlyn, "I shall send on your uncle's notes when I can face them. You may like the one with the turnip on it."),
        say(Kaitlyn, "The farm is yours, and I have no further reason to call. Good morning. It is a good fence.").thenEnd(),

        onPage(20),
        say(Kaitlyn, "And that is nought. Congratulations, {name}. I have ruled it off twice, for the pleasure of it."),
        say(Kaitlyn, "Your uncle always said that next year would be the good one. How annoying of him to be right."),
        say(Kaitlyn, "The farm is yours. I shall have nothing to do on the 31st, should you be making tea.").thenEnd(),

        onPage(23),
        say(Kaitlyn, "That is the last of it. Oh, thank goodness. Hold the ledger, my hands have gone peculiar."),
        say(Kaitlyn, "I dug that hole for your uncle, and I watched you climb out of it. I am sorry. For every morning of it."),
        say(Kaitlyn, "You owe me nothing whatever. So if you come to see me tomorrow, I shall know exactly why."),
    });
}

// The village sees the player off; afterwards, Kaitlyn at home.
void eviction(PageBook& book) {
    // This branch has no links or early ending, so it plays from the first line to the last, and
    // lines can be added without renumbering anything. No page in the other branches jumps here by
    // number; evicts() hands over through evictionStep instead.
    book.branch(444, {
        say(Lenna, "..."),
        say(Lenna, "We did pass the jar round. It came to 612 gold and a button. So we've come to say goodbye instead."),
        say(Daniel, "Anything living here can come to me, even the bees. I'll tell them you're on your way."),
        say(Malcolm, "I keep thinking, tide goes out, tide comes back. It's not like that, though, is it?"),
        say(Vanessa, "Can't hit it. Can't mend it. Been up all night trying to think what else I'm for."),
        say(Isabella, "The field doesn't know yet. I'll come and sit with it when the machines arrive."),
        say(Rick, "It's a pie. For the train. Keep the dish. ...No. Bring it back. You bring that dish back."),
        say(Jacob, "Set an alarm for this. Didn't need it, in the end."),
        say(Rachel, "I wrote something to say, but it had a different ending. I really thought it would."),
        say(Kyle, "I'll run alongside as far as the station. I might not be very fast today."),
        say(Bertha, "Take this book. It is due back in three weeks, and I shall be keeping count of the fine."),
        say(Jones, "Off on a trip, are we? That's nice. ...No, I know, Rachel. I know. Let me have it my way."),
        say(Jennifer, "I'd been saving a veil for your wedding. The hen was going to carry it."),
        say(Charlie, "Those dreadful overalls. I shall look up the street for them every morning."),
        say(Margaret, "I packed you a cup from the house, and I carried it all this way, and I didn't even break it."),
        say(Kurtis, "I am instructed to collect the deeds. I find that I am in no hurry."),
        say(Lenna, "I said I'd paint the sign myself, didn't I? If you hated it. But you didn't hate it."),
        say(Lenna, "I've put next season's seeds by for you. I'll probably keep doing that for a while."),
        say(Lenna, "Go on, or you'll miss your train. Be happy somewhere, {name}. I did like seeing that chimney going."),
    });
    // Two separate scenes share this number. Pages 0 and 1 are the cooler one and end there; the
    // fonder one starts at page 2. Nothing in these branches links to page 2, so whatever opens
    // 445 has to pick the starting page, and that number must stay in step with the lines above
    // it. The {him|her} token holds both pronouns, with the choice left to the text's reader.
    book.branch(445, {
        say(Kaitlyn, "They will all be at the gate by now, saying goodbye to {name}. Nobody asked me. Quite right."),
        say(Kaitlyn, "Twenty-four houses, and not one person in them will be glad to see me. I am going to miss {him|her}.").thenEnd(),

        onPage(2),
        say(Kaitlyn, "That will be all, Margaret. It is only a cold. ...Oh. She is at the gate, with the rest."),
        say(Kaitlyn, "One farm, with barn, coop and bees. Acquired in full accordance with the terms."),
        say(Kaitlyn, "The ink keeps running, {name}. I have started this page three times."),
        say(Kaitlyn, "20000 gold. I have curtains that cost more. I am hiding behind them."),
        say(Kaitlyn, "I had only to say, \"Next season will do.\" It is four words. I have been saying them all morning."),
        say(Kaitlyn, "You gave me back my pen, {name}. You were the only one who ever wanted nothing of mine."),
        say(Kaitlyn, "Find somebody who cannot count, {name}. Somebody kind. Be so happy that you forget my name."),
        say(Kaitlyn, "...You looked up at my window as you went. I had so hoped that you would not."),
    });
}

}  // namespace

// Registers branches 442 to 447. Links name a branch and page by number, so 442 may point to 443
// and 447 before either has been added. A payment day starts in 442 or 446, passes to 443 or 447
// for the outcome, and ends there or moves on to the eviction step.
void addDebtPages(PageBook& book) {
    firstDemand(book);
    laterDemand(book);
    failureOrFirstThanks(book);
    thanksOrLastPayment(book);
    eviction(book);
}

}  // namespace furrow
