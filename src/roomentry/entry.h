// What happens when a room starts: the player, the villagers, the animals, any scene, and the music.
#pragma once

#include "world/world.h"

namespace furrow {

void enterRoom(World& world);

}  // namespace furrow
