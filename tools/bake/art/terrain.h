// Kinds of ground, and the painter that joins a map of them into one picture.
#pragma once

#include "library.h"

namespace bake {

struct Terrain {
    struct Scatter {
        const Image* picture;
        double share;  // of the tiles
    };
    struct Patch {
        const Image* picture;
        double size, share;
    };
    // How it looks in one season.
    struct Look {
        const Image* fill = nullptr;
        const Image* border = nullptr;
        std::vector<Patch> patches;
        std::vector<Scatter> scatter;
        std::vector<Rgba> rim, halo, drop;
        ColourMap swaps;
    };

    Terrain(const Block& block, Library& library);

    int order = 0;
    int softness = -1;  // how far the edge wanders; below 0 it follows the tiles
    bool solid = false;
    bool upright = false;
    bool outside = false;  // the dark around a room, which the view keeps out of sight where it can
    std::array<Look, 4> looks;
};

struct TerrainMap {
    int columns = 0, rows = 0;
    std::vector<const Terrain*> tiles;

    // Beyond the edge, the nearest tile goes on.
    const Terrain* at(int column, int row) const;
};

Image paintGround(const TerrainMap& map, std::size_t season);

}  // namespace bake
