// Which conversation a villager has with the player now, and what having it changes.
#pragma once

#include "game/context.h"

namespace furrow {

// Draws the day's pick, pays friendship, and takes presents and rings. `gift` offers the equipped item.
int chooseConversation(GameState& state, Random& random, Villager villager, bool gift);

}  // namespace furrow
