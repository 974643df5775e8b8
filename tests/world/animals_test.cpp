/*
 * Checks what hives, nests, cows, sheep and hens give the player, and how feeding, sickness,
 * festivals and death affect the animals. The tests write counters straight into the game's state,
 * then press keys and compare the last page shown and the counters left behind. Where entering a
 * building is what acts on the state, as with the dead, the values are set before start is called.
 */
#include "support/farmer.h"

namespace furrow {
namespace {

using testing::ElementsAre;

// Being a Farmer itself, the fixture gives its tests the driver's helpers directly, and a new game
// each, as gtest builds a fixture per test.
class Animals : public testing::Test, protected Farmer {
protected:
    // In its building, face to face with it.
    void visit(const std::string& name) {
        const AnimalId id = AnimalId::named(name).value();
        // Set before the room is entered, so that the animal is there to be met even if its place
        // was empty. Its other values stay as the test left them.
        animal(state(), id).life = 100;
        const RoomId room = id.kind == AnimalKind::chicken ? rm_coop : rm_barn;
        start(room, bakedLayouts().entrance(room));
        standBelow(walker(name).position);
    }

    std::string use(const std::string& item) {
        // Adds one of the item at each call, so a use that is refused leaves one more in the bag.
        equip(item);
        return act(Key::Shift);
    }

