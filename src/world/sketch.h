// The things in view, gathered so that those further down the room are drawn over those behind them.
#pragma once

#include <vector>

#include "runtime/ports.h"

namespace furrow {

enum class Plane { flat, standing, overhead, shining };

class Sketch {
public:
    explicit Sketch(Point viewCorner) : view_{viewCorner.x, viewCorner.y, viewSize.x, viewSize.y} {}

    // Whether something standing there, and reaching that far around it, can be seen.
    bool inView(Point at, int reach) const {
        return view_.overlaps({at.x - reach, at.y - reach, tileSize + 2 * reach, tileSize + 2 * reach});
    }
    // Of two things level with each other, the one added later is in front.
    void add(Plane plane, std::string sprite, int frame, Point at, const SpriteStyle& style = {});
    // Draws the thing added last as if it stood a tile further down.
    void bringForward() { marks_.back().level += tileSize; }
    void addLight(Light light) { lights_.push_back(light); }
    // People stay readable after dark, and the player can see the ground that they work.
    void lightFigure(Point at, int radius) { addLight({at + Point{halfTile.x, 4}, radius, 0.5F}); }
    // Shining things are drawn over the darkness.
    void draw(Canvas& canvas, double darkness);

private:
    struct Mark {
        Plane plane;
        std::string sprite;
        int frame;
        Point at;
        SpriteStyle style;
        int level;
    };

    Rect view_;
    std::vector<Mark> marks_;
    std::vector<Light> lights_;
};

}  // namespace furrow
