// Talking to a villager or to one of the farm's animals.
#pragma once

#include "eventtext/page.h"
#include "game/animals.h"

namespace furrow {

// Shows the next page of a talk box, by the box's speaker. A speaker with nothing to say ends the box.
void talk(Box& box, World& world);

void talkToAnimal(Box& box, World& world, AnimalId id);

// Leaves at once for a contest or a date. `part` is what `festival_occur` becomes.
void takePart(World& world, int part, RoomId room);
// The answer that enters the contest whose judge the player is talking to.
Cue enterContest();

}  // namespace furrow
