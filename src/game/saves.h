// The four slot files and the settings file. Whatever a file holds, reading it gives a sound game.
#pragma once

#include "game/state.h"
#include "runtime/ports.h"

namespace furrow {

constexpr int slotCount = 4;
constexpr int longestName = 6;

// For slot 1 to 4.
std::string slotFile(int slot);
// What is kept of a typed name.
std::string cleanName(std::string_view typed);

// A new game overlaid with every valid value of the file. A slot is empty when `name` is.
GameState readSlot(Files& files, const std::string& file);

// These write to `filechosen`.
[[nodiscard]] FileError saveNewGame(Files& files, const GameState& state);
[[nodiscard]] FileError saveGame(Files& files, const GameState& state);
// The night before a Payment Day goes to a file that is thrown away.
void saveToScratch(Files& files, const GameState& state);
[[nodiscard]] FileError copySlot(Files& files, const std::string& from, const std::string& to);

// Nothing when the file holds a number that is no mode.
std::optional<WindowMode> readWindowMode(Files& files);
void storeWindowMode(Files& files, WindowMode mode);

}  // namespace furrow
