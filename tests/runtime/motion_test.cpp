/*
 * Checks the timing and movement below the game: timers that count steps, routes over a grid of
 * cells, and figures that follow such a route in pixels. The tests advance the step counter
 * themselves, so each result can be worked out exactly.
 */
#include <gtest/gtest.h>

#include "runtime/figure.h"

namespace furrow {
namespace {

using Cells = std::vector<Point>;

// Draws a grid from text, with # for a blocked cell. All rows must be as long as the first.
Grid gridOf(const std::vector<std::string>& rows) {
    Grid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (Point cell; const std::string& row : rows) {
        for (const char tile : row) grid.set({cell.x++, cell.y}, tile == '#');
        cell = {0, cell.y + 1};
    }
    return grid;
}

TEST(Timer, FiresOnceInItsStepUnlessArmedAgainOrCancelled) {
    StepCounter steps;
    Timer plain(steps), postponed(steps), cancelled(steps);
    for (Timer* timer : {&plain, &postponed, &cancelled}) timer->arm(3);
    std::vector<std::int64_t> firings;
    for (; steps.now < 10; ++steps.now) {
        // Arming again at step 2 moves the firing from step 3 to 2 + 3 = 5.
        if (steps.now == 2) postponed.arm(3), cancelled.cancel();
        for (Timer* timer : {&plain, &postponed, &cancelled})
            if (timer->fires()) firings.push_back(steps.now);
    }
    EXPECT_EQ(firings, (std::vector<std::int64_t>{3, 5}));
}

TEST(Route, IsShortestThenStraightestThenVerticalFirst) {
    EXPECT_EQ(gridOf({"...", "...", "..."}).route({0, 0}, {2, 2}),
              (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    // The blocked corner rules out going down first, so the other route with a single turn wins.
    EXPECT_EQ(gridOf({"...", "...", "#.."}).route({0, 0}, {2, 2}),
              (Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(gridOf({"..#", "#..", "..."}).route({0, 0}, {2, 1}), (Cells{{0, 0}, {1, 0}, {1, 1}, {2, 1}}));
}

TEST(Route, MayLeaveABlockedCellButNeverEntersOneOrLeavesTheRoom) {
    const Grid grid = gridOf({"#.#."});
    EXPECT_EQ(grid.route({0, 0}, {1, 0}), (Cells{{0, 0}, {1, 0}}));
    for (const Point goal : {Point{0, 0}, {3, 0}, {1, -1}}) EXPECT_FALSE(grid.route({1, 0}, goal));
}

TEST(Figure, WaitsThenWalksItsRouteToAGoalOffTheGrid) {
    StepCounter steps;
    Figure figure(steps, {0, 0}, North);
    const Grid grid = gridOf({".#.", "..."});
    ASSERT_TRUE(figure.walkTo(grid, {80, 8}, walkSpeed, 5));
    for (; !figure.move() && steps.now < 100; ++steps.now)
        EXPECT_FALSE(figure.box().overlaps(tileAt({32, 0})));
    // The position lies 16 pixels left of and above the goal, which need not match a cell.
    EXPECT_EQ(figure.position, (Point{64, -8}));
    EXPECT_EQ(figure.direction, North);
    // The route leads 32 pixels down, 64 across and 40 up, around the blocked tile.
    EXPECT_EQ(steps.now, 4 + (32 + 64 + 40) / walkSpeed);
}

TEST(Figure, WithNoRouteSaysSoButStillArrives) {
    StepCounter steps;
    Figure figure(steps, {0, 0}, North);
    EXPECT_FALSE(figure.walkTo(gridOf({".#."}), {80, 16}, runSpeed, 0));
    while (!figure.move() && steps.now < 100) ++steps.now;
    EXPECT_EQ(figure.position, (Point{64, 0}));
}

}  // namespace
}  // namespace furrow
