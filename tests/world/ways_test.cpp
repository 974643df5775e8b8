// The ways people walk: lamps, signs, benches and pots stand beside them, since grid movement does not slide
// round anything. Each room is walked between the places that people make for, once as it stands and once
// with its small props lifted out; a prop that lengthens a walk, or adds a turn to it, stands in a lane, and
// one that walls in the last free side of a step squeezes the lane to a single tile.
#include <set>
#include <sstream>

#include "roomentry/timetable.h"
#include "support/arrivals.h"
#include "world/scenery.h"

namespace furrow {
namespace {

using Cells = std::set<Point>;

constexpr int smallProp = 2;  // tiles of wall, at most, that a lamp, a bench or a cart brings

struct Walk {
    int tiles = 0, turns = 0;

    auto operator<=>(const Walk&) const = default;
};

// The cells that a walk between the two crosses, shortest first and then with the fewest turns. No warp but
// the two ends may be crossed, since stepping on one leaves the room.
std::optional<std::vector<Point>> route(Grid grid, Point from, Point to) {
    grid.set(to, false);
    return grid.route(from, to);
}

std::optional<Walk> measure(const std::optional<std::vector<Point>>& cells) {
    if (!cells) return std::nullopt;
    const std::vector<Point>& way = *cells;
    Walk walk{static_cast<int>(way.size()) - 1, 0};
    for (std::size_t i = 2; i < way.size(); ++i) walk.turns += way[i] - way[i - 1] != way[i - 1] - way[i - 2];
    return walk;
}

std::ostream& operator<<(std::ostream& out, const std::optional<Walk>& walk) {
    if (!walk) return out << "no way";
    return out << walk->tiles << " tiles, " << walk->turns << " turns";
}

struct Prop {
    std::string sprite;
    Point at;
    Cells cells;
};

// Every placed thing of the room that walls in some ground, with the tiles that it alone walls in.
std::vector<Prop> propsOf(const World& world) {
    std::vector<Prop> props;
    for (const Placement& thing : bakedLayouts()[world.room].things) {
        if (thing.kind != "prop" || !isPresent(thing, world.state)) continue;
        Prop prop{std::string(thing.text("sprite")), thing.at, {}};
        std::istringstream tiles(std::string(thing.text("solid")));
        Point tile;
        for (char colon = 0, comma = 0; tiles >> tile.x >> colon >> tile.y; tiles >> comma)
            prop.cells.insert(cellOf(tile));
        if (!prop.cells.empty()) props.push_back(std::move(prop));
    }
    return props;
}

bool touch(const Prop& a, const Prop& b) {
    return std::ranges::any_of(a.cells, [&](Point cell) {
        return std::ranges::any_of(allDirections,
                                   [&](Direction way) { return b.cells.contains(cell + unit(way)); });
    });
}

// The props that wall in a tile or two: lamps, signs, benches, carts, pots. Small pieces that touch, such as
// the posts of a fence or a hedge, make one thing.
std::vector<Prop> smallPropsOf(const World& world) {
    std::vector<Prop> pieces = propsOf(world), small;
    std::erase_if(pieces, [](const Prop& piece) { return piece.cells.size() > smallProp; });
    for (const Prop& piece : pieces) {
        Prop whole = piece;
        for (std::size_t grown = 0; grown != whole.cells.size();) {
            grown = whole.cells.size();
            for (const Prop& other : pieces)
                if (touch(whole, other)) whole.cells.insert(other.cells.begin(), other.cells.end());
        }
        if (whole.cells.size() <= smallProp) small.push_back(piece);
    }
    return small;
}

// Two farm rooms that no game enters.
// The cells of each room's arrival points.
std::map<RoomId, Cells> arrivalCells(Farmer& game) {
    std::map<RoomId, Cells> cells;
    for (const auto& [room, points] : arrivalsByRoom(game))
        for (const Point point : points) cells[room].insert(cellOf(point));
    return cells;
}

// Where the villagers stand through an ordinary week, in their homes, haunts and shops; a clerk is met from
// the counter's front, which the counters bring.
std::map<RoomId, Cells> haunts() {
    std::map<RoomId, Cells> cells;
    for (int day = Monday; day <= Sunday; ++day)
        for (int hour = 6; hour < 24; ++hour)
            for (const Villager villager : villagers) {
                const GameState state{.dayofweek = static_cast<Weekday>(day), .time = clockTime(hour)};
                const auto where = whereabouts(state, villager);
                if (where && !where->behindCounter) cells[where->room].insert(cellOf(where->at));
            }
    return cells;
}

// The places of the room that people make for: its arrival points, exits, doorsteps, counters and the spots
// where villagers stand; on the farm also the field's corners and the ends of the piers.
struct Places {
    Cells main, others;
    Cells haunts;  // walked to from anywhere, but only a longer walk counts there: open ground has turns
};

Places placesIn(const World& world, const Cells& arrivals, const Cells& haunts) {
    Places places;
    for (const Warp& warp : world.warps) places.main.insert(cellOf(warp.at));
    for (const Point fishing : world.fishingWater) places.main.insert(cellOf(fishing) - unit(South));
    if (world.field) {
        const Point corner = cellOf(fieldCorner), far{fieldSide, fieldSide};
        for (const Point offset : {Point{-1, -1}, Point{far.x, -1}, Point{-1, far.y}, far})
            places.main.insert(corner + offset);
    }
    for (const Placement& thing : bakedLayouts()[world.room].things)
        if (thing.kind == "door" && isPresent(thing, world.state))
            places.others.insert(cellOf(thing.at) + unit(South));
    for (const Point counter : world.counters) places.others.insert(cellOf(counter) + unit(South) * 2);
    places.others.insert(arrivals.begin(), arrivals.end());
    std::erase_if(places.others, [&](Point cell) { return places.main.contains(cell); });
    for (const Point cell : haunts)
        if (!places.main.contains(cell) && !places.others.contains(cell)) places.haunts.insert(cell);
    if (world.room != rm_farm) places.others.merge(places.main);
    return places;
}

// How many walks between the places are slowed on the closed grid against the open one, and where.
struct Survey {
    int walks = 0, slowed = 0, slowedMain = 0;
    std::set<std::string> squeezing;  // the props that leave some walk a lane of one tile
    std::ostringstream report;
};

constexpr int doorway = 2;  // steps at each end of a walk, where doors and counters make the way narrow

// Whether both sides of the walk's step into way[i] are walled in.
bool narrow(const Grid& grid, const std::vector<Point>& way, std::size_t i) {
    const Point step = way[i] - way[i - 1], side{step.y, step.x};
    return grid.blocked(way[i] + side) && grid.blocked(way[i] - side);
}

// The props that wall in the last free side of a step of the walk, away from its ends. A prop at the mouth of
// a stair or a bridge, which is a single tile wide anyway, narrows nothing.
void squeeze(const std::vector<Point>& way, const Grid& closed, const Grid& open,
             const std::vector<Prop>& props, std::set<std::string>& squeezing) {
    for (std::size_t i = doorway; i + doorway < way.size(); ++i) {
        if (!narrow(closed, way, i) || narrow(open, way, i)) continue;
        if (narrow(open, way, i - 1) || narrow(open, way, i + 1)) continue;
        const Point step = way[i] - way[i - 1], side{step.y, step.x};
        const Point left = way[i] + side, right = way[i] - side;
        for (const Prop& prop : props) {
            if (!prop.cells.contains(left) && !prop.cells.contains(right)) continue;
            std::ostringstream name;
            name << prop.sprite << ' ' << prop.at;
            squeezing.insert(name.str());
        }
    }
}

Survey tally(const Grid& closed, const Grid& open, const std::vector<Prop>& props, const Places& places) {
    std::vector<Point> ends(places.main.begin(), places.main.end());
    ends.insert(ends.end(), places.others.begin(), places.others.end());
    ends.insert(ends.end(), places.haunts.begin(), places.haunts.end());
    Survey result;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        for (std::size_t j = i + 1; j < ends.size(); ++j) {
            const auto cells = route(closed, ends[i], ends[j]);
            const auto way = measure(cells);
            const auto clear = route(open, ends[i], ends[j]);
            if (!clear) continue;
            ++result.walks;
            if (cells) squeeze(*cells, closed, open, props, result.squeezing);
            const bool toHaunt = places.haunts.contains(ends[i]) || places.haunts.contains(ends[j]);
            if (way && (toHaunt ? way->tiles <= measure(clear)->tiles : *way <= *measure(clear))) continue;
            ++result.slowed;
            result.slowedMain += places.main.contains(ends[i]) && places.main.contains(ends[j]);
            result.report << "\n  " << ends[i] * tileSize << " to " << ends[j] * tileSize << ": " << way
                          << " instead of " << measure(clear) << ", for";
            for (const Prop& prop : props)
                if (std::ranges::any_of(*clear, [&](Point cell) { return prop.cells.contains(cell); }))
                    result.report << ' ' << prop.sprite << ' ' << prop.at;
        }
    }
    return result;
}

// The room as it stands against the room without its small props.
Survey survey(const World& world, const Places& places) {
    Grid closed = world.walls;
    for (const Warp& warp : world.warps) closed.set(cellOf(warp.at), true);
    Grid open = closed;
    const std::vector<Prop> props = smallPropsOf(world);
    for (const Prop& prop : props)
        for (const Point cell : prop.cells) open.set(cell, false);
    return tally(closed, open, props, places);
}

// A lane two tiles wide between two doors, and a lamp in or beside it.
TEST(Ways, AreSlowedOnlyByWhatStandsInThem) {
    Grid walls(8, 5);
    for (int column = 0; column < 8; ++column) walls.set({column, 0}, true), walls.set({column, 3}, true);
    for (int column = 0; column < 8; ++column) walls.set({column, 4}, column != 3);
    const Places doors{{{0, 1}, {7, 1}}, {}};
    const struct {
        Point lamp;
        int slowed;
        bool squeezes;
    } cases[] = {
        {{3, 1}, 1, true},   // on the line between the doors: a turn or two more
        {{3, 2}, 0, true},   // the lane's other row: as quick, but a single tile wide there
        {{3, 4}, 0, false},  // in a nook beside the lane
        {{0, 2}, 0, false},  // beside a door
    };
    for (const auto& [lamp, slowed, squeezes] : cases) {
        Grid closed = walls;
        closed.set(lamp, true);
        const Survey found = tally(closed, walls, {{"lamp", lamp * tileSize, {lamp}}}, doors);
        EXPECT_EQ(found.slowedMain, slowed) << lamp;
        EXPECT_EQ(found.squeezing.size(), squeezes ? 1u : 0u) << lamp;
    }
    Grid neck = walls, shut = walls;
    for (int column = 0; column < 8; ++column) neck.set({column, 2}, true), shut.set({column, 2}, true);
    shut.set({3, 1}, true);
    const Survey blocked = tally(shut, neck, {}, doors);
    EXPECT_EQ(blocked.walks, 1);
    EXPECT_EQ(blocked.slowedMain, 1);
    EXPECT_THAT(blocked.report.str(), testing::HasSubstr("no way instead of 7 tiles, 0 turns"));
}

// Each season brings or takes some props, the mine's mouth opens, and a marriage opens the farm's gate. The
// field is full, since no one's way may cross it.
TEST(Ways, HaveNoSmallPropsInThem) {
    auto standing = haunts();
    for (const Season season : {Spring, Summer, Fall, Winter}) {
        Farmer game;
        GameState& state = game.state();
        state.season = season;
        state.Event[flag::mineOpen] = season != Spring;
        if (season == Winter) state.Relation[Kaitlyn] = Relation::married;
        state.crop_plant.fill("Wheat"), state.crop_growth.fill(7);
        auto arrivals = arrivalCells(game);
        for (const RoomId room : gameRooms()) {
            if (!isEverEntered(room)) continue;
            game.enter(room, {});
            const auto found = survey(game.world(), placesIn(game.world(), arrivals[room], standing[room]));
            SCOPED_TRACE(testing::Message()
                         << roomNames[room] << " in " << seasonNames[season] << ", " << found.slowed << " of "
                         << found.walks << " walks slowed:" << found.report.str());
            EXPECT_LE(found.slowed * 20, found.walks);
            EXPECT_EQ(found.slowedMain, 0);
            EXPECT_THAT(found.squeezing, testing::IsEmpty()) << "squeeze a lane to one tile";
        }
    }
}

}  // namespace
}  // namespace furrow
