// Runs the drawing commands of one picture. docs/art.md lists them.
#pragma once

#include "library.h"

namespace bake {

Image paint(const Block& block, Library& library);

}  // namespace bake
