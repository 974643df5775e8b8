/*
 * Turns aims such as a room, a cell or a shop deal into key presses and clicks, and steps the game
 * until it has answered them. A journey is layered: goTo picks the next room and gives travel a
 * goal, travel asks firstMove for one direction at a time, and stepOneTile walks it. Whatever
 * interrupts is cleared by settle, which reads pages and answers questions, so the player may
 * stand elsewhere afterwards and plans are made again from there. Retrying goes through
 * repeatUntil, which throws when its tries are spent.
 */
#include "support/pilot.h"

#include <algorithm>
#include <stdexcept>

namespace furrow {
namespace {

constexpr int patience = 2000;  // tries at anything before the pilot gives up

Key arrowFor(Direction direction) {
    // Looked up by indexOf(direction), so the keys must keep the order of that numbering.
    constexpr std::array keys{Key::Right, Key::Up, Key::Left, Key::Down};
    return keys[indexOf(direction)];
}

// Gives nothing for the cell itself, a diagonal or anything farther off, so a goal built on it is
// met only right beside the cell.
std::optional<Direction> directionTo(Point from, Point neighbour) {
    for (const Direction direction : allDirections)
        if (from + unit(direction) == neighbour) return direction;
    return std::nullopt;
}

// The callback does the work of a try as well as telling whether it succeeded, so it runs at least
// once.
void repeatUntil(const std::function<bool()>& done, const std::string& aim) {
    for (int tries = 0; !done(); ++tries)
        if (tries == patience) throw std::runtime_error("the pilot cannot " + aim);
}

// The room next door on the shortest way, found by spreading out from the goal.
RoomId nextRoomOnTheWay(const GameState& state, RoomId from, RoomId goal) {
    // Serves as both the queue and the record of rooms seen. Spreading backwards makes the answer
    // immediate: if A leads to B and B to C, then from A to C the list grows to C, B, and A is
    // found to lead to B. The start must differ from the goal, or it is skipped as already seen
    // and the search ends in the throw.
    std::vector<RoomId> reached{goal};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const RoomId room : gameRooms()) {
            const auto leadsThere = [&](const Placement& thing) {
                return isExit(thing) && isPresent(thing, state) && roomNamed(thing.text("rm")) == reached[i];
            };
            if (std::ranges::count(reached, room) ||
                std::ranges::none_of(bakedLayouts()[room].things, leadsThere))
                continue;
            if (room == from) return reached[i];
            reached.push_back(room);
        }
    }
    throw std::runtime_error(std::string("no way leads to ") + roomNames[goal]);
}

}  // namespace

void Pilot::openSlots() {
    driver_.waitUntil([&] { return driver_.game.title() != nullptr; });
    driver_.choose("Start");
}

void Pilot::clickSlot(int slot) {
    const Rect panel = SlotPanel(driver_.game.context().files, slot).box;
    driver_.game.input().pointerDown(0, {panel.x + panel.w / 2, panel.y + panel.h / 2});
    driver_.game.input().pointerUp(0);
    driver_.step();
}

// The slot is clicked twice: first to be asked for a name and gender, then to enter the game those
// answers made.
void Pilot::startNewGame(int slot, const std::string& name, const std::string& gender) {
    openSlots();
    clickSlot(slot);
    driver_.game.input().type(name);
    driver_.press(Key::Enter);
    driver_.choose(gender);
    clickSlot(slot);
}

void Pilot::load(int slot) {
    openSlots();
    clickSlot(slot);
}

void Pilot::quit() {
    openMenu(2);
    driver_.read();
    driver_.choose("Yes");
}

void Pilot::settle() {
    const auto free = [&] { return driver_.game.title() || driver_.free(); };
    repeatUntil(
        [&] {
            driver_.waitUntil([&] { return free() || driver_.textbox(); });
            // Pages pile up here over several rounds until act clears them. A box still open after
            // reading is a question, and its answer may bring more pages, hence the loop.
            std::ranges::copy(driver_.read(), std::back_inserter(pagesRead_));
            if (driver_.textbox()) answer();
            return free();
        },
        "get free");
}

