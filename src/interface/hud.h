// The read-outs that are always on screen, and the on-screen keys.
#pragma once

#include "game/state.h"
#include "interface/widgets.h"

namespace furrow {

constexpr double keyAlpha = 0.5;
// What the read-outs in the top left corner cover on the GUI layer.
constexpr Rect readoutsArea{1, 1, 170, 58};

// All but the direction pad, whose strength depends on what it lies over.
void drawHud(Canvas& canvas, const GameState& state);
void drawDirectionPad(Canvas& canvas, double alpha);
// The weekday and the day of the season, side by side.
void drawDate(Canvas& canvas, const GameState& state, Point weekdayAt, Point dayAt);

// None on "PC".
std::vector<ScreenKey> screenKeys(const GameState& state);

}  // namespace furrow
