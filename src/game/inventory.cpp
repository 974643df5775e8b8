/*
 * Keeps what the player holds in two parallel arrays, names in inv_id and counts in inv_num,
 * matched by slot. Adding asks hasRoomFor first, and looking for the item's own slot before a free
 * one keeps it in a single place.
 */
#include "game/inventory.h"

#include <algorithm>

namespace furrow {
namespace {

std::optional<std::size_t> slotOf(const GameState& state, std::string_view item) {
    const auto found = std::ranges::find(state.inv_id, item);
    if (found == state.inv_id.end()) return std::nullopt;
    return static_cast<std::size_t>(found - state.inv_id.begin());
}

// The slot that holds the item already, or else the first empty one.
std::optional<std::size_t> slotFor(const GameState& state, std::string_view item) {
    const auto own = slotOf(state, item);
    return own ? own : slotOf(state, "");
}

}  // namespace

int heldCount(const GameState& state, std::string_view item) {
    const auto slot = slotOf(state, item);
    // An empty name would match a free slot, so it is answered with 0.
    return slot && !item.empty() ? state.inv_num[*slot] : 0;
}

bool hasRoomFor(const GameState& state, std::string_view item, int count) {
    return slotFor(state, item) && heldCount(state, item) + count <= fullStack;
}

bool addItem(GameState& state, std::string_view item, int count) {
    if (!hasRoomFor(state, item, count)) return false;
    const std::size_t slot = *slotFor(state, item);
    // Worked out before the name is written, so that a new slot starts from 0.
    state.inv_num[slot] = heldCount(state, item) + count;
    state.inv_id[slot] = item;
    return true;
}

void removeItem(GameState& state, std::string_view item, int count) {
    const auto slot = slotOf(state, item);
    if (!slot) return;
    state.inv_num[*slot] = std::max(0, state.inv_num[*slot] - count);
    if (state.inv_num[*slot] > 0) return;
    // The item may be a view of equip itself, so it is not read again after this.
    if (state.equip == item) state.equip.clear();
    state.inv_id[*slot].clear();
}

}  // namespace furrow
