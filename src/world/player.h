// The player's figure: walking the grid, and acting with Space on what stands in front of it.
#pragma once

#include "runtime/input.h"
#include "world/hands.h"
#include "world/sketch.h"

namespace furrow {

class Player : public Figure {
public:
    // Held at first, and free once the room has faded in.
    Player(World& world, Point at, Direction facing);
    Player(const Player&) = delete;

    // A scene has the player: no freedom after the fade-in.
    void keepHeld() { unlock_.cancel(); }

    void runTimers();
    void handleKeys(const InputFrame& input);
    void step(const InputFrame& input);
    void sketch(Sketch& sketch) const;

    Hands hands;

private:
    void steer(Direction way);
    bool wayIsClear();
    void interact();

    World& world_;
    Timer unlock_;
    int turnDelay_ = 0;  // the steps for which the arrow has pointed the way the figure faces
    bool enteringDoor_ = false;
    bool inWeddingClothes_;
};

}  // namespace furrow
