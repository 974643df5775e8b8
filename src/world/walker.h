// Everyone in a room but the player: villagers, the cat and the animals.
#pragma once

#include "game/animals.h"
#include "runtime/figure.h"
#include "world/sketch.h"

namespace furrow {

class World;

enum class Hold {
    free = -1,    // wanders, and turns to the player
    held = 0,     // a scene's cast or a clerk: does not even talk
    crowd = -10,  // stands still, but talks
};

class Walker : public Figure {
public:
    Walker(World& world, std::string walkerName, Point at, Direction facing, Hold hold);

    // The player has spoken to it.
    void notice() { wander_.arm(1); }
    // The tile that it stands on, or is stepping onto.
    bool claims(Rect area) const {
        return box().overlaps(area) || (speed != 0 && tileAt(heading_).overlaps(area));
    }
    // The player leans against it for a step. It gives way in the end, so that nobody is ever boxed in.
    void pushed() { pushes_ += solid(); }
    bool solid() const;

    void runTimers();
    void step();
    // Whoever speaks stays in sight.
    void sketch(Sketch& sketch, bool speaking) const;

    std::string name;
    Hold freeze;
    std::optional<AnimalId> animal;  // the player's own, in the barn or the coop

private:
    void wander();
    void setOff(Direction way);
    std::string spriteName() const;

    World& world_;
    Timer wander_;
    Point heading_;
    int pushes_ = 0;
    bool inWeddingClothes_;
};

}  // namespace furrow
