/*
 * Lets the player pick an entry from a shop's list and then settle how many to trade. The list
 * page moves a cursor through a window of six rows; Space on an entry opens the quantity page,
 * where a deal built from the highlighted entry sets the limit and the price. A completed deal
 * reloads the list and goes back to it. Opening the shop has to come first, since it fills the
 * list that the highlighted entry is read from. Closing starts the shared fade, and the play
 * screen shuts the shop at its end.
 */
#include "interface/shop_screen.h"

#include <algorithm>
#include <ranges>

#include "game/items.h"

namespace furrow {
namespace {

constexpr int rows = 6, rowPitch = 40, repeatDelay = 5;

void drawRow(Canvas& canvas, std::string_view label, Point centre, double alpha,
             Colour tint = colours::white) {
    canvas.sprite("spr_choice", 0, centre, scaled(0.7, alpha, washed(tint)));
    canvas.text(label, centre - Point{0, 13}, {.font = Font::fnt_time, .alpha = alpha, .centred = true});
}

void drawCursor(Canvas& canvas, Point rowCentre, double alpha) {
    canvas.sprite("spr_arrow", 0, rowCentre - Point{100, 11}, scaled(1, alpha));
}

}  // namespace

void ShopScreen::open() {
    store_inv_ = stockList(world_.state, world_.room);
    shop = Page::list;
    pointer_ = shopitem_ = 0;
    fade_.open();
}

void ShopScreen::handleKeys(const InputFrame& input) {
    if (shop == Page::list)
        handleList(input);
    else if (shop == Page::quantity)
        handleQuantity(input);
}

void ShopScreen::handleList(const InputFrame& input) {
    if (input.pressed(Key::Shift)) fade_.close();
    if (!fade_.shown()) return;
    const int before = pointer_ + shopitem_;
    const int entry = std::clamp(before + input.pressed(Key::Down) - input.pressed(Key::Up), 0,
                                 static_cast<int>(store_inv_.size()) - 1);
    // The top entry may be at most five above the selected one, and not below it. Moving from
    // entry 5 to 6 with 0 on top shifts the top to 1 and leaves the cursor in row 5.
    shopitem_ = std::clamp(shopitem_, entry - (rows - 1), entry);
    pointer_ = entry - shopitem_;
    if (entry != before) world_.context.audio.play("snd_cursor");
    // An empty slot of the bag can be highlighted but not chosen.
    if (!input.pressed(Key::Space) || highlighted().empty()) return;
    shop = Page::quantity;
    // The cursor starts on Cancel, so a second press of Space goes back instead of making the
    // deal.
    onCancel_ = true;
    setQuantity(1);
}

void ShopScreen::handleQuantity(const InputFrame& input) {
    // The confirming row lies above Cancel, so just the key that points at the other row moves the
    // cursor.
    if (input.pressed(onCancel_ ? Key::Up : Key::Down)) {
        onCancel_ = !onCancel_;
        world_.context.audio.play("snd_cursor");
    }
    if (const int by = input.held(Key::Right) - input.held(Key::Left);
        by != 0 && clickdelay_ >= repeatDelay) {
        // A held arrow acts once in five steps, since the count goes back to 0 here and must climb
        // to 5 again.
        clickdelay_ = 0;
        // Going up asks the deal for its limit; going down stops at 1.
        if (by > 0 ? deal().withinReach(shopquant_ + 1) : shopquant_ > 1) setQuantity(shopquant_ + by);
    }
    clickdelay_ = std::min(clickdelay_ + 1, repeatDelay);
    if (input.pressed(Key::Shift) || (input.pressed(Key::Space) && onCancel_))
        shop = Page::list;
    else if (input.pressed(Key::Space))
        confirm();
}

void ShopScreen::setQuantity(int quantity) {
    shopquant_ = quantity;
    // Kept for drawing, so each change of quantity has to go through here.
    cost_ = deal().cost(quantity);
    world_.context.audio.play("snd_cursor");
}

void ShopScreen::confirm() {
    // A deal that cannot be made leaves the player on the quantity page.
    if (!deal().make(shopquant_)) return;
    world_.context.audio.play("snd_store");
    // The deal may have changed the list, as when shipping empties a slot.
    store_inv_ = stockList(world_.state, world_.room);
    shop = Page::list;
}

// The shipping list has an entry for every slot of the bag, the empty ones too.
bool ShopScreen::goodsBelow() const {
    return std::ranges::any_of(store_inv_ | std::views::drop(shopitem_ + rows),
                               [](const std::string& item) { return !item.empty(); });
}

void ShopScreen::draw(Canvas& canvas) const {
    if (shop == Page::closed) return;
    const double alpha = fade_.alpha();
    canvas.sprite("spr_menu", panel::shop, panel::corner, scaled(1, alpha));
    for (int row = 0; row < rows; ++row) {
        const auto entry = static_cast<std::size_t>(shopitem_ + row);
        // Rows past the end of the list keep their plate but get no label.
        drawRow(canvas, entry < store_inv_.size() ? store_inv_[entry] : "", {185, 100 + rowPitch * row},
                alpha);
    }
    if (shop == Page::list && goodsBelow())
        canvas.sprite("spr_goes_on", goesOn::down, {276, 296}, scaled(1, alpha));
    if (shop == Page::list) drawCursor(canvas, {185, 100 + rowPitch * pointer_}, alpha);

    const Item* item = findItem(highlighted());
    if (!item) return;
    canvas.sprite("spr_icons", item->icon, {355, 60}, scaled(1, alpha));
    canvas.text("x" + std::to_string(deal().owned()), {435, 95}, {.font = Font::fnt_time, .alpha = alpha});
    if (shop == Page::list)
        canvas.text(item->description, {315, 140},
                    {.font = Font::fnt_time, .alpha = alpha, .wrapWidth = 200});
    else
        drawQuantity(canvas, alpha);
}

void ShopScreen::drawQuantity(Canvas& canvas, double alpha) const {
    const Deal terms = deal();
    constexpr Point confirmAt{415, 260}, cancelAt{415, 300};
    drawRow(canvas, terms.isSale() ? "Sell" : "Purchase", confirmAt, alpha,
            terms.possible(shopquant_) ? colours::white : colours::red);
    drawRow(canvas, "Cancel", cancelAt, alpha);
    drawCursor(canvas, onCancel_ ? cancelAt : confirmAt, alpha);

    // A currency with no item found for it is gold, shown as a coin.
    const Item* ore = findItem(terms.currency());
    const int currency = ore ? ore->icon : icon::coin;
    canvas.sprite("spr_icons", currency, {320, 141}, scaled(0.5, alpha));
    const Colour costTint = terms.isSale() ? colours::darkGreen : colours::red;
    // A washed red would make gold ore pass for copper.
    canvas.sprite("spr_icons", currency, {320, 171}, scaled(0.5, alpha, ore ? costTint : washed(costTint)));
    const TextStyle style{.font = Font::fnt_time, .alpha = alpha};
    canvas.text(std::to_string(terms.funds()), {360, 150}, style);
    canvas.text(std::to_string(cost_), {360, 180}, style);
    canvas.text("Num: " + std::to_string(shopquant_), {360, 210}, style);
    canvas.sprite("spr_goes_on", goesOn::left, {335, 213}, scaled(1, alpha));
    canvas.sprite("spr_goes_on", goesOn::right, {428, 213}, scaled(1, alpha));
}

}  // namespace furrow
