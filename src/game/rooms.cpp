/*
 * Loads the layouts of the playable rooms and converts between room names and ids. The conversion
 * goes by position, so `RoomId` and `roomNames` must keep the same order. While loading, the
 * constructor checks that each exit names a known room and notes where it lands. The first landing
 * point found for a room stays, so the loading order decides between several.
 */
#include "game/rooms.h"

#include <algorithm>
#include <stdexcept>

namespace furrow {

std::optional<RoomId> roomNamed(std::string_view name) {
    const auto found = std::ranges::find(roomNames, name);
    if (found == roomNames.end()) return std::nullopt;
    return static_cast<RoomId>(found - roomNames.begin());
}

std::vector<RoomId> gameRooms() {
    std::vector<RoomId> rooms;
    // Counts on the start-up picture and the title standing before `rm_farm` in the enum; a
    // playable room put there would never be loaded.
    for (std::size_t room = rm_farm; room < roomNames.size(); ++room)
        rooms.push_back(static_cast<RoomId>(room));
    return rooms;
}

bool darkensAtNight(RoomId room) {
    constexpr std::array outdoors{rm_farm,   rm_farm2,   rm_village1, rm_village2,
                                  rm_forest, rm_private, rm_festival};
    return std::ranges::find(outdoors, room) != outdoors.end();
}

bool isExit(const Placement& thing) {
    return thing.kind == "warp" || thing.kind == "quicktravel";
}

Layouts::Layouts(const std::filesystem::path& dataFolder) : sprites_(dataFolder / "sprites" / "sprites.txt") {
    for (const RoomId room : gameRooms()) {
        layouts_[room] = Layout::load(dataFolder / "rooms" / (std::string(roomNames[room]) + ".txt"));
        for (const Placement& thing : layouts_[room].things) {
            if (!isExit(thing)) continue;
            const auto target = roomNamed(thing.text("rm"));
            if (!target)
                throw std::runtime_error(std::string("an exit of ") + roomNames[room] + " leads nowhere");
            // Nobody comes from rm_farm2, and its exit lands among the crops.
            if (!entrances_[*target] && room != rm_farm2)
                entrances_[*target] = Point{thing.number("px"), thing.number("py")};
        }
    }
}

}  // namespace furrow
