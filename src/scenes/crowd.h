// The whole village gathered in one room, for a festival or for New Year's Eve.
#pragma once

#include "world/cues.h"
#include "world/world.h"

namespace furrow {

struct Spot {
    Villager who;
    Point at;
    Direction facing = South;
};
using Crowd = std::array<Spot, villagers.size()>;

// Takes the place of whoever was in the room.
inline Cue gather(const Crowd& crowd, Hold hold) {
    return [=](World& world) {
        world.walkers.clear();
        for (const Spot& spot : crowd) world.addWalker(villagerNames[spot.who], spot.at, spot.facing, hold);
    };
}

}  // namespace furrow
