/*
 * Reads a room's TOML file into a Room and refuses whatever it does not understand, with the file
 * and line in the message. RoomReader first reads the map, whose legend can put a thing on every
 * tile with a certain letter, then the list of things; both end in place(), where the checks are.
 * connect() runs last because it needs to know all the neighbours. The Room keeps pointers into
 * the library and the terrains, so both must outlive it.
 */
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "room.h"

namespace bake {
namespace {

// Each kind of thing, and the values that it must be given.
const std::map<std::string, std::vector<std::string>> kinds{
    {"prop", {}},
    {"wall", {}},
    {"warp", {"rm", "px", "py"}},
    {"quicktravel", {"rm", "px", "py"}},
    {"door", {}},
    {"shop", {}},
    {"fish", {}},
    {"sleep", {}},
    {"bed", {}},
    {"field", {}},
    {"beehive", {"hive"}},
    {"nest", {"egg"}},
    {"rock", {"rock"}},
};
// A condition added here also needs a case in previewed() in room.cpp, unless it is the name of a
// season.
const std::set<std::string> conditions{
    "spring",      "summer",    "fall",    "winter",          "not_winter",
    "mine_closed", "mine_open", "wedding", "married_kaitlyn", "not_married_kaitlyn"};
// Keys that the reader handles itself. Every other key has to be in the list for its kind, so that
// a misspelt one is reported and not ignored.
const std::set<std::string> commonKeys{"kind", "sprite", "ground", "at", "frame", "flip", "when"};

// Good for one read(), which moves the room out. It keeps references to its arguments, so it must
// not outlive them.
class RoomReader {
public:
    RoomReader(const std::filesystem::path& file, const Library& library, const Terrains& terrains)
        : file_(file), library_(library), terrains_(terrains) {}

    Room read() {
        const toml::table source = parse();
        // The room is named after its file, and bakeRoom() builds the names of its output files
        // from this.
        room_.name = file_.stem();
        room_.seasonal = source["seasonal"].value_or(false);
        if (!source["map"].is_string() || !source["legend"].is_table())
            fail(source, "a room needs a map and a legend");
        readMap(*source.get("map"), *source["legend"].as_table());
        if (const toml::array* things = source["things"].as_array())
            for (const toml::node& entry : *things) readPlaced(entry);
        // Only now are all things in place; any earlier, a post would miss neighbours that come
        // later in the file.
        connect();
        // A member is not moved on return by itself, so without std::move the whole room would be
        // copied.
        return std::move(room_);
    }

private:
    toml::table parse() const {
        try {
            return toml::parse_file(file_.string());
        } catch (const toml::parse_error& error) {
            // A syntax error is reported in the same form as the reader's own errors.
            failAt(error.source().begin.line, std::string(error.description()));
        }
    }

    [[noreturn]] void failAt(std::size_t line, const std::string& why) const {
        throw std::runtime_error(file_.string() + ":" + std::to_string(line) + ": " + why);
    }
    [[noreturn]] void fail(const toml::node& node, const std::string& why) const {
        failAt(node.source().begin.line, why);
    }

    void readMap(const toml::node& map, const toml::table& legend) {
        TerrainMap& ground = room_.ground;
        std::istringstream text(map.value_or(std::string()));
        for (std::string row; std::getline(text, row); ++ground.rows) {
            const std::size_t line = map.source().begin.line + 1 + static_cast<std::size_t>(ground.rows);
            if (ground.rows == 0) ground.columns = static_cast<int>(row.size());
            // The first row sets the width for all. Tiles go into one long list, row by row, so a
            // single short row would shift every tile after it.
            if (std::ssize(row) != ground.columns)
                failAt(line, std::to_string(row.size()) + " tiles in a map " +
                                 std::to_string(ground.columns) + " wide");
            int column = 0;
            for (const char letter : row) {
                // Each byte of a row is one tile, so a legend key must be a single byte; an
                // accented letter in UTF-8 would count as two tiles.
                const toml::node* meaning = legend.get(std::string(1, letter));
                if (!meaning) failAt(line, std::string("'") + letter + "' is not in the legend");
                readTile(*meaning, column++, ground.rows);
            }
        }
        // Checked after the rows are read, so this also catches an empty map.
        if (ground.columns < 15 || ground.rows < 10) fail(map, "a room is at least 15 by 10 tiles");
    }

    // A legend entry is either the name of a terrain or a table with `ground`. Any further key in
    // the table makes it a thing as well, and each tile with that letter gets its own copy.
    void readTile(const toml::node& meaning, int column, int row) {
        const toml::table* table = meaning.as_table();
        const std::string name =
            table ? (*table)["ground"].value_or(std::string()) : meaning.value_or(std::string());
        if (!terrains_.contains(name)) fail(meaning, "no such terrain: " + name);
        room_.ground.tiles.push_back(&terrains_.at(name));
        if (table && table->size() > 1) place(*table, column, row);
    }

