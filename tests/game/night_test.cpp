/*
 * Passes nights on a real Driver and checks what the next morning's state holds: health, calendar,
 * crops, animals, rocks and the save file. A test writes the state, sleeps, and reads the same
 * state again, since the fixture's reference points into the driver's game. Saves go to the
 * driver's memory, where tests read them back. Assigning a whole new state starts a clean case,
 * while repeated sleeps build on one another.
 */
#include "game/night.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "game/saves.h"

namespace furrow {
namespace {

using testing::ElementsAre;

class Night : public testing::Test {
protected:
    void sleep(int nights = 1, int hour = 20) {
        // The same hour is used for every night of the run; the default of 20 is early enough to
        // do no harm to health.
        for (; nights > 0; --nights) passNight(driver.game.context(), hour);
    }

    Driver driver;
    // Bound to the driver's own state, so it has to be declared after driver, and assigning to it
    // changes the game in place.
    GameState& state = driver.state();
};

TEST_F(Night, SicknessFollowsTheHourOfGoingToBed) {
    struct Case {
        int hour, before, after;
        Date date{};
    };
    // By 21, sickness falls by 5 from 10 upwards and by 1 below that, never under 0. Bed at 22
    // adds 1 and at 23 adds 2, and reaching 10 jumps to 25: 9 + 1 and 8 + 2 both do. One already
    // at 15 stays there. On New Year's Eve even 24 counts as an early night.
    for (const Case& c : std::vector<Case>{{21, 25, 20},
                                           {21, 10, 5},
                                           {21, 9, 8},
                                           {21, 0, 0},
                                           {22, 0, 1},
                                           {22, 9, 25},
                                           {22, 15, 15},
                                           {23, 7, 9},
                                           {23, 8, 25},
                                           {24, 3, 3},
                                           {24, 25, 20, newYearsEve},
                                           {23, 3, 2, newYearsEve}}) {
        state = {.season = c.date.season, .day = c.date.day, .sickness = c.before};
        sleep(1, c.hour);
        EXPECT_EQ(state.sickness, c.after) << c.before << " at " << c.hour;
    }
}

// The week does not restart with the season: 31 nights are four weeks and 3 days, and the next 93
// are thirteen weeks and 2 days, so Thursday becomes Saturday. The untouched hive has counted all
// 124 nights.
TEST_F(Night, AYearIsFourSeasonsOf31DaysAndTheWeekRunsOn) {
    sleep(31);
    EXPECT_EQ(std::tie(state.year, state.season, state.day, state.dayofweek),
              std::tuple(1, Summer, 1, Thursday));
    sleep(93);
    EXPECT_EQ(std::tie(state.year, state.season, state.day, state.dayofweek),
              std::tuple(2, Spring, 1, Saturday));
    EXPECT_EQ(state.beehive[3], 124);
}

TEST_F(Night, ForgetsTheDayButNotATalkWithAnAnimal) {
    state = {
        .time = 5000, .energy = -1, .festival_occur = 1, .festival_points = 7, .festival_place = {"Kyle"}};
    state.DailyTalk[Charlie] = state.DailyPresent[Rick] = state.DailyTalk_cow[0] = 1;
    sleep();
    EXPECT_EQ(std::tie(state.time, state.energy, state.festival_occur, state.festival_points,
                       state.festival_place[0]),
              std::tuple(0, 120, noPart, 0, ""));
    // A villager's talk goes back to notYet and not to 0, because 0 is itself a line that can be
    // picked.
    EXPECT_EQ(std::tie(state.DailyTalk[Charlie], state.DailyPresent[Rick], state.DailyTalk_cow[0]),
              std::tuple(notYet, 0, 1));
}

TEST_F(Night, CropsGrowWhenWateredAndDieOutOfTheirSeason) {
    struct Case {
        int day;
        std::string crop;
        int growth, water, after;
    };
    // The season is judged after the date has turned. On day 31 Corn dies although watered, while
    // Leek, which would die on day 5, grows from 2 to 3. An empty name with growth 1 is ground
    // without a crop: water does not make it grow, and it is lost at the season's end. Growth 0
    // also clears the name, and water is used up in every case.
    for (const Case& c : std::vector<Case>{{5, "Corn", 2, 1, 3},
                                           {5, "Corn", 2, 0, 2},
                                           {5, "", 1, 1, 1},
                                           {5, "Leek", 2, 1, 0},
                                           {5, "Wheat", 6, 1, 7},
                                           {31, "Wheat", 6, 1, 0},
                                           {31, "Corn", 9, 1, 0},
                                           {31, "", 1, 0, 0},
                                           {31, "Leek", 2, 1, 3}}) {
        state = {.day = c.day, .crop_plant = {c.crop}, .crop_growth = {c.growth}, .crop_water = {c.water}};
        sleep();
        EXPECT_EQ(std::tie(state.crop_plant[0], state.crop_growth[0], state.crop_water[0]),
                  std::tuple(c.after == 0 ? "" : c.crop, c.after, 0))
            << c.crop << " on day " << c.day;
    }
}

TEST_F(Night, HungerSickensAnimalsAndSicknessShortensTheirLives) {
    state.cow = {100, 100, 100, 2};
    state.cow_feed = state.cow_milk = {1, 0, 1, 0};
    state.cow_sick = {0, 0, 10, 9};
    state.sheep[0] = state.chicken[0] = 100;
    state.sheep_shear[0] = state.chicken_feed[0] = 3;
    sleep();
    // Hunger adds 2 to sickness, up to 10, and a meal takes off 3. The life lost is then 1 and the
    // new sickness: the second cow goes from 0 to 2 and loses 3, the third from 10 to 7 and loses
    // 8. The last would lose 11 with 2 left, and stops at 0.
    EXPECT_THAT(state.cow, ElementsAre(99, 97, 92, 0));
    EXPECT_THAT(state.cow_sick, ElementsAre(0, 2, 7, 10));
    EXPECT_EQ(std::tie(state.cow_feed[0], state.cow_milk[0], state.sheep_shear[0]), std::tuple(0, 0, 2));
    sleep(3);
    // The three fed nights cost 1 each. On the fourth the feed is gone, sickness rises to 2, and
    // that night costs 3.
    EXPECT_EQ(state.chicken[0], 100 - 3 - 3) << "one meal lasts a hen three nights";
}

TEST_F(Night, AnEggLeftTenNightsHatchesAndTheChickIsSaved) {
    state.chicken[4] = 100;
    std::vector<int> nest;
    for (int night = 0; night < 10; ++night) {
        // Fed anew each night, the hen never falls sick, which would keep her from brooding.
        state.chicken_feed[4] = 3;
        sleep();
        nest.push_back(state.chicken_egg[4]);
    }
    // The count goes from 4 to 6 when brooding begins, so 5 is never seen. It stands at 10 after
    // nine nights, and the tenth hatches the egg and clears the nest.
    EXPECT_THAT(nest, ElementsAre(1, 2, 3, 4, 6, 7, 8, 9, 10, 0));
    // Reading the file and not the state proves that the chick was in place before the night was
    // saved.
    const GameState saved = readSlot(driver.memory, "KJ1.ini");
    EXPECT_EQ(std::tie(saved.chicken[0], saved.chicken_sick[0]), std::tuple(248, 0));
}

TEST_F(Night, OnlyAHealthyHenWithAPlaceForTheChickBroods) {
    // There is one place to go round. Hen 0 is unfed, falls sick overnight and does not brood; hen
    // 1 takes the place, so hen 2, fed just as well, stays at 4.
    state.chicken = {50, 50, 50, 50, 50, 50, 50, 0, emptySlot};
    state.chicken_feed = {0, 3, 3};
    state.chicken_egg = {4, 4, 4};
    sleep();
    EXPECT_EQ(std::tie(state.chicken_egg[0], state.chicken_egg[1], state.chicken_egg[2]),
              std::tuple(4, 6, 4));
}

TEST_F(Night, TheEveOfAPaymentTouchesNoFile) {
    state = {.day = 29, .dayofweek = Saturday};
    sleep();
    // Taken after the first night, so the comparison covers only the one from day 30 to 31. With
    // the debt at 0 that same night does write the file, as the last check shows.
    const auto before = driver.memory.contents;
    sleep();
    EXPECT_TRUE(driver.memory.contents == before);

    state = {.day = 30, .debt = 0};
    sleep();
    EXPECT_EQ(readSlot(driver.memory, "KJ1.ini").day, 31);
}

TEST_F(Night, FillsTheRocksByEachOresShare) {
    std::map<std::string, int> found;
    // Nine rocks a night for 3100 nights are 27900, and the shares below add up to 31, so one
    // share is exactly 900. Diamond should come near 900 and Copper near 4500, each within 225.
    constexpr int nights = 3100, rocksPerShare = nights * 9 / 31;
    for (int night = 0; night < nights; ++night) {
        // Called directly and not through sleep, as only the new day's rocks are wanted from these
        // many nights.
        rollOver(state, driver.game.context().random, 20);
        for (const std::string& ore : state.rock) ++found[ore];
    }
    for (const auto& [ore, share] : {std::pair{"Diamond", 1},
                                     {"Crystal", 2},
                                     {"Gold", 2},
                                     {"Silver", 3},
                                     {"Sapphire", 3},
                                     {"Ruby", 3},
                                     {"Emerald", 3},
                                     {"Iron", 4},
                                     {"Copper", 5},
                                     {"", 5}})
        EXPECT_NEAR(found[ore], share * rocksPerShare, rocksPerShare / 4) << ore;
}

}  // namespace
}  // namespace furrow
