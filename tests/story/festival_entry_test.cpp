// Entering the Fishing and Crop Festivals by answering their judges.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "game/scene_numbers.h"

namespace furrow {
namespace {

// Sets the day, hour and acquaintance before entering the room, so that the player walks in with
// the festival already on. The judge counts as acquainted from the start.
void arriveAtTheFestival(Driver& driver, int day, Villager judge, RoomId room, Point at) {
    driver.skipIntroduction();
    GameState& state = driver.state();
    state.day = day;
    state.time = clockTime(11);
    state.Relation[judge] = Relation::acquainted;
    driver.enter(room, at);
}

// Returns the pages of the judge's reply.
std::vector<std::string> answer(Driver& driver, const char* judge, const char* label) {
    // Waiting first lets a test call this twice in a row, the second time while the last talk may
    // still be closing.
    driver.waitUntilFree();
    driver.talk(judge);
    driver.read();
    driver.choose(label);
    // An answer may close the box at once, and then there is nothing to read. The empty list
    // stands for a reply without pages.
    return driver.textbox() ? driver.read() : std::vector<std::string>{};
}

TEST(FestivalEntry, MalcolmAsksAgainUntilThePlayerHasFinished) {
    Driver driver;
    arriveAtTheFestival(driver, fishingFestival.day, Malcolm, rm_farm, {256, 576});

    // Declining leaves festival_occur at noPart, so the same driver can talk to him again and be
    // asked the same question.
    EXPECT_EQ(answer(driver, "Malcolm", "Not yet.").size(), 1U);
    EXPECT_EQ(driver.state().festival_occur, noPart);

    EXPECT_TRUE(answer(driver, "Malcolm", "Yes.").empty());
    driver.waitUntil([&] { return driver.state().activeEvent == scene::fishingCeremony; });
}

TEST(FestivalEntry, IsabellaTakesOnlyAWillingPlayerWhoHoldsACrop) {
    struct Case {
        const char *held, *label;
        const char* reply;  // part of her one page of reply; none when the entry is taken
    };
    // A fresh driver plays each case. Wheat(s) is another item than Wheat, and holding it gets a
    // refusal even with the willing answer.
    for (const auto& [held, label, reply] :
         {Case{"Wheat", "Enter.", nullptr}, Case{"Wheat(s)", "Enter.", "crop"},
          Case{"Wheat", "Don't enter.", "enter?"}}) {
        SCOPED_TRACE(std::string(held) + ", " + label);
        Driver driver;
        arriveAtTheFestival(driver, cropFestivalDay, Isabella, rm_festival, {448, 448});
        driver.state().equip = held;

        const std::vector<std::string> pages = answer(driver, "Isabella", label);
        // This has to be an assertion, since pages[0] is read below.
        ASSERT_EQ(pages.size(), reply ? 1U : 0U);
        if (reply) {
            EXPECT_NE(pages[0].find(reply), std::string::npos) << pages[0];
            EXPECT_EQ(driver.state().festival_occur, noPart);
        } else {
            driver.waitUntil([&] { return driver.state().activeEvent == scene::cropCeremony; });
        }
    }
}

}  // namespace
}  // namespace furrow
