/*
 * Reads and writes the slot files and the window setting as ini text. `forEachSaved` is the one
 * list of saved fields: `fullSave` walks it to write and `readSlot` to read, so a field added
 * there works both ways. Reading lays the values that pass their checks over a new `GameState`,
 * then mends what no single value can show to be wrong, such as an item held twice. The saves go
 * to `filechosen`, which `readSlot` sets to the file it was given.
 */
#include "game/saves.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/animals.h"
#include "game/crops.h"
#include "game/inventory.h"
#include "game/items.h"
#include "runtime/ini.h"
#include "runtime/text.h"

namespace furrow {
namespace {

const std::string settingsFile = "System.ini", scratchFile = "useless.ini";

// Both ends are allowed. The default of 0 to 0 goes with texts and seasons, for which `readValue`
// ignores the range.
struct Range {
    double lowest = 0, highest = 0;
};

// Far above anything a farm can reach, and far enough below the limit of an int to keep adding to.
constexpr double plenty = 1e9;
// `life` begins at -1 because an empty slot has to come back as empty, while 0 means a dead
// animal.
constexpr Range counted{0, plenty}, life{emptySlot, plenty}, animalSickness{0, worstAnimalSickness};

// Calls field(section, key, value, range) for everything that a slot file holds.
template <class State, class Field>
void forEachSaved(State& s, Field field) {
    // The key is the prefix and the index, as in crop0, so moving elements within an array changes
    // what existing files mean. A plant and its growth share a key and differ by section.
    const auto array = [&](const char* section, const std::string& prefix, auto& values, Range range = {}) {
        for (std::size_t i = 0; i < values.size(); ++i)
            field(section, prefix + std::to_string(i), values[i], range);
    };
    field("system", "name", s.name, Range{});
    field("system", "gender", s.gender, Range{});
    field("system", "year", s.year, Range{1, plenty});
    field("system", "season", s.season, Range{});
    field("system", "day", s.day, Range{1, daysInSeason});
    field("system", "dayofweek", s.dayofweek, Range{0, daysInWeek - 1});
    field("system", "gold", s.gold, counted);
    field("system", "debt", s.debt, counted);
    field("system", "sickness", s.sickness, Range{0, worstSickness});
    // Reaches 1e12, past the limit of an int, which the 64-bit `playtime` can hold.
    field("system", "playtime", s.playtime, Range{0, plenty * 1000});
    field("system", "equip", s.equip, Range{});
    for (const Villager candidate : candidates) {
        const std::string name = villagerNames[candidate];
        field("system", "FP_" + name, s.FP[candidate], counted);
        field("system", "Relation_" + name, s.Relation[candidate],
              Range{0, static_cast<int>(Relation::married)});
        field("system", "Event_" + name, s.EventStage[candidate], Range{0, lastStage.value()});
    }
    array("crops_name", "crop", s.crop_plant);
    array("crops", "crop", s.crop_growth, counted);
    array("inventory_name", "inv", s.inv_id);
    array("inventory", "inv", s.inv_num, {0, fullStack});
    array("animal", "beehive", s.beehive, counted);
    array("animal", "cowlife", s.cow, life);
    array("animal", "cowsick", s.cow_sick, animalSickness);
    array("animal", "FPcow", s.FP_cow, counted);
    array("animal", "sheepshear", s.sheep_shear, {0, woolRegrows});
    array("animal", "sheeplife", s.sheep, life);
    array("animal", "sheepsick", s.sheep_sick, animalSickness);
    array("animal", "FPsheep", s.FP_sheep, counted);
    array("animal", "chickenlife", s.chicken, life);
    array("animal", "chickensick", s.chicken_sick, animalSickness);
    array("animal", "chickenfeed", s.chicken_feed, {0, 3});
    array("animal", "chickenegg", s.chicken_egg, {0, egg::hatches - 1});
    array("animal", "FPchicken", s.FP_chicken, counted);
    for (std::size_t i = 0; i < s.Event.size(); ++i) {
        // Events are 0 or 1, except the debt phase, which goes up to 3. An evicted phase of -100
        // is out of range, so reading it leaves the new game's 0.
        const int highest = i == flag::debtPhase ? static_cast<int>(DebtPhase::partnerReduction) : 1;
        field("events", "Event" + std::to_string(i), s.Event[i], Range{0, static_cast<double>(highest)});
    }
}

// Seasons are stored by name, but other enums, such as `Relation`, by number, so renumbering those
// would change the meaning of existing files.
template <class T>
void writeValue(Ini& ini, const std::string& section, const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, std::string>)
        ini.setText(section, key, value);
    else if constexpr (std::is_same_v<T, Season>)
        ini.setText(section, key, std::string(seasonNames[value]));
    else if constexpr (std::is_same_v<T, Stage>)
        ini.setNumber(section, key, value.value());
    else
        ini.setNumber(section, key, static_cast<double>(value));
}

// Leaves `value` alone unless the file has a valid one.
template <class T>
void readValue(const Ini& ini, const std::string& section, const std::string& key, T& value, Range range) {
    if constexpr (std::is_same_v<T, std::string>) {
        value = ini.text(section, key).value_or(value);
    } else if constexpr (std::is_same_v<T, Season>) {
        value = seasonNamed(ini.text(section, key).value_or("")).value_or(value);
    } else {
        const auto number = ini.number(section, key);
        // Tested before any cast, since converting a number that the target type cannot hold is
        // undefined.
        if (!number || *number < range.lowest || *number > range.highest) return;
        // A range from 0 still lets -0 through, and `abs` turns it into 0. Whole-number fields
        // refuse fractions: 2.5 leaves the old value.
        if constexpr (std::is_same_v<T, Stage>)
            value = Stage::of(*number);
        else if constexpr (std::is_same_v<T, double>)
            value = std::abs(*number);
        else if (*number == std::floor(*number))
            value = static_cast<T>(static_cast<std::int64_t>(*number));
    }
}

// A slot survives only with a known item that is not livestock, a count above 0, and no earlier
// slot of the same name. The search sees the slots already cleared, so if slot 2 holds an item
// with a count of 0 and slot 5 holds the same with 3, slot 2 is emptied and slot 5 stays.
void mendInventory(GameState& state) {
    for (std::size_t slot = 0; slot < inventorySlots; ++slot) {
        const Item* item = findItem(state.inv_id[slot]);
        const bool first = std::ranges::find(state.inv_id, state.inv_id[slot]) == &state.inv_id[slot];
        if (item && item->group != ItemGroup::livestock && first && state.inv_num[slot] > 0) continue;
        state.inv_id[slot].clear();
        state.inv_num[slot] = 0;
    }
    // Comes after the loop, so that the equipped item is judged by the mended counts.
    if (equipnum(state) == 0) state.equip.clear();
}

// Plant and growth must agree. A known crop that is at least seeded stays; otherwise the plant
// goes, and growth that would need one falls back to untilled. Growth below seeded is kept, as it
// needs no plant.
void mendField(GameState& state) {
    for (std::size_t tile = 0; tile < fieldTiles; ++tile) {
        if (findCrop(state.crop_plant[tile]) && state.crop_growth[tile] >= growth::seeded) continue;
        state.crop_plant[tile].clear();
        if (state.crop_growth[tile] >= growth::seeded) state.crop_growth[tile] = growth::untilled;
    }
}

// Starts from the old text and overwrites the listed keys; an empty `oldContent` gives a file of
// those keys alone.
std::string fullSave(const GameState& state, const std::string& oldContent) {
    Ini ini(oldContent);
    forEachSaved(state, [&](const char* section, const std::string& key, const auto& value, Range) {
        writeValue(ini, section, key, value);
    });
    return ini.content();
}

}  // namespace

