// Payment Days, and the eviction that ends the game when one of them cannot be met.
#include "eventtext/debt.h"

#include "scenes/stories.h"

namespace furrow {
namespace {

// Kaitlyn comes only at the very first moment of the day, so moving the clock on by a step sends her home.
Cue endPaid() {
    return all({setTime(1), endOnTheFarm()});
}

void kaitlynCalls(Scene& s, const Condition& due, const Cue& demand) {
    const Condition daybreak = stateIs([](const GameState& state) { return state.day == paymentDay && state.time == 0; });
    startsWithACaller(s, due && daybreak, Kaitlyn, demand);
}

void firstPayment(Scene& s) {
    kaitlynCalls(s, debtPhaseIs(DebtPhase::beforeFirstPayment), text(442));
    s.step(2, {change([](GameState& state) { state.setDebtPhase(DebtPhase::normal); }), endPaid()});
}

// She opens with better terms if she has grown fonder of the player since the last time.
void laterPayment(Scene& s) {
    const Condition partnerOffer = datingKaitlyn() && !debtPhaseIs(DebtPhase::partnerReduction);
    const Condition friendOffer = kaitlynIsFriend() && debtPhaseIs(DebtPhase::normal);
    kaitlynCalls(s, stateIs([](const GameState& state) { return state.debt > 0; }),
                 when(partnerOffer, text(446), when(friendOffer, text(446, 10), text(446, 20))));
    s.step(2, {endPaid()});
}

// Everyone but Kaitlyn, in three rows across the road out.
Cue farewellParty() {
    constexpr std::array<std::array<Villager, 5>, 3> rows{{
        {Kyle, Jacob, Lenna, Vanessa, Isabella},
        {Rick, Daniel, Malcolm, Rachel, Jones},
        {Margaret, Kurtis, Bertha, Jennifer, Charlie},
    }};
    Cues party;
    for (int y = 192; const auto& row : rows) {
        for (int x = 384; const Villager villager : row) {
            party.push_back(spawn(villager, {x, y}, South));
            x += tileSize;
        }
        y -= tileSize;
    }
    return all(party);
}

void eviction(Scene& s) {
    const Condition evicted = debtPhaseIs(DebtPhase::evicted);
    s.step(evictionStep, {change([](GameState& state) { state.setDebtPhase(DebtPhase::evicted); }), fadeTo(rm_farm)});

    s.resumesIn(rm_farm, evicted, 4, {place(ThePlayer, {448, 224}, North), farewellParty(), music(Music::silence)});
    s.step(4, {text(444)});
    s.step(5, {when(datingKaitlyn() || kaitlynIsFriend(), fadeTo(rm_mansion2), fadeTo(rm_title))});

    s.resumesIn(rm_mansion2, evicted, 6, {dismiss(ThePlayer), spawn(Kaitlyn, {320, 160}, South), viewFollows(Kaitlyn)});
    s.step(6, {when(datingKaitlyn(), text(445, 2), text(445))});
    s.step(7, {fadeTo(rm_title)});
}

}  // namespace

void addDebtScenes(SceneBook& book) {
    firstPayment(book.scene(scene::firstPayment));
    laterPayment(book.scene(scene::payment));
    eviction(book.scene(scene::payment));
}

}  // namespace furrow
