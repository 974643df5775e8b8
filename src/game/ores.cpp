/*
 * Fills the mine's rocks by a weighted draw and looks up an ore's row by name, both from the one
 * table.
 */
#include "game/ores.h"

#include <algorithm>

namespace furrow {
namespace {

constexpr int shares = 31;  // those that the table leaves over are empty rocks
constexpr std::array<Ore, 9> ores{{
    {"Diamond", 1, 10, 8},
    {"Crystal", 2, 8, 4},
    {"Gold", 2, 8, 3},
    {"Silver", 3, 6, 2},
    {"Sapphire", 3, 6, 5},
    {"Ruby", 3, 6, 6},
    {"Emerald", 3, 6, 7},
    {"Iron", 4, 4, 9},
    {"Copper", 5, 3, 1},
}};

// Takes each share off the roll until it falls inside one: 4 becomes 3, then 1, which is Gold.
// Rolls from 26 up give no ore.
std::string_view oreFor(int roll) {
    for (const Ore& ore : ores) {
        if (roll < ore.share) return ore.name;
        roll -= ore.share;
    }
    return "";
}

}  // namespace

const Ore* findOre(std::string_view name) {
    const auto found = std::ranges::find(ores, name, &Ore::name);
    return found == ores.end() ? nullptr : &*found;
}

void rollOres(GameState& state, Random& random) {
    for (std::string& rock : state.rock) rock = oreFor(random.upTo(shares - 1));
}

}  // namespace furrow