    // `at` is one place, [column, row], or a list of them.
    void readPlaced(const toml::node& entry) {
        const toml::table* table = entry.as_table();
        const toml::array* at = table ? (*table)["at"].as_array() : nullptr;
        if (!at || at->empty()) fail(entry, "a thing needs at = [column, row]");
        const auto placeAt = [&](const toml::array* spot) {
            if (!spot || spot->size() != 2) fail(entry, "a place is [column, row]");
            // Places may be fractions: column 2.5 stands half a tile to the right of column 2.
            place(*table, (*spot)[0].value_or(0.0), (*spot)[1].value_or(0.0));
        };
        // The first element decides: [3, 4] is one place and [[3, 4], [5, 4]] is two. Once it is a
        // list, every entry has to be a pair.
        if (!at->front().is_array()) return placeAt(at);
        for (const toml::node& spot : *at) placeAt(spot.as_array());
    }

    void place(const toml::table& table, double column, double row) {
        Thing thing;
        thing.kind = table["kind"].value_or(thing.kind);
        // x and y must be set before chooseSprite() is called, which picks by them.
        thing.x = static_cast<int>(std::lround(column * tileSize));
        thing.y = static_cast<int>(std::lround(row * tileSize));
        thing.frame = table["frame"].value_or(0);
        thing.flip = table["flip"].value_or(false);

        thing.when = table["when"].value_or(std::string());
        if (!kinds.contains(thing.kind)) fail(table, "no such kind: " + thing.kind);
        if (!thing.when.empty() && !conditions.contains(thing.when))
            fail(table, "no such condition: " + thing.when);
        if (const toml::node* sprite = table.get("sprite")) thing.sprite = chooseSprite(*sprite, thing);
        if (!thing.sprite && (thing.kind == "prop" || thing.kind == "door"))
            fail(table, "this needs a sprite");
        // The frame must exist in every season, so the season that starts furthest along is
        // tested. With that start at 3 and 5 frames in all, frame 1 passes (4 < 5) and frame 2
        // fails.
        if (thing.sprite &&
            thing.frame + std::ranges::max(thing.sprite->seasons) >= std::ssize(thing.sprite->frames))
            fail(table, "its sprite has no such frame");
        readValues(table, thing);
        room_.things.push_back(std::move(thing));
    }

    // Of a list of sprites, the place decides which one stands there.
    const Sprite* chooseSprite(const toml::node& names, const Thing& thing) const {
        const toml::node* chosen = &names;
        // Only the position and a fixed number go into the choice, so it does not depend on the
        // order of things in the file. Noise of 0.6 over three names gives 1.8, cut down to index
        // 1. Moving a thing may change its sprite.
        if (const toml::array* list = names.as_array(); list && !list->empty())
            chosen = list->get(static_cast<std::size_t>(whiteNoise(thing.x, thing.y, 7) *
                                                        static_cast<double>(list->size())));
        const std::string name = chosen->value_or(std::string());
        const Sprite* sprite = library_.sprite(name);
        if (!sprite) fail(names, "no such sprite: " + name);
        // The layout gets only the name of the lit sprite, so a wrong one has to be caught here.
        if (!sprite->lit.empty() && !library_.sprite(sprite->lit))
            fail(names, "no such sprite: " + sprite->lit);
        return sprite;
    }

    void readValues(const toml::table& table, Thing& thing) const {
        const auto& needed = kinds.at(thing.kind);
        for (const auto& [key, value] : table) {
            const std::string name(key.str());
            if (commonKeys.contains(name)) continue;
            if (std::ranges::find(needed, name) == needed.end())
                fail(table, "a " + thing.kind + " has no " + name);
            // Text is kept as it is, and a whole number becomes text: 12 is stored as "12".
            thing.values[name] = value.value_or(std::to_string(value.value_or(0)));
        }
        // Unknown keys have failed above and a table cannot hold a key twice, so comparing the
        // counts is enough to find a missing value.
        if (thing.values.size() != needed.size())
            fail(table, "a value of this " + thing.kind + " is missing");
    }

    // Fences and the like take their frame from their neighbours: north 1, east 2, south 4, west 8.
    void connect() {
        // Posts join only if they share the same sprite and stand exactly one tile apart.
        // Conditions are not looked at, so a post that is there only at times still counts.
        std::set<std::tuple<const Sprite*, int, int>> posts;
        for (const Thing& thing : room_.things) posts.emplace(thing.sprite, thing.x, thing.y);
        for (Thing& thing : room_.things) {
            if (!thing.sprite || !thing.sprite->connects) continue;
            const auto has = [&](int dx, int dy) {
                return posts.contains({thing.sprite, thing.x + dx * tileSize, thing.y + dy * tileSize});
            };
            // Neighbours to the east and south give 2 + 4 = 6, and a post alone gives 0. Such a
            // sprite thus needs its frames in this order, up to 15, and any `frame` from the file
            // is overwritten.
            thing.frame = has(0, -1) + has(1, 0) * 2 + has(0, 1) * 4 + has(-1, 0) * 8;
        }
    }

    const std::filesystem::path& file_;
    const Library& library_;
    const Terrains& terrains_;
    Room room_;
};

}  // namespace

Room readRoom(const std::filesystem::path& file, const Library& library, const Terrains& terrains) {
    return RoomReader(file, library, terrains).read();
}

}  // namespace bake
