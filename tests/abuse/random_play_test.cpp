// Random keys and clicks, from random days, under the referee's eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "abuse/monkey.h"
#include "abuse/starts.h"

namespace furrow {
namespace {

constexpr int shards = 8, stepsPerShard = 5'000'000;
// A seed plays 2000 steps or more, so a shard uses at most about 2500 of them and never runs into
// the seeds of the next.
constexpr std::uint32_t seedsPerShard = 10000;

// What the play came across. Steps that never get anywhere would prove nothing.
struct Reach {
    void note(Driver& driver) {
        const PlayScreen* play = driver.game.play();
        if (!play) return;
        if (play->world.steps.now == 1) rooms.insert(play->world.room);
        if (play->world.steps.now == 1 && driver.state().sceneRunning())
            scenes.insert(driver.state().activeEvent);
        if (play->textbox && play->textbox->pos == 1 && play->textbox->box.page)
            pages.insert(play->textbox->box.page);
        if (play->shopScreen.shop == ShopScreen::Page::quantity) shops.insert(play->world.room);
    }

    std::set<int> rooms, scenes, shops;
    // Told apart by address alone; the pages are never read through these pointers.
    std::set<const Page*> pages;
};

// Now and then, so that 10:00, 16:00 and 23:59 strike in the middle of everything that a player can be doing.
void hurryTheClock(Driver& driver, Random& random) {
    GameState& state = driver.state();
    if (!driver.game.play() || driver.world().control.clockHeld || state.sceneRunning() ||
        random.upTo(1500) != 0)
        return;
    // Takes the first moment still to come and jumps to between 1 and 21 before it. A clock that
    // is already nearer stays, since time must not run backwards.
    for (const int moment : {clockTime(festivalOpens), clockTime(festivalJudged), lastMoment}) {
        if (state.time >= moment) continue;
        state.time = std::max(state.time, moment - 1 - random.upTo(20));
        return;
    }
}

// Only to be called once calmDown() has let the scenes finish: one still running could have its
// stage outside waitingStages.
void checkScenesWentWell(const Context& context) {
    if (context.pathFailures > 0) throw std::runtime_error("a scene walked through a wall");
    for (const Stage stage : context.state.EventStage)
        if (std::ranges::count(waitingStages, stage) == 0)
            throw std::runtime_error("a scene was left half played");
}

// Returns the steps played.
int playSeed(std::uint32_t seed, Reach& reach) {
    Driver driver({seed, flavourFor(seed)});
    // The same seed inverted, so one number settles the whole run and yet the two generators start
    // apart.
    Random random(~seed);
    Monkey monkey(driver, random);
    // The hook draws from the monkey's own generator, so one more draw here changes what every
    // seed plays.
    monkey.afterEachStep = [&] {
        reach.note(driver);
        hurryTheClock(driver, random);
    };
    monkey.referee.report(seed, [&] {
        startSomewhere(driver, random);
        monkey.wait(fadeSteps);
        monkey.tryWhatIsAhead();
        monkey.play(random.upTo(49) == 0 ? 40000 : 2000);
        monkey.calmDown();
        checkScenesWentWell(driver.game.context());
    });
    return monkey.stepsPlayed;
}

// A seed that throws before its first step has played 0, which is counted as 1 so that the loop
// moves on. The first failure ends the run.
Reach playFrom(std::uint32_t seed, int steps) {
    Reach reach;
    while (steps > 0 && !testing::Test::HasFailure()) steps -= std::max(1, playSeed(seed++, reach));
    std::cout << "Reached " << reach.rooms.size() << " rooms, " << reach.scenes.size() << " scenes, "
              << reach.shops.size() << " shops and " << reach.pages.size() << " pages\n";
    return reach;
}

TEST(RandomPlay, BreaksNothing) {
    playFrom(firstSeed(), 500'000);
}

// It is where a date or a contest leaves the player if another scene plays in its place.
TEST(FarmEntrance, IsClearOfCrops) {
    Driver driver;
    driver.skipIntroduction();
    // The whole field is planted, so any crop that could block the entrance is sure to be there.
    driver.state().crop_plant.fill("Corn");
    driver.state().crop_growth.fill(99);
    const Point entrance = bakedLayouts().entrance(rm_farm);
    driver.enter(rm_farm, entrance);
    EXPECT_FALSE(driver.world().walls.blocked(cellOf(entrance)));
}

class MoreRandomPlay : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MoreRandomPlay, BreaksNothingAndGetsAbout) {
    // The + 1 skips the seeds that BreaksNothing starts from: shard 0 begins 10000 further on,
    // shard 7 80000.
    const Reach reach = playFrom(firstSeed() + (GetParam() + 1) * seedsPerShard, stepsPerShard);
    EXPECT_EQ(reach.rooms.size(), 25u);
    EXPECT_GE(reach.scenes.size(), 100u);
    EXPECT_GE(reach.shops.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Long, MoreRandomPlay, testing::Range<std::uint32_t>(0, shards));

}  // namespace
}  // namespace furrow
