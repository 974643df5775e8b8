// The real layouts: whatever an artist moves, every room must stay usable.
#include <set>

#include "interface/hud.h"
#include "roomentry/timetable.h"
#include "scenes/places.h"
#include "support/arrivals.h"
#include "support/distances.h"

namespace furrow {
namespace {

using Tiles = std::set<Point>;
using Exit = std::pair<RoomId, Point>;

// Each room's targets and arrival points, with the mine open and the player married to Kaitlyn.
// clang-format off
const std::map<RoomId, std::set<Exit>> exits{
    {rm_farm, {{rm_farmhouse, {384, 320}}, {rm_coop, {288, 320}}, {rm_barn, {320, 352}},
               {rm_village1, {1056, 1216}}, {rm_festival, {864, 448}}, {rm_private, {160, 352}}}},
    {rm_farm_limited, {{rm_farmhouse, {384, 320}}, {rm_coop, {288, 320}}, {rm_barn, {320, 352}},
                       {rm_farm2, {64, 352}}, {rm_village1, {1056, 1216}}, {rm_festival, {864, 448}}}},
    {rm_farm2, {{rm_farm, {1056, 416}}}},
    {rm_farmhouse, {{rm_farm, {256, 576}}}},
    {rm_coop, {{rm_farm, {608, 160}}}},
    {rm_barn, {{rm_farm, {256, 224}}}},
    {rm_village1, {{rm_farm, {448, 96}},
                   {rm_itemshop, {192, 384}}, {rm_itemshop, {512, 384}}, {rm_shipping, {160, 352}},
                   {rm_mines, {224, 512}}, {rm_village2, {1056, 224}}, {rm_village2, {1056, 256}},
                   {rm_house1, {416, 256}}, {rm_house2, {256, 352}}, {rm_house3, {160, 256}},
                   {rm_clothing, {416, 352}}, {rm_blacksmith, {224, 352}},
                   {rm_forest, {96, 320}}, {rm_forest, {96, 352}}}},
    {rm_itemshop, {{rm_village1, {800, 928}}, {rm_village1, {640, 928}}}},
    {rm_shipping, {{rm_village1, {384, 672}}}},
    {rm_house1, {{rm_village1, {288, 960}}}},
    {rm_house2, {{rm_village1, {1184, 992}}}},
    {rm_house3, {{rm_village1, {1024, 640}}}},
    {rm_clothing, {{rm_village1, {512, 384}}}},
    {rm_blacksmith, {{rm_village1, {768, 384}}}},
    {rm_village2, {{rm_village1, {32, 192}}, {rm_village1, {32, 224}},
                   {rm_festival, {512, 32}}, {rm_festival, {544, 32}}, {rm_festival, {576, 32}},
                   {rm_beach, {192, 352}}, {rm_animalshop, {160, 352}}, {rm_house4, {320, 256}},
                   {rm_library, {448, 352}}, {rm_restaurant, {224, 352}}}},
    {rm_beach, {{rm_village2, {160, 640}}}},
    {rm_house4, {{rm_village2, {864, 608}}}},
    {rm_library, {{rm_village2, {640, 320}}}},
    {rm_restaurant, {{rm_village2, {160, 320}}}},
    {rm_animalshop, {{rm_village2, {512, 640}}}},
    {rm_forest, {{rm_village1, {1376, 288}}, {rm_village1, {1376, 320}},
                 {rm_private, {544, 896}}, {rm_private, {576, 896}}, {rm_house5, {288, 352}}}},
    {rm_private, {{rm_forest, {1504, 192}}, {rm_forest, {1536, 192}}, {rm_mansion, {320, 352}},
                  {rm_farm, {736, 192}}}},
    {rm_mines, {{rm_village1, {640, 288}}}},
    {rm_house5, {{rm_forest, {1056, 896}}}},
    {rm_festival, {{rm_farm, {64, 352}},
                   {rm_village2, {384, 896}}, {rm_village2, {416, 896}}, {rm_village2, {448, 896}}}},
    {rm_mansion, {{rm_private, {352, 320}}, {rm_mansion2, {512, 352}}}},
    {rm_mansion2, {{rm_mansion, {608, 288}}}},
};
// clang-format on

std::set<Exit> exitsOf(Farmer& game, RoomId room) {
    game.enter(room, {});
    std::set<Exit> found;
    // Several warp tiles may share a target and arrival point; the set counts them once.
    for (const Warp& warp : game.world().warps) found.emplace(warp.rm, warp.arrival);
    return found;
}

TEST(Rooms, HaveExactlyTheirExitsAndSomeOnlyOnceEarned) {
    Farmer veteran, newcomer;
    veteran.state().Relation[Kaitlyn] = Relation::married;
    // Only the newcomer's mine is closed by hand. The veteran relies on a new Farmer having it
    // open.
    newcomer.state().Event[flag::mineOpen] = 0;
    for (const RoomId room : gameRooms()) {
        // at() throws for a room that the table lacks, so a new room needs its row there.
        std::set<Exit> expected = exits.at(room);
        EXPECT_EQ(exitsOf(veteran, room), expected) << roomNames[room];
        std::erase_if(expected, [&](const Exit& exit) {
            // The way between the farm and rm_private is matched as an unordered pair, which drops
            // it from both rooms' rows. The other exits of rm_private stay, and so does the way
            // out of the mine, whose target is the village.
            return exit.first == rm_mines || std::set{room, exit.first} == std::set{rm_farm, rm_private};
        });
        EXPECT_EQ(exitsOf(newcomer, room), expected) << roomNames[room];
    }
}

TEST(Rooms, HoldTheirCountersAndEveryHiveNestAndRockOnce) {
    const std::set shops{rm_itemshop, rm_shipping, rm_beach,      rm_restaurant,
                         rm_library,  rm_clothing, rm_blacksmith, rm_animalshop};
    // The right size and one of each index together mean that the indices are exactly 0 to count -
    // 1. Four hives numbered 0, 0, 1, 2 fail twice: 0 is there two times and 3 is missing.
    const auto expectNumbered = [](const std::vector<Store>& stores, std::size_t count) {
        EXPECT_EQ(stores.size(), count);
        for (std::size_t index = 0; index < count; ++index)
            EXPECT_EQ(std::ranges::count(stores, index, &Store::index), 1);
    };
    Farmer game;
    for (const RoomId room : gameRooms()) {
        if (!isEverEntered(room)) continue;
        SCOPED_TRACE(roomNames[room]);
        game.enter(room, {});
        const World& world = game.world();
        // Compared both ways: a shop without a counter fails, and so does a counter in any other
        // room.
        EXPECT_EQ(!world.counters.empty(), shops.contains(room));
        EXPECT_EQ(!world.fishingWater.empty(), room == rm_farm);
        expectNumbered(world.stores.beehives, room == rm_farm ? 4 : 0);
        expectNumbered(world.stores.nests, room == rm_coop ? 9 : 0);
        expectNumbered(world.stores.rocks, room == rm_mines ? 9 : 0);
    }
}

// What someone who arrives on one tile can get to without leaving the room.
class Survey {
public:
    // Exits count as walls here, because stepping onto one leaves the room. A place that can be
    // reached only across an exit is thus not reached at all.
    Survey(const World& world, Point arrival) : world_(world) {
        Grid closed = world.walls;
        for (const Warp& warp : world.warps) closed.set(cellOf(warp.at), true);
        // Leaves the floor empty, so that stands(arrival) is false for an arrival inside a wall or
        // on an exit.
        if (closed.blocked(cellOf(arrival))) return;
        const Distances walk(closed, cellOf(arrival));
        for (const Point cell : walk.reached) floor_.insert(cell * tileSize);
    }

