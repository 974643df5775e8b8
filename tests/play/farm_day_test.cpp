// The everyday work of the farm and its errands, from a save file on, by keys and clicks only.
#include <gmock/gmock.h>

#include "game/inventory.h"
#include "game/saves.h"
#include "support/pilot.h"

namespace furrow {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Writes slot 1: a Monday in a quiet week of Spring.
void prepareSave(Files& files, const std::vector<std::pair<std::string, int>>& items) {
    GameState state{.day = 17, .name = "Robin", .gender = "Girl", .gold = 9000};
    state.Event.fill(1);
    state.cow[0] = 600;
    for (const auto& [item, count] : items) addItem(state, item, count);
    // An assertion that fails here leaves only this function, and the calling test runs on.
    // saveGame returns an error or nothing, so false means that the file was written.
    ASSERT_FALSE(saveGame(files, state));
}

// Hoes, sows and waters on the first day, only waters on the next two, and picks the turnip on the
// fourth morning. Leaves the player on the farm, where the fishing that follows finds its water.
void growATurnip(Pilot& pilot, const GameState& state) {
    constexpr Point firstTile{19, 10};
    for (int day = 0; day < 3; ++day) {
        pilot.goTo(rm_farm);
        pilot.approach(firstTile);
        for (const std::string tool : {"Hoe", "Turnip(s)", "Water Can"}) {
            if (day > 0 && tool != "Water Can") continue;
            pilot.equip(tool);
            pilot.act(Key::Shift);
        }
        // All three jobs together leave 115 energy, watering alone 119. That the second and third
        // days both end at 119 shows that sleep refills it.
        EXPECT_EQ(state.energy, day == 0 ? 115 : 119);
        pilot.sleep();
    }
    pilot.goTo(rm_farm);
    pilot.approach(firstTile);
    pilot.act(Key::Space);
}

// Needs a room with fishing water. The player stands on the cell north of the first spot and faces
// south towards it.
void catchSomething(Pilot& pilot, Driver& driver) {
    pilot.equip("Fishing Rod");
    pilot.walkTo(cellOf(driver.world().fishingWater.at(0)) + unit(North));
    pilot.face(South);
    driver.press(Key::Shift);
    // The first Shift casts and the second pulls in. The second must wait for the bite, or there
    // is no catch to read about.
    driver.waitUntil([&] { return driver.world().player->hands.biting(); });
    driver.press(Key::Shift);
    EXPECT_THAT(driver.read(), ElementsAre(StartsWith("Caught a")));
}

void mineAnOre(Pilot& pilot, Driver& driver) {
    pilot.goTo(rm_mines);
    pilot.equip("Pickaxe");
    const auto& rocks = driver.world().stores.rocks;
    // Takes the first rock that holds an ore, so at least one must hold some; there is no check
    // for finding none.
    const Store rock = *std::ranges::find_if(
        rocks, [&](const Store& each) { return !driver.state().rock[each.index].empty(); });
    // A copy, because the entry is emptied when the rock breaks and the name is still needed to
    // count the ore.
    const std::string ore = driver.state().rock[rock.index];
    pilot.approach(cellOf(rock.at));
    // Stops at the first ore, and after 45 swings in any case, so a rock that never breaks fails
    // the test instead of hanging it.
    for (int swings = 0; swings < 45 && heldCount(driver.state(), ore) == 0; ++swings) pilot.act(Key::Shift);
    EXPECT_EQ(heldCount(driver.state(), ore), 1);
    EXPECT_EQ(driver.state().rock[rock.index], "");
}

TEST(FarmDay, TillsHarvestsFishesMinesAndMilksAndAReloadGivesTheSameMorning) {
    Driver driver;
    prepareSave(driver.memory, {{"Hoe", 1},
                                {"Water Can", 1},
                                {"Turnip(s)", 1},
                                {"Fishing Rod", 1},
                                {"Pickaxe", 1},
                                {"Wheat", 1},
                                {"Milker", 1}});
    Pilot pilot(driver);
    pilot.load(1);
    growATurnip(pilot, driver.state());
    EXPECT_EQ(heldCount(driver.state(), "Turnip"), 1);
    catchSomething(pilot, driver);
    mineAnOre(pilot, driver);

    pilot.goTo(rm_barn);
    pilot.equip("Wheat");
    pilot.approach("Cow0");
    EXPECT_THAT(pilot.act(Key::Shift), ElementsAre("Your cow eats it completely!"));
    pilot.equip("Milker");
    EXPECT_THAT(pilot.act(Key::Shift), ElementsAre("Obtained Milk!"));
    pilot.sleep();

    // A second game on the same files sees only what the night's sleep has saved.
    Driver reloaded({.files = &driver.memory});
    Pilot(reloaded).load(1);
    // Every load rolls the ores anew, so they are made equal before everything else is compared.
    reloaded.state().rock = driver.state().rock;
    EXPECT_TRUE(reloaded.state() == driver.state());
    EXPECT_EQ(reloaded.state().FP_cow[0], 1000);
}

// The parameter is the flavour, so the same errands run once with the PC's controls and once with
// the touch screen's.
class Errands : public testing::TestWithParam<const char*> {};

TEST_P(Errands, BuysShipsForgesEquipsAndQuits) {
    Driver driver({.flavour = GetParam()});
    prepareSave(driver.memory, {{"Melon", 3}, {"Silver", 5}});
    const GameState& state = driver.state();
    Pilot pilot(driver);
    pilot.load(1);
    pilot.goTo(rm_itemshop);
    // The shop opens later in the morning, and until then trade reports failure. The wait until
    // ten is what makes the next visit work.
    EXPECT_FALSE(pilot.trade({})) << "the shop is not open yet";

    pilot.waitUntil(clockTime(10));
    pilot.goTo(rm_shipping);
    pilot.trade({{"Melon", 2}});
    pilot.goTo(rm_itemshop);
    pilot.trade({{"Corn(s)", 10}});
    pilot.goTo(rm_blacksmith);
    pilot.trade({{"Hoe 2", 1}});
    pilot.sleep();
    pilot.waitUntil(clockTime(10));
    pilot.goTo(rm_animalshop);
    pilot.trade({{"Sheep", 2}});
    pilot.equip("Hoe 2");

    // 9000 + 1800 - 600 - 6000 leaves 4200 gold. The forging adds no term: it is paid with the
    // five Silver.
    EXPECT_EQ(state.gold, 9000 + 2 * 900 - 10 * 60 - 2 * 3000);
    // The second slot held the Silver and stays empty. Slots do not close up, and the new hoe sits
    // behind the seeds.
    EXPECT_THAT(std::span(state.inv_id).first(4), ElementsAre("Melon", "", "Corn(s)", "Hoe 2"));
    EXPECT_THAT(std::span(state.inv_num).first(4), ElementsAre(1, 0, 10, 1));
    EXPECT_THAT(state.sheep, ElementsAre(496, 496, emptySlot, emptySlot));
    EXPECT_EQ(state.equip, "Hoe 2");
    pilot.quit();
    EXPECT_TRUE(driver.game.quit());
}

// The flavour becomes the end of the test's name, where googletest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(On, Errands, testing::Values("PC", "Android"),
                         [](const auto& flavour) { return flavour.param; });

}  // namespace
}  // namespace furrow
