/*
 * Moves produce from the world's counters into the inventory and draws the rocks, hives and nests
 * from those same counters. Honey, eggs, milk and wool go through collect(), and their counters
 * change only when it succeeds, so a full inventory leaves the produce where it was. Rocks give
 * their ore by chance instead. A Store's index must be valid in the matching `GameState` array.
 */
#include "world/produce.h"

#include "game/inventory.h"
#include "game/ores.h"
#include "world/world.h"

namespace furrow {
namespace {

constexpr int hiveHalfFull = 3, hiveFull = 6;  // nights
constexpr int snowyHiveFrame = 3;

constexpr double tendingCost = 2;

// Adds one unit and says so, or says why not. `refusal` is null when there is something to take.
bool collect(World& world, const std::string& item, const char* refusal) {
    // The item is added only if nothing speaks against it, so a refused attempt leaves the
    // inventory untouched.
    if (!refusal && !addItem(world.state, item)) refusal = noFreeSpace;
    if (refusal) {
        world.openBox(BoxRequest::notice(refusal));
        return false;
    }
    world.openBox(BoxRequest::notice("Obtained " + item + "!", item));
    world.context.audio.play("snd_collect");
    return true;
}

// Milking and shearing are work, and the player who collapses over it never sees the notice.
void tend(World& world, AnimalId id, const std::string& item, const char* alreadyDone, int doneFor) {
    const auto beast = animal(world.state, id);
    if (collect(world, item, beast.produce != 0 ? alreadyDone : nullptr)) {
        beast.produce = doneFor;
        beast.friendship += careBonus;
        world.state.spendEnergy(tendingCost);
    }
    // This is tested after a refusal too, and the blackout check keeps a collapse already under
    // way from starting again.
    if (world.state.energy <= 0 && world.control.blackout == Blackout::none) world.passOut();
}

}  // namespace

// The result points into the vector, so it must not be kept across changes to it; null means that
// nothing overlaps.
const Store* storeAt(const std::vector<Store>& stores, Point place) {
    for (const Store& store : stores)
        if (tileAt(store.at).overlaps(tileAt(place))) return &store;
    return nullptr;
}

void hitRock(World& world, std::size_t rock) {
    const Ore* ore = findOre(world.state.rock[rock]);
    // Each blow draws afresh and no count of earlier blows is kept, so `hits` sets the odds rather
    // than a number of blows.
    if (!ore || world.context.random.upTo(ore->hits - 1) != 0) return;
    if (addItem(world.state, ore->name))
        world.state.rock[rock].clear();
    else
        world.openBox(BoxRequest::notice("You don't have any free space."));
}

void gethoney(World& world, std::size_t hive) {
    int& nights = world.state.beehive[hive];
    if (collect(world, "Honey", nights < hiveFull ? "The bees have not made honey yet." : nullptr))
        nights = 0;
}

void getegg(World& world, std::size_t slot) {
    int& counter = world.state.chicken_egg[slot];
    const char* refusal = counter == 0 ? "There is nothing here." : "It's a healthy chick.";
    // The refusal was picked before it is known to be needed; it is dropped when the counter
    // stands for an egg in the nest.
    if (!collect(world, "Egg", egg::inNest(counter) ? nullptr : refusal)) return;
    counter = 0;
    world.state.FP_chicken[slot] += careBonus;
}

void getmilk(World& world, std::size_t slot) {
    tend(world, {AnimalKind::cow, slot}, "Milk", "She has already been milked.", 1);
}

void getwool(World& world, std::size_t slot) {
    tend(world, {AnimalKind::sheep, slot}, "Wool", "It has already been sheared.", woolRegrows);
}

void Stores::sketch(Sketch& sketch, const GameState& state) const {
    for (const Store& rock : rocks) {
        const Ore* ore = findOre(state.rock[rock.index]);
        sketch.add(Plane::standing, "spr_rock", ore ? ore->frame : 0, rock.at);
    }
    for (const Store& hive : beehives) {
        const int nights = state.beehive[hive.index], first = state.season == Winter ? snowyHiveFrame : 0;
        // Each threshold reached adds one frame: 4 nights in winter give 3 + 1 + 0 = 4, and 6
        // nights in summer give 0 + 1 + 1 = 2.
        sketch.add(Plane::standing, "spr_beehive", first + (nights >= hiveHalfFull) + (nights >= hiveFull),
                   hive.at);
    }
    for (const Store& nest : nests) {
        const int counter = state.chicken_egg[nest.index];
        sketch.add(Plane::standing, "spr_nest", (counter > 0) + (counter >= egg::broody), nest.at);
    }
}

}  // namespace furrow
