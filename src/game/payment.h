// How much of the debt can be paid on a Payment Day, and what paying does.
#pragma once

#include "game/state.h"

namespace furrow {

bool canPay(const GameState& state);

// The amount that the payment button starts at, and one press of Right or Left from `amount`.
int openingPayment(const GameState& state);
int raisedPayment(const GameState& state, int amount);
int loweredPayment(const GameState& state, int amount);

void pay(GameState& state, int amount);

}  // namespace furrow
