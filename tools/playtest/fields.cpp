/*
 * Lists the fields of GameState once, in forEachField, and uses that list both to write them out
 * and to set them. fieldsOf sends each through toJson, while setField looks for a matching name
 * and sends the value through fits and assign. The type of the field picks the conversion at
 * compile time, so an added type needs a look at all three. Changes are made to a copy, which
 * replaces the real state only when the whole assignment has succeeded.
 */
#include "fields.h"

#include <cmath>
#include <limits>

namespace furrow {
namespace {

// clang-format off
#define FIELD(name) visit(#name, state.name)
// State is a template parameter so that the same list works on a const state for reading and on a
// mutable one for setting. The order here is the order of the printed fields, since Json keeps
// insertion order.
template <class State, class Visit>
void forEachField(State& state, Visit visit) {
    FIELD(season), FIELD(day), FIELD(dayofweek), FIELD(year), FIELD(time), FIELD(playtime);
    FIELD(name), FIELD(gender), FIELD(gold), FIELD(debt), FIELD(energy), FIELD(sickness), FIELD(equip);
    FIELD(px), FIELD(py), FIELD(facing), FIELD(freeze), FIELD(inv_id), FIELD(inv_num);
    FIELD(crop_plant), FIELD(crop_growth), FIELD(crop_water), FIELD(rock), FIELD(beehive);
    FIELD(cow), FIELD(cow_feed), FIELD(cow_milk), FIELD(cow_sick), FIELD(FP_cow), FIELD(DailyTalk_cow);
    FIELD(sheep), FIELD(sheep_feed), FIELD(sheep_shear), FIELD(sheep_sick), FIELD(FP_sheep), FIELD(DailyTalk_sheep);
    FIELD(chicken), FIELD(chicken_feed), FIELD(chicken_egg), FIELD(chicken_sick), FIELD(FP_chicken);
    FIELD(DailyTalk_chicken), FIELD(Event), FIELD(activeEvent), FIELD(pathwait);
    FIELD(holiday), FIELD(festival_occur), FIELD(festival_points), FIELD(festival_place), FIELD(festival_place_points);
    FIELD(music), FIELD(game_version), FIELD(filechosen), FIELD(mdialog);
    for (const Villager villager : villagers) {
        const std::string name = villagerNames[villager];
        visit("DailyTalk_" + name, state.DailyTalk[villager]);
        // The remaining four fields are listed for candidates only, so naming one of them for
        // another villager is an unknown field.
        if (!isCandidate(villager)) continue;
        visit("FP_" + name, state.FP[villager]);
        visit("Relation_" + name, state.Relation[villager]);
        visit("Event_" + name, state.EventStage[villager]);
        visit("DailyPresent_" + name, state.DailyPresent[villager]);
    }
}
#undef FIELD
// clang-format on

template <class T>
concept Array = requires {
    std::tuple_size<T>::value;
};

// Arrays are converted element by element through this same function. What reaches the last
// branch, such as bools, ints and most enums, is written as a whole number, so true comes out as
// 1.
template <class T>
Json toJson(const T& value) {
    if constexpr (Array<T>) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(toJson(element));
        return list;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, Season>) {
        return seasonNames[value];
    } else if constexpr (std::is_same_v<T, Stage>) {
        return plainNumber(value.value());
    } else if constexpr (std::is_same_v<T, double>) {
        return plainNumber(value);
    } else {
        return static_cast<std::int64_t>(value);
    }
}

void expect(bool holds, const Json& value) {
    if (!holds) throw std::runtime_error(value.dump() + " does not fit that field");
}

template <class T>
bool fits(double number) {
    const auto within = [&](auto lowest, auto highest) {
        return number >= static_cast<double>(lowest) && number <= static_cast<double>(highest);
    };
    // Stages are tested before the whole-number rule below, because values such as 2.05 are valid.
    if constexpr (std::is_same_v<T, Stage>) return within(0, lastStage.value());
    if (!std::is_same_v<T, double> && number != std::floor(number)) return false;
    if constexpr (std::is_same_v<T, bool>) return within(false, true);
    if constexpr (std::is_same_v<T, Weekday>) return within(Monday, Sunday);
    // Within the range only multiples of North are directions, so the numbers between them are
    // refused.
    if constexpr (std::is_same_v<T, Direction>) return within(East, South) && std::fmod(number, North) == 0;
    if constexpr (std::is_same_v<T, Gate>) return within(Gate::free, Gate::held);
    if constexpr (std::is_same_v<T, Relation>) return within(Relation::stranger, Relation::married);
    if constexpr (std::is_same_v<T, Music>) return within(Music::silence, Music::love) && number != 0;
    // Ints, and doubles as well, are held to the range of int. That keeps the get<int> in assign
    // from overflowing.
    return within(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

template <class T>
void assign(T& field, const Json& value) {
    if constexpr (Array<T>) {
        // An array must be given at its full length. An element may fail after earlier ones were
        // stored, which is harmless only because setField passes in a copy.
        expect(value.is_array() && value.size() == field.size(), value);
        for (std::size_t i = 0; i < field.size(); ++i) assign(field[i], value[i]);
    } else if constexpr (std::is_same_v<T, std::string>) {
        expect(value.is_string(), value);
        field = value;
    } else if constexpr (std::is_same_v<T, Season>) {
        const auto season = seasonNamed(value.is_string() ? value.get<std::string>() : "");
        expect(season.has_value(), value);
        field = *season;
    } else {
        // is_number comes first since converting any other JSON value to double would throw a
        // different error. JSON true and false are not numbers, so a bool field takes 0 or 1.
        expect(value.is_number() && fits<T>(value), value);
        if constexpr (std::is_same_v<T, Stage>)
            field = Stage::of(value);
        else if constexpr (std::is_same_v<T, double>)
            field = value;
        else
            field = static_cast<T>(value.get<int>());
    }
}

}  // namespace

// 3.0 becomes the integer 3, while 2.05 stays as it is.
Json plainNumber(double value) {
    return value == std::floor(value) ? Json(std::llround(value)) : Json(value);
}

Json fieldsOf(const GameState& state) {
    // These two sizes are for reading only: forEachField does not list them, so setField does not
    // know them.
    Json fields{{"inventory", inventorySlots}, {"fieldsize", fieldTiles}};
    forEachField(state, [&](const std::string& name, const auto& value) { fields[name] = toJson(value); });
    return fields;
}

void setField(GameState& state, const std::string& field, const Json& value) {
    GameState changed = state;
    bool found = false;
    const auto offer = [&](const std::string& name, auto& target) {
        if (name != field) return;
        assign(target, value);
        found = true;
    };
    forEachField(changed, [&]<class T>(const std::string& name, T& target) {
        offer(name, target);
        // An array is offered whole and then by element, so \"inv_id[3]\" matches at i = 3. The
        // prefix test merely saves building names: \"cow_feed[1]\" also starts with \"cow\", but
        // offer compares the full name and turns down \"cow[1]\".
        if constexpr (Array<T>)
            for (std::size_t i = 0; i < target.size() && field.starts_with(name); ++i)
                offer(name + '[' + std::to_string(i) + ']', target[i]);
    });
    if (!found) throw std::runtime_error("there is no field " + field);
    state = std::move(changed);
}

}  // namespace furrow
