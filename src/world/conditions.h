// The tests that the story makes of the game, written so that they can be joined with &&, || and !.
#pragma once

#include <functional>
#include <vector>

#include "game/state.h"

namespace furrow {

class World;

class Condition {
public:
    Condition();  // always holds
    explicit Condition(std::function<bool(const World&)> test);
    bool operator()(const World& world) const { return test_(world); }

private:
    std::function<bool(const World&)> test_;
};

Condition operator&&(const Condition& a, const Condition& b);
Condition operator||(const Condition& a, const Condition& b);
Condition operator!(const Condition& a);

// For whatever has no word of its own below.
Condition stateIs(std::function<bool(const GameState&)> test);

Condition on(Date date);
Condition on(std::vector<Weekday> weekdays);
// From the first hour up to, but not including, the second.
Condition hours(int from, int before);
Condition stageIs(Villager candidate, Stage stage);
Condition relationIs(Villager candidate, Relation relation);
Condition friendship(Villager candidate, int atLeast);
Condition hasPartner();
// The game is played with the on-screen pad and buttons.
Condition byTouch();

}  // namespace furrow
