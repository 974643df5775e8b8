// Points, rectangles and the four directions, in pixels with y growing downward.
#pragma once

#include <array>
#include <compare>
#include <cstddef>

namespace furrow {

constexpr int tileSize = 32;

struct Point {
    int x = 0, y = 0;

    auto operator<=>(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(int factor) const { return {x * factor, y * factor}; }
};

constexpr Point halfTile{tileSize / 2, tileSize / 2};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    constexpr bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr bool overlaps(Rect r) const {
        return x < r.x + r.w && r.x < x + w && y < r.y + r.h && r.y < y + h;
    }
};

// In degrees, anticlockwise.
enum Direction { East = 0, North = 90, West = 180, South = 270 };
inline constexpr std::array allDirections{East, North, West, South};

// Its place in `allDirections`, and in any table in that order.
constexpr std::size_t indexOf(Direction direction) {
    return static_cast<std::size_t>(direction / North);
}

constexpr Point unit(Direction direction) {
    return {(direction == East) - (direction == West), (direction == South) - (direction == North)};
}

constexpr Rect tileAt(Point corner) {
    return {corner.x, corner.y, tileSize, tileSize};
}

constexpr bool onGrid(Point p) {
    return p.x % tileSize == 0 && p.y % tileSize == 0;
}

// The column and row that hold a pixel.
constexpr Point cellOf(Point p) {
    const auto index = [](int pixel) { return (pixel < 0 ? pixel - tileSize + 1 : pixel) / tileSize; };
    return {index(p.x), index(p.y)};
}

// Calls visit(cell) for each of the one to four cells that a tile-sized box overlaps.
template <class Visit>
void forEachCellUnder(Point corner, Visit visit) {
    const Point first = cellOf(corner), last = cellOf(corner + Point{tileSize - 1, tileSize - 1});
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column) visit(Point{column, row});
}

}  // namespace furrow
