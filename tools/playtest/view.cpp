/*
 * Describes the running game as JSON without changing it. viewOf gathers the room, the controls,
 * the figures, the open box and the buttons, using the small helpers for each part, and mapOf
 * draws the walls and warps of a world as rows of text. Parts that need a play screen fall back to
 * null, an empty list or controlAtRest when there is none, so the reply has the same keys on the
 * title screen.
 */
#include "view.h"

namespace furrow {
namespace {

// Stands in for controlOf when there is no play screen, so the two must keep the same keys in the
// same order.
const Json controlAtRest{{"eventpart", 0}, {"blackout", 0}, {"menu", -1},
                         {"shop", -1},     {"mfade", 0},    {"cost", 0}};

Json controlOf(const PlayScreen& play) {
    // The phase is used as an index, so the entries must follow the order of the enum: the phase
    // with value 2 is shown as 1.5.
    constexpr std::array mfade{0.0, 1.0, 1.5, 2.0};  // by PanelFade::Phase
    return {{"eventpart", play.world.control.eventpart},
            {"blackout", play.world.control.blackout},
            {"menu", play.pauseMenu.menu},
            {"shop", play.shopScreen.shop},
            {"mfade", plainNumber(mfade[static_cast<std::size_t>(play.menuFade.phase())])},
            {"cost", play.shopScreen.cost()}};
}

Json pointOf(Point at) {
    return {{"x", at.x}, {"y", at.y}};
}

Json figureOf(const Figure& figure) {
    Json entry = pointOf(figure.position);
    entry["direction"] = figure.direction;
    return entry;
}

Json walkersOf(const World& world) {
    Json walkers = Json::array();
    for (const Walker& walker : world.walkers) {
        Json entry{{"name", walker.name}};
        // Adds x, y and direction after the name already in the entry.
        entry.update(figureOf(walker));
        entry["freeze"] = walker.freeze;
        walkers.push_back(entry);
    }
    return walkers;
}

Json textboxOf(const TextBox& textbox) {
    const Box& box = textbox.box;
    // `event` is a yes or no in the box, shown as 0 or -1. `active` is likewise made an int, to
    // print 1 or 0 instead of true or false.
    return {{"event", box.event ? 0 : -1},
            {"sub", box.sub},
            {"textnum", box.textnum},
            {"name", box.name},
            {"text", box.text},
            {"pos", textbox.pos},
            {"len", textbox.len},
            {"active", int{textbox.active()}}};
}

}  // namespace

Json viewOf(Driver& driver) {
    const Context& context = driver.game.context();
    const PlayScreen* play = driver.game.play();
    return {{"room", roomNames[driver.game.room()]},
            {"activeEvent", context.state.activeEvent},
            {"freeze", context.state.freeze},
            {"time", context.state.time},
            {"pathFailures", context.pathFailures},
            {"quit", context.quit},
            {"control", play ? controlOf(*play) : controlAtRest},
            {"player", play && play->world.player ? figureOf(*play->world.player) : Json()},
            {"walkers", play ? walkersOf(play->world) : Json::array()},
            {"textbox", driver.textbox() ? textboxOf(*driver.textbox()) : Json()},
            {"camera", play ? pointOf(play->world.viewCorner()) : Json()},
            {"buttons", driver.buttonLabels()}};
}

Json mapOf(const World& world) {
    std::vector<std::string> tiles(world.walls.size().y);
    for (int row = 0; row < world.walls.size().y; ++row) {
        for (int column = 0; column < world.walls.size().x; ++column) {
            const Point cell{column, row};
            // Rows come first, so tiles[2][5] is column 5 of row 2. The warp is tested before the
            // wall, and a blocked tile that also holds a warp shows as W. warpAt wants a place in
            // pixels, hence the multiplication by tileSize.
            tiles[row] += world.warpAt(tileAt(cell * tileSize)) ? 'W' : world.walls.blocked(cell) ? '#' : '.';
        }
    }
    Json warps = Json::array();
    // `x` and `y` are where the warp lies, `px` and `py` where the player arrives in room `rm`.
    for (const Warp& warp : world.warps)
        warps.push_back({{"x", warp.at.x},
                         {"y", warp.at.y},
                         {"rm", warp.rm},
                         {"px", warp.arrival.x},
                         {"py", warp.arrival.y}});
    return {{"tiles", tiles}, {"warps", warps}};
}

}  // namespace furrow
