// Entering the Fishing Festival by answering its judge.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "game/scene_numbers.h"

namespace furrow {
namespace {

TEST(FishingFestivalEntry, MalcolmAsksAgainUntilThePlayerHasFinished) {
    Driver driver;
    driver.skipIntroduction();
    // A reference, so the checks below see what the running game has since written to the state.
    GameState& state = driver.state();
    state.day = fishingFestival.day;
    state.time = clockTime(11);
    state.Relation[Malcolm] = Relation::acquainted;
    driver.enter(rm_farm, {256, 576});
    driver.waitUntilFree();

    driver.talk("Malcolm");
    driver.read();
    driver.choose("Not yet.");
    // One page of reply, and festival_occur stays at -1, which leaves the entry open for the
    // second talk.
    EXPECT_EQ(driver.read().size(), 1U);
    EXPECT_EQ(state.festival_occur, -1);

    driver.waitUntilFree();
    driver.talk("Malcolm");
    driver.read();
    driver.choose("Yes.");
    // A closed box counts as zero pages, so the entry passes only if no reply follows it.
    EXPECT_EQ(driver.textbox() ? driver.read().size() : 0U, 0U);
    driver.waitUntil([&] { return state.activeEvent == scene::fishingCeremony; });
}

}  // namespace
}  // namespace furrow
