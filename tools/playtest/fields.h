// The fields of GameState by their spelled-out names, as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "game/state.h"

namespace furrow {

using Json = nlohmann::ordered_json;

// A whole number prints without a fraction.
Json plainNumber(double value);

Json fieldsOf(const GameState& state);
// `field` may name one element: "inv_id[3]". A bad name or value throws and changes nothing.
void setField(GameState& state, const std::string& field, const Json& value);

}  // namespace furrow
