/*
 * Plays through the use of tools, seeds, food, pickaxes and fishing rods by pressing keys in a
 * simulated game, then compares energy, field arrays, held items and notices with what is
 * expected. A test places the player, puts an item in their hand and acts; energy is set just
 * before the action that depends on it. The mining and fishing fixtures are themselves such a
 * game, so their tests call its helpers directly. Results that rest on chance are repeated many
 * times, with energy and clock reset so that long runs are not cut short.
 */
#include <set>

#include "support/drawing.h"
#include "support/farmer.h"

namespace furrow {
namespace {

using testing::StartsWith;

// The field arrays run row by row, so this is column 8 of row 9, both counted from 0.
constexpr std::size_t tileAhead = 9 * fieldSide + 8;  // of someone in `midField` facing south

TEST(Tools, CostEnergyByLevelAndChargeAndTwiceAsMuchWhileSick) {
    struct Case {
        std::string item;
        int stepsHeld;
        double cost;
        int tiles;
    };
    // Holding for 15 steps is where the charge sets in: Hoe 2 ploughs one tile for 1.5 after 14
    // steps, but four tiles for 4 after 15. The plain Hoe gains nothing from 20.
    for (const Case& c : std::vector<Case>{{"Hoe", 20, 2, 1},
                                           {"Hoe 2", 14, 1.5, 1},
                                           {"Hoe 2", 15, 4, 4},
                                           {"Hoe 3", 14, 1, 1},
                                           {"Hoe 3", 15, 5, 9},
                                           {"Water Can", 1, 1, 1},
                                           {"Water Can 2", 1, 0.75, 1},
                                           {"Water Can 2", 40, 2, 4},
                                           {"Water Can 3", 1, 0.5, 1},
                                           {"Water Can 3", 40, 2.5, 9},
                                           {"Corn(s)", 1, 2, 0},
                                           {"Pickaxe", 1, 2, 0},
                                           {"Pickaxe 2", 20, 1.5, 0},
                                           {"Pickaxe 3", 1, 1, 0},
                                           {"Fishing Rod", 1, 0, 0},
                                           {"Milker", 1, 0, 0},
                                           {"Egg", 1, 0, 0}}) {
        // Sickness 9 is the last value at the normal price. At 10 a charged Hoe 3 costs 10 instead
        // of 5.
        for (const int sickness : {9, 10}) {
            Farmer game;
            GameState& state = game.state();
            const bool waters = c.item.starts_with("Water");
            // For a can this sets all growth to 1, tilled ground that takes water; for the rest it
            // sets 0, so that the tiles counted at 1 below are those just ploughed.
            state.crop_growth.fill(waters);
            state.sickness = sickness;
            game.start(rm_farm, midField);
            game.equip(c.item);
            game.act(Key::Shift, c.stepsHeld);
            // The costs are multiples of a quarter, which floating point holds exactly, so plain
            // equality works.
            EXPECT_EQ(120 - state.energy, sickness == 10 ? 2 * c.cost : c.cost) << c.item;
            EXPECT_EQ(std::ranges::count(waters ? state.crop_water : state.crop_growth, 1), c.tiles)
                << c.item;
            // Seeds used on untilled ground cost energy but stay in the hand, and so does the egg.
            EXPECT_EQ(equipnum(state), 1) << c.item;
        }
    }
}

TEST(Tools, AChargedSwingReachesTheTilesAhead) {
    using Cells = std::set<Point>;
    // The player stands on column 1 of row 2, near the field's left edge, and the result holds the
    // column and row of the ploughed tiles. Hoe 2 takes the three tiles across the row ahead and
    // one beyond the middle.
    const auto ploughedBy = [](const std::string& hoe, Direction facing) {
        Farmer game;
        game.start(rm_farm, fieldCorner + Point{32, 64}, facing);
        game.equip(hoe);
        game.act(Key::Shift, 15);
        Cells cells;
        for (int tile = 0; const int growth : game.state().crop_growth) {
            if (growth > 0) cells.insert({tile % fieldSide, tile / fieldSide});
            ++tile;
        }
        return cells;
    };
    EXPECT_EQ(ploughedBy("Hoe 2", North), (Cells{{0, 1}, {1, 1}, {2, 1}, {1, 0}}));
    EXPECT_EQ(ploughedBy("Hoe 2", East), (Cells{{2, 1}, {2, 2}, {2, 3}, {3, 2}}));
    // Six of the nine tiles fall left of column 0. In a row-by-row array, column -1 would be the
    // last tile of the row above, so a missing bounds check would show up here as extra cells.
    EXPECT_EQ(ploughedBy("Hoe 3", West), (Cells{{0, 1}, {0, 2}, {0, 3}})) << "the field does not wrap round";
}

TEST(Field, IsTilledThenSownAndWateredAndNotInAnyOtherOrder) {
    Farmer game;
    const GameState& state = game.state();
    game.start(rm_farm, midField);
    // The steps share one game and build on each other, so their order matters. Growth 1 is tilled
    // bare ground and 2 is freshly sown.
    const auto after = [&](const std::string& item) {
        game.equip(item);
        game.act(Key::Shift);
        return std::tuple(state.crop_plant[tileAhead], state.crop_growth[tileAhead],
                          state.crop_water[tileAhead]);
    };
    EXPECT_EQ(after("Water Can"), std::tuple("", 0, 0));
    EXPECT_EQ(after("Hoe"), std::tuple("", 1, 0));
    EXPECT_EQ(after("Water Can"), std::tuple("", 1, 1));
    EXPECT_EQ(after("Turnip(s)"), std::tuple("Turnip", 2, 1));
    // The single seed has been used up, which empties the hand.
    EXPECT_EQ(state.equip, "");
    EXPECT_EQ(after("Corn(s)"), std::tuple("Turnip", 2, 1));
    EXPECT_EQ(after("Hoe"), std::tuple("Turnip", 2, 1));
}

TEST(Field, OnlyARipeCropIsPickedAndOnlyAStandingPlantBlocksTheWay) {
    struct Case {
        std::string crop;
        int growth, held, growthAfter, heldAfter;
        bool blocks;
        std::string notice;
    };
    // A picked plant falls back to an earlier growth or leaves the ground: Corn goes from 12 to 8
    // and Wheat from 30 to 5, while a Turnip goes from 5 to 0. Wheat at 98 held is the last that
    // fits; at 99 the crop stays and the notice appears.
    for (const Case& c : std::vector<Case>{
             {"Corn", 3, 0, 3, 0, false},
             {"Corn", 11, 0, 11, 0, true},
             {"Corn", 12, 0, 8, 1, true},
             {"Wheat", 30, 98, 5, 99, true},
             {"Turnip", 5, 0, 0, 1, false},
             {"Turnip", 5, 99, 5, 99, true, "You do not have free space."},
         }) {
        SCOPED_TRACE(c.crop + " at " + std::to_string(c.growth));
        Farmer game;
        game.state().crop_plant[tileAhead] = c.crop;
        game.state().crop_growth[tileAhead] = c.growth;
        game.start(rm_farm, midField);
        if (c.held > 0) game.equip(c.crop, c.held);
        EXPECT_EQ(game.act(Key::Space), c.notice);
        EXPECT_EQ(game.state().crop_growth[tileAhead], c.growthAfter);
        EXPECT_EQ(heldCount(game.state(), c.crop), c.heldAfter);
        // The walk comes after the picking, so it tests what is left: the picked Turnip lets the
        // player through, while the cut-back Corn still stands in the way.
        game.hold(Key::Down, 5);
        EXPECT_EQ(game.player().position == midField, c.blocks);
    }
}

TEST(Food, RestoresEnergyUpToFullAndIsNotWastedThen) {
    // Bread gives 20, even from below zero. Cake gives 100 but stops at 120, so from 110 it adds
    // 10 and is still eaten; at 120 it stays in the hand.
    for (const auto& [food, before, after] : {std::tuple{"Bread", -1, 19},
                                              {"Cheese", 1, 41},
                                              {"Pizza", 1, 61},
                                              {"Burger", 1, 81},
                                              {"Cake", 1, 101},
                                              {"Cake", 110, 120},
                                              {"Cake", 120, 120}}) {
        Farmer game;
        game.start(rm_farm, midField);
        game.equip(food);
        game.state().energy = before;
        EXPECT_EQ(game.act(Key::Shift), "");
        EXPECT_EQ(game.state().energy, after) << food;
        EXPECT_EQ(heldCount(game.state(), food), before == 120) << food;
    }
}

TEST(PassingOut, TheLastSwingStillPloughsAndThePlayerIsHeldUntilMorning) {
    Farmer game;
    game.start(rm_farm, midField);
    game.equip("Hoe");
    // Exactly the price of one swing with the plain Hoe, which brings the energy to 0.
    game.state().energy = 2;
    EXPECT_EQ(game.act(Key::Shift),
              "You feel dizzy... You slowly walk back\r\nto your house and pass out on the\r\nbed.");
    // The wait also ends if the player is freed too early; the day would then not yet be 2 and the
    // check below would fail.
    game.waitUntil([&] { return game.free() || game.game.room() == rm_farmhouse; });
    const GameState& state = game.state();
    EXPECT_EQ(std::tie(state.day, state.sickness, state.crop_growth[tileAhead]), std::tuple(2, 20, 1));
}

TEST(PassingOut, WaitsForASceneToEnd) {
    Farmer game;
    game.start(rm_farm, midField);
    game.state().energy = 0;
    game.state().activeEvent = scene::opening;
    game.press(Key::Shift);
    EXPECT_FALSE(game.textbox());
    game.state().activeEvent = scene::none;
    EXPECT_THAT(game.act(Key::Shift), StartsWith("You feel dizzy"));
}

class Mine : public testing::Test, protected Farmer {
protected:
    // The room has to be entered first, since the rock's place is read from the world that this
    // loads.
    Mine() {
        start(rm_mines, {224, 512});
        standBelow(world().stores.rocks[0].at);
        equip("Pickaxe");
    }

