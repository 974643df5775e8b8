#include "runtime/sprite_shapes.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace furrow {

Rect Placed::rounded() const {
    const auto round = [](double value) { return static_cast<int>(std::lround(value)); };
    const int x = round(left), y = round(top);
    return {x, y, round(left + width) - x, round(top + height) - y};
}

Placed SpriteShape::placed(Point at, const SpriteStyle& style) const {
    const double x = scaleX * style.scaleX, y = scaleY * style.scaleY;
    const double width = size.x * x, overhang = origin.x * x;
    // A mirrored sprite turns about the middle of the tile whose corner is the position.
    const double left = style.mirrored ? at.x + tileSize + overhang - width : at.x - overhang;
    return {left, at.y - origin.y * y, width, size.y * y};
}

SpriteShapes::SpriteShapes(const std::filesystem::path& index) {
    std::ifstream in(index);
    for (SpriteShape s; in >> s.name >> s.frames >> s.size.x >> s.size.y >> s.origin.x >> s.origin.y >>
                        s.scaleX >> s.scaleY >> s.slice;)
        shapes_[s.name] = s;
    if (shapes_.empty() || !in.eof()) throw std::runtime_error("cannot read " + index.string());
}

const SpriteShape* SpriteShapes::find(std::string_view name) const {
    const auto found = shapes_.find(name);
    return found == shapes_.end() ? nullptr : &found->second;
}

Rect SpriteShapes::place(std::string_view name, Point at, const SpriteStyle& style) const {
    const SpriteShape* shape = find(name);
    return shape ? shape->placed(at, style).rounded() : Rect{};
}

}  // namespace furrow
