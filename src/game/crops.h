// The 22 crops: how fast each grows, when, and what a judge thinks of it.
#pragma once

#include <span>
#include <string>

#include "game/calendar.h"

namespace furrow {

// The first values of `crop_growth`. Every watered night adds one from `seeded` on.
namespace growth {
constexpr int untilled = 0, ploughed = 1, seeded = 2;
}

constexpr int ripeStage = 2;

struct Crop {
    // -1 while it has not broken the soil, then 0, 1 and ripe.
    int stageAt(int growth) const;
    std::string seedBag() const;

    std::string_view name, sprite;
    std::array<int, 3> stageFrom;
    bool regrows;                  // picking sets it back to stage 1
    std::optional<Season> season;  // none: grows all year, but dies when the season turns
    int contestScore;
};

std::span<const Crop> allCrops();
const Crop* findCrop(std::string_view name);
const Crop* cropOfSeedBag(std::string_view item);

}  // namespace furrow
