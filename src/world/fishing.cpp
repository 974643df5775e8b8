/*
 * Waits a random time, lets something bite for a few steps, and starts over with a new roll if
 * nobody reels it in. The roll is made before the bite because it also decides how long the bite
 * lasts. Landing turns the same roll into an item and a notice.
 */
#include "world/fishing.h"

#include <algorithm>

#include "game/inventory.h"
#include "runtime/text.h"

namespace furrow {
namespace {

struct Catch {
    std::string_view name;
    int highestRoll;
    bool isFish;  // to the judge of the Fishing Festival
    int biteSteps;
};

// The rolls must stay in rising order for the binary search, and the last one is the highest that
// may be drawn.
constexpr std::array<Catch, 9> catches{{
    {"Pearl", 0, false, 14},
    {"Clam", 5, false, 58},
    {"Oyster", 10, false, 58},
    {"Seaweed", 15, false, 58},
    {"Crab", 18, true, 28},
    {"Blue Fish", 21, true, 28},
    {"Red Fish", 24, true, 28},
    {"Trout", 27, true, 28},
    {"Shrimp", 30, true, 28},
}};

constexpr int shortestWait = 3 * stepsPerSecond, waitSpread = 6 * stepsPerSecond;

const Catch& catchFor(int roll) {
    // This finds the first entry whose highestRoll is not below the roll: 12 gives Seaweed, and 0
    // alone gives the Pearl.
    return *std::ranges::lower_bound(catches, roll, {}, &Catch::highestRoll);
}

}  // namespace

void FishingLine::waitForBite() {
    biteSteps_ = 0;
    bite_.arm(shortestWait + context_.random.upTo(waitSpread));
    caughtfish_ = context_.random.upTo(catches.back().highestRoll);
}

void FishingLine::runTimers() {
    if (!bite_.fires()) return;
    // The count starts at 1 with the first firing, so a Pearl bites for 14 steps and is lost on
    // the 15th.
    if (++biteSteps_ > catchFor(caughtfish_).biteSteps)
        waitForBite();
    else
        bite_.arm(1);
}

BoxRequest FishingLine::land() {
    GameState& state = context_.state;
    const Catch& caught = catchFor(caughtfish_);
    const std::string name(caught.name);
    std::string text = (name == "Oyster" ? "Caught an " : "Caught a ") + name + "!";
    if (state.date() == fishingFestival && caught.isFish)
        text += "\r\nYou have caught " + numberText(++state.festival_points) + " fish.";
    else if (state.date() == fishingFestival)
        text += "\r\nDoes not count as a fish.";
    if (!addItem(state, name)) text += "\r\nBut you don't have any free space.";
    return BoxRequest::notice(text, name);
}

}  // namespace furrow
