/*
 * Fills a room at the moment it is entered: the player first, then villagers, living animals,
 * scenes and last the music. The order matters, because scenes act on people already placed, and
 * the choice of music depends on what the scenes have done to the state. The steps hand their
 * results on through the World, which each of them changes in place.
 */
#include "roomentry/entry.h"

#include "roomentry/chains.h"
#include "roomentry/timetable.h"

namespace furrow {
namespace {

// A slot is both the index into spots and the animal's number, so reordering spots moves animals.
// One that is no longer alive leaves its spot empty, and the others do not move up.
struct Pen {
    AnimalKind kind;
    RoomId room;
    std::vector<Point> spots;  // by slot
};

const std::array<Pen, 3> pens{{
    {AnimalKind::cow, rm_barn, {{96, 256}, {96, 320}, {224, 256}, {224, 320}}},
    {AnimalKind::sheep, rm_barn, {{448, 256}, {448, 320}, {576, 256}, {576, 320}}},
    {AnimalKind::chicken,
     rm_coop,
     {{160, 160},
      {128, 224},
      {160, 288},
      {384, 320},
      {480, 288},
      {416, 192},
      {256, 256},
      {352, 192},
      {352, 288}}},
}};

std::optional<Contest> contestUnderWay(const World& world) {
    return contestAt(world.state.date(), world.control.thour);
}

// The room in which the whole village is gathered just now.
std::optional<RoomId> gathering(const World& world) {
    if (const auto contest = contestUnderWay(world)) return roomOf(*contest);
    if (world.state.date() == newYearsEve && world.control.thour >= festivalCloses) return rm_festival;
    return std::nullopt;
}

void placeVillagers(World& world) {
    // With no gathering, value_or yields this room and the test lets it through. During one, other
    // rooms get no villagers, and the gathering's own room gets just those the timetable puts
    // there.
    if (gathering(world).value_or(world.room) != world.room) return;
    for (const Villager villager : villagers)
        if (const auto where = whereabouts(world.state, villager); where && where->room == world.room)
            world.addWalker(villagerNames[villager], where->at, South,
                            where->behindCounter ? Hold::held : Hold::free);
}

void fillPens(World& world) {
    for (const Pen& pen : pens) {
        if (pen.room != world.room) continue;
        for (std::size_t slot = 0; slot < pen.spots.size(); ++slot) {
            const AnimalId id{pen.kind, slot};
            if (animal(world.state, id).life <= 0) continue;
            const Direction facing = world.context.random.pick(allDirections);
            world.addWalker(id.name(), pen.spots[slot], facing, Hold::free).animal = id;
        }
    }
}

bool runLink(World& world, const Link& link) {
    // A handsOn link looks at the farm's openings whatever the present room is, and sets nextRoom
    // without running setUp here.
    const RoomId room = link.handsOn ? rm_farm : world.room;
    for (const Opening& opening : scenes().scene(link.scene).openings()) {
        if (opening.kind != link.kind || opening.room != room || !opening.condition(world)) continue;
        if (link.handsOn)
            world.context.nextRoom = rm_farm;
        else
            opening.setUp(world);
        return true;
    }
    return false;
}

// If the active scene has no resume opening that holds here, the chains run all the same.
void runChains(World& world) {
    // Nothing cuts into a scene that is on its way here.
    if (world.state.sceneRunning() && runLink(world, {world.state.activeEvent, Opening::Kind::resume}))
        return;
    for (const Chain& chain : chains()) {
        if (chain.room != world.room) continue;
        for (const Link& link : chain.links) {
            if (!runLink(world, link)) continue;
            if (link.last) return;
            break;
        }
    }
}

// A scene that goes on, and a festival, keep their music; so does a scene that has just chosen its own.
void playMusic(World& world, Music before) {
    GameState& state = world.state;
    // The season tunes must follow spring in Music in season order: season 2 takes the second one
    // after it.
    if (state.music == before && world.control.eventpart == 0)
        state.music = static_cast<Music>(static_cast<int>(Music::spring) + state.season);
    world.context.audio.playMusic(static_cast<int>(state.music));
    world.context.audio.rampMusic(musicGain, musicRampMilliseconds);
}

}  // namespace

void enterRoom(World& world) {
    GameState& state = world.state;
    // Must be read before a contest overwrites it. In the second room entered during one contest
    // both values are the festival's, and then only eventpart keeps playMusic from choosing the
    // season's tune.
    const Music before = state.music;
    world.player.emplace(world, Point{state.px, state.py}, state.facing);
    state.holiday = contestUnderWay(world) || state.date() == newYearsEve;
    if (contestUnderWay(world)) {
        state.music = Music::festival;
        world.control.eventpart = -1;  // anything but 0 keeps the music
    }
    placeVillagers(world);
    fillPens(world);
    runChains(world);
    // A death notice is told in passing, and leaves the doors where they are.
    if (state.sceneRunning() && state.activeEvent < scene::oneAnimalDied) world.removeWarps();
    playMusic(world, before);
    world.updateView();
}

}  // namespace furrow
