#include "runtime/figure.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace furrow {

bool Figure::walkTo(const Grid& grid, Point goal, int pathSpeed, int delay) {
    const Point here = cellOf(position + halfTile);
    const Point start{std::clamp(here.x, 0, grid.size().x - 1), std::clamp(here.y, 0, grid.size().y - 1)};
    const auto cells = grid.route(start, cellOf(goal));

    path_.clear();
    if (cells)
        for (std::size_t i = 1; i + 1 < cells->size(); ++i) path_.push_back((*cells)[i] * tileSize);
    path_.push_back(goal - halfTile);
    stand();
    pathSpeed_ = pathSpeed;
    pathDelay_.arm(delay);
    return cells.has_value();
}

bool Figure::move() {
    if (!onPath()) {
        position = position + unit(direction) * speed;
        walked_ += speed;
        return false;
    }
    if (pathDelay_.armed() && !pathDelay_.fires()) return false;
    followPath();
    if (onPath()) return false;
    stand();
    return true;
}

// Someone getting up from a seat is off the grid, and covers the shorter leg of that offset first.
void Figure::followPath() {
    int stride = pathSpeed_;
    walked_ += stride;
    while (onPath()) {
        const Point rest = path_.front() - position;
        if (rest == Point{}) {
            path_.pop_front();
            continue;
        }
        if (stride == 0) return;
        const bool sideways = rest.y == 0 || (rest.x != 0 && std::abs(rest.x) < std::abs(rest.y));
        direction = sideways ? (rest.x > 0 ? East : West) : (rest.y > 0 ? South : North);
        const int distance = std::min(stride, std::abs(sideways ? rest.x : rest.y));
        position = position + unit(direction) * distance;
        stride -= distance;
    }
}

void Figure::stand() {
    speed = 0;
    walked_ = 0;
}

int Figure::walkFrame() const {
    constexpr std::array<int, 4> cycle{2, 1, 0, 1};
    constexpr int pixelsPerFrame = 10;
    return walked_ == 0 ? 1 : cycle[static_cast<std::size_t>(walked_ / pixelsPerFrame) % cycle.size()];
}

const char* spriteSuffix(Direction direction) {
    constexpr std::array suffixes{"_e", "_n", "_w", "_s"};
    return suffixes[indexOf(direction)];
}

}  // namespace furrow
