#include "interface/pause_menu.h"

#include <algorithm>
#include <utility>

#include "runtime/text.h"

namespace furrow {
namespace {

constexpr int entries = 3, gridSide = 3;

// Four to a column.
const std::array<std::vector<const char*>, 4> calendars{{
    {"6th-Charlie's Bday", "10th-Fishing Fest", "12th-Lenna's Bday", "15th-Chicken Fest",
     "18th-Daniel's Bday", "27th-Bertha's Bday", "29th-Crop Fest"},
    {"2nd-Jennifer's Bday", "6th-Couple's Day", "12th-Founder's Day", "15th-Rachel's Bday",
     "22nd-Malcolm's Bday", "28th-Isabella's Bday", "29th-Crop Fest"},
    {"4th-Cow Fest", "8th-Rick's Bday", "14th-Margaret's Bday", "20th-Vanessa's Bday", "24th-Sheep Fest",
     "29th-Crop Fest", "30th-Kyle's Bday"},
    {"5th-Kaitlyn's Bday", "13th-Kurtis's Bday", "17th-Jacob's Bday", "26th-Jones's Bday", "29th-Crop Fest"},
}};
constexpr int calendarRows = 4;

std::vector<const char*> calendar(const GameState& state) {
    std::vector<const char*> lines = calendars[state.season];
    if (state.debt > 0) lines.push_back(state.season == Winter ? "31st-Payment Day/" : "31st-Payment Day");
    if (state.season == Winter)
        lines.push_back(state.debt > 0 ? "        New Year's Eve" : "31st-New Year's Eve");
    return lines;
}

std::string playTime(std::int64_t steps) {
    const std::int64_t seconds = steps / stepsPerSecond;
    return std::to_string(seconds / 3600) + ':' + twoDigits(static_cast<int>(seconds / 60 % 60)) + ':' +
           twoDigits(static_cast<int>(seconds % 60));
}

Point cellCorner(int cell) {
    return {86 + 106 * (cell % gridSide), 82 + 80 * (cell / gridSide)};
}

}  // namespace

void PauseMenu::handleKeys(const InputFrame& input) {
    if (input.pressed(Key::Enter) && world_.playerFree()) {
        menu = Page::main;
        fade_.open();
        world_.holdPlayer();
    }
    if (menu == Page::closed || menu == Page::quit) return;
    if (input.pressed(Key::Shift) && std::exchange(menu, Page::main) == Page::main) fade_.close();
    if (!fade_.shown()) return;

    const int down = input.pressed(Key::Down) - input.pressed(Key::Up);
    const int right = input.pressed(Key::Right) - input.pressed(Key::Left);
    if (menu == Page::main) moveOnMainPage(down);
    if (menu == Page::items) moveInItems(down * gridSide + right);
    if (input.pressed(Key::Space)) select();
}

void PauseMenu::moveOnMainPage(int by) {
    if (by == 0 || menuchoice + by < 0 || menuchoice + by >= entries) return;
    menuchoice += by;
    world_.context.audio.play("snd_cursor");
}

// The cursor moves through the slots, and the grid scrolls just enough to keep it in sight.
void PauseMenu::moveInItems(int by) {
    const int slot = highlightedSlot() + by;
    if (by == 0 || slot < 0 || slot >= inventory) return;
    invpage_ = std::clamp(invpage_, slot / gridSide - (gridSide - 1), slot / gridSide);
    invchoice_ = slot - invpage_ * gridSide;
    world_.context.audio.play("snd_cursor");
}

int PauseMenu::highlightedSlot() const {
    return invchoice_ + invpage_ * gridSide;
}

void PauseMenu::select() {
    const std::string& item = state_.inv_id[static_cast<std::size_t>(highlightedSlot())];
    if (menu == Page::main) {
        menu = static_cast<Page>(static_cast<int>(Page::items) + menuchoice);
        if (menu == Page::quit) world_.openBox(BoxRequest::branch(sub::quitPrompt));
    } else if (menu == Page::items && !item.empty()) {
        state_.equip = item;
        menu = Page::main;
    } else {
        return;
    }
    world_.context.audio.play("snd_cursor");
}

void PauseMenu::draw(Canvas& canvas) const {
    if (menu == Page::closed || menu == Page::quit) return;
    const double alpha = fade_.alpha();
    canvas.sprite("spr_menu", panel::pauseMenu, panel::corner, scaled(1, alpha));
    for (int entry = 0; entry < entries; ++entry)
        canvas.sprite("spr_icons", icon::firstMenuEntry + entry, {435, 65 + 80 * entry}, scaled(1, alpha));
    if (menu == Page::main) drawMainPage(canvas, alpha);
    if (menu == Page::items) drawItems(canvas, alpha);
    if (menu == Page::status) drawStatus(canvas, alpha);
}

void PauseMenu::drawMainPage(Canvas& canvas, double alpha) const {
    canvas.sprite("spr_bookplate", 0, {243, 200}, scaled(1, alpha));
    canvas.sprite("spr_arrow", 0, {426, 94 + 80 * menuchoice}, scaled(1, alpha));
}

void PauseMenu::drawItems(Canvas& canvas, double alpha) const {
    for (int cell = 0; cell < gridSide * gridSide; ++cell) {
        const auto slot = static_cast<std::size_t>(cell + invpage_ * gridSide);
        canvas.sprite("spr_pocket", cell == invchoice_, cellCorner(cell), scaled(1, alpha));
        if (state_.inv_num[slot] <= 0) continue;
        drawItemIcon(canvas, state_.inv_id[slot], cellCorner(cell) - Point{2, 4}, scaled(1, alpha));
        canvas.text("x" + std::to_string(state_.inv_num[slot]), cellCorner(cell) + Point{66, 45},
                    {.font = Font::fnt_time, .alpha = alpha});
    }
    canvas.sprite("spr_arrow", 0, cellCorner(invchoice_) + Point{-11, 25}, scaled(1, alpha));
}

void PauseMenu::drawStatus(Canvas& canvas, double alpha) const {
    const TextStyle plain{.alpha = alpha}, heading{.alpha = alpha, .centred = true};
    canvas.text("Status", {243, 75}, heading);
    canvas.sprite("spr_icons", icon::coin, {71, 98}, scaled(0.75, alpha));
    canvas.text(std::to_string(state_.gold), {125, 110}, plain);
    canvas.text("Year: " + std::to_string(state_.year), {300, 110}, plain);
    canvas.text("Play Time: " + playTime(state_.playtime), {85, 150}, plain);
    canvas.text(seasonNames[state_.season], {243, 195}, heading);

    const int rightColumn = state_.season == Fall ? 265 : 255;
    int line = 0;
    for (const char* entry : calendar(state_)) {
        const Point at{line < calendarRows ? 85 : rightColumn, 235 + 20 * (line % calendarRows)};
        canvas.text(entry, at, {.font = Font::fnt_calendar, .alpha = alpha});
        ++line;
    }
}

}  // namespace furrow
