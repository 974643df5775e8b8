// The colours by which night multiplies the room: blue dusk, with stepped pools of lamplight.
#pragma once

#include "desktop/sdl.h"
#include "runtime/ports.h"

namespace furrow {

// `mask` covers the room from `corner`. That and the lights are in art pixels.
void paintNight(SDL_Surface& mask, Point corner, double alpha, std::span<const Light> lights);

}  // namespace furrow
