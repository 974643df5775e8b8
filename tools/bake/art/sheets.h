// Writes the sprites: as strips for the game, and as contact sheets for whoever draws them.
#pragma once

#include "library.h"

namespace bake {

// One PNG for each sprite, its frames side by side, and sprites.txt, which lists them all.
void writeSprites(const Library& library, const std::filesystem::path& out);

// One enlarged sheet for each source file, its sprites in the order in which they are declared.
void writeContactSheets(const Library& library, const std::filesystem::path& out);

}  // namespace bake
