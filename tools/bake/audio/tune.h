// Turns one performance of a tune into a seamless loop as loud as every other.
#pragma once

#include "clip.h"

namespace bake::audio {

Clip makeLoop(const Clip& performance, double seconds);

}  // namespace bake::audio
