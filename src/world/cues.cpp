/*
 * Builds the small functions that scenes run on the world. Making a cue changes nothing; its
 * arguments are copied into it and take effect when it is called. Cues for figures look them up at
 * that moment, by name or group, and pass over those that are absent. Fades, waits and boxes are
 * merely started here, and the controller and the host carry them on.
 */
#include "world/cues.h"

#include <algorithm>

#include "world/world.h"

namespace furrow {
namespace {

// A group decides before a name does. ThePlayer matches no walker here, and AllWalkers does not
// include the player, so callers treat the player apart.
bool isMeant(const Who& who, const Walker& walker) {
    return who.group ? who.group == AllWalkers : who.name == walker.name;
}

Cue forEach(Who who, std::function<void(World&, Figure&)> act) {
    return [who = std::move(who), act = std::move(act)](World& world) {
        if (who.group == ThePlayer && world.player) act(world, *world.player);
        for (Walker& walker : world.walkers)
            if (isMeant(who, walker)) act(world, walker);
    };
}

void blockUnder(World& world, const Figure& figure) {
    forEachCellUnder(figure.position, [&](Point cell) { world.grid.set(cell, true); });
}

}  // namespace

// The lambda may capture this because forEach's cue is called at once, while the walk still
// exists.
void Walk::operator()(World& world) const {
    forEach(who, [this](World& w, Figure& figure) { w.startWalk(figure, goal, speed, delay); })(world);
}

Walk walk(Who who, Point goal) {
    return {std::move(who), goal, walkSpeed};
}

Walk run(Who who, Point goal) {
    return {std::move(who), goal, runSpeed};
}

Cue spawn(Who who, Point at, std::optional<Direction> facing) {
    return [=](World& world) {
        // Emplacing replaces any player already there. Without a facing the player takes the one
        // kept in the state, and a walker looks South.
        if (who.group == ThePlayer)
            world.player.emplace(world, at, facing.value_or(world.state.facing)).keepHeld();
        else
            world.addWalker(who.name, at, facing.value_or(South), Hold::held);
    };
}

Cue place(Who who, Point at, std::optional<Direction> facing) {
    return forEach(std::move(who), [=](World&, Figure& figure) {
        figure.position = at;
        figure.direction = facing.value_or(figure.direction);
    });
}

Cue face(Who who, Direction direction) {
    return forEach(std::move(who), [=](World&, Figure& figure) { figure.direction = direction; });
}

Cue dismiss(Who who) {
    return [=](World& world) {
        // The view is brought up to date while the figures still exist, as it may be following one
        // that is about to go.
        world.updateView();
        if (who.group == ThePlayer) world.player.reset();
        world.walkers.remove_if([&](const Walker& walker) { return isMeant(who, walker); });
    };
}

Cue hold(Who who, Hold how) {
    return [=](World& world) {
        for (Walker& walker : world.walkers)
            if (isMeant(who, walker)) walker.freeze = how;
    };
}

// This marks the cells under a figure as it stands now. They stay marked when it walks away, until
// unblocked.
Cue block(Who who) {
    return forEach(std::move(who), blockUnder);
}

Cue blockAllBut(Who who) {
    return [=](World& world) {
        for (const Walker& walker : world.walkers)
            if (!isMeant(who, walker)) blockUnder(world, walker);
    };
}

Cue unblock(Point at) {
    return [=](World& world) { world.grid.set(cellOf(at), false); };
}

// Blocks are written to the grid alone, so copying the walls over it drops them all and keeps the
// walls.
Cue unblockAll() {
    return [](World& world) { world.grid = world.walls; };
}

// The cell must be cleared in both: left in the grid it would block until the next unblockAll, and
// left in the walls it would come back with it.
Cue removeWall(Point at) {
    return all({[=](World& world) { world.walls.set(cellOf(at), false); }, unblock(at)});
}

Cue viewFollows(Who walker) {
    return [=](World& world) { world.followWalker(walker.name); };
}

Cue viewAt(Point corner) {
    return [=](World& world) { world.fixView(corner); };
}

// The corner is read when the cue runs, which freezes a following view where it has got to.
Cue viewStays() {
    return [](World& world) { world.fixView(world.viewCorner()); };
}

Cue text(int sub, int firstPage) {
    return [=](World& world) { world.openBox(BoxRequest::branch(sub, firstPage)); };
}

Cue waitFor(int steps) {
    return [=](World& world) { world.control.director.arm(steps); };
}

Cue goToStep(int step) {
    return [=](World& world) { world.control.eventpart = step; };
}

Cue arriveAt(Point at, std::optional<Direction> facing) {
    return change([=](GameState& state) {
        state.arriveAt(at);
        state.facing = facing.value_or(state.facing);
    });
}

// The room is stored in the controller, and the fade later enters whichever room is stored there.
Cue fadeTo(RoomId room) {
    return all({nextRoom(room), reload()});
}

Cue reload() {
    return [](World& world) { world.control.fadeToRoom(); };
}

Cue nextRoom(RoomId room) {
    return [=](World& world) { world.control.rm = room; };
}

Cue nextDay() {
    return [](World& world) { world.control.fadeToNight(); };
}

Cue endScene() {
    return change([](GameState& state) { state.activeEvent = scene::none; });
}

Cue setStage(Villager candidate, Stage stage) {
    return change([=](GameState& state) { state.EventStage[candidate] = stage; });
}

Cue addFriendship(Villager candidate, int points) {
    return change([=](GameState& state) { state.addFriendship(candidate, points); });
}

Cue setTime(int time) {
    return change([=](GameState& state) { state.time = time; });
}

// Taking the later of the two times keeps a scene from turning the clock back.
Cue raiseTime(int time) {
    return change([=](GameState& state) { state.time = std::max(state.time, time); });
}

Cue music(Music track) {
    return change([=](GameState& state) { state.music = track; });
}

Cue change(std::function<void(GameState&)> edit) {
    return [edit = std::move(edit)](World& world) { edit(world.state); };
}

// The cues run in list order within a single step, so a later one sees what the earlier ones
// changed.
Cue all(Cues cues) {
    return [cues = std::move(cues)](World& world) {
        for (const Cue& cue : cues) cue(world);
    };
}

Cue when(Condition condition, Cue then, Cue otherwise) {
    return [=](World& world) {
        if (condition(world))
            then(world);
        else if (otherwise)
            otherwise(world);
    };
}

}  // namespace furrow
