// How many tiles' walk each cell of a room is from one cell, going round the walls.
#pragma once

#include "runtime/grid.h"

namespace furrow {

class Distances {
public:
    static constexpr int noWay = 1 << 20;

    // `origin` may itself be a wall, such as a counter or a bed.
    Distances(const Grid& walls, Point origin) : reached{origin}, size_(walls.size()) {
        tiles_.assign(static_cast<std::size_t>(size_.x * size_.y), noWay);
        if (!walls.contains(origin)) return;
        tiles_[index(origin)] = 0;
        for (std::size_t i = 0; i < reached.size(); ++i) {
            for (const Direction way : allDirections) {
                const Point next = reached[i] + unit(way);
                if (walls.blocked(next) || to(next) != noWay) continue;
                tiles_[index(next)] = to(reached[i]) + 1;
                reached.push_back(next);
            }
        }
    }

    int to(Point cell) const {
        return Rect{0, 0, size_.x, size_.y}.contains(cell) ? tiles_[index(cell)] : noWay;
    }

    std::vector<Point> reached;  // nearest first

private:
    std::size_t index(Point cell) const { return static_cast<std::size_t>(cell.y * size_.x + cell.x); }

    Point size_;
    std::vector<int> tiles_;
};

}  // namespace furrow
