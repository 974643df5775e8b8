// Times the simulation where it is busiest. A step should take under 20 microseconds, and a room 10 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "driver/driver.h"
#include "game/crops.h"

namespace furrow {
namespace {

constexpr int afterTheJudging = clockTime(festivalJudged, 30);

// The Fishing Festival, late enough for the whole village to be wandering about a field full of ripe corn.
void holdFestival(Driver& driver) {
    driver.skipIntroduction();
    GameState& state = driver.state();
    state.setDate(fishingFestival);
    state.time = afterTheJudging;
    state.crop_plant.fill("Corn");
    state.crop_growth.fill(findCrop("Corn")->stageFrom[ripeStage]);
}

void stepOnTheCrowdedFarm(benchmark::State& timing) {
    Driver driver;
    holdFestival(driver);
    driver.enter(rm_farm, {416, 1056});
    driver.waitUntilFree();
    constexpr int stepsEachWay = 40;
    for (int steps = 0; [[maybe_unused]] const auto iteration : timing) {
        if (steps % stepsEachWay == 0) {
            driver.game.input().releaseAll();
            driver.down(steps / stepsEachWay % 2 == 0 ? Key::Left : Key::Right);
            driver.state().time = afterTheJudging;
        }
        driver.step();
        ++steps;
    }
    if (!driver.world().playerFree() || driver.world().walkers.size() != villagers.size())
        timing.SkipWithError("the player is not walking among the crowd");
}

void enter(benchmark::State& timing, RoomId room) {
    Driver driver;
    holdFestival(driver);
    timing.SetLabel(roomNames[room]);
    for ([[maybe_unused]] const auto iteration : timing) driver.enter(room, bakedLayouts().entrance(room));
}

RoomId largestRoom() {
    return std::ranges::max(gameRooms(), {}, [](RoomId room) {
        const Point size = bakedLayouts()[room].walls.size();
        return size.x * size.y;
    });
}

BENCHMARK(stepOnTheCrowdedFarm)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(enter, theLargestRoom, largestRoom())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enter, theCrowdedFarm, rm_farm)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace furrow
