#include "interface/hud.h"

#include "game/inventory.h"
#include "runtime/text.h"

namespace furrow {
namespace {

constexpr double buttonAlpha = 0.8;  // the two that the tutorial names have to stand out from the ground
constexpr int hearts = 6;
constexpr double energyPerHeart = fullEnergy / hearts;

enum HeartFrame { full = 0, half = 1, empty = 2, sickFull = 9, sickHalf = 10 };

HeartFrame heartFrame(const GameState& state, int heart) {
    const double left = state.energy - heart * energyPerHeart;
    if (left > energyPerHeart / 2) return state.sick() ? sickFull : full;
    if (left > 0) return state.sick() ? sickHalf : half;
    return empty;
}

void drawEquipped(Canvas& canvas, const GameState& state, Point at, double alpha) {
    canvas.sprite("spr_equip", 0, at, scaled(1, alpha));
    if (const int count = equipnum(state); count > 0)
        canvas.text("x" + std::to_string(count), at + Point{23, 37},
                    {.font = Font::fnt_time, .colour = colours::white, .centred = true});
    drawItemIcon(canvas, state.equip, at + Point{3, 1}, scaled(0.5));
}

void drawScreenKeys(Canvas& canvas, const GameState& state) {
    canvas.sprite("spr_confirm", 0, {530, 320}, scaled(1, buttonAlpha, washed(colours::green)));
    canvas.sprite("spr_settings", 0, {535, 5});
    drawEquipped(canvas, state, {470, 340}, buttonAlpha);
}

}  // namespace

void drawHud(Canvas& canvas, const GameState& state) {
    if (state.onPC())
        drawEquipped(canvas, state, {530, 340}, keyAlpha);
    else
        drawScreenKeys(canvas, state);

    canvas.sprite("spr_gui", 0, {readoutsArea.x, readoutsArea.y}, {0.31, 0.4});
    canvas.sprite("spr_stamina", 0, {3, 3}, {0.3, 0.19});
    drawDate(canvas, state, {3, 25}, {54, 27});
    canvas.sprite("spr_time", 0, {91, 21}, scaled(1.25));
    for (int heart = 0; heart < hearts; ++heart)
        canvas.sprite("spr_heart", heartFrame(state, heart), {5 + 26 * heart, 0});
    canvas.text(twoDigits(hourAt(state.time)) + ':' + twoDigits(minuteAt(state.time)), {97, 29},
                {Font::fnt_time, colours::black});
}

void drawDirectionPad(Canvas& canvas, double alpha) {
    canvas.sprite("spr_dpad", 0, {10, 240}, scaled(1.2, alpha));
}

void drawDate(Canvas& canvas, const GameState& state, Point weekdayAt, Point dayAt) {
    canvas.sprite("spr_day", state.dayofweek, weekdayAt, scaled(1.25));
    canvas.sprite("spr_date", state.day - 1, dayAt, scaled(1.25));
}

std::vector<ScreenKey> screenKeys(const GameState& state) {
    if (state.onPC()) return {};
    return {
        {{0, 265, 60, 100}, Key::Left},    {{110, 265, 100, 100}, Key::Right}, {{60, 240, 50, 50}, Key::Up},
        {{0, 165, 160, 100}, Key::Up},     {{60, 340, 50, 50}, Key::Down},     {{0, 365, 160, 35}, Key::Down},
        {{530, 300, 70, 100}, Key::Space}, {{450, 320, 80, 80}, Key::Shift},   {{535, 5, 57, 58}, Key::Enter},
    };
}

}  // namespace furrow
