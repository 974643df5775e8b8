// The whole village gathered in one room, for a festival or for New Year's Eve.
#pragma once

#include "world/cues.h"

namespace furrow {

struct Spot {
    Villager who;
    Point at;
    Direction facing = South;
};
using Crowd = std::array<Spot, villagers.size()>;

// Takes the place of whoever was in the room.
inline Cue gather(const Crowd& crowd, Hold how) {
    Cues cues{dismiss(AllWalkers)};
    for (const Spot& spot : crowd) cues.push_back(spawn(spot.who, spot.at, spot.facing));
    cues.push_back(hold(AllWalkers, how));
    return all(cues);
}

}  // namespace furrow
