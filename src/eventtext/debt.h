// What the Payment Day scenes and their pages both need to know.
#pragma once

#include "game/villagers.h"
#include "world/conditions.h"

namespace furrow {

// The step of the payment scene to which Kaitlyn's last words lead when the player cannot pay.
constexpr int evictionStep = 3;

inline Condition debtPhaseIs(DebtPhase phase) {
    return stateIs([=](const GameState& state) { return state.debtPhase() == phase; });
}
inline Condition kaitlynIsFriend() {
    return friendship(Kaitlyn, friendPoints);
}
inline Condition datingKaitlyn() {
    return relationIs(Kaitlyn, Relation::dating);
}

}  // namespace furrow
