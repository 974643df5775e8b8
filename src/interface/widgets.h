// What a screen is, and the pieces that every one is made of: buttons, icons and the fade of a panel.
#pragma once

#include <string>
#include <vector>

#include "runtime/input.h"
#include "runtime/ports.h"

namespace furrow {

// On the GUI layer. The label is also what the button is known by.
struct Button {
    Rect box() const;
    // Warms a little under the pointer. The plate may be drawn narrower than the button, which still takes
    // clicks over its whole width.
    void draw(Canvas& canvas, std::optional<Point> pointer, std::optional<double> plateScaleX = {}) const;

    std::string label;
    Point centre;
    double scaleX = 1, scaleY = 1;
    Colour tint = colours::white;
};

const Button* buttonAt(const std::vector<Button>& buttons, std::optional<Point> point);
// With plates only as wide as the longest label needs, so that what lies behind shows beside them.
void drawFitted(Canvas& canvas, const std::vector<Button>& buttons, std::optional<Point> pointer);

// A tint let down with white, so that a label on it stays easy to read.
Colour washed(Colour tint);

// Frames of spr_icons that show no item, and of spr_menu.
namespace icon {
constexpr int coin = 0, firstMenuEntry = 9;
}
// Frames of spr_goes_on, the mark beside a list or a number that the arrows can move.
namespace goesOn {
constexpr int down = 0, left = 1, right = 2;
}
namespace panel {
constexpr int shop = 0, pauseMenu = 1, plain = 2;
constexpr Point corner{71, 70}, size{458, 260};
}  // namespace panel

SpriteStyle scaled(double scale, double alpha = 1, Colour tint = colours::white);
// Draws nothing for a name that is no item.
void drawItemIcon(Canvas& canvas, std::string_view item, Point at, const SpriteStyle& style);

constexpr int fadePercentPerStep = 8;

// The opacity of a panel as it opens and closes.
class PanelFade {
public:
    enum class Phase { hidden, opening, shown, closing };

    void open() { phase_ = Phase::opening; }
    void close() { phase_ = Phase::closing; }
    // Returns true on the step at which it has closed.
    bool step();

    Phase phase() const { return phase_; }
    bool shown() const { return phase_ == Phase::shown; }
    double alpha() const;

private:
    Phase phase_ = Phase::hidden;
    int percent_ = 0;
};

// The start-up picture, the title or a room in play, as the player sees and works it.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void step(const InputFrame& input) = 0;
    virtual void draw(Canvas& canvas) const = 0;
    // Those that a click would reach now.
    virtual std::vector<Button> buttons() const { return {}; }
};

}  // namespace furrow
