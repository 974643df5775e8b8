/*
 * Draws the clock, date, energy hearts and equipped item over the room, and the touch controls
 * when the game is not on PC. The caller passes the places of the people in view; these are
 * converted to GUI pixels, and a read-out that one of them overlaps is drawn fainter. The panel
 * and the equipped item are tested separately, so one can fade while the other stays strong.
 * Drawing reads the game state and changes nothing in it.
 */
#include "interface/hud.h"

#include <algorithm>

#include "game/inventory.h"
#include "runtime/text.h"

namespace furrow {
namespace {

constexpr double buttonAlpha = 0.8;  // the two that the tutorial names have to stand out from the ground
constexpr int hearts = 6;
constexpr double energyPerHeart = fullEnergy / hearts;

enum HeartFrame { full = 0, half = 1, empty = 2, sickFull = 9, sickHalf = 10 };

// The read-outs lie over the room, so they let whoever stands under them show through.
constexpr double clearedAlpha = 0.4;
constexpr Point equipSize{46, 60};

// A place in the room's view, on the GUI layer that is stretched over it.
Rect onGui(Rect inView) {
    // Multiplying before dividing keeps the ratio from being cut to a whole number first.
    const auto x = [](int pixels) { return pixels * guiSize.x / viewSize.x; };
    const auto y = [](int pixels) { return pixels * guiSize.y / viewSize.y; };
    return {x(inView.x), y(inView.y), x(inView.w), y(inView.h)};
}

// How strongly a read-out over that area shows while those figures stand where they do.
double alphaOver(Rect area, std::span<const Rect> figures) {
    const bool covers =
        std::ranges::any_of(figures, [&](Rect figure) { return onGui(figure).overlaps(area); });
    return covers ? clearedAlpha : 1;
}

// Each heart looks at the energy left after the hearts before it are filled. With two and a half
// hearts of energy, hearts 0 and 1 are full, heart 2 has exactly half a heart left and so shows
// half, and hearts 3 to 5 are empty.
HeartFrame heartFrame(const GameState& state, int heart) {
    const double left = state.energy - heart * energyPerHeart;
    if (left > energyPerHeart / 2) return state.sick() ? sickFull : full;
    if (left > 0) return state.sick() ? sickHalf : half;
    return empty;
}

void drawEquipped(Canvas& canvas, const GameState& state, Point at, double alpha,
                  std::span<const Rect> figures) {
    const double cleared = alphaOver({at.x, at.y, equipSize.x, equipSize.y}, figures);
    // The frame takes both strengths, while the count and the icon take just the clearing: at 0.5
    // over a figure the frame shows at 0.5 * 0.4 = 0.2 and the icon at 0.4.
    canvas.sprite("spr_equip", 0, at, scaled(1, alpha * cleared));
    if (const int count = equipnum(state); count > 0)
        canvas.text("x" + std::to_string(count), at + Point{23, 37},
                    {.font = Font::fnt_time, .colour = colours::white, .alpha = cleared, .centred = true});
    drawItemIcon(canvas, state.equip, at + Point{3, 1}, scaled(0.5, cleared));
}

void drawScreenKeys(Canvas& canvas, const GameState& state, std::span<const Rect> figures) {
    canvas.sprite("spr_confirm", 0, {530, 320}, scaled(1, buttonAlpha, washed(colours::green)));
    canvas.sprite("spr_settings", 0, {535, 5});
    drawEquipped(canvas, state, {470, 340}, buttonAlpha, figures);
}

void drawPanel(Canvas& canvas, const GameState& state, double alpha) {
    canvas.sprite("spr_gui", 0, {readoutsArea.x, readoutsArea.y}, {0.31, 0.4, colours::white, alpha});
    canvas.sprite("spr_stamina", 0, {3, 3}, {0.3, 0.19, colours::white, alpha});
    drawDate(canvas, state, {3, 25}, {54, 27}, alpha);
    canvas.sprite("spr_time", 0, {91, 21}, scaled(1.25, alpha));
    for (int heart = 0; heart < hearts; ++heart)
        canvas.sprite("spr_heart", heartFrame(state, heart), {5 + 26 * heart, 0}, scaled(1, alpha));
    canvas.text(twoDigits(hourAt(state.time)) + ':' + twoDigits(minuteAt(state.time)), {97, 29},
                {Font::fnt_time, colours::black, alpha});
}

}  // namespace

void drawHud(Canvas& canvas, const GameState& state, std::span<const Rect> figures) {
    if (state.onPC())
        drawEquipped(canvas, state, {530, 340}, keyAlpha, figures);
    else
        drawScreenKeys(canvas, state, figures);
    drawPanel(canvas, state, alphaOver(readoutsArea, figures));
}

void drawDirectionPad(Canvas& canvas, double alpha) {
    canvas.sprite("spr_dpad", 0, {10, 240}, scaled(1.2, alpha));
}

void drawDate(Canvas& canvas, const GameState& state, Point weekdayAt, Point dayAt, double alpha) {
    canvas.sprite("spr_day", state.dayofweek, weekdayAt, scaled(1.25, alpha));
    // Days count from 1 and frames from 0.
    canvas.sprite("spr_date", state.day - 1, dayAt, scaled(1.25, alpha));
}

std::vector<ScreenKey> screenKeys(const GameState& state) {
    if (state.onPC()) return {};
    // These areas lie over the pictures placed by drawScreenKeys and drawDirectionPad, so a
    // picture and its area have to move together. Up and Down have two areas each, a small one and
    // a wide one.
    return {
        {{0, 265, 60, 100}, Key::Left},    {{110, 265, 100, 100}, Key::Right}, {{60, 240, 50, 50}, Key::Up},
        {{0, 165, 160, 100}, Key::Up},     {{60, 340, 50, 50}, Key::Down},     {{0, 365, 160, 35}, Key::Down},
        {{530, 300, 70, 100}, Key::Space}, {{450, 320, 80, 80}, Key::Shift},   {{535, 5, 57, 58}, Key::Enter},
    };
}

}  // namespace furrow
