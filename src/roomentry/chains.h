// The order in which each room looks for a scene to start or to go on with.
#pragma once

#include "scenes/director.h"

namespace furrow {

// The openings of one kind that one scene has in the chain's room.
struct Link {
    int scene;
    Opening::Kind kind;
    bool last = false;     // once it has held, the room's later chains are not tested
    bool handsOn = false;  // tests the scene's trigger on the farm, and sends the player straight there
};

// The first link that holds runs. A room's later chain may then replace what an earlier one began.
struct Chain {
    RoomId room;
    std::vector<Link> links;
};

const std::vector<Chain>& chains();

}  // namespace furrow
