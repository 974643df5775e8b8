/*
 * Plays short key presses in real rooms and checks, to the step, where the player and the walkers
 * end up. Each case builds a Farmer of its own, so nothing carries over between the rows of a
 * table. start() returns with the player free to move, while enter() leaves the fade-in still
 * running. A tile takes eight steps to cross, and most of the step counts follow from that.
 */
#include <set>

#include "support/farmer.h"

namespace furrow {
namespace {

constexpr Point east{tileSize, 0}, farmhouseDoor{256, 544};

TEST(Movement, ThePlayerIsHeldUntilTheRoomHasFadedIn) {
    Farmer game;
    game.enter(rm_farm, midField);
    // The fade-in lasts 20 steps. The key is down for 19 of them and must leave no movement
    // behind.
    game.hold(Key::Down, 19);
    EXPECT_FALSE(game.free());
    game.step();
    EXPECT_TRUE(game.free());
    EXPECT_EQ(game.player().position, midField);
}

TEST(Movement, AnArrowTurnsFirstAndAWalkEndsOnTheGrid) {
    // The first three steps only turn the player. The fourth starts a tile that ends with the
    // eleventh, so a key still down at step 11 begins a second tile, while one let go at 10 does
    // not.
    for (const auto& [stepsHeld, tiles] : {std::pair{1, 0}, {3, 0}, {4, 1}, {10, 1}, {11, 2}}) {
        Farmer game;
        game.start(rm_farm, midField);
        game.hold(Key::Right, stepsHeld);
        game.step(20);
        EXPECT_EQ(game.player().direction, East);
        EXPECT_EQ(game.player().position, midField + east * tiles) << stepsHeld;
    }
}

TEST(Movement, ACornerIsTakenWithoutStoppingAndAWallEndsTheWalk) {
    Farmer game;
    game.start(rm_farm, midField);
    game.world().walls.set(cellOf(midField) + Point{1, 2}, true);
    game.hold(Key::Right, 6);
    // The tile to the East began at step 4 and needs 5 more steps after the first 6; the other 8
    // cross one tile South. The wall set above lies just beyond.
    game.hold(Key::Down, 5 + 8);
    EXPECT_EQ(game.player().position, midField + Point(32, 32));
    game.hold(Key::Down, 20);
    EXPECT_EQ(game.player().position, midField + Point(32, 32));
}

TEST(Doors, LeadToTheNextRoomThirtyStepsAfterTheFirstTouch) {
    Farmer game;
    // Facing West, the player would have to turn first, yet a single step of Up is enough for the
    // door.
    game.start(rm_farm, farmhouseDoor + Point{0, tileSize}, West);
    game.hold(Key::Up, 1);
    EXPECT_FALSE(game.free());
    EXPECT_EQ(game.waitForRoomChange(), 30);
    EXPECT_EQ(std::tuple(game.game.room(), game.player().position, game.player().direction),
              std::tuple(rm_farmhouse, Point{384, 320}, North));
}

TEST(Doors, SomeoneInTheDoorwayDoesNotLeaveThePlayerHeld) {
    Farmer game;
    game.start(rm_farm, farmhouseDoor + Point{0, tileSize});
    game.world().addWalker("Kyle", farmhouseDoor, South, Hold::crowd);
    game.press(Key::Up);
    EXPECT_TRUE(game.free());
}

TEST(Doors, AWarpDoesNothingDuringAScene) {
    Farmer game;
    game.start(rm_farm, farmhouseDoor + Point{0, tileSize}, North);
    game.state().activeEvent = scene::opening;
    // Twice the 30 steps that a warp takes.
    game.hold(Key::Up, 60);
    EXPECT_EQ(game.game.room(), rm_farm);
}

TEST(Walkers, WanderTileByTileAndKeepOffWallsWarpsAndEachOther) {
    Farmer game;
    game.state().chicken.fill(100);
    game.start(rm_coop, {288, 320});
    // Without the player, who stands on the arrival tile, the hens can reach the tile next to the
    // exit.
    game.world().player.reset();
    std::set<Point> visited;
    for (int steps = 0; steps < 10000; ++steps) {
        game.step();
        for (Walker& hen : game.world().walkers) {
            ASSERT_FALSE(game.world().warpAt(hen.box()));
            ASSERT_EQ(game.world().walkerAt(hen.box()), &hen);
            // Only a hen at rest has to be on the grid; one that is walking lies between two
            // tiles.
            if (hen.speed != 0) continue;
            ASSERT_TRUE(onGrid(hen.position) && !game.world().walls.blocked(cellOf(hen.position)));
            visited.insert(hen.position);
        }
    }
    EXPECT_TRUE(visited.contains({288, 320})) << "some hen should have tried the way out";
}

TEST(Walkers, HowTheyAreHeldDecidesWhetherTheyTurnAndTalk) {
    // The columns say whether the walker turns to the player and whether it answers. One that does
    // not answer must leave the player free.
    for (const auto& [hold, turns, talks] :
         {std::tuple{Hold::free, true, true}, {Hold::crowd, false, true}, {Hold::held, false, false}}) {
        Farmer game;
        game.start(rm_farm, midField, East);
        const Walker& kyle = game.world().addWalker("Kyle", midField + east, South, hold);
        game.step(200);
        game.press(Key::Space);
        EXPECT_EQ(kyle.position, midField + east);
        EXPECT_EQ(kyle.direction, turns ? West : South);
        EXPECT_EQ(game.textbox() != nullptr, talks);
        EXPECT_EQ(game.free(), !talks);

        // Closes the talk, if there was one, so that the present is offered by a free player in
        // all three cases.
        game.read();
        game.equip("Egg");
        game.press(Key::Shift);
        EXPECT_TRUE(game.textbox() && game.textbox()->box.gift) << "anyone can be given a present";
    }
}

TEST(Walkers, OneSpokenToBetweenTilesTurnsAtTheNext) {
    Farmer game;
    game.start(rm_farm, midField);
    Walker& kyle = game.world().addWalker("Kyle", midField + east * 4, South, Hold::free);
    game.waitUntil([&] { return !onGrid(kyle.position); });
    // The wait ends on the first step off the grid, so the tile ahead is measured from walkSpeed
    // too far on. Four pixels out it gives 36, and taking 4 off leaves the 32 where the walk ends.
    const Point goal = kyle.tileAhead() - unit(kyle.direction) * walkSpeed;
    // The player is put to the side of the walk, so that facing the player takes a visible turn.
    const Direction aside = kyle.direction == North || kyle.direction == South ? East : South;
    game.player().position = goal + unit(aside) * tileSize;
    game.world().talkTo(kyle, false);
    game.step(30);
    EXPECT_EQ(kyle.position, goal);
    EXPECT_EQ(kyle.direction, aside);
}

TEST(Walkers, GiveWayToASecondOfPushingAndBlockAgainOnceLeft) {
    Farmer game;
    game.start(rm_farm, midField, East);
    const Walker& kyle = game.world().addWalker("Kyle", midField + east, South, Hold::crowd);
    // The player already faces East, so all 33 steps go into pushing, and the walker still holds.
    // The next 32 cross four tiles, straight through it.
    game.hold(Key::Right, 2 + 31);
    EXPECT_EQ(game.player().position, midField);
    game.hold(Key::Right, 4 * 8);
    EXPECT_EQ(game.player().position, midField + east * 4);
    // Long enough after the player has gone for the walker to block the way again.
    game.step(70);
    EXPECT_TRUE(kyle.solid());
}

}  // namespace
}  // namespace furrow
