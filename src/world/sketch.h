// The things in view, gathered so that those further down the room are drawn over those behind them, and so
// that nothing in front of the player, or of whoever is speaking, hides them.
#pragma once

#include <vector>

#include "runtime/sprite_shapes.h"

namespace furrow {

enum class Plane { flat, standing, overhead, shining };

// How much of a tree, roof or prop still shows where it stands in front of someone who must be seen.
constexpr double seeThroughAlpha = 0.45;

class Sketch {
public:
    Sketch(Point viewCorner, const SpriteShapes& shapes)
        : view_{viewCorner.x, viewCorner.y, viewSize.x, viewSize.y}, shapes_(shapes) {}

    // Whether something standing there, and reaching that far around it, can be seen.
    bool inView(Point at, int reach) const {
        return view_.overlaps({at.x - reach, at.y - reach, tileSize + 2 * reach, tileSize + 2 * reach});
    }
    // Of two things level with each other, the one added later is in front.
    void add(Plane plane, std::string sprite, int frame, Point at, const SpriteStyle& style = {});
    // Draws the thing added last as if it stood a tile further down.
    void bringForward() { marks_.back().level += tileSize; }
    // The thing added last is someone. Nobody turns see-through in front of another, and the read-outs make
    // way for them.
    void markFigure() { marks_.back().figure = true; }
    // The thing added last, a tree's crown, a lamp post or a roof, clears wherever it lies over someone kept
    // in sight.
    void markClears() { marks_.back().clears = true; }
    // The thing added last must stay in sight: whatever is drawn over it turns see-through.
    void keepInSight() { marks_.back().kept = true; }
    void addLight(Light light) { lights_.push_back(light); }
    // People stay readable after dark, and the player can see the ground that they work.
    void lightFigure(Point at, int radius) { addLight({at + Point{halfTile.x, 4}, radius, 0.5F}); }
    // Shining things are drawn over the darkness.
    void draw(Canvas& canvas, double darkness);
    // Where the figures stand in the view, in room pixels from its corner.
    std::vector<Rect> figuresInView() const;

private:
    struct Mark {
        Plane plane;
        std::string sprite;
        int frame;
        Point at;
        SpriteStyle style;
        int level;
        bool figure = false, kept = false, clears = false;
    };

    // Turns see-through whatever is drawn over a mark that must stay in sight.
    void clearKeptMarks();
    // How much of the area the marks paint over, together.
    double paintedShare(Rect area, const std::vector<const Mark*>& over) const;

    Rect view_;
    const SpriteShapes& shapes_;
    std::vector<Mark> marks_;
    std::vector<Light> lights_;
};

}  // namespace furrow
