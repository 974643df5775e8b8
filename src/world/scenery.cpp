/*
 * Turns placements into props and draws them, with frames worked out from the step counter, so
 * that nothing needs updating between steps. add() does not consult isPresent(); that is left to
 * the caller. Opening a door only records the step at which it began, and frameOf() derives the
 * swing from it.
 */
#include "world/scenery.h"

#include <algorithm>

namespace furrow {
namespace {

constexpr int openDoorFrame = 3, doorFramesPerSecond = 12;
// No building reaches further than this from the tile that it is anchored on.
constexpr int largestReach = 20 * tileSize;

Plane planeNamed(std::string_view name) {
    return name == "flat" ? Plane::flat : name == "overhead" ? Plane::overhead : Plane::standing;
}

}  // namespace

// The season serves as the index, so its values must run from 0 to 3 in the order of these keys.
std::string_view seasonKey(Season season) {
    constexpr std::array<std::string_view, 4> keys{"spring", "summer", "fall", "winter"};
    return keys[season];
}

bool isPresent(const Placement& thing, const GameState& state) {
    const std::string_view when = thing.text("when");
    if (when.empty()) return true;
    const bool mineOpen = state.Event[flag::mineOpen] == 1;
    const std::array<std::pair<std::string_view, bool>, 6> conditions{{
        {seasonKey(state.season), true},

        {"not_winter", state.season != Winter},
        {"mine_open", mineOpen},
        {"mine_closed", !mineOpen},
        {"married_kaitlyn", state.marriedTo(Kaitlyn)},
        {"not_married_kaitlyn", !state.marriedTo(Kaitlyn)},
    }};
    // Name and truth must both match: "fall" in winter finds no entry, as the first one then reads
    // "winter". An unknown condition therefore counts as absent.
    return std::ranges::find(conditions, std::pair{when, true}) != conditions.end();
}

void Scenery::add(const Placement& thing, int extraFrame) {
    if (thing.text("sprite").empty()) return;
    // The size before the push is the new prop's index. Indices stay right when `props_` grows,
    // where pointers would not.
    if (thing.kind == "door") doors_.push_back(props_.size());
    // Props hold views of the text, which must outlive them. The pace is at least 1 because
    // frameOf() divides by it.
    props_.push_back({
        .at = thing.at,
        .sprite = thing.text("sprite"),
        .lit = thing.text("lit"),
        .plane = planeNamed(thing.text("plane")),
        .frame = thing.number(seasonKey(season_)) + extraFrame,
        .loop = thing.number("loop"),
        .pace = std::max(1, thing.number("pace")),
        .mirrored = thing.number("flip") != 0,
        .clears = thing.number("clears") != 0,
        .glow = {thing.at + Point{thing.number("glowx"), thing.number("glowy")}, thing.number("glow")},
    });
}

bool Scenery::openDoorAt(Point point) {
    for (const std::size_t index : doors_) {
        Prop& door = props_[index];
        if (!tileAt(door.at).contains(point)) continue;
        // A door already opening keeps its first step, so a second call does not restart the swing
        // but still returns true.
        if (!door.openedAt) door.openedAt = steps_.now;
        return true;
    }
    return false;
}

int Scenery::frameOf(const Prop& prop) const {
    if (prop.openedAt) {
        // Multiplying first keeps the fraction of a second that integer division would drop. The
        // last frame, 3, is reached after a quarter of a second and then held.
        const std::int64_t swung = (steps_.now - *prop.openedAt) * doorFramesPerSecond / stepsPerSecond;
        return prop.frame + static_cast<int>(std::min<std::int64_t>(swung, openDoorFrame));
    }
    if (prop.loop == 0) return prop.frame;
    // Neighbours are out of step with one another, or a whole sea would blink at once.
    const int offset = std::abs(prop.at.x * 7 + prop.at.y * 13) / tileSize;
    // With a loop of 4, a prop one tile to the right runs 7 frames ahead, which shows as 3.
    return prop.frame + static_cast<int>((steps_.now / prop.pace + offset) % prop.loop);
}

void Scenery::sketch(Sketch& sketch, bool lampsLit) const {
    for (const Prop& prop : props_) {
        if (!sketch.inView(prop.at, largestReach)) continue;
        const SpriteStyle style{.mirrored = prop.mirrored};
        sketch.add(prop.plane, std::string(prop.sprite), frameOf(prop), prop.at, style);
        // This marks the thing added last, so it must come before the lit picture is added.
        if (prop.clears) sketch.markClears();
        if (!lampsLit) continue;
        if (!prop.lit.empty()) sketch.add(Plane::shining, std::string(prop.lit), 0, prop.at, style);
        if (prop.glow.radius > 0 && sketch.inView(prop.glow.centre, prop.glow.radius))
            sketch.addLight(prop.glow);
    }
}

}  // namespace furrow
