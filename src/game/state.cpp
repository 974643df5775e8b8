/*
 * Finds the player's partner or spouse and keeps friendship and sickness within their limits.
 */
#include "game/state.h"

#include <algorithm>

namespace furrow {

std::optional<Villager> GameState::partner() const {
    for (const Villager candidate : candidates)
        if (Relation[candidate] >= furrow::Relation::dating) return candidate;
    return std::nullopt;
}

std::optional<Villager> GameState::spouseAtTheFarm() const {
    for (const Villager candidate : candidates)
        if (candidate != Kaitlyn && marriedTo(candidate)) return candidate;
    return std::nullopt;
}

void GameState::addFriendship(Villager candidate, int points) {
    FP[candidate] = std::max(0, FP[candidate] + points);
}

// With a sickness of 8, adding 3 gives 11, which passes 10 and so becomes 25.
void GameState::addSickness(int amount) {
    if (sick()) return;
    sickness += amount;
    if (sick()) sickness = worstSickness;
}

}  // namespace furrow
