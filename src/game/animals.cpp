/*
 * Keeps the cows, sheep and hens, which live in fixed slots of GameState: a life above 0 counts
 * the healthy days left, 0 is dead but not yet cleared, and emptySlot is a free place.
 * animalsSleep ages every slot once a night and, for hens, moves the egg counter on, which may
 * settle a chick. clearDeadAnimals then frees the places of the dead. animal() returns references,
 * so writing through a const local here changes the state itself.
 */
#include "game/animals.h"

#include <algorithm>

namespace furrow {
namespace {

// The rows follow the order of AnimalKind, which species() uses as the index. Lifespans are whole
// years of 4 x 31 = 124 days: 620 is five years, 248 two.
constexpr std::array<Species, 3> allSpecies{{
    {"Cow", 4, 620, 1, cowFestival},
    {"Sheep", 4, 496, 1, sheepFestival},
    {"Chicken", 9, 248, 3, chickenFestival},
}};

constexpr int hungerSickens = 2, foodHeals = 3;

template <class Wanted>
std::optional<AnimalId> firstSlot(const GameState& state, AnimalKind kind, Wanted lifeIsWanted) {
    for (std::size_t slot = 0; slot < species(kind).slots; ++slot)
        if (lifeIsWanted(animal(state, {kind, slot}).life)) return AnimalId{kind, slot};
    return std::nullopt;
}

std::optional<AnimalId> settleNewcomer(GameState& state, AnimalKind kind) {
    const auto id = firstSlot(state, kind, [](int life) { return life == emptySlot; });
    if (!id) return id;
    const auto newcomer = animal(state, *id);
    newcomer.life = species(kind).lifespan;
    newcomer.friendship = newcomer.sick = 0;
    return id;
}

void tendNest(GameState& state, std::size_t slot) {
    constexpr AnimalKind hens = AnimalKind::chicken;
    int& counter = state.chicken_egg[slot];
    // A counter of 5 becomes 6 the same night, so with a healthy hen and a free place an egg
    // counted from 0 hatches on the tenth night.
    if (counter >= egg::hatches) {
        counter = 0;
        settleNewcomer(state, hens);
    } else if (counter == egg::broody) {
        // A chick past broody counts as a place taken, so a second egg cannot start to grow
        // towards the same free slot.
        const bool crowded = placesTaken(state, hens) >= static_cast<int>(species(hens).slots);
        const bool broods = !crowded && state.chicken_sick[slot] == 0;
        // Set back to 4, the counter reaches 5 again the next night and the question is asked
        // anew.
        counter += broods ? 1 : -1;  // otherwise it stays an egg
    }
}

void sleep(GameState& state, AnimalId id) {
    const auto beast = animal(state, id);
    // Worked out before the meal is used up, so the last day of food still heals. Without food a
    // healthy animal's sickness goes 2, 4, 6 and its life drops by 3, 5, 7.
    beast.sick =
        std::clamp(beast.sick + (beast.feed == 0 ? hungerSickens : -foodHeals), 0, worstAnimalSickness);
    if (beast.life > 0) {
        beast.feed = std::max(0, beast.feed - 1);
        beast.produce = id.kind == AnimalKind::chicken ? beast.produce + 1 : std::max(0, beast.produce - 1);
        beast.life = std::max(0, beast.life - 1 - beast.sick);
    }
    if (id.kind == AnimalKind::chicken) tendNest(state, id.slot);
}

// Several scenes star the animal in slot 0, so that slot stays filled while any of the kind lives.
void refillFirstSlot(GameState& state, AnimalKind kind) {
    const auto first = animal(state, {kind, 0});
    const auto survivor = firstSlot(state, kind, [](int life) { return life > 0; });
    if (first.life != emptySlot || !survivor) return;
    const auto moved = animal(state, *survivor);
    first.life = moved.life;
    first.feed = moved.feed;
    first.produce = moved.produce;
    first.sick = moved.sick;
    first.friendship = moved.friendship;
    moved.life = emptySlot;
    // The egg went along with the hen, and would otherwise lie in both nests.
    if (kind == AnimalKind::chicken) moved.produce = 0;
}

}  // namespace

const Species& species(AnimalKind kind) {
    return allSpecies[static_cast<std::size_t>(kind)];
}

std::optional<AnimalKind> kindNamedBy(std::string_view name) {
    for (const AnimalKind kind : animalKinds)
        if (name.starts_with(species(kind).name)) return kind;
    return std::nullopt;
}

std::optional<AnimalId> AnimalId::named(std::string_view name) {
    const auto kind = kindNamedBy(name);
    if (!kind || name.size() != species(*kind).name.size() + 1) return std::nullopt;
    // A character below '0' turns into a huge unsigned number, so the next test refuses it just as
    // it refuses the 7 in "Cow7".
    const auto slot = static_cast<std::size_t>(name.back() - '0');
    if (slot >= species(*kind).slots) return std::nullopt;
    return AnimalId{*kind, slot};
}

std::string AnimalId::name() const {
    return std::string(species(kind).name) + std::to_string(slot);
}

int placesTaken(const GameState& state, AnimalKind kind) {
    int taken = 0;
    for (std::size_t slot = 0; slot < species(kind).slots; ++slot) {
        const auto beast = animal(state, {kind, slot});
        if (beast.life != emptySlot) ++taken;
        if (kind == AnimalKind::chicken && beast.produce > egg::broody) ++taken;
    }
    return taken;
}

void buyAnimal(GameState& state, AnimalKind kind) {
    const auto id = settleNewcomer(state, kind);
    if (!id) return;
    const auto bought = animal(state, *id);
    bought.feed = 0;
    bought.dailyTalk = notYet;
    // A hen takes over the counter of her nest, where an egg may still lie from the last one.
    if (kind != AnimalKind::chicken) bought.produce = 0;
}

void animalsSleep(GameState& state) {
    for (const AnimalKind kind : animalKinds)
        for (std::size_t slot = 0; slot < species(kind).slots; ++slot) sleep(state, {kind, slot});
}

int clearDeadAnimals(GameState& state, std::span<const AnimalKind> kinds) {
    int dead = 0;
    for (const AnimalKind kind : kinds) {
        while (const auto id = firstSlot(state, kind, [](int life) { return life == 0; })) {
            const auto beast = animal(state, *id);
            beast.life = emptySlot;
            // Without its mother a chick would never hatch, and would take up a place for ever.
            if (kind == AnimalKind::chicken && beast.produce >= egg::broody) beast.produce = 0;
            ++dead;
        }
    }
    if (dead > 0)
        for (const AnimalKind kind : kinds) refillFirstSlot(state, kind);
    return dead;
}

}  // namespace furrow
