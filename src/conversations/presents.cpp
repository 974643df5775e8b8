/*
 * Rates a present by its name in two steps: `tasteFor` finds the candidate's taste, and `worth`
 * turns that into friendship points. The table is joined together from the groups of items above
 * it when the program starts, so a group must be defined before whatever uses it, or it would
 * still be empty.
 */
#include "conversations/presents.h"

#include <algorithm>
#include <vector>

namespace furrow {
namespace {

using Items = std::vector<std::string_view>;

// Takes the first list by value, so the shared groups stay as they are.
Items operator+(Items some, const Items& more) {
    some.insert(some.end(), more.begin(), more.end());
    return some;
}

struct Tastes {
    std::array<Items, 5> lists;  // in the order of `Taste`
    Taste anythingElse = Taste::neutral;
};

const Items seafood{"Oyster", "Crab", "Blue Fish", "Red Fish", "Trout", "Shrimp"};
const Items baseMetals{"Copper", "Iron"}, jewels{"Sapphire", "Ruby", "Emerald", "Diamond", "Crystal"};
const Items minerals = baseMetals + jewels + Items{"Silver", "Gold"};
const Items hatedByAll{"Seaweed", "Clam"};

// clang-format off
const std::array<Tastes, candidates.size()> tastes{{
    /* Lenna    */ {{{{"Corn"}, {}, seafood, baseMetals, {"Pepper"}}}, Taste::liked},
    /* Vanessa  */ {{{minerals, Items{"Pepper", "Melon"}, {}, {"Turnip"}, Items{"Cabbage", "Eggplant"}}}},
    /* Kaitlyn  */ {{{{"Tomato"}, {"Grapes"}, {}, baseMetals + seafood, {}}}},
    /* Isabella */ {{{Items{"Mushroom", "Carrot"}, {}, seafood, baseMetals, {}}}, Taste::liked},
    /* Rachel   */ {{{{"Honey"}, jewels, {}, baseMetals + Items{"Turnip", "Tomato"}, {"Onion"}}}},
    /* Jacob    */ {{{{"Pumpkin"}, {"Cauliflower", "Cabbage", "Turnip"}, {}, Items{"Strawberry", "Shrimp"}, {"Raddish"}}}},
    /* Malcolm  */ {{{seafood, {"Eggplant"}, {}, Items{"Sugarcane", "Grapes"}, {}}}},
    /* Kyle     */ {{{{"Cucumber"}, Items{"Leek", "Lettuce"}, {}, Items{"Potato", "Grapes"}, {"Wheat"}}}},
    /* Daniel   */ {{{{"Milk", "Egg", "Wool"}, Items{"Potato", "Broccoli"}, {}, baseMetals + Items{"Pumpkin"}, {}}}},
    /* Rick     */ {{{{"Onion"}, {"Sugarcane"}, {}, minerals, {}}}},
}};
// clang-format on

}  // namespace

// What everyone hates comes first, then the candidate's own lists from loved to hated, then
// `anythingElse`. Lenna has a Turnip in none of her lists, so it is liked and worth 600. If an
// item were in two lists, the better taste would win.
Taste tasteFor(Villager candidate, std::string_view item) {
    if (std::ranges::count(hatedByAll, item) > 0) return Taste::hated;
    const auto& [lists, anythingElse] = tastes[candidate];
    for (std::size_t taste = 0; taste < lists.size(); ++taste)
        if (std::ranges::count(lists[taste], item) > 0) return static_cast<Taste>(taste);
    return anythingElse;
}

int worth(Taste taste) {
    constexpr std::array points{1000, 600, 200, -200, -500};
    return points[static_cast<std::size_t>(taste)];
}

}  // namespace furrow