    // Refers to the rock's entry in the state, so assigning a name refills it. An empty string
    // means that it has been mined out.
    std::string& ore() { return state().rock[world().stores.rocks[0].index]; }
};

TEST_F(Mine, RarerOresTakeMoreHits) {
    constexpr int swings = 2400;
    for (const auto& [name, hits] :
         {std::pair{"Diamond", 10}, {"Gold", 8}, {"Ruby", 6}, {"Iron", 4}, {"Copper", 3}}) {
        int mined = 0;
        for (int swing = 0; swing < swings; ++swing) {
            // The rock is refilled for each swing, so a swing is a separate trial, and the resets
            // keep 2400 of them from tiring the player or using up the day.
            ore() = name;
            state().energy = fullEnergy;
            state().time = 0;
            act(Key::Shift);
            // The ore must reach the player in the same swing that empties the rock, one piece at
            // most.
            ASSERT_EQ(heldCount(state(), name), ore().empty());
            mined += ore().empty();
            removeItem(state(), name);
        }
        // For Diamond the average must lie between 8.7 and 11.3 swings, which means 213 to 275
        // stones out of 2400.
        EXPECT_NEAR(static_cast<double>(swings) / mined, hits, hits * 0.13) << name;
    }
}

TEST_F(Mine, OreThatDoesNotFitStaysAndTheSwingsEndFreesNobodyUnderTheNotice) {
    ore() = "Copper";
    addItem(state(), "Copper", fullStack);
    // Copper yields about once in three swings, so 30 should bring the notice. They cost at most
    // 60 energy, too little to make the player pass out.
    for (int swing = 0; swing < 30 && !textbox(); ++swing) {
        press(Key::Shift);
        // Gives the swing time to finish while the notice is open; its end must not hand back
        // control before the text is read.
        step(15);
    }
    EXPECT_FALSE(free());
    EXPECT_THAT(read(), testing::ElementsAre("You don't have any free space."));
    EXPECT_TRUE(free());
    EXPECT_EQ(ore(), "Copper");
}

TEST_F(Mine, TheSwingThatUsesUpTheEnergyMinesNothing) {
    const Point place = player().position;
    // Mining is a matter of chance, so one swing without ore would prove little. Starting afresh
    // undoes the passing out that the spent energy leads to.
    for (int tries = 0; tries < 20; ++tries) {
        start(rm_mines, place, North);
        ore() = "Copper";
        state().energy = 2;
        hold(Key::Shift, 10);
        ASSERT_EQ(ore(), "Copper");
    }
}

class Fishing : public testing::Test, protected Farmer {
protected:
    Fishing() { equip("Fishing Rod"); }

