// The spots that more than one story uses. Each is where a figure stands; a walk's goal is half a tile
// further.
#pragma once

#include "game/rooms.h"

namespace furrow {

struct Shop {
    constexpr Point beforeTheCounter() const { return counter + Point{0, 2 * tileSize}; }

    RoomId room;
    Point door;
    Point counter;  // the clerk's side
};

constexpr Shop itemShop{rm_itemshop, {512, 416}, {352, 192}};
constexpr Shop shippingFacility{rm_shipping, {160, 384}, {352, 160}};
constexpr Shop smithy{rm_blacksmith, {224, 384}, {160, 224}};
constexpr Shop clothingStore{rm_clothing, {416, 384}, {416, 160}};
constexpr Shop beachShop{rm_beach, {192, 384}, {352, 224}};
constexpr Shop animalStore{rm_animalshop, {160, 384}, {288, 160}};
constexpr Shop library{rm_library, {448, 384}, {448, 224}};
constexpr Shop restaurant{rm_restaurant, {224, 384}, {288, 256}};

// A table for two at Rick's. The chairs lie between tiles.
struct Table {
    Point player, companion, rick;
};

constexpr Table cornerTable{{88, 176}, {136, 176}, {128, 224}};

// On the farm.
constexpr Point farmGate{448, 0}, farmPath{288, 320}, doorstep{256, 576};
// In the farmhouse.
constexpr Point farmhouseDoor{384, 352}, stove{416, 128}, sink{448, 128};
// Elsewhere.
constexpr Point forestEntrance{96, 320}, mansionDoorstep{352, 320}, mineMouth{224, 544};

}  // namespace furrow
