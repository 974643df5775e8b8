// Stage directions: the vocabulary in which scenes, their openings and their pages act on the room.
#pragma once

#include "game/rooms.h"
#include "world/conditions.h"
#include "world/walker.h"

namespace furrow {

using Cue = std::function<void(World&)>;
using Cues = std::vector<Cue>;

// Whom a cue is for: a villager, a walker by name ("Cat"), `ThePlayer` or `AllWalkers`.
struct Who {
    enum Group { ThePlayer, AllWalkers };

    Who(Villager villager) : name(villagerNames[villager]) {}
    Who(const char* walker) : name(walker) {}
    Who(Group whom) : group(whom) {}

    std::string name;
    std::optional<Group> group;
};
using enum Who::Group;

// A walk's goal is where the figure's centre ends up, half a tile from its position. A step may start
// several walks; the next step comes when the last has ended.
struct Walk {
    Walk after(int steps) const { return {who, goal, speed, steps}; }
    void operator()(World& world) const;

    Who who;
    Point goal;
    int speed;
    int delay = 0;
};
Walk walk(Who who, Point goal);
Walk run(Who who, Point goal);

// Creates a held walker, or the player anew. The player keeps the way the room was entered unless told.
Cue spawn(Who who, Point at, std::optional<Direction> facing = {});
Cue place(Who who, Point at, std::optional<Direction> facing = {});
Cue face(Who who, Direction direction);
Cue dismiss(Who who);
// Stops free walkers from wandering and turning, or lets them go.
Cue hold(Who who, Hold how = Hold::held);

// Walks go around walls, and around whoever has been blocked since the scene entered this room.
Cue block(Who who);
Cue blockAllBut(Who who);
Cue unblock(Point at);
Cue unblockAll();
Cue removeWall(Point at);

Cue viewFollows(Who walker);
Cue viewAt(Point corner);
Cue viewStays();

// The next step comes when the box has closed.
Cue text(int sub, int firstPage = 0);
Cue waitFor(int steps);
// Makes that the next step of the running scene.
Cue goToStep(int step);

// Where the player stands after the next fade.
Cue arriveAt(Point at, std::optional<Direction> facing = {});
Cue fadeTo(RoomId room);
// Fades to the room last chosen, which is this one unless `nextRoom` said otherwise.
Cue reload();
Cue nextRoom(RoomId room);
Cue nextDay();
Cue endScene();

Cue setStage(Villager candidate, Stage stage);
Cue addFriendship(Villager candidate, int points);
Cue setTime(int time);
Cue raiseTime(int time);
Cue music(Music track);
// For whatever has no word of its own above.
Cue change(std::function<void(GameState&)> edit);

Cue all(Cues cues);
Cue when(Condition condition, Cue then, Cue otherwise = {});

}  // namespace furrow
