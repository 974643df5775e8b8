// What each candidate thinks of a present.
#pragma once

#include "game/villagers.h"

namespace furrow {

enum class Taste { loved, liked, neutral, disliked, hated };

Taste tasteFor(Villager candidate, std::string_view item);
// The friendship that it wins or loses on an ordinary day.
int worth(Taste taste);

}  // namespace furrow
