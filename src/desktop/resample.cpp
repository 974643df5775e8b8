/*
 * Resizes a picture one axis at a time. cut() lays out the edges of the new pixels in source
 * coordinates, sharesOf() turns those edges into weighted source pixels, and mean() combines a
 * column's shares with a row's into one colour. The shares are worked out once per column and once
 * per row, not for every pixel.
 */
#include "desktop/resample.h"

#include <algorithm>

namespace furrow {
namespace {

struct Share {
    int index;
    float weight;
    bool operator==(const Share&) const = default;
};

using Shares = std::vector<Share>;

// Cuts of 0, 1.5 and 3 give the first new pixel source pixel 0 at 0.67 and pixel 1 at 0.33. Parts
// outside the source add no share, so the weights then sum to less than 1 and the pixel turns out
// more transparent.
std::vector<Shares> sharesOf(const Cuts& cuts, int sourceSize) {
    constexpr double negligible = 1e-4;
    std::vector<Shares> result(cuts.size() - 1);
    for (std::size_t i = 0; i < result.size(); ++i) {
        // Backward cuts have their ends swapped here, while the order of the new pixels stays
        // reversed.
        const auto [from, to] = std::minmax(cuts[i], cuts[i + 1]);
        for (int index = std::max(0, static_cast<int>(from)); index < to && index < sourceSize; ++index) {
            const double weight =
                (std::min<double>(to, index + 1) - std::max<double>(from, index)) / (to - from);
            if (weight > negligible) result[i].push_back({index, static_cast<float>(weight)});
        }
    }
    return result;
}

// Colours count by their opacity, or clear pixels would darken every edge.
Uint32 mean(const SDL_Surface& source, const Shares& columns, const Shares& rows) {
    float alpha = 0, red = 0, green = 0, blue = 0;
    for (const Share& row : rows) {
        for (const Share& column : columns) {
            const Uint32 pixel = pixelRow(source, row.index)[column.index];
            const float weight = row.weight * column.weight * static_cast<float>(pixel >> 24);
            alpha += weight;
            red += weight * static_cast<float>(pixel >> 16 & 0xFF);
            green += weight * static_cast<float>(pixel >> 8 & 0xFF);
            blue += weight * static_cast<float>(pixel & 0xFF);
        }
    }
    // An opaque red pixel and a clear one at half each give an alpha of 128, with red still at
    // 255.
    const auto whole = [](float value) { return static_cast<int>(value + 0.5F); };
    return alpha > 0 ? packed(whole(alpha), whole(red / alpha), whole(green / alpha), whole(blue / alpha))
                     : 0;
}

}  // namespace

Cuts cut(double start, double length, int count, double border, double borderZoom) {
    // The cap leaves the middle at least one new pixel. Cutting 10 into 30 with a border of 2 at
    // zoom 2 puts cut 4 at 2 and cut 26 at 8, so the middle 6 spread over 22.
    const double newBorder = std::min(border * borderZoom, (count - 1) / 2.0);
    const double oldBorder = newBorder / borderZoom;
    const double middleZoom = (count - 2 * newBorder) / (length - 2 * oldBorder);
    Cuts cuts;
    for (int i = 0; i <= count; ++i) {
        const double inMiddle = std::clamp(i - newBorder, 0.0, count - 2 * newBorder);
        cuts.push_back(start + (i - inMiddle) / borderZoom + inMiddle / middleZoom);
    }
    return cuts;
}

Surface resample(const SDL_Surface& source, const Cuts& columns, const Cuts& rows) {
    const std::vector<Shares> across = sharesOf(columns, source.w), down = sharesOf(rows, source.h);
    Surface result = newSurface(static_cast<int>(across.size()), static_cast<int>(down.size()));
    for (int y = 0; y < result->h; ++y) {
        Uint32* row = pixelRow(*result, y);
        // Enlarging repeats many rows, and equal shares mean equal pixels, so the row above is
        // copied.
        if (y > 0 && down[y] == down[y - 1])
            std::copy_n(pixelRow(*result, y - 1), result->w, row);
        else
            for (int x = 0; x < result->w; ++x) row[x] = mean(source, across[x], down[y]);
    }
    return result;
}

}  // namespace furrow