std::string slotFile(int slot) {
    return "KJ" + std::to_string(slot) + ".ini";
}

// Filters before cutting, so that characters the filter drops do not count towards the six.
std::string cleanName(std::string_view typed) {
    return std::string(firstCharacters(printable(typed), longestName));
}

// An unreadable file counts as empty text, which leaves the new game's values and an empty name,
// the sign of an empty slot.
GameState readSlot(Files& files, const std::string& file) {
    const Ini ini(files.read(file).value_or(""));
    GameState state;
    state.filechosen = file;
    forEachSaved(state, [&](const char* section, const std::string& key, auto& value, Range range) {
        readValue(ini, section, key, value, range);
    });
    state.name = cleanName(state.name);
    if (state.gender != "Girl") state.gender = "Boy";
    mendInventory(state);
    mendField(state);
    return state;
}

// Writes only two values and nothing of what the slot held before; `readSlot` supplies the rest
// from the defaults of `GameState`.
FileError saveNewGame(Files& files, const GameState& state) {
    Ini ini;
    ini.setText("system", "name", state.name);
    ini.setText("system", "gender", state.gender);
    return files.write(state.filechosen, ini.content());
}

FileError saveGame(Files& files, const GameState& state) {
    // Only the start of a huge file is ever read, so rubbish kept from one would push the farm out of reach.
    constexpr std::size_t mostWorthKeeping = 100'000;
    std::string old = files.read(state.filechosen).value_or("");
    if (old.size() > mostWorthKeeping) old.clear();
    return files.write(state.filechosen, fullSave(state, old));
}

// Removes the file only after a write without error. `filechosen` is not touched, so the slot
// keeps its last save.
void saveToScratch(Files& files, const GameState& state) {
    if (!files.write(scratchFile, fullSave(state, ""))) std::ignore = files.remove(scratchFile);
}

// Reads first, so an original that cannot be read leaves the target as it was.
FileError copySlot(Files& files, const std::string& from, const std::string& to) {
    const auto content = files.read(from);
    return content ? files.write(to, *content) : FileError("The original cannot be read");
}

std::optional<WindowMode> readWindowMode(Files& files) {
    const double stored = Ini(files.read(settingsFile).value_or(""))
                              .number("Screen", "Option")
                              .value_or(static_cast<int>(WindowMode::win600x400));
    // A missing setting has already become `win600x400`; this turns away numbers such as -1 or 1.5
    // before the cast.
    if (stored < 0 || stored > static_cast<int>(WindowMode::fullStretch) || stored != std::floor(stored))
        return std::nullopt;
    return static_cast<WindowMode>(stored);
}

// A failure has been reported on standard error, and costs only the size of the next start's window.
void storeWindowMode(Files& files, WindowMode mode) {
    // Begins with the present settings, so that storing the mode changes one key instead of
    // replacing the file.
    Ini ini(files.read(settingsFile).value_or(""));
    ini.setNumber("Screen", "Option", static_cast<int>(mode));
    std::ignore = files.write(settingsFile, ini.content());
}

}  // namespace furrow
