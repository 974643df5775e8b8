#include "runtime/sprite_shapes.h"

#include <cmath>
#include <fstream>
#include <sstream>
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

bool SpriteShape::paints(Point at, const SpriteStyle& style, Point point) const {
    const Placed where = placed(at, style);
    const double across = (point.x - where.left) / where.width, down = (point.y - where.top) / where.height;
    if (across < 0 || across >= 1 || down < 0 || down >= 1) return false;
    if (painted.empty()) return true;
    int x = static_cast<int>(across * size.x);
    if (style.mirrored) x = size.x - 1 - x;
    const int y = static_cast<int>(down * size.y);
    return painted[static_cast<std::size_t>((y / cell) * cells.x + x / cell)];
}

namespace {

// The mask after the sizes: the square's side, the squares across and down, and hex digits of four each.
void readMask(std::istream& in, SpriteShape& shape) {
    std::string hex;
    if (!(in >> shape.cell >> shape.cells.x >> shape.cells.y >> hex)) return;
    const auto count = static_cast<std::size_t>(shape.cells.x * shape.cells.y);
    if (shape.cell <= 0 || hex.size() * 4 < count)
        throw std::runtime_error(shape.name + ": a mask cut short");
    for (std::size_t each = 0; each < count; ++each) {
        const int digit = std::stoi(std::string(1, hex[each / 4]), nullptr, 16);
        shape.painted.push_back((digit & (8 >> (each % 4))) != 0);
    }
}

}  // namespace

SpriteShapes::SpriteShapes(const std::filesystem::path& index) {
    std::ifstream in(index);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        SpriteShape s;
        if (!(fields >> s.name >> s.frames >> s.size.x >> s.size.y >> s.origin.x >> s.origin.y >> s.scaleX >>
              s.scaleY >> s.slice))
            throw std::runtime_error("cannot read " + index.string());
        readMask(fields, s);
        shapes_[s.name] = std::move(s);
    }
    if (shapes_.empty()) throw std::runtime_error("cannot read " + index.string());
}

const SpriteShape* SpriteShapes::find(std::string_view name) const {
    const auto found = shapes_.find(name);
    return found == shapes_.end() ? nullptr : &found->second;
}

Rect SpriteShapes::place(std::string_view name, Point at, const SpriteStyle& style) const {
    const SpriteShape* shape = find(name);
    return shape ? shape->placed(at, style).rounded() : Rect{};
}

bool SpriteShapes::paints(std::string_view name, Point at, const SpriteStyle& style, Point point) const {
    const SpriteShape* shape = find(name);
    return shape && shape->paints(at, style, point);
}

}  // namespace furrow
