// Turns SDL's keyboard, mouse, touch and text events into the game's input.
#pragma once

#include "desktop/sdl_window.h"
#include "runtime/input.h"

namespace furrow {

// Takes what belongs to the next step. Returns false once the player has closed the window.
bool pollEvents(const SdlWindow& window, Input& input);

// While this is off, no input method gets between the keys and the game.
void acceptText(bool wanted);

}  // namespace furrow
