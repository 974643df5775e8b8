// The rooms of the game, their layouts, and the shapes of the pictures that they are drawn with.
#pragma once

#include <array>

#include "game/calendar.h"
#include "runtime/layout.h"
#include "runtime/sprite_shapes.h"

namespace furrow {

// clang-format off
enum RoomId {
    rm_logo, rm_title, rm_farm, rm_farm_limited, rm_farm2, rm_farmhouse, rm_coop, rm_barn,
    rm_village1, rm_itemshop, rm_shipping, rm_house1, rm_house2, rm_house3, rm_clothing, rm_blacksmith,
    rm_village2, rm_beach, rm_house4, rm_library, rm_restaurant, rm_animalshop,
    rm_forest, rm_private, rm_mines, rm_house5, rm_festival, rm_mansion, rm_mansion2,
};

constexpr std::array roomNames{
    "rm_logo", "rm_title", "rm_farm", "rm_farm_limited", "rm_farm2", "rm_farmhouse", "rm_coop", "rm_barn",
    "rm_village1", "rm_itemshop", "rm_shipping", "rm_house1", "rm_house2", "rm_house3", "rm_clothing", "rm_blacksmith",
    "rm_village2", "rm_beach", "rm_house4", "rm_library", "rm_restaurant", "rm_animalshop",
    "rm_forest", "rm_private", "rm_mines", "rm_house5", "rm_festival", "rm_mansion", "rm_mansion2",
};
// clang-format on

std::optional<RoomId> roomNamed(std::string_view name);
// Every room but the start-up picture and the title.
std::vector<RoomId> gameRooms();
constexpr RoomId roomOf(Contest contest) {
    return contest == Contest::fishing ? rm_farm : rm_festival;
}
bool darkensAtNight(RoomId room);

bool isExit(const Placement& thing);

class Layouts {
public:
    // Throws std::runtime_error when a room or the sprite index is missing from the data folder, or when a
    // room leads nowhere.
    explicit Layouts(const std::filesystem::path& dataFolder);

    const Layout& operator[](RoomId room) const { return layouts_[room]; }
    // A free tile on which some exit of another room lands the player.
    Point entrance(RoomId room) const { return entrances_[room].value_or(Point{}); }
    const SpriteShapes& sprites() const { return sprites_; }

private:
    std::array<Layout, roomNames.size()> layouts_;
    std::array<std::optional<Point>, roomNames.size()> entrances_;
    SpriteShapes sprites_;
};

}  // namespace furrow
