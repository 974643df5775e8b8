// The baked sprites, each frame made on demand at the very size it is shown and forgotten when out of use.
#pragma once

#include <map>
#include <string_view>

#include "desktop/sdl.h"
#include "runtime/sprite_shapes.h"

namespace furrow {

// Pixels of the target to one game pixel.
struct Zoom {
    double x = 1, y = 1;
    auto operator<=>(const Zoom&) const = default;
};

using Sprite = SpriteShape;

class Sprites {
public:
    struct Look {
        const Sprite* sprite;
        int frame;
        Point size;
        Zoom zoom;
        bool mirrored;
        auto operator<=>(const Look&) const = default;
    };

    struct Picture {
        Texture texture;
        bool opaque = false;
        int idleFrames = 0;
    };

    // Throws std::runtime_error when the index or a file that it lists is missing.
    Sprites(SDL_Renderer& renderer, std::filesystem::path folder);

    // Throws std::runtime_error when there is no such sprite or frame.
    const Sprite& find(std::string_view name, int frame) const;
    const Picture& picture(const Look& look);
    // Call once a frame.
    void forgetIdle();

private:
    std::filesystem::path fileOf(const Sprite& sprite) const { return folder_ / (sprite.name + ".png"); }
    Surface render(const Look& look);

    SDL_Renderer& renderer_;
    std::filesystem::path folder_;
    SpriteShapes sprites_;
    std::map<const Sprite*, Surface> strips_;
    std::map<Look, Picture> pictures_;
};

}  // namespace furrow
