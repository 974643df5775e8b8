// Who wins the contest of the day.
#pragma once

#include "game/state.h"
#include "runtime/random.h"

namespace furrow {

// Three villagers and their scores. Does nothing on a day without a contest.
void drawPodium(GameState& state, Random& random);
// Puts the player among them by `festival_points`, ahead on a tie, and pays the prize.
void rankPlayer(GameState& state);
// The player's score today: the fish counted, the entered animal, or the crop in hand.
double contestScore(const GameState& state);

}  // namespace furrow
