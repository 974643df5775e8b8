// The counters, the shop screens and the terms of a deal.
#include <gmock/gmock.h>

#include "game/items.h"
#include "support/drawing.h"
#include "support/quiet_day.h"

namespace furrow {
namespace {

using testing::ElementsAre;
using ShopPage = ShopScreen::Page;

struct Shop : testing::Test, QuietDay {
    ShopScreen& screen() { return play().shopScreen; }
    // Gets past the clerk's greeting and waits for the shop list to fade in, so that the next key
    // reaches the list.
    void greet(int counter) {
        openBox(counter);
        read();
        waitUntil([&] { return play().menuFade.shown(); }, 14);
    }
    // Moves up from "Cancel" to the deal, then empties the sound log, so that whatever is heard
    // afterwards comes from the deal itself.
    void confirm() {
        press(Key::Up);
        heard();
        press(Key::Space);
    }
};

TEST_F(Shop, ACounterServesOnlyOnItsDaysAndInItsHoursWithItsClerk) {
    struct Counter {
        int sub;
        const char* clerk;
        Point spot;
        std::string days;  // from Monday
        bool trades;
    };
    // A trading counter opens a list after its greeting; the others only talk. In the day strings
    // ".x.x.x." means Tuesday, Thursday and Saturday.
    const Counter counters[]{{sub::itemShop, "Jacob", {352, 192}, "xxxxxxx", true},
                             {sub::shipping, "Jones", {352, 160}, "xxxxxxx", true},
                             {sub::beachShop, "Malcolm", {352, 224}, "xxx....", false},
                             {sub::restaurant, "Rick", {288, 256}, "xxxxxxx", true},
                             {sub::library, "Bertha", {448, 224}, "xxxxx..", false},
                             {sub::clothingStore, "Charlie", {416, 160}, ".x.x.x.", false},
                             {sub::blacksmith, "Vanessa", {160, 224}, "x.x.x..", true},
                             {sub::animalStore, "Daniel", {288, 160}, ".x.x.x.", true}};
    for (const Counter& counter : counters) {
        SCOPED_TRACE(counter.clerk);
        const auto serves = [&](std::size_t weekday, int time, bool staffed) {
            // Each call enters the room anew, so that no clerk from the call before is still
            // standing there.
            visit(rm_farm2);
            state().dayofweek = static_cast<Weekday>(weekday);
            state().time = time;
            if (staffed) world().addWalker(counter.clerk, counter.spot, South, Hold::held);
            openBox(counter.sub);
            // A closed counter answers with a notice of its hours, and "10:00AM" in the first page
            // is how it is told from a greeting.
            const bool greeted = read().at(0).find("10:00AM") == std::string::npos;
            EXPECT_EQ(screen().shop == ShopPage::list, greeted && counter.trades);
            // The player is held exactly as long as a list is open: after a refusal or mere talk
            // they can walk again.
            EXPECT_EQ(world().playerFree(), screen().shop == ShopPage::closed);
            // Puts away the list a trading counter leaves open, or the next call would start with
            // the player held.
            world().host.closeMenus();
            world().freePlayer();
            return greeted;
        };
        for (std::size_t day = 0; day < daysInWeek; ++day)
            EXPECT_EQ(serves(day, clockTime(10), true), counter.days[day] == 'x') << day;
        const std::size_t openDay = counter.days.find('x');
        // The hours run from 10:00, included, to 16:00, excluded. At noon on an open day only the
        // absent clerk can be the reason for the refusal.
        EXPECT_TRUE(serves(openDay, clockTime(16) - 1, true));
        EXPECT_FALSE(serves(openDay, clockTime(16), true));
        EXPECT_FALSE(serves(openDay, clockTime(10) - 1, true));
        EXPECT_FALSE(serves(openDay, clockTime(12), false));
    }
}

TEST_F(Shop, AHeldKeyRaisesTheQuantityEveryFiveStepsAsFarAsTheGoldGoes) {
    state().gold = 100;
    visit(rm_itemshop);
    greet(sub::itemShop);
    press(Key::Down);
    pressTimes(Key::Space, 2);  // the cursor starts on "Cancel"
    EXPECT_EQ(std::tie(screen().shop, state().gold), std::tuple(ShopPage::list, 100));

    press(Key::Space);
    hold(Key::Left, 10);
    step(5);
    // The quantity starts at 1, and Left does not take it lower. Right then raises it on steps 1,
    // 6, 11, 16 and 21 of the hold, which gives 6.
    hold(Key::Right, 21);
    EXPECT_EQ(screen().quantity(), 6);
    // Long enough for twelve more, but 100 gold buys only eight at 12 each: 96 spent, 4 left.
    hold(Key::Right, 60);
    confirm();
    EXPECT_EQ(heard(), "snd_store");
    EXPECT_EQ(heldCount(state(), "Turnip(s)"), 8);
    EXPECT_EQ(state().gold, 4);

    press(Key::Space);
    confirm();
    EXPECT_EQ(heard(), "");
    // With too little gold for even one, confirming makes no sound, takes nothing and stays on the
    // quantity page.
    EXPECT_EQ(std::tie(screen().shop, state().gold), std::tuple(ShopPage::quantity, 4));
    pressTimes(Key::Shift, 2);
    // One Shift leaves the quantity for the list, the second leaves the list; the steps let the
    // screen fade before the player is free.
    step(13);
    EXPECT_TRUE(world().playerFree());
}

TEST_F(Shop, TheListScrollsToItsEndAndOpensAgainAtTheTop) {
    state().season = Winter;
    visit(rm_itemshop);
    greet(sub::itemShop);
    EXPECT_THAT(Drawing(*this).framesOf("spr_goes_on"), ElementsAre(goesOn::down));
    pressTimes(Key::Down, 12);
    EXPECT_EQ(screen().highlighted(), "Pickaxe");
    EXPECT_TRUE(Drawing(*this).says("Cauliflower(s)"));
    // The list has scrolled, so an earlier row is out of sight while the last one is highlighted.
    EXPECT_FALSE(Drawing(*this).says("Cucumber(s)"));
    press(Key::Shift);
    waitUntilFree();
    greet(sub::itemShop);
    // The cursor is not remembered from the visit before: it is back on the first row.
    EXPECT_EQ(screen().highlighted(), "Broccoli(s)");
}

TEST_F(Shop, ShippingListsWhatIsHeldNowAndASoldOutStackLeavesAnEmptyRow) {
    addItem(state(), "Bread");
    equip("Turnip", 2);
    visit(rm_shipping);
    // Removed after entering the room but before the counter is opened, so a list made on entry
    // would still show Bread.
    removeItem(state(), "Bread");
    greet(sub::shipping);
    // The first row is now empty, and choosing it must not open the quantity page.
    press(Key::Space);
    EXPECT_EQ(screen().shop, ShopPage::list);
    EXPECT_THAT(Drawing(*this).framesOf("spr_goes_on"), testing::IsEmpty()) << "only empty rows lie below";

    press(Key::Down);
    press(Key::Space);
    // Far longer than two Turnips need, so the whole stack is sold. Its row stays in place but
    // empty, and the item is no longer equipped.
    hold(Key::Right, 30);
    confirm();
    EXPECT_EQ(state().gold, 900);
    EXPECT_EQ(screen().highlighted(), "");
    EXPECT_EQ(state().equip, "");
}

TEST(Stock, TheItemShopSellsTheSeasonsSeedsThenWheatAndTools) {
    EXPECT_THAT(stockList({.season = Summer}, rm_itemshop),
                ElementsAre("Tomato(s)", "Carrot(s)", "Leek(s)", "Strawberry(s)", "Sugarcane(s)",
                            "Cabbage(s)", "Wheat(s)", "Hoe", "Water Can", "Fishing Rod", "Pickaxe"));
}

TEST(Deals, ASaleStopsAtTheCapAndNeverLowersGold) {
    // 999900 plus the price would pass the cap and ends at 999999. 1004000 is already above it and
    // is left alone instead of being cut down. Both sales still succeed.
    for (const auto& [before, after] : {std::pair{999900, 999999}, {1004000, 1004000}}) {
        GameState state{.gold = before};
        addItem(state, "Melon");
        EXPECT_TRUE(Deal(state, rm_shipping, "Melon").make(1));
        EXPECT_EQ(state.gold, after);
    }
}

TEST(Deals, ForgingCostsOreAndTwoLessForVanessasSpouse) {
    const std::tuple<const char*, const char*, int> cases[]{{"Silver Ring", "Silver", 3},
                                                            {"Gold Ring", "Gold", 3},
                                                            {"Water Can", "Copper", 4},
                                                            {"Pickaxe 2", "Silver", 5},
                                                            {"Fishing Rod 3", "Gold", 7}};
    for (const auto& [item, ore, cost] : cases) {
        SCOPED_TRACE(item);
        GameState state{.equip = ore};
        // One ore short is refused, and adding a single one is enough, which pins the cost
        // exactly.
        addItem(state, ore, cost - 1);
        EXPECT_FALSE(Deal(state, rm_blacksmith, item).make(1));
        addItem(state, ore);
        EXPECT_TRUE(Deal(state, rm_blacksmith, item).make(1));
        // The ore is used up, so slot 0 is empty and nothing is equipped. The new item is in slot
        // 1, as if the ore still filled slot 0 when a place was chosen. Gold stays at 500, because
        // forging is paid in ore alone.
        EXPECT_EQ(std::tie(state.inv_id[0], state.inv_id[1], state.equip, state.gold),
                  std::tuple("", item, "", 500));
        state.Relation[Vanessa] = Relation::married;
        // The two ore come off each piece, not off the total: two rings cost 2 * (3 - 2) = 2.
        EXPECT_EQ(Deal(state, rm_blacksmith, item).cost(2), 2 * (cost - 2));
    }
}

TEST(Deals, AnimalsNeedAPlaceThatNeitherTheDeadNorAChickHolds) {
    GameState state{.gold = 99000};
    // A cow at 0 is dead but keeps its place, so only places 1 and 3 are free. Three cows are
    // refused as a whole instead of two being delivered.
    state.cow = {0, emptySlot, 300, emptySlot};
    state.FP_cow[1] = 50000;
    EXPECT_FALSE(Deal(state, rm_animalshop, "Cow").make(3));
    EXPECT_TRUE(Deal(state, rm_animalshop, "Cow").make(2));
    EXPECT_THAT(state.cow, ElementsAre(0, 620, 300, 620));
    // The friendship left in place 1 is cleared for the new cow. Gold has dropped by 8000 for two
    // cows, so the refused deal cost nothing, and no animal goes into the inventory.
    EXPECT_EQ(std::tie(state.FP_cow[1], state.gold, state.inv_id[0]), std::tuple(0, 91000, ""));

    // No chicken has been bought yet; the eggs alone take up room, so that seven fit but not
    // eight.
    state.chicken_egg = {6, 10, 5};
    EXPECT_FALSE(Deal(state, rm_animalshop, "Chicken").make(8));
    EXPECT_TRUE(Deal(state, rm_animalshop, "Chicken").make(7));
}

TEST(Deals, GoodsNeedRoomInTheirOwnStackOrTheLowestEmptySlot) {
    GameState state{.gold = 99000};
    addItem(state, "Bread", 98);
    EXPECT_FALSE(Deal(state, rm_restaurant, "Bread").make(2));
    // Fills the other 29 slots. Neither Bread nor Cake may be among these first items of the
    // catalogue, or the checks below would meet a stack that already exists.
    for (const Item& item : catalogue().first(inventorySlots - 1)) addItem(state, item.name);
    EXPECT_FALSE(Deal(state, rm_restaurant, "Cake").make(1));
    EXPECT_EQ(state.gold, 99000);
    // A stack holds 99: 98 + 2 was refused above, but 98 + 1 still fits, even with no slot empty.
    EXPECT_TRUE(Deal(state, rm_restaurant, "Bread").make(1));

    // Frees slot 9 before slot 4, so Cake in slot 4 shows that the lowest empty slot is taken, not
    // the one freed first.
    for (const std::size_t slot : {9U, 4U}) removeItem(state, std::string(state.inv_id[slot]));
    EXPECT_TRUE(Deal(state, rm_restaurant, "Cake").make(1));
    EXPECT_EQ(state.inv_id[4], "Cake");
}

}  // namespace
}  // namespace furrow
