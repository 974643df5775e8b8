/*
 * Draws one save slot as a small panel: the constructor works out its place and reads its save
 * once, and draw() shows that stored summary without going back to the disk.
 */
#include "interface/slot_panel.h"

#include "game/saves.h"
#include "interface/hud.h"

namespace furrow {

// Odd slots stand on the left and slots above 2 in the lower row, so slot 3 lies at {50, 251}.
SlotPanel::SlotPanel(Files& files, int slot)
    : box{slot % 2 == 1 ? 50 : 321, slot <= 2 ? 80 : 251, panel::size.x / 2, panel::size.y / 2},
      saved(readSlot(files, slotFile(slot))) {}

void SlotPanel::draw(Canvas& canvas, bool chosen, int age) const {
    const Point at{box.x, box.y};
    const TextStyle plain{Font::fnt_time}, centred{.font = Font::fnt_time, .centred = true};
    canvas.sprite("spr_menu", panel::plain, at,
                  scaled(0.5, 1, chosen ? washed(colours::cyan) : colours::white));
    if (!used()) return canvas.text("No saved data", at + Point{114, 52}, centred);

    canvas.text(saved.name, at + Point{114, 8}, centred);
    canvas.text("Year: " + std::to_string(saved.year), at + Point{14, 33}, plain);
    canvas.text("Season: " + std::string(seasonNames[saved.season]), at + Point{14, 61}, plain);
    canvas.sprite("spr_icons", icon::coin, at + Point{2, 83}, scaled(0.5));
    canvas.text(std::to_string(saved.gold), at + Point{39, 92}, plain);
    drawDate(canvas, saved, at + Point{131, 87}, at + Point{182, 89});
    // A frame lasts four steps and the cycle sixteen: at age 9, 9 / 4 picks entry 2, which is
    // frame 2.
    constexpr std::array walkCycle{0, 1, 2, 1};
    canvas.sprite(saved.isBoy() ? "spr_mainboy_s" : "spr_maingirl_s",
                  walkCycle[static_cast<std::size_t>(age / 4) % walkCycle.size()], at + Point{180, 46});
}

}  // namespace furrow
