// The night, which turns one day into the next.
#pragma once

#include "game/context.h"

namespace furrow {

// Tonight leads to a Payment Day. It is not saved, so that an eviction can be undone by loading.
bool isPaymentEve(const GameState& state);

// Advances the date and the farm. `hour` is when the player fell asleep; it may be 24.
void rollOver(GameState& state, Random& random, int hour);

// The whole night: the rollover, the autosave, and waking at home.
void passNight(Context& context, int hour);
// Starts the morning beside the player's own bed.
void wakeAtHome(Context& context);

}  // namespace furrow
