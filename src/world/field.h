// The farm's 18 by 18 tiles of soil, as the player tills, sows, waters and picks them.
#pragma once

#include "game/state.h"
#include "runtime/grid.h"
#include "world/sketch.h"

namespace furrow {

class World;

class Field {
public:
    // Walls in every plant that has come up.
    Field(World& world, Point corner);

    bool covers(Point place) const { return tileIn(cellOf(place)).has_value(); }
    // What the equipped hoe, water can or seed bag does to the tile at that place.
    void work(Point place);
    // Picks a ripe crop that overlaps the tile-sized place. False when there is none.
    bool pick(Point place);
    void sketch(Sketch& sketch) const;

private:
    std::optional<std::size_t> tileIn(Point cell) const;
    Point cellOfTile(std::size_t tile) const;
    // -1 for bare or freshly seeded soil.
    int stageOf(std::size_t tile) const;
    void harvest(std::size_t tile);

    World& world_;
    GameState& state_;
    Point firstCell_;
};

}  // namespace furrow
