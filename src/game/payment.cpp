#include "game/payment.h"

#include <algorithm>
#include <cmath>

namespace furrow {
namespace {

constexpr int firstMinimum = 10000, laterMinimum = 20000, notch = 1000;

int minimum(const GameState& state) {
    return state.debtPhase() == DebtPhase::beforeFirstPayment ? firstMinimum : laterMinimum;
}

// The debt that one gold pays off.
double factor(const GameState& state) {
    if (state.debtPhase() == DebtPhase::partnerReduction) return 2;
    return state.debtPhase() == DebtPhase::friendReduction ? 1.5 : 1;
}

int capped(const GameState& state, int amount) {
    return std::min(amount, static_cast<int>(std::ceil(state.debt / factor(state))));
}

}  // namespace

bool canPay(const GameState& state) {
    return state.gold >= openingPayment(state);
}

int openingPayment(const GameState& state) {
    return capped(state, minimum(state));
}

int raisedPayment(const GameState& state, int amount) {
    return capped(state, std::min(amount + notch, state.gold));
}

int loweredPayment(const GameState& state, int amount) {
    return amount > minimum(state) ? (amount - 1) / notch * notch : amount;
}

void pay(GameState& state, int amount) {
    state.gold -= amount;
    state.debt = std::max(0.0, state.debt - amount * factor(state));
    // Kaitlyn's first heart event is about the debt, so it is skipped once there is none.
    if (state.debt == 0) state.EventStage[Kaitlyn] = std::max(state.EventStage[Kaitlyn], 1_stage);
}

}  // namespace furrow
