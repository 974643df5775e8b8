// The still things of a room: trees, buildings, furniture, lamps and doors.
#pragma once

#include "game/state.h"
#include "runtime/layout.h"
#include "runtime/timer.h"
#include "world/sketch.h"

namespace furrow {

// Whether a thing placed with a `when` is there in this game. The wedding's decoration is not, at first.
bool isPresent(const Placement& thing, const GameState& state);

class Scenery {
public:
    Scenery(const StepCounter& steps, Season season) : steps_(steps), season_(season) {}

    void add(const Placement& thing, int extraFrame = 0);
    // Starts to open the door that covers the point, if there is one.
    bool openDoorAt(Point point);
    void sketch(Sketch& sketch, bool lampsLit) const;

private:
    struct Prop {
        Point at;
        std::string_view sprite, lit;
        Plane plane;
        int frame, loop, pace;
        bool mirrored, clears;
        Light glow;
        std::optional<std::int64_t> openedAt;
    };

    int frameOf(const Prop& prop) const;

    const StepCounter& steps_;
    Season season_;
    std::vector<Prop> props_;
    std::vector<std::size_t> doors_;
};

// "spring" to "winter", as the baked data spells them.
std::string_view seasonKey(Season season);

}  // namespace furrow