    bool stands(Point tile) const { return floor_.contains(tile); }
    // Whether someone can stand on the tile before this one and look at it that way. Facing {64,
    // 64} to the North, with tiles of 32, needs {64, 96} to be reachable, since y grows to the
    // South.
    bool faces(Point tile, Direction way) const { return stands(tile - unit(way) * tileSize); }
    bool faces(Point tile) const {
        return std::ranges::any_of(allDirections, [&](Direction way) { return faces(tile, way); });
    }

    void checkWaysOut() const {
        for (const Warp& warp : world_.warps)
            EXPECT_TRUE(faces(warp.at) && !world_.walls.blocked(cellOf(warp.at))) << "exit " << warp.at;
        for (const Placement& thing : bakedLayouts()[world_.room].things) {
            if (thing.kind != "door") continue;
            // A door is entered from below, and a warp must lie on its tile or it would open onto
            // nothing.
            EXPECT_TRUE(faces(thing.at, North) && world_.warpAt(tileAt(thing.at))) << "door " << thing.at;
        }
        // The tiles around all reachable floor must lie inside the wall grid; otherwise the player
        // could walk off the edge of the room.
        for (const Point tile : floor_)
            for (const Direction way : allDirections)
                EXPECT_TRUE(world_.walls.contains(cellOf(tile) + unit(way))) << "open edge " << tile;
    }

