// A shop's list, and the screen on which a quantity is chosen and the deal made.
#pragma once

#include "game/trade.h"
#include "interface/widgets.h"
#include "world/world.h"

namespace furrow {

class ShopScreen {
public:
    enum class Page { closed = -1, list, quantity };

    ShopScreen(World& world, PanelFade& fade) : world_(world), fade_(fade) {}

    void open();
    void handleKeys(const InputFrame& input);
    void draw(Canvas& canvas) const;

    const std::string& highlighted() const {
        return store_inv_[static_cast<std::size_t>(pointer_ + shopitem_)];
    }
    int quantity() const { return shopquant_; }
    int cost() const { return cost_; }

    Page shop = Page::closed;

private:
    Deal deal() const { return {world_.state, world_.room, highlighted()}; }
    void handleList(const InputFrame& input);
    void handleQuantity(const InputFrame& input);
    void setQuantity(int quantity);
    void confirm();
    bool goodsBelow() const;
    void drawQuantity(Canvas& canvas, double alpha) const;

    World& world_;
    PanelFade& fade_;
    std::vector<std::string> store_inv_;
    int pointer_ = 0;   // the row of the cursor
    int shopitem_ = 0;  // the entry in the top row
    bool onCancel_ = true;
    int shopquant_ = 1, cost_ = 0;
    int clickdelay_ = 0;  // steps since the quantity last changed
};

}  // namespace furrow
