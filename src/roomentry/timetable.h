// Where each villager is, by weekday and hour.
#pragma once

#include "game/rooms.h"
#include "game/state.h"

namespace furrow {

struct Whereabouts {
    RoomId room;
    Point at;
    bool behindCounter;
};

// On an ordinary day; festivals and scenes move people afterwards.
std::optional<Whereabouts> whereabouts(const GameState& state, Villager villager);

}  // namespace furrow
