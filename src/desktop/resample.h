// Resizes pixel art by any factor. Each new pixel is the mean of the area it covers, so the old pixels
// stay equal in size and only the line between two of them is ever mixed.
#pragma once

#include <vector>

#include "desktop/sdl.h"

namespace furrow {

// Along one axis, where in the source each new pixel starts, and at last where the final one ends.
using Cuts = std::vector<double>;

// Cuts `length` source pixels from `start` into `count`. The first and last `border` of them are enlarged
// by `borderZoom`, and the middle takes up the rest.
Cuts cut(double start, double length, int count, double border = 0, double borderZoom = 1);

// What lies outside the source is clear. Cuts that run backwards mirror it.
Surface resample(const SDL_Surface& source, const Cuts& columns, const Cuts& rows);

}  // namespace furrow
