// A room as the bake leaves it: its walls, and the things placed in it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "runtime/grid.h"

namespace furrow {

struct Placement {
    std::string kind;
    Point at;
    std::map<std::string, std::string, std::less<>> values;

    // Empty, or 0, when the value is not given.
    std::string_view text(std::string_view key) const;
    int number(std::string_view key) const;
};

struct Layout {
    // Throws std::runtime_error when the file is missing or cut short.
    static Layout load(const std::filesystem::path& file);

    Grid walls;
    bool seasonal = false;  // has a ground picture for each season
    Rect inside;            // room pixels: the room without the dark around it
    std::vector<Placement> things;
};

}  // namespace furrow
