/*
 * Runs the game across the moments at which the clock acts, such as dusk, midnight and the hours
 * of a festival, and checks what each sets off. Time counts steps from six in the morning, 1800 to
 * the hour, so midnight falls at 32400. Tests set it just short of a moment and step over it. What
 * follows often comes with a change of room, so they wait for that before reading the new day,
 * place or music.
 */
#include "world/clock.h"

#include "support/farmer.h"

namespace furrow {
namespace {

class Clock : public testing::Test, protected Farmer {
protected:
    // The player must be free and at the bedside, with the bed to the West. The night has only
    // begun on return; waitForRoomChange() brings the morning.
    void sayYesToBed() {
        player().direction = West;
        act(Key::Space);
        choose("Yes");
    }

    void startOnAFestivalMorning(RoomId room, Point at, int stepsBeforeTen) {
        state().setDate(chickenFestival);
        start(room, at);
        // Set after start(), whose fade-in lets the clock run and would carry a time this close to
        // ten past it.
        state().time = clockTime(10) - stepsBeforeTen;
    }
};

TEST_F(Clock, StandsStillForAMenuABoxOrASceneWhileThePlaytimeRunsOn) {
    const std::vector<std::function<void()>> holds{
        [&] { press(Key::Enter); },
        [&] { talk("Kyle"); },
        [&] { state().activeEvent = scene::opening; },
    };
    for (const auto& holdTheClock : holds) {
        state().time = 0, state().playtime = 0;
        start(rm_farm, midField);
        holdTheClock();
        step(100);
        // The clock ran only while the room faded in, before it was held; none of the 100 steps
        // after that count.
        EXPECT_EQ(state().time, fadeSteps + 1);
        EXPECT_GT(state().playtime, 100 + fadeSteps);
    }
}

TEST_F(Clock, LampsLightAtTheSeasonsDusk) {
    // At 1800 steps an hour, 22500 is twelve and a half hours after six, or 18:30. Summer comes to
    // 20:30 and winter to 16:30. The step of dusk itself is already lit.
    for (const auto& [season, time] :
         {std::pair{Spring, 22500}, {Summer, 26100}, {Fall, 22500}, {Winter, 18900}}) {
        EXPECT_FALSE(lampsAreLit({.season = season, .time = time - 1}));
        EXPECT_TRUE(lampsAreLit({.season = season, .time = time}));
    }
}

TEST_F(Clock, MidnightSendsThePlayerToBedOnceAndEndsACharge) {
    start(rm_farm, midField);
    equip("Hoe 2");
    // Nine steps lead to 32399, the last before midnight, so eight must still show no box.
    state().time = 32390;
    down(Key::Shift);
    step(8);
    EXPECT_FALSE(textbox());
    step();
    up(Key::Shift);
    EXPECT_THAT(read(), testing::ElementsAre("It is getting pretty late. You decide to\r\ngo to bed."));
    // Full energy shows that the charge was dropped without a stroke being paid for.
    EXPECT_EQ(state().energy, fullEnergy);
    EXPECT_EQ(waitForRoomChange(), 60);
    EXPECT_EQ(std::tie(state().day, state().time, state().sickness), std::tuple(2, 0, 3));
    EXPECT_EQ(std::tuple(game.room(), player().position), std::tuple(rm_farmhouse, bedside));
}

TEST_F(Clock, MidnightWaitsForASceneAndSparesWhoeverIsInBed) {
    start(rm_farmhouse, bedside);
    state().time = lastMoment;
    state().activeEvent = scene::opening;
    step(5);
    EXPECT_FALSE(textbox());

    // A minute is 30 steps, so midnight is near when the player lies down. Sickness stays 0,
    // against 3 for being sent to bed.
    state().time = clockTime(23, 59);
    state().activeEvent = scene::none;
    sayYesToBed();
    waitForRoomChange();
    EXPECT_EQ(std::tie(state().day, state().sickness), std::tuple(2, 0));
}

TEST_F(Clock, AFailedAutosaveIsToldOnceInTheMorning) {
    start(rm_farmhouse, bedside);
    memory.failure = "Disk full";
    sayYesToBed();
    waitForRoomChange();
    step(fadeSteps);
    EXPECT_THAT(read(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
    step(5);
    EXPECT_TRUE(free());
}

TEST_F(Clock, TenOClockBringsTheFestivalByOneReloadWhateverOpensMeanwhile) {
    startOnAFestivalMorning(rm_festival, {544, 32}, 1);
    EXPECT_EQ(std::tie(state().holiday, audio.track), std::tuple(false, 6));
    step();
    // A box opened after ten has struck must neither stop the reload nor start another.
    talk("Kyle");
    EXPECT_EQ(waitForRoomChange(), 20);
    EXPECT_EQ(std::tie(state().holiday, audio.track), std::tuple(true, 5));
    EXPECT_EQ(state().time, clockTime(10));

    state().activeEvent = scene::opening;
    step(100);
    // The count begins anew with the room, so exactly 100 rules out a reload in between.
    EXPECT_EQ(world().steps.now, 100) << "a clock held at ten does not reload the room again";
    EXPECT_EQ(world().control.blackout, Blackout::none);
}

TEST_F(Clock, TenOClockBreaksNeitherAWarpNorTheNight) {
    // The warp takes 30 steps and ten strikes after 5, in the middle of it.
    startOnAFestivalMorning(rm_farm, {256, 576}, 5);
    hold(Key::Up, 1);
    EXPECT_EQ(waitForRoomChange(), 30);
    EXPECT_EQ(game.room(), rm_farmhouse);

    startOnAFestivalMorning(rm_farmhouse, bedside, 10);
    sayYesToBed();
    waitForRoomChange();
    EXPECT_EQ(state().day, chickenFestival.day + 1);
}

TEST_F(Clock, FourOClockDrawsThePodiumWithoutThePlayerAndReleasesTheCrowd) {
    state().setDate(fishingFestival);
    state().time = clockTime(15, 55);
    state().festival_points = 20;
    start(rm_farm, midField);
    for (int notices = 0; notices < 2; ++notices) {
        world().openBox(BoxRequest::notice("Caught a Trout!"));
        read();
    }

    // Stops one step short of four, so that a single step separates the waiting crowd from the
    // released one.
    waitUntil([&] { return state().time == clockTime(16) - 1; });
    EXPECT_GT(walkersWith(Hold::crowd), 0);
    step();
    EXPECT_EQ(walkersWith(Hold::crowd), 0);
    EXPECT_TRUE(villagerNamed(state().festival_place[0]));
    EXPECT_EQ(state().gold, 500);
}

}  // namespace
}  // namespace furrow
