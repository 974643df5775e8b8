// The rules of the 30 slots: one slot to a name, 1 to 99 units in it, and the equipped item always held.
#pragma once

#include "game/state.h"

namespace furrow {

constexpr int fullStack = 99;

int heldCount(const GameState& state, std::string_view item);
inline int equipnum(const GameState& state) {
    return heldCount(state, state.equip);
}

bool hasRoomFor(const GameState& state, std::string_view item, int count = 1);
// Adds all of them or, returning false, none.
bool addItem(GameState& state, std::string_view item, int count = 1);
// The last unit empties its slot, and the hand if it was equipped.
void removeItem(GameState& state, std::string_view item, int count = 1);

}  // namespace furrow
