/*
 * Checks the rules of the game after every step: sound pockets, a clock that ends the day, a free
 * player who stands clear and can leave, and a held one who is not held for ever. check() keeps a
 * few things from step to step, such as the last good item names and the count of idle steps, so
 * it must see the steps of one game in order. Anything amiss is thrown, and report() turns the
 * exception into a test failure with the seed that repeats it.
 */
#include "abuse/referee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "game/inventory.h"
#include "game/items.h"
#include "support/distances.h"

namespace furrow {
namespace {

// The longest fade, and the longest walk of any scene, with room to spare.
constexpr int longestWait = 4 * stepsPerSecond, longestWaitInAScene = 30 * stepsPerSecond;
constexpr int stepsBetweenPictures = 211;

void require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

// Draws nothing, but knows which pictures have been baked.
class CheckingCanvas : public Canvas {
public:
    CheckingCanvas() {
        std::ifstream index(bakedData() / "sprites" / "sprites.txt");
        // Takes the name and the number of frames from each line and drops the rest. Without the
        // index the map stays empty, and the first sprite drawn throws.
        for (std::string name, rest; index >> name; std::getline(index, rest)) index >> frames_[name];
    }

    void beginRoom(std::string_view ground, Point) override {
        require(exists(bakedData() / "rooms" / (std::string(ground) + ".png")), "the room has no ground");
    }
    void sprite(std::string_view name, int frame, Point, const SpriteStyle& style) override {
        const auto found = frames_.find(name);
        if (found == frames_.end() || frame < 0 || frame >= found->second)
            throw std::runtime_error(std::string(name) + " has no frame " + std::to_string(frame));
        checkAlpha(style.alpha);
    }
    void text(std::string_view, Point, const TextStyle& style) override { checkAlpha(style.alpha); }
    void darken(double alpha, std::span<const Light>) override { checkAlpha(alpha); }
    void fill(Rect, Colour, double alpha) override { checkAlpha(alpha); }
    void beginGui() override {}
    int textWidth(std::string_view, Font) override { return 0; }

private:
    // NaN fails too, as it compares false with both ends.
    static void checkAlpha(double alpha) { require(alpha >= 0 && alpha <= 1, "an alpha is out of range"); }

    // The transparent comparison lets find() take a string_view without building a string.
    std::map<std::string, int, std::less<>> frames_;
};

}  // namespace

void Referee::check() {
    // Static, so the index is read once for all the games of the run.
    static CheckingCanvas canvas;
    if (++steps_ % stepsBetweenPictures == 0) driver_.game.draw(canvas);
    checkInventory();
    require(state_.gold >= 0 && state_.debt >= 0, "gold or debt is negative");
    require(state_.time <= lastMoment + stepsPerHour, "the day does not end");

    const PlayScreen* play = driver_.game.play();
    if (!play) return;
    // A new room has begun, so its way out has to be proved again.
    if (play->world.steps.now <= 1) wayOutSeen_ = false;
    if (play->world.playerFree()) {
        require(!play->textbox && !play->world.host.menuOpen(), "the player is free under a box or a menu");
        checkFreePlayer(play->world);
    }
    checkHeldPlayer(*play);
}

void Referee::checkInventory() {
    // Looking up and counting every name is the slow part, so it is done only when a name has
    // changed since the last good check.
    const bool namesChanged = state_.inv_id != soundNames_;
    for (std::size_t slot = 0; slot < inventorySlots; ++slot) {
        const std::string& name = state_.inv_id[slot];
        const int count = state_.inv_num[slot];
        require(name.empty() ? count == 0 : count >= 1 && count <= fullStack, "a slot has a bad count");
        if (namesChanged && !name.empty())
            require(findItem(name) && std::ranges::count(state_.inv_id, name) == 1, "a slot has a bad name");
    }
    if (namesChanged) soundNames_ = state_.inv_id;
    require(state_.equip.empty() || equipnum(state_) > 0, "the equipped item is not held");
}

void Referee::checkFreePlayer(const World& world) {
    require(world.player && !state_.sceneRunning(), "the player is free during a scene");
    require(world.player->speed != 0 || onGrid(world.player->position), "the player is stuck between tiles");
    // Between two tiles the player covers more than one cell, and each of them has to be clear.
    forEachCellUnder(world.player->position, [&](Point cell) {
        require(!world.walls.blocked(cell), "the player is in a wall or outside the room");
    });
    const int hour = hourAt(state_.time);
    // The fishing contest is held on the farm, the others at the festival ground. The closing hour
    // itself no longer counts.
    if (contestOn(state_.date()) && hour >= festivalOpens && hour < festivalCloses &&
        world.room == (state_.date() == fishingFestival ? rm_farm : rm_festival))
        require(world.walkers.size() == villagers.size(), "the village has not come to the festival");
    // Once for each room, at the first step that the player is free, as the search covers the
    // whole room.
    if (!std::exchange(wayOutSeen_, true)) checkWayOut(world);
}

void Referee::checkWayOut(const World& world) const {
    const Distances walk(world.walls, cellOf(world.player->position));
    const auto inReach = [&](const Warp& warp) { return walk.to(cellOf(warp.at)) != Distances::noWay; };
    require(std::ranges::any_of(world.warps, inReach), "the player is shut in");
}

void Referee::checkHeldPlayer(const PlayScreen& play) {
    const World& world = play.world;
    const bool playersTurn = world.playerFree() || (play.textbox && play.textbox->active()) ||
                             play.menuFade.shown() || (world.player && world.player->hands.busy());
    // Any step on which the player could act sets the count back to 0, so only an unbroken wait
    // reaches the limit.
    stepsIdle_ = playersTurn || world.steps.now == 0 ? 0 : stepsIdle_ + 1;
    require(stepsIdle_ < (state_.sceneRunning() ? longestWaitInAScene : longestWait),
            "the player is held with no way on");
}

void Referee::report(std::uint32_t seed, const std::function<void()>& play) const {
    try {
        play();
    } catch (const std::exception& fault) {
        // Does not throw again, so playSeed() still returns its steps and playFrom() sees the
        // failure and stops.
        ADD_FAILURE() << "FURROW_SEED=" << seed << ": " << fault.what() << " (" << situation() << ')';
    }
}

std::string Referee::situation() const {
    std::ostringstream out;
    out << "step " << steps_ << " in " << roomNames[driver_.game.room()] << ", " << seasonNames[state_.season]
        << ' ' << state_.day << ", time " << state_.time << ", scene " << state_.activeEvent;
    if (const PlayScreen* play = driver_.game.play(); play && play->world.player)
        out << ", player at " << play->world.player->position.x << ' ' << play->world.player->position.y;
    return out.str();
}

}  // namespace furrow