    // Returns the number of steps that passed until the fish bit.
    int waitForBite() {
        const std::int64_t begun = world().steps.now;
        waitUntil([&] { return player().hands.biting(); });
        return static_cast<int>(world().steps.now - begun);
    }

    // Casts, waits for the bite and pulls at once, returning the notice of the catch.
    std::string landOne() {
        state().energy = fullEnergy;
        state().time = 0;
        press(Key::Shift);
        waitForBite();
        return act(Key::Shift);
    }
};

TEST_F(Fishing, CastsOnlySouthAndAnEarlyPullCatchesNothing) {
    startFishing();
    for (const auto& [rod, cost] :
         {std::pair{"Fishing Rod", 2.0}, {"Fishing Rod 2", 1.5}, {"Fishing Rod 3", 1.0}}) {
        equip(rod);
        state().energy = fullEnergy;
        press(Key::Shift);
        // Too short a wait for a bite, so the pull brings no notice. The cast and the pull
        // together cost the rod's price once.
        step(60);
        EXPECT_FALSE(free());
        EXPECT_EQ(act(Key::Shift), "");
        EXPECT_EQ(fullEnergy - state().energy, cost);
    }
    // Below the water the player faces north, where the key must not start a cast.
    standBelow(world().fishingWater[0]);
    press(Key::Shift);
    EXPECT_TRUE(free());
}

TEST_F(Fishing, ABiteIsShownOnlyWhileItLasts) {
    startFishing();
    press(Key::Shift);
    waitForBite();
    EXPECT_EQ(Drawing(*this).framesOf("spr_bite").size(), 1u);
    waitUntil([&] { return !player().hands.biting(); });
    EXPECT_TRUE(Drawing(*this).framesOf("spr_bite").empty());
}

TEST_F(Fishing, AMissedBiteIsFollowedByAnotherThreeToNineSecondsLater) {
    startFishing();
    press(Key::Shift);
    waitForBite();
    std::set<int> lengths, waits;
    for (int bite = 0; bite < 1500; ++bite) {
        // Keeps the day from ending while the line stays out for 1500 bites.
        state().time = 0;
        int length = 0;
        for (; player().hands.biting(); ++length) step();
        lengths.insert(length);
        // Counting starts once the bite is over. At 30 steps a second, the bounds of 90 and 270
        // are three and nine seconds.
        waits.insert(waitForBite());
    }
    EXPECT_EQ(lengths, (std::set{14, 28, 58}));
    EXPECT_EQ(std::tie(*waits.begin(), *waits.rbegin()), std::tuple(90, 270));
}

TEST_F(Fishing, OnlyFishCountAtTheFestivalEvenThoseThatDoNotFit) {
    state().setDate(fishingFestival);
    addItem(state(), "Shrimp", fullStack);
    startFishing();
    std::set<std::string> catches;
    for (int cast = 0, fish = 0; cast < 200; ++cast) {
        // The first line of the notice names the catch; a notice of one line is taken whole.
        const std::string notice = landOne(), caught = notice.substr(0, notice.find('\r'));
        const bool counts = !std::set<std::string>{"Caught a Pearl!", "Caught a Clam!", "Caught an Oyster!",
                                                   "Caught a Seaweed!"}
                                 .contains(caught);
        // The tally rises only for what counts. A Shrimp does not fit in the full stack, yet it
        // still raises the number and adds a third line.
        ASSERT_EQ(notice, caught + "\r\n" +
                              (counts ? "You have caught " + std::to_string(++fish) + " fish."
                                      : "Does not count as a fish.") +
                              (caught == "Caught a Shrimp!" ? "\r\nBut you don't have any free space." : ""));
        catches.insert(caught);
    }
    EXPECT_EQ(catches.size(), 9U);
    EXPECT_GT(heldCount(state(), "Trout"), 0);

    // On another day neither the tally nor the remark about not counting may appear, and both of
    // them end in the text looked for here.
    state().day = 11;
    EXPECT_THAT(landOne(), testing::Not(testing::HasSubstr("fish.")));
}

}  // namespace
}  // namespace furrow
