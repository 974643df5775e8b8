// Where the game's data and the player's files are. Both throw std::runtime_error when there is no such
// place.
#pragma once

#include <filesystem>

namespace furrow {

// Beside the executable, or where it was installed.
std::filesystem::path dataFolder();
// $XDG_DATA_HOME/furrow, which need not exist yet.
std::filesystem::path saveFolder();

}  // namespace furrow
