#include "world/sketch.h"

#include <algorithm>

namespace furrow {

void Sketch::add(Plane plane, std::string sprite, int frame, Point at, const SpriteStyle& style) {
    marks_.push_back({plane, std::move(sprite), frame, at, style, at.y});
}

void Sketch::draw(Canvas& canvas, double darkness) {
    std::ranges::stable_sort(marks_, {}, [](const Mark& mark) { return std::pair{mark.plane, mark.level}; });
    const auto drawMarks = [&](bool shining) {
        for (const Mark& mark : marks_)
            if ((mark.plane == Plane::shining) == shining)
                canvas.sprite(mark.sprite, mark.frame, mark.at, mark.style);
    };
    drawMarks(false);
    if (darkness > 0) canvas.darken(darkness, lights_);
    drawMarks(true);
}

}  // namespace furrow
