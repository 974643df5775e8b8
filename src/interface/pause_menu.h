// The pause menu: the items, the status page with the season's calendar, and the way out.
#pragma once

#include "interface/widgets.h"
#include "world/world.h"

namespace furrow {

class PauseMenu {
public:
    enum class Page { closed = -1, main, items, status, quit };

    PauseMenu(World& world, PanelFade& fade) : world_(world), state_(world.state), fade_(fade) {}

    void handleKeys(const InputFrame& input);
    void draw(Canvas& canvas) const;
    int highlightedSlot() const;

    Page menu = Page::closed;
    int menuchoice = 0;

private:
    void moveOnMainPage(int by);
    void moveInItems(int by);
    void select();
    void drawMainPage(Canvas& canvas, double alpha) const;
    void drawItems(Canvas& canvas, double alpha) const;
    void drawStatus(Canvas& canvas, double alpha) const;

    World& world_;
    GameState& state_;
    PanelFade& fade_;
    int invchoice_ = 0;  // the cell of the grid under the cursor
    int invpage_ = 0;    // the first row shown
};

}  // namespace furrow
