// The read-outs that are always on screen, and the on-screen keys.
#pragma once

#include <span>

#include "game/state.h"
#include "interface/widgets.h"

namespace furrow {

constexpr double keyAlpha = 0.5;
// What the read-outs in the top left corner cover on the GUI layer.
constexpr Rect readoutsArea{1, 1, 170, 58};

// All but the direction pad, whose strength depends on what it lies over. The figures are where people stand
// in the room's view, in room pixels from its corner: the panel and the equipped item let them show through.
void drawHud(Canvas& canvas, const GameState& state, std::span<const Rect> figures = {});
void drawDirectionPad(Canvas& canvas, double alpha);
// The weekday and the day of the season, side by side.
void drawDate(Canvas& canvas, const GameState& state, Point weekdayAt, Point dayAt, double alpha = 1);

// None on "PC".
std::vector<ScreenKey> screenKeys(const GameState& state);

}  // namespace furrow
