/*
 * Turns the body of a terrain block into one look per season, then paints a map of such terrains
 * as a single picture. paintGround sorts the terrains found in the map by order, lays their plain
 * fills and draws one Layer of each on top. A Layer first settles which tiles its terrain reaches,
 * then which pixels it covers; rings, drop and details all read that pixel mask, so it has to be
 * filled before them.
 */
#include "terrain.h"

#include <algorithm>

namespace bake {
namespace {

// Patches and scatter add up over several lines, while the other properties replace what an
// earlier line set. The look keeps only the addresses of its pictures, so these must outlive it.
void describe(Terrain::Look& look, const Line& line, Library& library) {
    const std::string& command = line.command();
    const auto picture = [&] { return &library.picture(line.word(1), line); };
    const auto colours = [&] {
        std::vector<Rgba> result;
        // The loop binds straight to a member of the temporary line, which keeps that line alive
        // until the loop ends.
        for (const std::string& word : line.from(1).words)
            result.push_back(library.palette().colour(word, line));
        return result;
    };
    if (command == "fill")
        look.fill = picture();
    else if (command == "border")
        look.border = picture();
    else if (command == "patches")
        look.patches.push_back({picture(), line.fraction(2), line.fraction(3) / 100});
    else if (command == "scatter")
        look.scatter.push_back({picture(), line.fraction(2) / 100});
    else if (command == "rim")
        look.rim = colours();
    else if (command == "halo")
        look.halo = colours();
    else if (command == "drop")
        look.drop = colours();
    else if (command == "recolour")
        look.swaps = library.palette().swaps(line);
    else
        line.fail("a terrain has no such property");
}

// A yes or no for every pixel of the room; beyond the edge, the nearest pixel goes on.
class Mask {
public:
    Mask(int width, int height)
        : width_(width), height_(height), bits_(static_cast<std::size_t>(width * height)) {}

    bool at(int x, int y) const { return bits_[index(x, y)]; }
    void set(int x, int y, bool value) { bits_[index(x, y)] = value; }

    // The ring of pixels just inside (or outside) the edge, which then changes sides.
    std::vector<std::pair<int, int>> peel(bool inside) {
        // The ring is gathered in full before any pixel changes sides. Flipping during the scan
        // would make the next pixel look like an edge too, and the ring would eat its way across
        // the mask.
        std::vector<std::pair<int, int>> ring;
        forEach({0, 0, width_, height_}, [&](int x, int y) {
            if (at(x, y) != inside) return;
            if (at(x - 1, y) != inside || at(x + 1, y) != inside || at(x, y - 1) != inside ||
                at(x, y + 1) != inside)
                ring.emplace_back(x, y);
        });
        for (const auto& [x, y] : ring) set(x, y, !inside);
        return ring;
    }

private:
    // Clamping makes the room's own border no edge at all, so neither ring nor drop starts there.
    // It needs a mask of at least one pixel each way.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(std::clamp(y, 0, height_ - 1) * width_ +
                                        std::clamp(x, 0, width_ - 1));
    }

    int width_, height_;
    std::vector<char> bits_;
};

// One terrain of one room in one season. Terrains are laid from the lowest order up.
class Layer {
public:
    Layer(const TerrainMap& map, const Terrain& terrain, std::size_t season)
        : map_(map),
          terrain_(terrain),
          look_(terrain.looks[season]),
          cells_(map.columns, map.rows),
          mask_(map.columns * tileSize, map.rows * tileSize) {
        forEach({0, 0, map.columns, map.rows},
                [&](int column, int row) { cells_.set(column, row, reaches(column, row)); });
    }

    // Halo and drop fall outside the mask and the drop overwrites the halo; the rim comes after
    // the details so that it tints them too. The colour swaps come last and so apply to all of
    // these.
    void layOn(Image& ground) {
        Image layer(ground.width(), ground.height());
        forEach(layer.bounds(), [&](int x, int y) {
            mask_.set(x, y, covers(x, y));
            if (mask_.at(x, y)) layer.set(x, y, surface(x, y));
        });
        paintRings(layer, look_.halo, false);
        paintDrop(layer);
        scatter(layer);
        paintRings(layer, look_.rim, true);
        ground.draw(recoloured(std::move(layer), look_.swaps), 0, 0);
    }

private:
    bool own(int column, int row) const { return map_.at(column, row) == &terrain_; }

