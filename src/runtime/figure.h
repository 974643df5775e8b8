// Something that stands on a tile and walks, by its own will or along a path laid for it.
#pragma once

#include <deque>

#include "runtime/grid.h"
#include "runtime/timer.h"

namespace furrow {

constexpr int walkSpeed = 4, runSpeed = 8;  // pixels a step
constexpr int headroom = 3 * tileSize / 4;  // how far a standing figure's head rises above its tile

class Figure {
public:
    Figure(const StepCounter& steps, Point at, Direction facing)
        : position(at), direction(facing), pathDelay_(steps) {}

    Rect box() const { return tileAt(position); }
    // What can be seen of it: its tile and the head above.
    Rect body() const { return {position.x, position.y - headroom, tileSize, tileSize + headroom}; }
    Point tileAhead() const { return position + unit(direction) * tileSize; }

    // Lays a path that brings the figure's centre to `goal` and starts it after `delay` steps. Returns false
    // when the grid has no way there; the figure then goes straight through whatever is in between.
    bool walkTo(const Grid& grid, Point goal, int pathSpeed, int delay);
    bool onPath() const { return !path_.empty(); }

    // One step of motion. Returns true when that ended a path.
    bool move();
    void stand();
    // Of a walk sprite: stride, standing, other stride.
    int walkFrame() const;

    Point position;
    Direction direction;
    int speed = 0;

private:
    void followPath();

    std::deque<Point> path_;
    Timer pathDelay_;
    int pathSpeed_ = 0;
    int walked_ = 0;  // pixels since it last stood
};

// "_s", "_w", "_e" or "_n": how the four sprites of one figure are told apart.
const char* spriteSuffix(Direction direction);

}  // namespace furrow