void Pilot::answer() {
    const Box& box = driver_.textbox()->box;
    // Raises a payment until it reaches the gold less what is kept: with 500 gold and 100 kept,
    // Right is pressed while the amount is below 400. It also stops once a press no longer raises
    // the amount, so a question without a payment gets one press at most.
    for (int before = -1; box.paydebt > before && box.paydebt < state_.gold - goldKeptOnPaymentDay;) {
        before = box.paydebt;
        driver_.press(Key::Right);
    }
    const Answer* kindest = *std::ranges::max_element(box.answers, {}, &Answer::points);
    driver_.choose(kindest->labelIn(box));
}

void Pilot::waitUntil(int time) {
    // The day is watched too, because the clock starts over in the morning and the wait would
    // otherwise run on into the new day.
    for (const int day = state_.day; state_.time < time && state_.day == day;) {
        driver_.step();
        if (!driver_.free()) settle();
    }
}

// Goes round people where it can, and through them where it must.
std::optional<Direction> Pilot::firstMove(const Goal& goal) const {
    const World& world = driver_.world();
    for (const bool politely : {true, false}) {
        Grid closed = world.walls;
        // Warps count as walls unless they are the goal, or a short cut over one would leave the
        // room. A warp that is the goal is opened even if the walls had closed it.
        for (const Warp& warp : world.warps) closed.set(cellOf(warp.at), !goal(cellOf(warp.at)));
        for (const Walker& walker : world.walkers)
            if (politely) forEachCellUnder(walker.position, [&](Point cell) { closed.set(cell, true); });

        // Each cell carries the first move of its path, so nothing has to be traced back. The
        // start carries none, which is how a caller learns that the goal is already met.
        std::vector<std::pair<Point, std::optional<Direction>>> reached{{here(), std::nullopt}};
        for (std::size_t i = 0; i < reached.size(); ++i) {
            // Copied, not referred to, since emplace_back below may move the list's storage.
            const auto [cell, first] = reached[i];
            if (goal(cell)) return first;
            for (const Direction direction : allDirections) {
                if (closed.blocked(cell + unit(direction))) continue;
                closed.set(cell + unit(direction), true);
                reached.emplace_back(cell + unit(direction), first.value_or(direction));
            }
        }
    }
    throw std::runtime_error(std::string("no way to walk in ") + roomNames[world.room]);
}

void Pilot::stepOneTile(Direction direction) {
    const auto moving = [&] { return !onGrid(driver_.world().player->position); };
    driver_.down(arrowFor(direction));
    // Lets go as soon as the player leaves the grid, so that the walk covers a single tile. If
    // someone stands in the way, it gives up after 40 steps and the caller plans again.
    for (int steps = 0; steps < 40 && !moving() && driver_.free(); ++steps) driver_.step();
    driver_.up(arrowFor(direction));
    driver_.waitUntil([&] { return !moving(); });
}

bool Pilot::travel(const Goal& goal) {
    repeatUntil(
        [&] {
            // Having arrived and being interrupted both give no move and end the loop. Asking anew
            // after each tile allows for people who have moved meanwhile.
            const auto move = driver_.free() ? firstMove(goal) : std::nullopt;
            if (move) stepOneTile(*move);
            return !move;
        },
        "get there");
    // Must be read before settle, which frees the player and would hide the interruption.
    const bool undisturbed = driver_.free();
    settle();
    return undisturbed;
}

void Pilot::goTo(RoomId room) {
    settle();
    repeatUntil(
        [&] {
            if (driver_.game.room() == room) return true;
            const RoomId next = nextRoomOnTheWay(state_, driver_.game.room(), room);
            const std::vector<Warp>& warps = driver_.world().warps;
            travel([&](Point cell) {
                return std::ranges::any_of(
                    warps, [&](const Warp& warp) { return warp.rm == next && cellOf(warp.at) == cell; });
            });
            return false;
        },
        std::string("reach ") + roomNames[room]);
}

void Pilot::walkTo(Point cell) {
    repeatUntil([&] { return travel([&](Point at) { return at == cell; }); }, "walk in peace");
}

void Pilot::approach(Point cell) {
    repeatUntil([&] { return travel([&](Point at) { return directionTo(at, cell).has_value(); }); },
                "walk in peace");
    // An undisturbed travel ended on a cell that met the goal, so there is a direction to take.
    face(*directionTo(here(), cell));
}

