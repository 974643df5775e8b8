/*
 * Turns a checked Room into a text layout and one ground picture per season, with optional
 * previews. bakeRoom() drives it all. Things that pass isPainted() are drawn into the ground
 * picture and get no line of their own in the layout, so writeThing(), furnished() and bakeRoom()
 * must all ask the same function, or a thing would appear twice or not at all. wallRows() is
 * likewise shared, so that the plan shows the very walls that the layout holds. Things count in
 * art pixels, the map in tiles, and positions in the layout's thing lines in game pixels.
 */
#include "room.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

namespace bake {
namespace {

bool isExit(const Thing& thing) {
    return thing.kind == "warp" || thing.kind == "quicktravel";
}

// Flat things that never change are part of the ground's picture.
bool isPainted(const Thing& thing) {
    return thing.kind == "prop" && thing.sprite->plane == "flat" && thing.when.empty() &&
           thing.sprite->loop == 0 && thing.sprite->lit.empty() && !thing.sprite->glow;
}

// Half a tile rounds up. The floor keeps this true left of and above the room: -0.75 of a tile
// gives floor(-0.25) = -1, where a plain cast would give 0.
int nearestTile(int artPixels) {
    return static_cast<int>(std::floor(static_cast<double>(artPixels) / tileSize + 0.5));
}

// A wall, shop or fish blocks its own tile even without a sprite; a sprite adds its solid boxes,
// counted from the anchor tile. Flipping negates dx, so a box tile 1 to the right lands 1 to the
// left, while the anchor's own column stays where it is.
std::vector<std::pair<int, int>> solidTiles(const Thing& thing) {
    std::vector<std::pair<int, int>> tiles;
    const int column = nearestTile(thing.x), row = nearestTile(thing.y);
    if (thing.kind == "wall" || thing.kind == "shop" || thing.kind == "fish") tiles.emplace_back(column, row);
    if (!thing.sprite) return tiles;
    for (const Box box : thing.sprite->solid)
        forEach(box, [&](int dx, int dy) { tiles.emplace_back(column + (thing.flip ? -dx : dx), row + dy); });
    return tiles;
}

// Only walls that always stand are in this grid. Those of a thing with a condition are left out
// here and written by writeThing() as `wall` lines that carry the condition.
std::vector<std::string> wallRows(const Room& room) {
    const TerrainMap& map = room.ground;
    std::vector<std::string> rows(static_cast<std::size_t>(map.rows),
                                  std::string(static_cast<std::size_t>(map.columns), '.'));
    // Solid tiles may hang over the edge of the room, so places off the map are dropped here.
    const auto mark = [&](int column, int row, bool wall) {
        if (column >= 0 && row >= 0 && column < map.columns && row < map.rows)
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = wall ? '#' : '.';
    };
    forEach({0, 0, map.columns, map.rows},
            [&](int column, int row) { mark(column, row, map.at(column, row)->solid); });
    for (const Thing& thing : room.things)
        if (thing.when.empty())
            for (const auto& [column, row] : solidTiles(thing)) mark(column, row, true);
    // Exits come last because they clear what the ground and the things have marked: a warp in a
    // solid cliff must still be open to walk into.
    for (const Thing& thing : room.things)
        if (isExit(thing)) mark(nearestTile(thing.x), nearestTile(thing.y), false);
    return rows;
}

// The tiles that belong to the room, in tiles: all of them unless it is set in the dark.
Box inside(const TerrainMap& map) {
    // The box starts inside out, so that the first tile that counts sets all four sides. Right and
    // bottom are one past the last tile: columns 3 to 16 give left 3, right 17 and a width of 14.
    int left = map.columns, top = map.rows, right = 0, bottom = 0;
    forEach({0, 0, map.columns, map.rows}, [&](int column, int row) {
        if (map.at(column, row)->outside) return;
        left = std::min(left, column);
        top = std::min(top, row);
        right = std::max(right, column + 1);
        bottom = std::max(bottom, row + 1);
    });
    // With every tile outside, the box is still inside out, and the whole map is shown instead of
    // a box of negative size.
    if (right <= left || bottom <= top) return {0, 0, map.columns, map.rows};
    return {left, top, right - left, bottom - top};
}

void writeLook(std::ostream& out, const Thing& thing) {
    const Sprite& sprite = *thing.sprite;
    out << " sprite=" << sprite.name << " plane=" << sprite.plane;
    // The frame is the season's first frame plus the thing's own: 3 + 1 is written as 4. Frame 0
    // is left out, so whoever reads the layout must take a missing season as 0.
    for (std::size_t season = 0; season < seasonNames.size(); ++season)
        if (const int frame = sprite.seasons[season] + thing.frame)
            out << ' ' << seasonNames[season] << '=' << frame;
    if (thing.flip) out << " flip=1";
    if (sprite.clears) out << " clears=1";
    if (sprite.loop) out << " loop=" << sprite.loop << " pace=" << sprite.pace;
    if (!sprite.lit.empty()) out << " lit=" << sprite.lit;
    if (!sprite.glow) return;
    // A flipped sprite is mirrored about the middle of its anchor tile, so a glow at x moves to
    // tileSize - x, in step with draw().
    const auto [x, y, radius] = *sprite.glow;
    out << " glowx=" << (thing.flip ? tileSize - x : x) * gamePixels << " glowy=" << y * gamePixels
        << " glow=" << radius * gamePixels;
}

// The tiles that would be open but for its sprite, as room pixels: "solid=64:96,96:96".
void writeFootprint(std::ostream& out, const Room& room, const Thing& thing) {
    // The key is written together with the first tile, and commas before the later ones. If the
    // ground under every tile is solid already, no `solid=` appears at all.
    const char* separator = " solid=";
    for (const auto& [column, row] : solidTiles(thing)) {
        if (room.ground.at(column, row)->solid) continue;
        out << std::exchange(separator, ",") << column * tileSize * gamePixels << ':'
            << row * tileSize * gamePixels;
    }
}

// A thing with a condition first gets one `wall` line per solid tile, under the same condition,
// since wallRows() has passed it over.
void writeThing(std::ostream& out, const Room& room, const Thing& thing) {
    const std::string when = thing.when.empty() ? "" : " when=" + thing.when;
    if (!thing.when.empty())
        for (const auto& [column, row] : solidTiles(thing))
            out << "wall " << column * tileSize * gamePixels << ' ' << row * tileSize * gamePixels << when
                << '\n';
    // Nothing more is needed for these: the walls are in the grid or in the lines just written,
    // and painted props are in the ground's picture.
    if (thing.kind == "wall" || isPainted(thing)) return;
    out << thing.kind << ' ' << thing.x * gamePixels << ' ' << thing.y * gamePixels << when;
    if (thing.sprite) writeLook(out, thing);
    if (thing.sprite && !thing.sprite->solid.empty()) writeFootprint(out, room, thing);
    for (const auto& [key, value] : thing.values) out << ' ' << key << '=' << value;
    out << '\n';
}

void writeLayout(const Room& room, const std::filesystem::path& file) {
    std::ofstream out(file);
    // The header holds the map's size, then `seasonal` as 0 or 1, then the box to show, in tiles.
    // Exactly as many grid rows follow as the header says, and the things come after them.
    const Box shown = inside(room.ground);
    out << room.ground.columns << ' ' << room.ground.rows << ' ' << room.seasonal << ' ' << shown.x << ' '
        << shown.y << ' ' << shown.w << ' ' << shown.h << '\n';
    for (const std::string& row : wallRows(room)) out << row << '\n';
    for (const Thing& thing : room.things) writeThing(out, room, thing);
    // Output is buffered, so a full disk may show only at the flush; without this check a cut-off
    // layout would pass unnoticed.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

void draw(Image& picture, const Thing& thing, std::size_t season) {
    const Sprite& sprite = *thing.sprite;
    const Image& frame = sprite.frames.at(static_cast<std::size_t>(sprite.seasons[season] + thing.frame));
    const int top = thing.y - sprite.originY;
    // The mirror line is the middle of the anchor tile, not of the picture. With originX 4, a
    // plain sprite starts 4 pixels left of the tile, so a flipped one must end 4 pixels right of
    // the tile's right edge; taking off the width gives its left side.
    if (thing.flip)
        picture.draw(frame.mirrored(), thing.x + tileSize + sprite.originX - frame.width(), top);
    else
        picture.draw(frame, thing.x - sprite.originX, top);
}

// Previews show the story's extras too: the closed mine in Spring and the wedding in Summer.
bool previewed(const Thing& thing, std::size_t season) {
    const std::string& when = thing.when;
    if (when == "not_winter") return season != Winter;
    if (when == "mine_closed" || when == "not_married_kaitlyn") return season == Spring;
    if (when == "mine_open" || when == "married_kaitlyn") return season != Spring;
    if (when == "wedding") return season == Summer;
    // What is left is either no condition or the name of a season. A new condition that is neither
    // needs a case above, or it shows in no preview.
    return when.empty() || when == seasonNames[season];
}

Image furnished(Image picture, const Room& room, std::size_t season) {
    std::vector<const Thing*> shown;
    for (const Thing& thing : room.things)
        if (thing.sprite && !isPainted(thing) && previewed(thing, season)) shown.push_back(&thing);
    // Drawn from back to front: flat things, then standing ones, then the other planes, and within
    // a plane from the top of the room down, so that nearer things cover those behind. The sort is
    // stable, so things at the same height keep the room's order.
    std::ranges::stable_sort(shown, {}, [](const Thing* thing) {
        const std::string& plane = thing->sprite->plane;
        return std::pair{plane == "flat" ? 0 : plane == "standing" ? 1 : 2, thing->y};
    });
    for (const Thing* thing : shown) draw(picture, *thing, season);
    return picture;
}

Image plan(Image picture, const Room& room) {
    // One pixel is left free on each side, so that neighbouring tiles can be told apart.
    const auto tint = [&](int x, int y, Rgba colour) {
        picture.draw(Image(tileSize - 2, tileSize - 2, colour), x + 1, y + 1);
    };
    const auto rows = wallRows(room);
    forEach({0, 0, room.ground.columns, room.ground.rows}, [&](int column, int row) {
        if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#')
            tint(column * tileSize, row * tileSize, {255, 0, 0, 90});
    });
    // Exits are blue and other things with a purpose yellow. Plain props are left out, as the
    // picture already shows them, and walls have had their red from the grid.
    for (const Thing& thing : room.things)
        if (thing.kind != "prop" && thing.kind != "wall")
            tint(thing.x, thing.y, isExit(thing) ? Rgba{0, 60, 255, 170} : Rgba{255, 255, 0, 120});
    return picture;
}

}  // namespace

void bakeRoom(const Room& room, const std::filesystem::path& out, const std::filesystem::path& previews) {
    std::filesystem::create_directories(out);
    writeLayout(room, out / (room.name + ".txt"));
    // A room without seasons is baked once, and its files carry no season in their names.
    for (std::size_t season = 0; season < (room.seasonal ? seasonNames.size() : 1); ++season) {
        Image ground = paintGround(room.ground, season);
        for (const Thing& thing : room.things)
            if (isPainted(thing)) draw(ground, thing, season);
        const std::string name = room.name + (room.seasonal ? std::string("_") + seasonNames[season] : "");
        ground.save(out / (name + ".png"));
        if (previews.empty()) continue;
        // furnished() works on a copy, so the extras of the preview never get into the ground
        // picture.
        const Image whole = furnished(ground, room, season);
        const int zoom = room.seasonal ? 2 : 3;
        whole.enlarged(zoom).save(previews / (name + ".png"));
        if (season == Spring) plan(whole, room).enlarged(zoom).save(previews / (room.name + "_plan.png"));
    }
}

}  // namespace bake
