// Sets the game up so that a scene starts by its own trigger, and plays it down every answer.
#pragma once

#include "driver/driver.h"

namespace furrow {

struct Audience {
    // When a page has been typed out. `first` opens a text box or follows an answer.
    std::function<void(Driver&, bool first)> onPage = [](Driver&, bool) {};
    // When the scene is over: the player is free, another scene has begun, or the title is back.
    std::function<void(Driver&)> onEnd = [](Driver&) {};
};

// Throws std::runtime_error when the scene never starts or comes to a standstill.
void rehearse(int scene, const Audience& audience);
// The same with the field grown over, the pens nearly empty and the player married where the scene allows.
// A heart event is played in Winter, on each of its weekdays.
void rehearseOnAnOldFarm(int scene, const Audience& audience);

// Whose heart event, date or countdown the scene is.
std::optional<Villager> starOf(int scene);

}  // namespace furrow
