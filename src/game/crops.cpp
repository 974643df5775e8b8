/*
 * Holds the fixed table of crops and answers questions about it: which crop a plant name or a seed
 * bag means, and what stage a growth count has reached. Seed bags are tied to crops by name alone,
 * through the suffix that seedBag adds and cropOfSeedBag takes off. The pointers and the span
 * given out refer to the constant table and stay valid for the whole run.
 */
#include "game/crops.h"

#include <algorithm>

namespace furrow {
namespace {

// clang-format off
constexpr std::array<Crop, 22> crops{{
    {"Corn", "spr_soil_corn", {4, 8, 12}, true, Spring, 170},
    {"Turnip", "spr_soil_turnip", {3, 4, 5}, false, Spring, 100},
    {"Potato", "spr_soil_potato", {4, 7, 10}, false, Spring, 200},
    {"Onion", "spr_soil_onion", {4, 6, 8}, false, Spring, 160},
    {"Pepper", "spr_soil_chilipepper", {4, 7, 10}, true, Spring, 124},
    {"Melon", "spr_soil_watermelon", {5, 9, 14}, false, Spring, 280},
    {"Tomato", "spr_soil_tomato", {4, 7, 11}, true, Summer, 150},
    {"Carrot", "spr_soil_carrot", {4, 7, 10}, false, Summer, 200},
    {"Leek", "spr_soil_leek", {3, 4, 6}, false, Summer, 120},
    {"Strawberry", "spr_soil_strawberry", {4, 7, 10}, true, Summer, 124},
    {"Sugarcane", "spr_soil_sugarcane", {3, 5, 7}, false, Summer, 140},
    {"Cabbage", "spr_soil_cabbage", {3, 4, 5}, false, Summer, 100},
    {"Lettuce", "spr_soil_lettuce", {3, 4, 5}, false, Fall, 100},
    {"Eggplant", "spr_soil_eggplant", {4, 8, 12}, true, Fall, 170},
    {"Pumpkin", "spr_soil_pumpkin", {5, 9, 13}, false, Fall, 260},
    {"Raddish", "spr_soil_raddish", {3, 4, 6}, false, Fall, 120},
    {"Mushroom", "spr_soil_mushroom", {4, 6, 8}, false, Fall, 160},
    {"Grapes", "spr_soil_grapes", {4, 6, 9}, true, Fall, 104},
    {"Broccoli", "spr_soil_broccoli", {4, 7, 10}, false, Winter, 200},
    {"Cucumber", "spr_soil_cucumber", {5, 8, 11}, true, Winter, 144},
    {"Cauliflower", "spr_soil_cauliflower", {3, 5, 7}, false, Winter, 140},
    {"Wheat", "spr_soil_wheat", {3, 5, 7}, true, std::nullopt, 20},
}};
// clang-format on

constexpr std::string_view seedSuffix = "(s)";

}  // namespace

int Crop::stageAt(int growth) const {
    // Counts the thresholds reached, which must therefore rise from left to right. Corn has 4, 8,
    // 12: growth 2 gives -1, 9 gives 1, and 12 gives 2, which is ripe.
    return static_cast<int>(std::ranges::count_if(stageFrom, [&](int from) { return growth >= from; })) - 1;
}

std::string Crop::seedBag() const {
    return std::string(name).append(seedSuffix);
}

std::span<const Crop> allCrops() {
    return crops;
}

const Crop* findCrop(std::string_view name) {
    const auto found = std::ranges::find(crops, name, &Crop::name);
    return found == crops.end() ? nullptr : &*found;
}

const Crop* cropOfSeedBag(std::string_view item) {
    // The suffix test comes first, so the length cannot drop below 0. "Corn(s)" leaves "Corn",
    // while plain "Corn" gives nullptr.
    return item.ends_with(seedSuffix) ? findCrop(item.substr(0, item.size() - seedSuffix.size())) : nullptr;
}

}  // namespace furrow
