// The size and anchor of every baked sprite, so that a room can tell what a picture covers before it is
// drawn.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/ports.h"

namespace furrow {

// Where a sprite lands, in the pixels of the layer that it is drawn on.
struct Placed {
    double left = 0, top = 0, width = 0, height = 0;

    Rect rounded() const;
};

struct SpriteShape {
    std::string name;
    int frames = 0;
    Point size, origin;             // art pixels
    double scaleX = 0, scaleY = 0;  // game pixels to an art pixel
    int slice = 0;                  // the border that is never stretched, in art pixels
    // Which squares of `cell` art pixels have paint in some frame, row by row; empty when the bake gave
    // none, and then all of the picture counts as paint.
    int cell = 0;
    Point cells;
    std::vector<bool> painted;

    Placed placed(Point at, const SpriteStyle& style) const;
    // Whether the sprite, placed there, has paint at that point of its layer.
    bool paints(Point at, const SpriteStyle& style, Point point) const;
};

class SpriteShapes {
public:
    // Throws std::runtime_error when the bake's index is missing or cut short.
    explicit SpriteShapes(const std::filesystem::path& index);

    const SpriteShape* find(std::string_view name) const;
    // Empty for a sprite that the bake does not know.
    Rect place(std::string_view name, Point at, const SpriteStyle& style = {}) const;
    // False for a sprite that the bake does not know.
    bool paints(std::string_view name, Point at, const SpriteStyle& style, Point point) const;

    auto begin() const { return shapes_.begin(); }
    auto end() const { return shapes_.end(); }

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, SpriteShape, NameHash, std::equal_to<>> shapes_;
};

}  // namespace furrow
