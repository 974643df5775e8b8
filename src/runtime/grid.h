// Which tiles of a room are blocked, and the way from one to another.
#pragma once

#include <optional>
#include <vector>

#include "runtime/geometry.h"

namespace furrow {

class Grid {
public:
    Grid() = default;
    Grid(int columns, int rows) : size_{columns, rows}, blocked_(static_cast<std::size_t>(columns * rows)) {}

    Point size() const { return size_; }
    bool contains(Point cell) const { return Rect{0, 0, size_.x, size_.y}.contains(cell); }
    // Everything outside the room is blocked.
    bool blocked(Point cell) const { return !contains(cell) || blocked_[index(cell)]; }
    void set(Point cell, bool blocked);

    // The cells from `from` to `to` inclusive on a shortest way without diagonals. Ties go to the way with
    // the fewest turns, then to the one that starts vertically. The first cell may be blocked.
    std::optional<std::vector<Point>> route(Point from, Point to) const;

private:
    std::size_t index(Point cell) const { return static_cast<std::size_t>(cell.y * size_.x + cell.x); }

    Point size_;
    std::vector<char> blocked_;
};

}  // namespace furrow
