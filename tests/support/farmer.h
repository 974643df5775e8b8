// A game past its introduction, with short words for the things that the tests keep doing.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

#include "driver/driver.h"
#include "game/inventory.h"

namespace furrow {

constexpr Point fieldCorner{608, 320}, midField{864, 576}, bedside{128, 192};

inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

struct Farmer : Driver {
    explicit Farmer(const DriverOptions& options = {}) : Driver(options) { skipIntroduction(); }

    Player& player() { return *world().player; }

    void setDate(Date date, int hour) {
        state().setDate(date);
        state().time = clockTime(hour);
    }

    // By one of its doors, with no step run.
    void comeInto(RoomId room) { enter(room, bakedLayouts().entrance(room)); }

    // Ends when the room has faded in.
    void start(RoomId room, Point at, Direction facing = South) {
        state().facing = facing;
        enter(room, at);
        step(fadeSteps + 1);
    }

    // Just south of that tile of this room, facing it.
    void standBelow(Point tile) {
        player().position = tile + Point{0, tileSize};
        player().direction = North;
    }

    void startFishing() {
        start(rm_farm, midField);
        player().position = world().fishingWater.at(0) - Point{0, tileSize};
    }

    void equip(const std::string& item, int count = 1) {
        addItem(state(), item, count);
        state().equip = item;
    }

    void hold(Key key, int steps) {
        down(key);
        step(steps);
        up(key);
    }

    void pressTimes(Key key, int times) {
        while (times-- > 0) press(key);
    }

    // The last sound since this was last asked, or "".
    std::string heard() { return std::exchange(audio.lastSound, ""); }

    // Presses the key and sits through all that follows. Returns the last page shown, if any.
    std::string act(Key key, int stepsHeld = 1) {
        hold(key, stepsHeld);
        step();
        waitUntil([&] { return free() || textbox(); });
        const std::vector<std::string> pages = read();
        return pages.empty() ? "" : pages.back();
    }

    std::ptrdiff_t walkersWith(Hold how) { return std::ranges::count(world().walkers, how, &Walker::freeze); }

    // The steps until the room is left or entered anew.
    int waitForRoomChange() {
        const std::int64_t begun = world().steps.now;
        int steps = -1;
        waitUntil([&] { return world().steps.now != begun + ++steps; });
        return steps;
    }
};

}  // namespace furrow