    void checkThings() const {
        // Counters and nests are used from below and the water from above, so reaching them from
        // another side is not enough. Hives and rocks may be used from any side.
        for (const Point counter : world_.counters)
            EXPECT_TRUE(faces(counter, North)) << "counter " << counter;
        for (const Point water : world_.fishingWater) EXPECT_TRUE(faces(water, South)) << "water " << water;
        for (const Store& nest : world_.stores.nests)
            EXPECT_TRUE(faces(nest.at, North)) << "nest " << nest.at;
        for (const Store& hive : world_.stores.beehives) EXPECT_TRUE(faces(hive.at)) << "hive " << hive.at;
        for (const Store& rock : world_.stores.rocks) EXPECT_TRUE(faces(rock.at)) << "rock " << rock.at;
        // The bed must be within reach at home and nowhere else. Home is rm_mansion2 for a player
        // married to Kaitlyn and rm_farmhouse for everyone else.
        const bool home = world_.room == (world_.state.marriedTo(Kaitlyn) ? rm_mansion2 : rm_farmhouse);
        EXPECT_EQ(std::ranges::any_of(world_.sleepSpots, [&](Point bed) { return faces(bed); }), home);
    }

    void checkPeople() const {
        for (const Walker& walker : world_.walkers) EXPECT_TRUE(stands(walker.position)) << walker.name;
        // A copy, so that running through the week leaves the game's own day and time alone.
        GameState state = world_.state;
        // A day has 18 hours, from six to midnight, and one counter runs through all 126 of the
        // week. Hour 40 is day 2, four hours after six.
        for (int hours = 0; hours < daysInWeek * 18; ++hours) {
            state.dayofweek = static_cast<Weekday>(hours / 18);
            state.time = hours % 18 * stepsPerHour;
            for (const Villager villager : villagers) {
                const auto where = whereabouts(state, villager);
                // A villager may be nowhere at that hour, or in another room, which is checked
                // when that room's turn comes.
                if (!where || where->room != world_.room) continue;
                ASSERT_TRUE(stands(where->at)) << villagerNames[villager] << " at " << where->at;
            }
        }
    }

private:
    const World& world_;
    Tiles floor_;
};

Tiles arrivalsIn(Farmer& game, RoomId room) {
    // Works on a copy of the room's arrivals, so the extra one below stays local.
    Tiles arrivals = arrivalsByRoom(game)[room];
    if (room == rm_mansion2) arrivals.insert({416, 192});  // where a load puts the player married to Kaitlyn
    return arrivals;
}

// The seasons move props, the mine and a marriage open ways, and a full field closes some.
TEST(Rooms, EverythingCanBeUsedFromEveryArrival) {
    for (const Season season : {Spring, Summer, Fall, Winter}) {
        // A new game for each season, so that no marriage or crop carries over into the next.
        Farmer game;
        GameState& state = game.state();
        state.season = season;
        // Spring has a closed mine, no marriage and an empty field. Summer opens the mine and
        // fills the field, fall adds the marriage to Rick, and winter has Kaitlyn in his place.
        // Comparing with Fall relies on the order of the seasons.
        state.Event[flag::mineOpen] = season != Spring;
        if (season >= Fall) state.Relation[season == Fall ? Rick : Kaitlyn] = Relation::married;
        if (season != Spring) state.crop_plant.fill("Wheat"), state.crop_growth.fill(7);
        // Fills the barn and the coop, so that checkPeople() also finds out whether each animal
        // stands on reachable floor.
        state.cow = state.sheep = filled<4>(100);
        state.chicken.fill(100);
        for (const RoomId room : gameRooms()) {
            for (const Point arrival : arrivalsIn(game, room)) {
                SCOPED_TRACE(testing::Message()
                             << roomNames[room] << " from " << arrival << " in " << seasonNames[season]);
                // Entered anew for each arrival, since the survey reads the world as it is at that
                // moment.
                game.enter(room, arrival);
                const Survey survey(game.world(), arrival);
                // Ends the test here if the arrival is closed: the floor would be empty, and
                // nearly every later check would fail for that one reason.
                ASSERT_TRUE(survey.stands(arrival));
                survey.checkWaysOut();
                survey.checkThings();
                survey.checkPeople();
            }
        }
    }
}

// How much of the dark about a room's own tiles the view shows before and after them on one axis. Their frame
// reaches half a tile into it; a room smaller than the view stands in its middle.
void expectFilled(int start, int from, int length, int view) {
    // A room from 32, 640 long, in a view of 480 that starts at 16 gives 16 before and -176 after.
    // A negative number means that the view ends inside the room, which is fine. A room only 320
    // long needs the view to start at -48, with 80 on either side.
    const int before = from - start, after = start + view - (from + length);
    if (length <= view) {
        EXPECT_EQ(before, after);
    } else {
        EXPECT_LE(before, tileSize / 2);
        EXPECT_LE(after, tileSize / 2);
    }
}

Rect viewFrom(Point corner) {
    return {corner.x, corner.y, viewSize.x, viewSize.y};
}

bool shows(Rect view, Rect area) {
    // Two opposite corners are enough for a rectangle. The far one is its last pixel, so an area
    // that just touches the edge of the view still counts as shown.
    return view.contains({area.x, area.y}) && view.contains({area.x + area.w - 1, area.y + area.h - 1});
}

TEST(Rooms, FillTheViewFromEveryArrival) {
    Farmer game;
    for (const RoomId room : gameRooms()) {
        const Rect inside = bakedLayouts()[room].inside;
        for (const Point arrival : arrivalsIn(game, room)) {
            SCOPED_TRACE(testing::Message() << roomNames[room] << " from " << arrival);
            game.enter(room, arrival);
            // Read before any step is taken, so this is the view in which the room first appears.
            const Point corner = game.world().viewCorner();
            expectFilled(corner.x, inside.x, inside.w, viewSize.x);
            expectFilled(corner.y, inside.y, inside.h, viewSize.y);
            EXPECT_TRUE(shows(viewFrom(corner), game.player().body()));
        }
    }
}

// Whoever keeps a shop can be seen at the counter, clear of the read-outs, as soon as the player comes in.
TEST(Rooms, ShowTheCounterFromEveryDoorOfAShop) {
    // Turns a length on the gui layer into pixels of the view, rounded up so that the read-outs
    // are never taken for smaller than they are. With a view of 240 on a layer of 480, 101 becomes
    // 51 and not 50.
    const auto inView = [](int gui, int view, int layer) { return (gui * view + layer - 1) / layer; };
    const Rect readouts{0, 0, inView(readoutsArea.x + readoutsArea.w, viewSize.x, guiSize.x),
                        inView(readoutsArea.y + readoutsArea.h, viewSize.y, guiSize.y)};
    Farmer game;
    for (const Shop& shop :
         {itemShop, shippingFacility, smithy, clothingStore, beachShop, animalStore, library, restaurant}) {
        for (const Point arrival : arrivalsIn(game, shop.room)) {
            SCOPED_TRACE(testing::Message() << roomNames[shop.room] << " from " << arrival);
            game.enter(shop.room, arrival);
            const Point corner = game.world().viewCorner();
            // The counter's tile with the headroom above it, where the head of whoever stands
            // there shows.
            const Rect clerk{shop.counter.x, shop.counter.y - headroom, tileSize, tileSize + headroom};
            EXPECT_TRUE(shows(viewFrom(corner), clerk));
            // The read-outs stay fixed to the screen, so the clerk is first moved from room to
            // view coordinates.
            EXPECT_FALSE(readouts.overlaps({clerk.x - corner.x, clerk.y - corner.y, clerk.w, clerk.h}));
        }
    }
}

TEST(Rooms, TheWholeFieldIsOpenGround) {
    Farmer game;
    game.enter(rm_farm, midField);
    // Surveyed from the tile before the farmhouse door, so the field must be open and also
    // connected to the house. The place given to enter() has no part in it.
    const Survey survey(game.world(), {256, 576});
    // The remainder gives the column and the quotient the row, so one index covers the square
    // field row by row.
    for (int tile = 0; tile < fieldTiles; ++tile)
        EXPECT_TRUE(survey.stands(fieldCorner + Point{tile % fieldSide, tile / fieldSide} * tileSize))
            << tile;
}

}  // namespace
}  // namespace furrow
