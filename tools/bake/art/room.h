// A room as its TOML file describes it, and the layout and pictures baked from it.
#pragma once

#include "terrain.h"

namespace bake {

struct Thing {
    std::string kind = "prop";
    const Sprite* sprite = nullptr;
    int x = 0, y = 0;  // art pixels of its anchor tile's corner
    int frame = 0;
    bool flip = false;

    std::string when;  // empty for always
    std::map<std::string, std::string> values;
};

struct Room {
    std::string name;
    bool seasonal = false;
    TerrainMap ground;
    std::vector<Thing> things;
};

using Terrains = std::map<std::string, Terrain>;

Room readRoom(const std::filesystem::path& file, const Library& library, const Terrains& terrains);

// Writes the layout that the game reads and the ground of each season; with `previews`, also the
// whole room as a player would see it, and a plan of its walls and exits.
void bakeRoom(const Room& room, const std::filesystem::path& out, const std::filesystem::path& previews);

}  // namespace bake
