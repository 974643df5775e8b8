// Ore, honey, eggs, milk and wool: where they come from and how they are taken.
#pragma once

#include <vector>

#include "game/animals.h"
#include "world/sketch.h"

namespace furrow {

class World;

constexpr const char* noFreeSpace = "You do not have free space.";

// A rock, a hive or a nest, and its index in the arrays of `GameState`.
struct Store {
    Point at;
    std::size_t index;
};

struct Stores {
    void sketch(Sketch& sketch, const GameState& state) const;

    std::vector<Store> rocks, beehives, nests;
};

// The first that overlaps the tile-sized place.
const Store* storeAt(const std::vector<Store>& stores, Point place);

void hitRock(World& world, std::size_t rock);
void gethoney(World& world, std::size_t hive);
void getegg(World& world, std::size_t slot);
void getmilk(World& world, std::size_t slot);
void getwool(World& world, std::size_t slot);

}  // namespace furrow
