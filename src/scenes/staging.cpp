/*
 * Builds larger cues out of plain ones, for the stories to put into openings and steps. Calling
 * these functions changes nothing in the world; the cues they return act when a scene runs them.
 * Placing and spawning take the spot where a figure stands, while a walk takes a goal half a tile
 * further. The endings finish the scene before they change rooms, as openings are tested when a
 * room is entered.
 */
#include "scenes/staging.h"

#include <cstdlib>

#include "world/world.h"

namespace furrow {
namespace {

Direction mostlyTowards(Point offset) {
    // A tie goes to the horizontal: (32, -32) gives East. Two figures on the same spot, offset (0,
    // 0), give West.
    if (std::abs(offset.x) >= std::abs(offset.y)) return offset.x > 0 ? East : West;
    return offset.y > 0 ? South : North;
}

Point justInside(Point door) {
    return door - Point{0, tileSize};
}

}  // namespace

Condition ownsA(AnimalKind kind) {
    return stateIs([=](const GameState& state) { return animal(state, {kind, 0}).life > 0; });
}

Cue walkIn(Who who, Point from, Point goal) {
    return all({spawn(who, from), walk(who, goal)});
}

Cue bothFace(Who other, Direction way) {
    return all({face(ThePlayer, way), face(std::move(other), way)});
}

Cue faceEachOther(Who other) {
    return [=](World& world) {
        for (Walker& walker : world.walkers) {
            // Without a player, or a walker of that name, nobody turns. The two offsets are
            // opposite, so both figures turn along the same axis.
            if (walker.name != other.name || !world.player) continue;
            world.player->direction = mostlyTowards(walker.position - world.player->position);
            walker.direction = mostlyTowards(world.player->position - walker.position);
        }
    };
}

void startsWithACaller(Scene& s, const Condition& condition, Villager caller, Cue words) {
    // Uses up steps 0 and 1, so the story goes on with step 2; Scene::step throws on a number used
    // twice.
    s.startsIn(rm_farm, condition, {place(ThePlayer, {224, 608}, North)});
    s.step(0, {walkIn(caller, farmPath, {272, 624})});
    s.step(1, {faceEachOther(caller), std::move(words)});
}

Cue amongTheHens() {
    return all(
        {place(ThePlayer, {288, 352}, North), hold(AllWalkers), face(firstHen, East), blockAllBut(firstHen)});
}

Cue behindTheCounter(Villager clerk, const Shop& shop) {
    return spawn(clerk, shop.counter, South);
}

Walk walkToTheCounter(const Shop& shop) {
    return walk(ThePlayer, shop.beforeTheCounter() + halfTile);
}

Cue comeDownToTheItemShop(Villager who) {
    return walkIn(who, {416, 64}, {400, 208});
}

Cue atRicksCounterWith(Villager companion) {
    const Point before = restaurant.beforeTheCounter();
    return all({place(ThePlayer, before - Point{tileSize, 0}, North), spawn(companion, before, North),
                behindTheCounter(Rick, restaurant)});
}

Cue seatedWith(Villager companion, const Table& table) {
    // The two must be in place before they can face each other. At cornerTable the companion is 48
    // to the right, so the player looks East; Rick's y of 224 is greater than 176, so he looks
    // North.
    return all({place(ThePlayer, table.player), spawn(companion, table.companion), faceEachOther(companion),
                spawn(Rick, table.rick, table.rick.y > table.player.y ? North : South)});
}

Walk rickGoesBackToHisCounter() {
    return walk(Rick, restaurant.counter + halfTile);
}

Cue endHere() {
    return all({endScene(), reload()});
}

Cue endAt(RoomId room, Point at, Direction facing) {
    return all({endScene(), arriveAt(at, facing), fadeTo(room)});
}

Cue endInside(const Shop& shop) {
    return endAt(shop.room, justInside(shop.door), North);
}

Cue endOnTheFarm() {
    return endAt(rm_farm, doorstep, South);
}

Cue endAtHome() {
    return endAt(rm_farmhouse, justInside(farmhouseDoor), North);
}

Cue endAtTheMansion() {
    return endAt(rm_private, mansionDoorstep, South);
}

void addLoveStory(SceneBook& book, Villager candidate, const LoveStory& story) {
    // Each script runs here, once, and records its cues. All six pointers must be set, since none
    // is checked for null.
    story.firstFriendship(book.heartEvent(candidate, Heart::firstFriendship));
    story.secondFriendship(book.heartEvent(candidate, Heart::secondFriendship));
    story.firstDate(book.heartEvent(candidate, Heart::firstDate));
    story.secondDate(book.heartEvent(candidate, Heart::secondDate));
    story.firstMarried(book.heartEvent(candidate, Heart::firstMarried));
    story.secondMarried(book.heartEvent(candidate, Heart::secondMarried));
}

}  // namespace furrow
