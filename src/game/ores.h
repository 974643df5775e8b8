// What the nine rocks of the mine can hold.
#pragma once

#include "game/state.h"
#include "runtime/random.h"

namespace furrow {

struct Ore {
    std::string_view name;
    int share;  // of every 31 rocks
    int hits;   // one pickaxe hit in this many frees it
    int frame;  // of spr_rock
};

const Ore* findOre(std::string_view name);
void rollOres(GameState& state, Random& random);

}  // namespace furrow
