/*
 * Handles the pause menu from opening to closing: keys change the page or the cursor, and drawing
 * shows the page that results. A page change takes effect at once, but closing just starts the
 * shared fade; the play screen shuts the menu when the fade has run out. While the quit question
 * is up, the menu neither takes keys nor draws, and closing the question brings back the main
 * page. The items page is a window of three rows on the bag, kept as a first row and a cell within
 * the window.
 */
#include "interface/pause_menu.h"

#include <algorithm>
#include <utility>

#include "runtime/text.h"

namespace furrow {
namespace {

constexpr int entries = 3, gridSide = 3;

constexpr int calendarRows = 4;  // to a column
constexpr std::array<std::pair<Date, const char*>, 6> festivalNames{{
    {fishingFestival, "Fishing Fest"},
    {chickenFestival, "Chicken Fest"},
    {couplesDay, "Couple's Day"},
    {foundersDay, "Founder's Day"},
    {cowFestival, "Cow Fest"},
    {sheepFestival, "Sheep Fest"},
}};

std::string ordinal(int day) {
    constexpr std::array suffixes{"th", "st", "nd", "rd"};
    const auto digit = static_cast<std::size_t>(day % 10);
    // 11, 12 and 13 would otherwise take the endings of 1, 2 and 3. Day 12 has a tens digit of 1
    // and gets "th", 22 gets "nd", and 24 is past the end of the table and gets "th".
    return std::to_string(day) + suffixes[day / 10 == 1 || digit >= suffixes.size() ? 0 : digit];
}

std::vector<std::string> calendar(const GameState& state) {
    std::vector<std::string> lines;
    for (Date date{state.season, 1}; date.day <= daysInSeason; ++date.day) {
        const auto add = [&](const std::string& what) { lines.push_back(ordinal(date.day) + '-' + what); };
        for (const Villager villager : villagers)
            if (date == birthdays[villager]) add(std::string(villagerNames[villager]) + "'s Bday");
        for (const auto& [festival, name] : festivalNames)
            if (date == festival) add(name);
        if (date.day == cropFestivalDay) add("Crop Fest");
        const bool paymentDue = date.day == paymentDay && state.debt > 0;
        // When the payment falls on New Year's Eve the pair takes two lines, and each counts as an
        // entry when the page lays out its columns.
        if (paymentDue && date == newYearsEve) {
            add("Payment Day/");
            lines.emplace_back("        New Year's Eve");
        } else if (paymentDue) {
            add("Payment Day");
        } else if (date == newYearsEve) {
            add("New Year's Eve");
        }
    }
    return lines;
}

std::string playTime(std::int64_t steps) {
    // Whole seconds, rounded down: 3725 of them give 1:02:05.
    const std::int64_t seconds = steps / stepsPerSecond;
    return std::to_string(seconds / 3600) + ':' + twoDigits(static_cast<int>(seconds / 60 % 60)) + ':' +
           twoDigits(static_cast<int>(seconds % 60));
}

Point cellCorner(int cell) {
    // Cells run left to right, then down: cell 5 is column 2, row 1, so its corner is at 298, 162.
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
    if (input.pressed(Key::Shift)) {
        // The page stays main during the fade, so the menu is still drawn as it goes.
        if (menu == Page::main) fade_.close();
        menu = Page::main;
    }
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
    if (by == 0 || slot < 0 || slot >= inventorySlots) return;
    // The first row may lie at most two above the cursor's row, and not below it. From slot 7 with
    // row 0 on top, Down gives slot 10 in row 3; the top row becomes 1 and the cell 10 - 3 = 7.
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
        // Relies on the order of Page: choices 0, 1 and 2 map to items, status and quit, which
        // follow main directly.
        menu = static_cast<Page>(static_cast<int>(Page::items) + menuchoice);
        if (menu == Page::quit) world_.openBox(BoxRequest::branch(sub::quitPrompt));
    } else if (menu == Page::items && !item.empty()) {
        state_.equip = item;
        menu = Page::main;
    } else {
        // On the status page, or over an empty slot, Space does nothing and makes no sound.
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
    // The first slot under the window: with row 1 on top it is (1 + 3) * 3 = 12. Anything held
    // from there on brings up the arrow.
    const auto below = state_.inv_num.begin() + (invpage_ + gridSide) * gridSide;
    if (std::any_of(below, state_.inv_num.end(), [](int count) { return count > 0; }))
        canvas.sprite("spr_goes_on", goesOn::down, {398, 300}, scaled(1, alpha));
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
    for (const std::string& entry : calendar(state_)) {
        const Point at{line < calendarRows ? 85 : rightColumn, 235 + 20 * (line % calendarRows)};
        canvas.text(entry, at, {.font = Font::fnt_calendar, .alpha = alpha});
        ++line;
    }
}

}  // namespace furrow
