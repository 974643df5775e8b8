/*
 * Holds the pieces that screens share: buttons drawn and hit-tested around the same centre, tints,
 * icons and a panel's fade. The fade moves only when its owner calls step(), and alpha() turns its
 * percentage into an opacity.
 */
#include "interface/widgets.h"

#include <algorithm>

#include "game/items.h"

namespace furrow {
namespace {

constexpr Point buttonSize{230, 52};
constexpr int labelRise = 19;
constexpr Colour hovered{255, 238, 176};
// Room on either side of the longest label for the plate's ends and their leaves.
constexpr int labelPadding = 28;

}  // namespace

Rect Button::box() const {
    // Fractions are cut off: a height of 52 at 0.9 gives 46, and half of that sets the top 23
    // above the centre.
    const int width = static_cast<int>(buttonSize.x * scaleX),
              height = static_cast<int>(buttonSize.y * scaleY);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

void Button::draw(Canvas& canvas, std::optional<Point> pointer, std::optional<double> plateScaleX) const {
    // A tinted button keeps its own colour under the pointer.
    const bool warm = tint == colours::white && pointer && box().contains(*pointer);
    canvas.sprite("spr_choice", 0, centre,
                  {plateScaleX.value_or(scaleX), scaleY, warm ? hovered : washed(tint)});
    canvas.text(label, centre - Point{0, labelRise}, {.centred = true});
}

const Button* buttonAt(const std::vector<Button>& buttons, std::optional<Point> point) {
    for (const Button& button : buttons)
        if (point && button.box().contains(*point)) return &button;
    return nullptr;
}

void drawFitted(Canvas& canvas, const std::vector<Button>& buttons, std::optional<Point> pointer) {
    int longest = 0;
    for (const Button& button : buttons)
        longest = std::max(longest, canvas.textWidth(button.label, Font::fnt_text));
    // A longest label of 100 asks for 156 of 230, about 0.68; min() below keeps a plate from
    // outgrowing its button.
    const double fitted = static_cast<double>(longest + 2 * labelPadding) / buttonSize.x;
    for (const Button& button : buttons) button.draw(canvas, pointer, std::min(fitted, button.scaleX));
}

Colour washed(Colour tint) {
    const auto wash = [](std::uint8_t channel) {
        // Keeps three eighths of the distance from white: 0 becomes 160 and 255 stays, so a white
        // tint changes nothing.
        return static_cast<std::uint8_t>(255 - (255 - channel) * 3 / 8);
    };
    return {wash(tint.r), wash(tint.g), wash(tint.b)};
}

SpriteStyle scaled(double scale, double alpha, Colour tint) {
    return {scale, scale, tint, alpha};
}

void drawItemIcon(Canvas& canvas, std::string_view item, Point at, const SpriteStyle& style) {
    if (const Item* entry = findItem(item)) canvas.sprite("spr_icons", entry->icon, at, style);
}

bool PanelFade::step() {
    // Opening runs from 0 by eights to 104, and the phase changes on the step after that. Closing
    // likewise reports its end one step after reaching 0.
    if (phase_ == Phase::opening && percent_ >= 100) {
        phase_ = Phase::shown;
    } else if (phase_ == Phase::opening) {
        percent_ += fadePercentPerStep;
    } else if (phase_ == Phase::closing && percent_ > 0) {
        percent_ -= fadePercentPerStep;
    } else if (phase_ == Phase::closing) {
        phase_ = Phase::hidden;
        return true;
    }
    return false;
}

double PanelFade::alpha() const {
    return std::clamp(percent_, 0, 100) / 100.0;
}

}  // namespace furrow