    // A terrain runs on for a tile beneath higher neighbours, so their edges have something under them.
    bool reaches(int column, int row) const {
        // With orders 1 and 3 side by side, the terrain of order 1 runs on under the tile of order
        // 3, never the other way round. Equal orders do not reach under each other.
        if (own(column, row)) return true;
        bool beside = false;
        forEach({column - 1, row - 1, 3, 3}, [&](int c, int r) { beside |= own(c, r); });
        return beside && map_.at(column, row)->order > terrain_.order;
    }

    // Soft edges: the share of a tile-sized window that lies on this terrain, shifted by noise.
    bool covers(int x, int y) const {
        // Without softness the mask is simply the tiles enlarged.
        if (terrain_.softness < 0) return cells_.at(x / tileSize, y / tileSize);
        // The half-tile shift centres the window on the pixel. In the middle of tile 0, u /
        // tileSize is 1 and right is almost 0, so nearly all the weight falls on cell 0.
        const int u = x + tileSize / 2, v = y + tileSize / 2;
        const double right = (u % tileSize + 0.5) / tileSize, below = (v % tileSize + 0.5) / tileSize;
        const auto along = [&](int row) {
            return cells_.at(u / tileSize - 1, row) * (1 - right) + cells_.at(u / tileSize, row) * right;
        };
        const double share = along(v / tileSize - 1) * (1 - below) + along(v / tileSize) * below;
        // Pixels well inside or outside are settled before the noise, which therefore can't punch
        // holes or leave specks far from an edge.
        if (share < 0.01 || share > 0.99) return share > 0.5;
        const double noise = smoothNoise(x / 11.0, y / 11.0, terrain_.order) * 0.6 +
                             smoothNoise(x / 2.5, y / 2.5, terrain_.order + 1) * 0.4;
        // Across a straight edge the share changes by 1 / tileSize a pixel, so a noise of 1 moves
        // the edge by softness pixels, and a noise of 0.5 leaves it where it is.
        return share + (noise - 0.5) * terrain_.softness * 2 / tileSize > 0.47;
    }

    Rgba surface(int x, int y) const {
        // An upright face counts its rows from its foot, which makes them negative, so the
        // picture's bottom row rests on the ground however tall the face is.
        Rgba colour = look_.fill->tiled(x, terrain_.upright ? y - footOf(x / tileSize, y / tileSize) : y);
        int seed = terrain_.order;
        for (const auto& patch : look_.patches) {
            // A seed of its own keeps each patch from falling on the same spots as the one before.
            ++seed;
            const double noise = smoothNoise(x / patch.size, y / patch.size * 1.6, seed) * 0.8 +
                                 smoothNoise(x / 5.0, y / 3.0, seed) * 0.14 + whiteNoise(x, y, seed) * 0.06;
            // The share moves the threshold between 0.2 and 0.8: a share of 0.5 asks for noise
            // below 0.5. Later patches lie over earlier ones.
            if (noise < 0.2 + patch.share * 0.6) colour = over(patch.picture->tiled(x, y), colour);
        }
        return look_.border ? over(border(x, y), colour) : colour;
    }

    // The pixel row just below this run of an upright face.
    int footOf(int column, int row) const {
        while (row < map_.rows && own(column, row)) ++row;
        return row * tileSize;
    }

    // Each quarter of a tile takes its piece from a 3 x 3 block of tiles, with the four inner
    // corners in a fourth column at the top.
    Rgba border(int x, int y) const {
        const int column = x / tileSize, row = y / tileSize, u = x % tileSize, v = y % tileSize;
        // dx and dy point from this quarter to the nearest neighbours beside it and above or below
        // it.
        const int dx = u < tileSize / 2 ? -1 : 1, dy = v < tileSize / 2 ? -1 : 1;
        const bool side = cells_.at(column + dx, row), end = cells_.at(column, row + dy);
        // Both neighbours are covered but the tile diagonally between them is not, which calls for
        // an inner corner.
        if (side && end && !cells_.at(column + dx, row + dy)) return look_.border->at(3 * tileSize + u, v);
        // In the top left quarter, a missing left neighbour with a covered one above gives column
        // 0, row 1, the left edge; with both missing it gives 0, 0, the outer corner.
        return look_.border->at((side ? 1 : 1 + dx) * tileSize + u, (end ? 1 : 1 + dy) * tileSize + v);
    }

