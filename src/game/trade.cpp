/*
 * Lists what each shop offers and carries out purchases and sales. A `Deal` settles its unit cost
 * when built, along with its currency: an ore at the blacksmith, gold elsewhere. The checks and
 * `make` share those values, and `make` repeats the checks before it changes anything, so a
 * refused deal leaves the state alone.
 */
#include "game/trade.h"

#include <algorithm>

#include "game/animals.h"
#include "game/crops.h"
#include "game/inventory.h"
#include "game/items.h"

namespace furrow {
namespace {

constexpr int mostGoldFromSales = 999999;
constexpr int orePerRing = 3;
constexpr int spouseDiscount = 2;  // ore, for whoever marries the blacksmith

struct OreCost {
    std::string_view ore;
    int count;
};

// Tool levels start at 1, so level 2 costs 5 Silver. Whatever is no tool is priced as a ring, and
// any but the Gold Ring takes Silver.
OreCost forgingCost(std::string_view item) {
    constexpr std::array<OreCost, 3> byLevel{{{"Copper", 4}, {"Silver", 5}, {"Gold", 7}}};
    if (const auto tool = toolNamed(item)) return byLevel[static_cast<std::size_t>(tool->level - 1)];
    return {item == "Gold Ring" ? "Gold" : "Silver", orePerRing};
}

std::vector<std::string> itemShopStock(Season season) {
    std::vector<std::string> stock;
    for (const Crop& crop : allCrops())
        if (crop.season.value_or(season) == season) stock.push_back(crop.seedBag());
    for (const char* tool : {"Hoe", "Water Can", "Fishing Rod", "Pickaxe"}) stock.emplace_back(tool);
    return stock;
}

}  // namespace

std::vector<std::string> stockList(const GameState& state, RoomId shop) {
    switch (shop) {
        // Keeps the empty names too, so that a place in the list is also the inventory slot.
        case rm_shipping: return {state.inv_id.begin(), state.inv_id.end()};
        case rm_restaurant: return {"Bread", "Cheese", "Pizza", "Burger", "Cake"};
        case rm_animalshop: return {"Wheat", "Cow", "Sheep", "Chicken", "Milker", "Shearer"};
        case rm_blacksmith:
            return {"Silver Ring", "Gold Ring",   "Water Can", "Hoe",          "Pickaxe",
                    "Fishing Rod", "Water Can 2", "Hoe 2",     "Pickaxe 2",    "Fishing Rod 2",
                    "Water Can 3", "Hoe 3",       "Pickaxe 3", "Fishing Rod 3"};
        default: return itemShopStock(state.season);
    }
}

Deal::Deal(GameState& state, RoomId shop, std::string item)
    : state_(state), shop_(shop), item_(std::move(item)) {
    if (shop == rm_blacksmith) {
        const OreCost forging = forgingCost(item_);
        ore_ = forging.ore;
        // The discount must stay below the cheapest forging: a ring falls from 3 ore to 1.
        unitCost_ = forging.count - (state.marriedTo(Vanessa) ? spouseDiscount : 0);
    } else if (const Item* entry = findItem(item_)) {
        // A sale brings half the price, rounded down: 75 gives 37.
        unitCost_ = isSale() ? entry->price / 2 : entry->price;
    }
}

int Deal::funds() const {
    return ore_.empty() ? state_.gold : heldCount(state_, ore_);
}

int Deal::owned() const {
    const auto kind = kindNamedBy(item_);
    return kind ? placesTaken(state_, *kind) : heldCount(state_, item_);
}

// Leaves out room in the inventory, which `possible` adds. A sale is bound by what is owned, a
// purchase by funds and by the animal's slots or a full stack.
bool Deal::withinReach(int quantity) const {
    if (isSale()) return quantity <= owned();
    const auto kind = kindNamedBy(item_);
    const int limit = kind ? static_cast<int>(species(*kind).slots) : fullStack;
    return owned() + quantity <= limit && cost(quantity) <= funds();
}

// Sales and animals need no inventory slot. Room is judged before ore is paid, so a slot that the
// payment would empty does not count.
bool Deal::possible(int quantity) const {
    return withinReach(quantity) && (isSale() || kindNamedBy(item_) || hasRoomFor(state_, item_, quantity));
}

bool Deal::make(int quantity) {
    if (!possible(quantity)) return false;
    // At 999,990 gold, a sale for 50 ends at 999,999; at 1,200,000 it adds nothing.
    if (isSale()) {
        removeItem(state_, item_, quantity);
        // Prizes can take gold past the cap, and a sale must not take it back.
        state_.gold = std::max(state_.gold, std::min(state_.gold + cost(quantity), mostGoldFromSales));
        return true;
    }
    if (const auto kind = kindNamedBy(item_))
        for (int i = 0; i < quantity; ++i) buyAnimal(state_, *kind);
    else
        addItem(state_, item_, quantity);
    if (ore_.empty())
        state_.gold -= cost(quantity);
    else
        removeItem(state_, ore_, cost(quantity));
    return true;
}

}  // namespace furrow
