/*
 * Applies tools, seeds and picking to the arrays of growth, water and plant names in the game
 * state, one entry per tile. A tile goes from untilled to ploughed to seeded, and its stage is
 * worked out from the plant and its growth. Plants that have come up are walls, set when the field
 * is built and taken away by harvest.
 */
#include "world/field.h"

#include "game/crops.h"
#include "game/inventory.h"
#include "game/items.h"
#include "world/world.h"

namespace furrow {

Field::Field(World& world, Point corner) : world_(world), state_(world.state), firstCell_(cellOf(corner)) {
    for (std::size_t tile = 0; tile < fieldTiles; ++tile)
        if (stageOf(tile) >= 0) world_.walls.set(cellOfTile(tile), true);
}

// The bounds must be tested first: offset {-1, 1} would otherwise give 1 * 18 - 1 = 17, the last
// tile of the row above.
std::optional<std::size_t> Field::tileIn(Point cell) const {
    const Point offset = cell - firstCell_;
    if (!Rect{0, 0, fieldSide, fieldSide}.contains(offset)) return std::nullopt;
    return offset.y * fieldSide + offset.x;
}

// The reverse of tileIn: tile 20 lies in column 2 of row 1.
Point Field::cellOfTile(std::size_t tile) const {
    return firstCell_ + Point{static_cast<int>(tile % fieldSide), static_cast<int>(tile / fieldSide)};
}

int Field::stageOf(std::size_t tile) const {
    const Crop* crop = findCrop(state_.crop_plant[tile]);
    return crop ? crop->stageAt(state_.crop_growth[tile]) : -1;
}

void Field::work(Point place) {
    const auto tile = tileIn(cellOf(place));
    if (!tile) return;
    int& grown = state_.crop_growth[*tile];
    const auto tool = toolNamed(state_.equip);
    if (tool && tool->kind == ToolKind::hoe && grown == growth::untilled) {
        grown = growth::ploughed;
        // Harvest leaves the water mark as it was, so hoeing is what makes the tile start dry.
        state_.crop_water[*tile] = 0;
    } else if (tool && tool->kind == ToolKind::waterCan && grown != growth::untilled) {
        state_.crop_water[*tile] = 1;
    } else if (const Crop* crop = cropOfSeedBag(state_.equip); crop && grown == growth::ploughed) {
        grown = growth::seeded;
        state_.crop_plant[*tile] = crop->name;
        removeItem(state_, crop->seedBag());
    }
}

bool Field::pick(Point place) {
    // The place can overlap several tiles. The first ripe one is kept and the rest wait for
    // another picking.
    std::optional<std::size_t> ripe;
    forEachCellUnder(place, [&](Point cell) {
        if (const auto tile = tileIn(cell); tile && !ripe && stageOf(*tile) == ripeStage) ripe = tile;
    });
    if (ripe) harvest(*ripe);
    return ripe.has_value();
}

void Field::harvest(std::size_t tile) {
    const Crop& crop = *findCrop(state_.crop_plant[tile]);
    // A full inventory leaves the crop standing, yet pick still answers true because a ripe one
    // was found.
    if (!addItem(state_, crop.name)) return world_.openBox(BoxRequest::notice(noFreeSpace));
    world_.context.audio.play("snd_collect");
    // A crop that regrows falls back to an earlier growth and keeps its name and its wall.
    state_.crop_growth[tile] = crop.regrows ? crop.stageFrom[1] : growth::untilled;
    if (crop.regrows) return;
    state_.crop_plant[tile].clear();
    world_.walls.set(cellOfTile(tile), false);
}

void Field::sketch(Sketch& sketch) const {
    for (std::size_t tile = 0; tile < fieldTiles; ++tile) {
        const Point at = cellOfTile(tile) * tileSize;
        const int grown = state_.crop_growth[tile], wet = state_.crop_water[tile] != 0;
        if (grown == growth::untilled || !sketch.inView(at, tileSize)) continue;
        // The wet pictures follow all the dry ones, so a wet plant at stage 2 uses frame ripeStage
        // + 3.
        if (const int stage = stageOf(tile); stage >= 0)
            sketch.add(Plane::standing, std::string(findCrop(state_.crop_plant[tile])->sprite),
                       stage + wet * (ripeStage + 1), at);
        else
            sketch.add(Plane::flat, grown == growth::ploughed ? "spr_soil_ploughed" : "spr_soil_seeded", wet,
                       at);
    }
}

}  // namespace furrow
