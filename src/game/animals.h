// Cows, sheep and hens: one set of rules, and a row of differences for each kind.
#pragma once

#include <span>

#include "game/state.h"

namespace furrow {

enum class AnimalKind { cow, sheep, chicken };
inline constexpr std::array animalKinds{AnimalKind::cow, AnimalKind::sheep, AnimalKind::chicken};

struct Species {
    std::string_view name;
    std::size_t slots;
    int lifespan;  // days
    int mealDays;  // how long one Wheat lasts
    Date festival;
};

const Species& species(AnimalKind kind);
// The kind whose name this one begins with.
std::optional<AnimalKind> kindNamedBy(std::string_view name);

struct AnimalId {
    // "Cow2" is the cow in slot 2. A name without a valid slot digit is no farm animal.
    static std::optional<AnimalId> named(std::string_view name);
    std::string name() const;

    AnimalKind kind;
    std::size_t slot;
};

// One slot's entries in the arrays of its kind. `produce` is `cow_milk`, `sheep_shear` or `chicken_egg`.
template <class Int>
struct AnimalFields {
    Int &life, &feed, &produce, &sick, &friendship, &dailyTalk;
};

template <class State>
auto animal(State& s, AnimalId id) {
    using Fields = AnimalFields<std::remove_reference_t<decltype(s.cow[0])>>;
    const std::size_t i = id.slot;
    if (id.kind == AnimalKind::cow)
        return Fields{s.cow[i], s.cow_feed[i], s.cow_milk[i], s.cow_sick[i], s.FP_cow[i], s.DailyTalk_cow[i]};
    if (id.kind == AnimalKind::sheep)
        return Fields{s.sheep[i],      s.sheep_feed[i], s.sheep_shear[i],
                      s.sheep_sick[i], s.FP_sheep[i],   s.DailyTalk_sheep[i]};
    return Fields{s.chicken[i],      s.chicken_feed[i], s.chicken_egg[i],
                  s.chicken_sick[i], s.FP_chicken[i],   s.DailyTalk_chicken[i]};
}

constexpr int careBonus = 500;  // friendship for feeding, milking, shearing, an egg or a first talk
constexpr int worstAnimalSickness = 10;
constexpr int woolRegrows = 3;  // nights

// `chicken_egg` counts nights: an egg lies in the nest until `broody`, and a chick grows after it.
namespace egg {
constexpr int broody = 5, hatches = 11;
constexpr bool inNest(int counter) {
    return counter > 0 && counter < broody;
}
}  // namespace egg

// The places taken, by the living, the dead not yet found, and chicks.
int placesTaken(const GameState& state, AnimalKind kind);
// Puts a newly bought animal in the first empty slot.
void buyAnimal(GameState& state, AnimalKind kind);
void animalsSleep(GameState& state);
// Empties the slots of the dead, moves a survivor up if slot 0 is then empty, and returns how many died.
int clearDeadAnimals(GameState& state, std::span<const AnimalKind> kinds);

}  // namespace furrow
