/*
 * Builds the pages for asking, accepting and refusing a ring. confession and proposal share
 * ringQuestion, whose replies lie in the next branch: yes goes to its page 0, no to refusalPage.
 * Changes to the game happen when an answer is chosen or a closing page is shown.
 */
#include "eventtext/courtship.h"

#include <algorithm>

namespace furrow {
namespace {

constexpr int acceptancePoints = 5000;

Page ringQuestion(Villager candidate, const char* question, const char* yes, Relation relation, int cost,
                  const Answer& no) {
    const Cue exchangeRings = change([=](GameState& state) {
        // With 3000 gold and a cost of 5000 the player is left with 0, not -2000.
        state.Relation[candidate] = relation;
        // The scene starts only if the ring can be paid for, but a damaged save may go on from its middle.
        state.gold = std::max(0, state.gold - cost);
    });
    return say(candidate, question).ask(candidate, {answer(yes, acceptancePoints).does(exchangeRings), no});
}

}  // namespace

Page confession(Villager candidate, const char* question, int refusalPage, const char* yes) {
    return ringQuestion(candidate, question, yes, Relation::dating, datingRingCost,
                        answer("I'm sorry.", -2000).thenPage(refusalPage));
}

Page proposal(Villager candidate, const char* question, int refusalPage) {
    return ringQuestion(candidate, question, "Yes, I will.", Relation::married, weddingRingCost,
                        answer("I'm sorry.", -5000).thenPage(refusalPage));
}

Page engaged(Villager candidate, Page lastWords) {
    // The stage is set as the page is shown; thenEnd keeps the refusal, which follows in the same
    // branch, from being shown next.
    return lastWords.does(setStage(candidate, weddingPending)).thenEnd();
}

Page refused(Page lastWords) {
    return lastWords.does(goToStep(scene::proposalEndStep));
}

Page countdown() {
    return say("Everyone", "Ten! Nine! Eight! Seven! Six!\nFive! Four! Three! Two! One!\nHappy New Year!");
}

}  // namespace furrow
