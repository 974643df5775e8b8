// A game at noon on an ordinary Monday, with no scene about to start.
#pragma once

#include "support/farmer.h"

namespace furrow {

struct QuietDay : Farmer {
    explicit QuietDay(const std::string& flavour = "PC") : Farmer({.flavour = flavour}) {
        state().time = clockTime(12);
        state().EventStage.fill(lastStage);
        visit(rm_farm2);
    }

    void visit(RoomId room) {
        comeInto(room);
        waitUntil([&] { return world().playerFree() && world().control.blackout == Blackout::none; });
    }
};

}  // namespace furrow
