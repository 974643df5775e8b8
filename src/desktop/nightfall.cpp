#include "desktop/nightfall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace furrow {
namespace {

constexpr Colour midnight{20, 32, 112}, lamplight{255, 208, 128};
constexpr int rings = 8;              // steps of brightness from the dark to a pool's heart
constexpr float poolStrength = 1.3F;  // above 1, so that the heart is evenly lit
constexpr float fringe = 0.3F;        // the share of each ring that is chequered with the next

Uint32 shade(double alpha, double light) {
    const auto channel = [&](std::uint8_t dark, std::uint8_t lit) {
        return static_cast<int>(std::lround(std::lerp(255.0, std::lerp(dark, lit, light), alpha)));
    };
    return packed(SDL_ALPHA_OPAQUE, channel(midnight.r, lamplight.r), channel(midnight.g, lamplight.g),
                  channel(midnight.b, lamplight.b));
}

void addPool(std::vector<float>& brightness, Point size, Point centre, int radius, float strength) {
    for (int y = std::max(0, centre.y - radius); y < std::min(size.y, centre.y + radius); ++y) {
        for (int x = std::max(0, centre.x - radius); x < std::min(size.x, centre.x + radius); ++x) {
            const float dx = static_cast<float>(x - centre.x) + 0.5F,
                        dy = static_cast<float>(y - centre.y) + 0.5F;
            const float nearness =
                std::max(0.0F, 1 - (dx * dx + dy * dy) / static_cast<float>(radius * radius));
            float& here = brightness[y * size.x + x];
            here = std::max(here, strength * std::min(1.0F, poolStrength * nearness * std::sqrt(nearness)));
        }
    }
}

}  // namespace

void paintNight(SDL_Surface& mask, Point corner, double alpha, std::span<const Light> lights) {
    std::vector<float> brightness(mask.w * mask.h);
    for (const Light& light : lights)
        addPool(brightness, {mask.w, mask.h}, light.centre - corner, light.radius, light.strength);

    std::array<Uint32, rings + 1> shades{};
    for (int ring = 0; ring <= rings; ++ring) shades[ring] = shade(alpha, static_cast<double>(ring) / rings);

    for (int y = 0; y < mask.h; ++y) {
        Uint32* row = pixelRow(mask, y);
        for (int x = 0; x < mask.w; ++x) {
            // The chequers belong to the room, so they do not crawl as the view moves.
            const float chequer = (corner.x + x + corner.y + y) % 2 == 0 ? fringe : 0;
            const int ring = static_cast<int>(brightness[y * mask.w + x] * rings + 0.5F + chequer);
            row[x] = shades[std::min(ring, rings)];
        }
    }
}

}  // namespace furrow
