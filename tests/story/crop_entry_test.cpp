// Entering the Crop Festival by answering its judge.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "game/scene_numbers.h"

namespace furrow {
namespace {

TEST(CropFestivalEntry, TakesOnlyAWillingPlayerWhoHoldsACrop) {
    struct Case {
        const char *held, *answer;
        const char* reply;  // part of her one page of reply; none when the entry is taken
    };
    // A willing player with a crop in hand is taken without a reply. Wheat(s) is the bag of seeds,
    // not the crop, so she asks for one; whoever declines gets a different page.
    for (const auto& [held, answer, reply] : {Case{"Wheat", "Enter.", nullptr},
                                              Case{"Wheat(s)", "Enter.", "crop"},
                                              Case{"Wheat", "Don't enter.", "enter?"}}) {
        // Names the case in any failure, since all three run through the same checks.
        SCOPED_TRACE(std::string(held) + ", " + answer);
        Driver driver;
        driver.skipIntroduction();
        GameState& state = driver.state();
        state.day = cropFestivalDay;
        state.time = clockTime(11);
        state.Relation[Isabella] = Relation::acquainted;
        state.equip = held;
        driver.enter(rm_festival, {448, 448});
        driver.waitUntilFree();
        driver.talk("Isabella");
        driver.read();
        driver.choose(answer);

        if (reply) {
            const std::vector<std::string> pages = driver.read();
            ASSERT_EQ(pages.size(), 1U);
            EXPECT_NE(pages[0].find(reply), std::string::npos) << pages[0];
            // The festival must stay unentered after a refusal, which the value -1 stands for.
            EXPECT_EQ(state.festival_occur, -1);
        } else {
            // There may be no box left at all, so it is read only if there is one. Either way no
            // page may appear before the ceremony starts.
            EXPECT_EQ(driver.textbox() ? driver.read().size() : 0U, 0U);
            driver.waitUntil([&] { return state.activeEvent == scene::cropCeremony; });
        }
    }
}

}  // namespace
}  // namespace furrow