    void paintRings(Image& layer, const std::vector<Rgba>& colours, bool inside) const {
        // Peeling eats away a copy, since later steps still need the mask whole. The first colour
        // lies next to the edge.
        Mask rest = mask_;
        for (const Rgba colour : colours)
            for (const auto& [x, y] : rest.peel(inside)) layer.blend(x, y, colour);
    }

    void paintDrop(Image& layer) const {
        forEach(layer.bounds(), [&](int x, int y) {
            // Only a covered pixel with an uncovered one below it starts a drop, which runs down
            // one colour a row until it meets the terrain again.
            if (!mask_.at(x, y) || mask_.at(x, y + 1)) return;
            for (const Rgba colour : look_.drop) {
                if (mask_.at(x, ++y)) return;
                layer.set(x, y, colour);
            }
        });
    }

    bool holds(Box area) const {
        bool inside = true;
        // The mask alone would let a detail sit on the part that runs on beneath a higher
        // neighbour, where it could be covered up.
        forEach(area, [&](int x, int y) { inside &= mask_.at(x, y) && own(x / tileSize, y / tileSize); });
        return inside;
    }

    void scatter(Image& layer) const {
        int seed = terrain_.order * 100;
        for (const Terrain::Scatter& detail : look_.scatter) {
            // Each detail uses three seeds, one for the chance and two for the offsets: with order
            // 2 the first takes 203 to 205, the next 206 to 208.
            seed += 3;
            const int w = detail.picture->width(), h = detail.picture->height();
            forEach({0, 0, map_.columns, map_.rows}, [&](int column, int row) {
                if (whiteNoise(column, row, seed) >= detail.share) return;
                const auto offset = [&](int salt) {
                    return static_cast<int>(whiteNoise(column, row, seed + salt) * tileSize);
                };
                const int x = column * tileSize + offset(1) - w / 2, y = row * tileSize + offset(2) - h / 2;
                // A detail that doesn't fit is dropped, not moved, so fewer appear near edges.
                if (holds({x, y, w, h})) layer.draw(*detail.picture, x, y);
            });
        }
    }

    const TerrainMap& map_;
    const Terrain& terrain_;
    const Terrain::Look& look_;
    Mask cells_, mask_;
};

}  // namespace

Terrain::Terrain(const Block& block, Library& library) {
    for (const Line& line : block.body) {
        const std::string& command = line.command();
        if (command == "order")
            order = line.number(1);
        else if (command == "soft")
            softness = line.number(1);
        else if (command == "solid")
            solid = true;
        else if (command == "upright")
            upright = true;
        else if (command == "outside")
            outside = true;
        else
            for (std::size_t season = 0; season < looks.size(); ++season) {
                // One word can name several seasons, as it is searched for each name. The rest of
                // the line is then read as a line of its own.
                if (command != "in")
                    describe(looks[season], line, library);
                else if (line.word(1).find(seasonNames[season]) != std::string::npos)
                    describe(looks[season], line.from(2), library);
            }
    }
    // Checked after the whole body, as the fills may come from separate seasonal lines. The
    // painting follows these pointers without a test.
    for (const Look& look : looks)
        if (!look.fill) block.head.fail("needs a fill in every season");
}

// Tiles are stored row by row. The map needs at least one column and one row.
const Terrain* TerrainMap::at(int column, int row) const {
    return tiles[static_cast<std::size_t>(std::clamp(row, 0, rows - 1) * columns +
                                          std::clamp(column, 0, columns - 1))];
}

Image paintGround(const TerrainMap& map, std::size_t season) {
    std::vector<const Terrain*> terrains;
    for (const Terrain* terrain : map.tiles)
        if (std::ranges::find(terrains, terrain) == terrains.end()) terrains.push_back(terrain);
    // Terrains of equal order keep the sequence in which the map first shows them.
    std::ranges::stable_sort(terrains, {}, &Terrain::order);

    // The plain fills go down first, so that no gap between two soft edges is left bare.
    Image ground(map.columns * tileSize, map.rows * tileSize);
    // Recoloured once for each terrain instead of once for each pixel.
    std::map<const Terrain*, Image> fills;
    for (const Terrain* terrain : terrains)
        fills[terrain] = recoloured(*terrain->looks[season].fill, terrain->looks[season].swaps);
    forEach(ground.bounds(),
            [&](int x, int y) { ground.set(x, y, fills[map.at(x / tileSize, y / tileSize)].tiled(x, y)); });

    for (const Terrain* terrain : terrains) Layer(map, *terrain, season).layOn(ground);
    return ground;
}

}  // namespace bake
