// A game at noon on an ordinary Monday, with no scene about to start.
#pragma once

#include <utility>

#include "driver/driver.h"
#include "game/inventory.h"

namespace furrow {

struct QuietDay : Driver {
    explicit QuietDay(const std::string& flavour = "PC") : Driver({.flavour = flavour}) {
        skipIntroduction();
        state().time = clockTime(12);
        state().EventStage.fill(lastStage);
        visit(rm_farm2);
    }

    void visit(RoomId room) {
        enter(room, bakedLayouts().entrance(room));
        waitUntil([&] { return world().playerFree() && world().control.blackout == Blackout::none; });
    }
    void setDate(Date date, int hour) {
        state().season = date.season;
        state().day = date.day;
        state().time = clockTime(hour);
    }
    void hold(const std::string& item, int count = 1) {
        addItem(state(), item, count);
        state().equip = item;
    }
    void pressTimes(Key key, int times) {
        while (times-- > 0) press(key);
    }
    // The last sound since this was last asked, or "".
    std::string heard() { return std::exchange(audio.lastSound, ""); }
};

}  // namespace furrow
