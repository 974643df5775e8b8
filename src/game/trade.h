// What the five shops offer, and the terms of a deal.
#pragma once

#include <vector>

#include "game/rooms.h"
#include "game/state.h"

namespace furrow {

// The Shipping Facility lists the inventory slot by slot, with "" for an empty one.
std::vector<std::string> stockList(const GameState& state, RoomId shop);

// Buying, forging or shipping one entry of a shop's list.
class Deal {
public:
    Deal(GameState& state, RoomId shop, std::string item);

    bool isSale() const { return shop_ == rm_shipping; }
    // The ore that the Blacksmith takes, or "" for gold.
    std::string_view currency() const { return ore_; }
    int funds() const;
    int owned() const;
    int cost(int quantity) const { return unitCost_ * quantity; }

    // Affordable and within the limit of a stack or a pen, so the quantity may be chosen.
    bool withinReach(int quantity) const;
    bool possible(int quantity) const;
    // Does nothing, and returns false, unless it is possible.
    bool make(int quantity);

private:
    GameState& state_;
    RoomId shop_;
    std::string item_;
    std::string_view ore_;
    int unitCost_ = 0;
};

}  // namespace furrow
