/*
 * Wraps tests of the world in objects that can be stored with a scene and asked later. Joined
 * conditions hold copies of their parts, and the world is read anew at each asking. Most of the
 * named tests go through stateIs, while hours reads the controller.
 */
#include "world/conditions.h"

#include <algorithm>

#include "world/world.h"

namespace furrow {

// A condition that holds everywhere leaves the other side of && unchanged, so it can stand for "no
// further demand".
Condition::Condition() : test_([](const World&) { return true; }) {}
Condition::Condition(std::function<bool(const World&)> test) : test_(std::move(test)) {}

// Both sides are built at once, but the second is asked only if the first holds.
Condition operator&&(const Condition& a, const Condition& b) {
    return Condition([=](const World& world) { return a(world) && b(world); });
}

Condition operator||(const Condition& a, const Condition& b) {
    return Condition([=](const World& world) { return a(world) || b(world); });
}

Condition operator!(const Condition& a) {
    return Condition([=](const World& world) { return !a(world); });
}

Condition stateIs(std::function<bool(const GameState&)> test) {
    return Condition([test = std::move(test)](const World& world) { return test(world.state); });
}

Condition on(Date date) {
    return stateIs([=](const GameState& state) { return state.date() == date; });
}

Condition on(std::vector<Weekday> weekdays) {
    return stateIs([=](const GameState& state) { return std::ranges::count(weekdays, state.dayofweek) > 0; });
}

// A range cannot run past midnight: with from 22 and before 2 no hour passes both tests.
Condition hours(int from, int before) {
    return Condition(
        [=](const World& world) { return world.control.thour >= from && world.control.thour < before; });
}

Condition stageIs(Villager candidate, Stage stage) {
    return stateIs([=](const GameState& state) { return state.EventStage[candidate] == stage; });
}

Condition relationIs(Villager candidate, Relation relation) {
    return stateIs([=](const GameState& state) { return state.Relation[candidate] == relation; });
}

Condition friendship(Villager candidate, int atLeast) {
    return stateIs([=](const GameState& state) { return state.FP[candidate] >= atLeast; });
}

Condition hasPartner() {
    return stateIs([](const GameState& state) { return state.partner().has_value(); });
}

// std::function accepts a pointer to a member and applies it to the state it is given.
Condition byTouch() {
    return !stateIs(&GameState::onPC);
}

}  // namespace furrow
