/*
 * Makes and caches the textures to be drawn. On a miss, picture has render cut the frame from the
 * sprite's strip at the wanted size, while strips_ keeps the loaded strips so that a file need not
 * be read again. forgetIdle drops pictures out of use, so a reference from picture must not be
 * kept across it.
 */
#include "desktop/sprites.h"

#include <algorithm>

#include "desktop/resample.h"

namespace furrow {
namespace {

constexpr int longestIdle = 90;  // frames

bool isOpaque(const SDL_Surface& surface) {
    // Runs from row 0 to one past the last row in one sweep, so the rows must lie back to back,
    // without padding.
    return std::all_of(pixelRow(surface, 0), pixelRow(surface, surface.h),
                       [](Uint32 pixel) { return pixel >> 24 == SDL_ALPHA_OPAQUE; });
}

}  // namespace

Sprites::Sprites(SDL_Renderer& renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)), sprites_(folder_ / "sprites.txt") {
    for (const auto& [name, sprite] : sprites_)
        if (!exists(fileOf(sprite))) throw std::runtime_error("cannot read " + fileOf(sprite).string());
}

const Sprite& Sprites::find(std::string_view name, int frame) const {
    const Sprite* found = sprites_.find(name);
    if (!found) throw std::runtime_error("there is no sprite " + std::string(name));
    if (frame < 0 || frame >= found->frames)
        throw std::runtime_error("sprite " + found->name + " has no frame " + std::to_string(frame));
    return *found;
}

const Sprites::Picture& Sprites::picture(const Look& look) {
    Picture& picture = pictures_[look];
    // Also true after an earlier render threw, as the empty entry stays in the map; the work is
    // then tried again.
    if (!picture.texture) {
        const Surface pixels = render(look);
        picture = {textureOf(renderer_, *pixels), isOpaque(*pixels)};
    }
    picture.idleFrames = 0;
    return picture;
}

void Sprites::forgetIdle() {
    for (auto& [look, picture] : pictures_) ++picture.idleFrames;
    // A picture goes on the 91st call after its last use.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.idleFrames > longestIdle; });
}

Surface Sprites::render(const Look& look) {
    const Sprite& sprite = *look.sprite;
    Surface& strip = strips_[&sprite];
    if (!strip) strip = loadPicture(fileOf(sprite));
    // Frame 2 of a sprite 16 pixels wide starts at column 32 of the strip.
    Cuts columns = cut(look.frame * sprite.size.x, sprite.size.x, look.size.x, sprite.slice,
                       sprite.scaleX * look.zoom.x);
    if (look.mirrored) std::ranges::reverse(columns);
    return resample(*strip, columns,
                    cut(0, sprite.size.y, look.size.y, sprite.slice, sprite.scaleY * look.zoom.y));
}

}  // namespace furrow