    std::vector<std::string> walkerNames() {
        std::vector<std::string> names;
        for (const Walker& beast : world().walkers) names.push_back(beast.name);
        return names;
    }
};

TEST_F(Animals, AHiveGivesHoneyAfterSixNights) {
    start(rm_farm, midField);
    const Store hive = world().stores.beehives.back();
    standBelow(hive.at);
    state().beehive[hive.index] = 5;
    EXPECT_EQ(act(Key::Space), "The bees have not made honey yet.");
    state().beehive[hive.index] = 6;
    EXPECT_EQ(act(Key::Space), "Obtained Honey!");
    EXPECT_EQ(std::tuple(state().beehive[hive.index], heldCount(state(), "Honey")), std::tuple(0, 1));
}

TEST_F(Animals, ANestGivesItsEggButNotItsChickNorFromUnderAHen) {
    visit("Chicken0");
    const Store nest = world().stores.nests.back();
    // A reference into the state, so the checks below see what the game itself does to the nest.
    int& counter = state().chicken_egg[nest.index];
    standBelow(nest.at);
    counter = 6;
    EXPECT_EQ(act(Key::Space), "It's a healthy chick.");
    counter = 4;
    EXPECT_EQ(act(Key::Space), "Obtained Egg!");
    EXPECT_EQ(act(Key::Space), "There is nothing here.");
    EXPECT_EQ(std::tuple(state().FP_chicken[nest.index], heldCount(state(), "Egg")), std::tuple(500, 1));

    counter = 1;
    // Leaves the hen on the nest as the only walker, so Space meets her and the nest's count stays
    // at 1.
    world().walkers.clear();
    world().addWalker("Chicken0", nest.at, South, Hold::free);
    EXPECT_THAT(act(Key::Space), testing::StartsWith("Your chicken"));
    EXPECT_EQ(counter, 1);
}

TEST_F(Animals, MilkAndWoolTakeTheRightToolOnceAndRoomToCarryThem) {
    visit("Cow2");
    EXPECT_EQ(use("Shearer"), "");
    EXPECT_EQ(use("Milker"), "Obtained Milk!");
    EXPECT_EQ(use("Milker"), "She has already been milked.");
    visit("Sheep1");
    EXPECT_EQ(use("Milker"), "");
    // With a full stack already held, one more fleece has no room. The refusal must not count as a
    // shearing, which the success after removeItem proves.
    addItem(state(), "Wool", fullStack);
    EXPECT_EQ(use("Shearer"), "You do not have free space.");
    removeItem(state(), "Wool");
    EXPECT_EQ(use("Shearer"), "Obtained Wool!");
    EXPECT_EQ(use("Shearer"), "It has already been sheared.");
    EXPECT_EQ(std::tie(state().energy, state().FP_cow[2], state().FP_sheep[1], state().sheep_shear[1]),
              std::tuple(116, 500, 500, 3));
}

TEST_F(Animals, WhoeverCollapsesOverTheMilkingKeepsTheMilk) {
    visit("Cow0");
    // Milking uses up these last points. The collapse comes after the milk's own page, and act
    // returns only the last page, so the milk is checked by count.
    state().energy = 2;
    EXPECT_THAT(use("Milker"), testing::StartsWith("You feel dizzy"));
    EXPECT_EQ(heldCount(state(), "Milk"), 1);
}

TEST_F(Animals, EatOnlyWheatAndOnlyWhenHungry) {
    // The number is how many days one meal lasts: one for a cow or sheep, three for a hen.
    for (const auto& [name, word, days] :
         {std::tuple{"Cow3", "cow", 1}, {"Sheep0", "sheep", 1}, {"Chicken8", "chicken", 3}}) {
        const std::string your = std::string("Your ") + word;
        visit(name);
        EXPECT_EQ(use("Corn"), your + " refuses to eat it!");
        EXPECT_EQ(use("Wheat"), your + " eats it completely!");
        EXPECT_EQ(use("Wheat"), your + " is not hungry.");
        const auto beast = animal(state(), *AnimalId::named(name));
        EXPECT_EQ(std::tie(beast.feed, beast.friendship), std::tuple(days, 500));
    }
    // Each of the three animals was offered Corn once and refused it, leaving 3. Wheat was offered
    // twice and eaten once, so 6 less 3 also leaves 3.
    EXPECT_EQ(std::tuple(heldCount(state(), "Corn"), heldCount(state(), "Wheat")), std::tuple(3, 3));
}

TEST_F(Animals, TellTheirMoodOrHealthAndThenTheirNeeds) {
    // What produce means depends on the kind: 0 is a cow to be milked or a sheep to be sheared,
    // while for a hen it is her nest, where 4 is an egg and 6 brings no mention of one.
    struct Case {
        std::string name;
        int friendship, sick, feed, produce;
        std::string page;
    };
    // The rows share one game, so their order matters. The first talk lifts 14500 to 15000 and the
    // second leaves it at 14500, which puts the border between those moods above 14500 and no
    // higher than 15000. A sick animal's page tells its health in place of its mood, even at
    // 80000.
    for (const Case& c : std::vector<Case>{
             {"Cow0", 14500, 0, 1, 1, "Your cow has gotten used to you."},
             {"Cow0", 14500, 0, 1, 1, "Your cow does not trust you yet."},  // only the first talk adds 500
             {"Cow0", 60000, 0, 1, 1, "Your cow moos happily."},
             {"Cow0", 0, 5, 0, 0,
              "Your cow does not look well.\r\nShe needs to be fed.\r\nShe needs to be milked."},
             {"Sheep1", 80000, 4, 1, 0, "Your sheep is feeling funny.\r\nIt needs to be sheared."},
             {"Sheep1", 80000, 0, 1, 2, "Your sheep fully trusts and loves you."},
             {"Chicken2", 0, 10, 1, 4, "Your chicken looks awful!\r\nThere is an egg in its nest."},
             {"Chicken2", 45000, 0, 0, 6, "Your chicken is in a very good mood.\r\nIt needs to be fed."},
         }) {
        const auto beast = animal(state(), *AnimalId::named(c.name));
        // The fields refer to the state, so this writes through to it although beast is const.
        std::tie(beast.friendship, beast.sick, beast.feed, beast.produce) =
            std::tie(c.friendship, c.sick, c.feed, c.produce);
        visit(c.name);
        EXPECT_EQ(act(Key::Space), c.page);
    }
}

TEST_F(Animals, CanBeEnteredInTheirOwnFestivalFromTenUntilFour) {
    state().setDate(cowFestival);
    // The one case that is asked comes last, because its question must still be open for the
    // choice after the loop.
    for (const auto& [name, time, asked] : {std::tuple{"Cow2", clockTime(9, 55), false},
                                            {"Cow2", clockTime(16), false},
                                            {"Sheep0", clockTime(12), false},
                                            {"Cow2", clockTime(15, 55), true}}) {
        state().time = time;
        visit(name);
        ASSERT_EQ(act(Key::Space).ends_with("\r\nEnter this cow into the festival?"), asked) << name << time;
    }
    choose("Yes.");
    waitForRoomChange();
    EXPECT_EQ(std::tie(state().festival_occur, state().activeEvent), std::tuple(2, scene::cowCeremony));
}

TEST_F(Animals, TheDeadAreFoundOnEnteringTheirBuildingEvenOnAFestivalDay) {
    state().setDate(cowFestival);
    state().time = clockTime(11);
    state().cow = {0, emptySlot, 70, 80};
    state().sheep = {90, 0, emptySlot, emptySlot};
    state().FP_cow[2] = 4000;
    // A dead hen in the other building, which entering the barn must leave alone: her 0 is still
    // there at the end.
    state().chicken[0] = 0;
    start(rm_barn, {320, 352});
    EXPECT_EQ(state().activeEvent, scene::severalAnimalsDied);
    EXPECT_EQ(read().size(), 1U);
    waitUntilFree();
    EXPECT_THAT(walkerNames(), ElementsAre("Cow0", "Cow3", "Sheep0"));
    // The cow from place 2 has moved up into the dead one's place 0, bringing her life of 70 and
    // her friendship of 4000.
    EXPECT_EQ(std::tie(state().cow[0], state().FP_cow[0], state().chicken[0]), std::tuple(70, 4000, 0));
}

TEST_F(Animals, AHenThatMovesUpTakesHerNestAlongAndADeadHensChickIsGone) {
    state().chicken = filled<9>(emptySlot);
    state().chicken[0] = state().chicken[1] = state().chicken[2] = 0;
    state().chicken[3] = 50;
    state().chicken_egg = {0, 7, 2, 8};
    start(rm_coop, {288, 320});
    // The hen from place 3 moves to place 0 and brings her 8 along, leaving 0 behind. The 7 in
    // nest 1 goes with its dead hen, but the 2 in nest 2 stays although its hen has died too.
    EXPECT_THAT(state().chicken_egg, ElementsAre(8, 0, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(placesTaken(state(), AnimalKind::chicken), 2);
}

}  // namespace
}  // namespace furrow
