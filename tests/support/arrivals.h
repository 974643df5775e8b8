// Where the player comes into each room in an ordinary game: by the warps of the rooms that can be entered,
// and out of bed in the morning.
#pragma once

#include <map>
#include <set>

#include "support/farmer.h"

namespace furrow {

// The two spare farms are never entered in play.
inline bool isEverEntered(RoomId room) {
    return room != rm_farm_limited && room != rm_farm2;
}

// Enters every room once, so call it after the state that opens or closes ways is set.
inline std::map<RoomId, std::set<Point>> arrivalsByRoom(Farmer& game) {
    std::map<RoomId, std::set<Point>> arrivals;
    for (const RoomId from : gameRooms()) {
        if (!isEverEntered(from)) continue;
        game.enter(from, {});
        for (const Warp& warp : game.world().warps) arrivals[warp.rm].insert(warp.arrival);
    }
    arrivals[rm_farmhouse].insert(bedside);
    return arrivals;
}

}  // namespace furrow
