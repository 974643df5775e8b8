#include "runtime/grid.h"

#include <algorithm>
#include <array>
#include <queue>
#include <utility>

namespace furrow {
namespace {

constexpr std::array<Direction, 4> headings{North, South, West, East};
constexpr int moveCost = 1000, turnCost = 2, sidewaysStartCost = 1;

struct Visit {
    int cost;
    Point cell;
    std::size_t heading;
    int parent;  // an index into the settled visits, or -1

    auto operator<=>(const Visit&) const = default;
};

std::vector<Point> traceBack(const std::vector<Visit>& settled) {
    std::vector<Point> cells;
    for (int i = static_cast<int>(settled.size()) - 1; i >= 0;
         i = settled[static_cast<std::size_t>(i)].parent)
        cells.push_back(settled[static_cast<std::size_t>(i)].cell);
    std::ranges::reverse(cells);
    return cells;
}

}  // namespace

void Grid::set(Point cell, bool blocked) {
    if (contains(cell)) blocked_[index(cell)] = blocked;
}

std::optional<std::vector<Point>> Grid::route(Point from, Point to) const {
    if (!contains(from)) return std::nullopt;
    std::priority_queue<Visit, std::vector<Visit>, std::greater<>> open;
    for (std::size_t heading = 0; heading < headings.size(); ++heading)
        open.push({unit(headings[heading]).x != 0 ? sidewaysStartCost : 0, from, heading, -1});

    std::vector<Visit> settled;
    std::vector<std::array<bool, headings.size()>> seen(blocked_.size());
    while (!open.empty()) {
        const Visit visit = open.top();
        open.pop();
        if (std::exchange(seen[index(visit.cell)][visit.heading], true)) continue;
        settled.push_back(visit);
        if (visit.cell == to) return traceBack(settled);
        for (std::size_t heading = 0; heading < headings.size(); ++heading) {
            const Point next = visit.cell + unit(headings[heading]);
            if (blocked(next) || seen[index(next)][heading]) continue;
            const int cost = visit.cost + moveCost + (heading == visit.heading ? 0 : turnCost);
            open.push({cost, next, heading, static_cast<int>(settled.size()) - 1});
        }
    }
    return std::nullopt;
}

}  // namespace furrow