void Pilot::approach(const std::string& name) {
    repeatUntil(
        [&] {
            travel(
                [&](Point at) { return directionTo(at, cellOf(driver_.walker(name).position)).has_value(); });
            // The walker may have moved off since the goal was met, so South stands in, and the
            // check of the tile ahead then sends the pilot after them again.
            face(directionTo(here(), cellOf(driver_.walker(name).position)).value_or(South));
            driver_.step();
            return driver_.world().player->tileAhead() == driver_.walker(name).position;
        },
        "catch " + name);
}

void Pilot::face(Direction direction) {
    // Pressing the arrow already faced could set the player walking.
    if (driver_.world().player->direction != direction) driver_.press(arrowFor(direction));
}

std::vector<std::string> Pilot::act(Key key) {
    settle();
    // Drops pages from earlier interruptions, so that only what follows the press is returned.
    pagesRead_.clear();
    driver_.press(key);
    settle();
    return pagesRead_;
}

void Pilot::openMenu(int entry) {
    repeatUntil(
        [&] {
            settle();
            driver_.press(Key::Enter);
            return driver_.play().pauseMenu.menu == PauseMenu::Page::main;
        },
        "open the menu");
    driver_.waitUntil([&] { return driver_.play().menuFade.shown(); });
    const PauseMenu& menu = driver_.play().pauseMenu;
    while (menu.menuchoice != entry) driver_.press(menu.menuchoice < entry ? Key::Down : Key::Up);
    driver_.press(Key::Space);
}

void Pilot::equip(const std::string& item) {
    if (state_.equip == item) return;
    // An item that is not held gives the index past the end, which the next line tests for.
    const auto slot = std::ranges::find(state_.inv_id, item) - state_.inv_id.begin();
    if (slot == inventorySlots) throw std::runtime_error("the player has no " + item);
    openMenu(0);
    const PauseMenu& menu = driver_.play().pauseMenu;
    while (menu.highlightedSlot() != slot)
        driver_.press(menu.highlightedSlot() < slot ? Key::Right : Key::Left);
    driver_.press(Key::Space);
    driver_.press(Key::Shift);
    settle();
}

bool Pilot::trade(const std::vector<std::pair<std::string, int>>& deals) {
    walkTo(cellOf(driver_.world().counters.at(0)) + unit(South));
    face(North);
    driver_.press(Key::Space);
    driver_.read();
    // True means only that the shop was open; a deal may still have taken fewer than asked.
    if (driver_.play().shopScreen.shop == ShopScreen::Page::closed) return false;
    driver_.waitUntil([&] { return driver_.play().menuFade.shown(); });
    for (const auto& [item, quantity] : deals) deal(item, quantity);
    driver_.press(Key::Shift);
    settle();
    return true;
}

// Takes as many as it may, up to the quantity.
void Pilot::deal(const std::string& item, int quantity) {
    const ShopScreen& shop = driver_.play().shopScreen;
    // The highlight may be left low by an earlier deal, and the search below only goes down, so it
    // starts from the top.
    for (int entry = 0; entry < inventorySlots; ++entry) driver_.press(Key::Up);
    repeatUntil(
        [&] {
            if (shop.highlighted() != item) driver_.press(Key::Down);
            return shop.highlighted() == item;
        },
        "find " + item + " in the list");
    driver_.press(Key::Space);
    driver_.down(Key::Right);
    // The cap ends the hold when the shop allows fewer: for a quantity of 5, after 30 steps.
    for (int steps = 0; shop.quantity() < quantity && steps < 6 * quantity; ++steps) driver_.step();
    driver_.up(Key::Right);
    driver_.press(Key::Up);
    driver_.press(Key::Space);
    // If the quantity page is still open the deal did not go through, and backing out lets the
    // next one start from the list.
    if (shop.shop == ShopScreen::Page::quantity) driver_.press(Key::Shift);
}

void Pilot::sleep() {
    const int today = state_.day;
    goTo(state_.marriedTo(Kaitlyn) ? rm_mansion2 : rm_farmhouse);
    repeatUntil(
        [&] {
            approach(cellOf(driver_.world().sleepSpots.back()));
            driver_.press(Key::Space);
            driver_.read();
            // Other pages have been read away by now, so a box that remains is the question
            // whether to sleep.
            return driver_.textbox() != nullptr;
        },
        "get to bed");
    driver_.choose("Yes");
    driver_.waitUntil([&] { return state_.day != today; });
}

}  // namespace furrow
