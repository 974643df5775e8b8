// The clock of the day, and what happens when it reaches certain times.
#pragma once

#include "game/state.h"

namespace furrow {

class World;

void stepClock(World& world);

bool lampsAreLit(const GameState& state);
// How dark it is outdoors, from 0 up to the darkest night.
double nightAlpha(const GameState& state);

}  // namespace furrow
