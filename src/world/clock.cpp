/*
 * Moves the day on by one step per call and acts on the moments it reaches. The time stands still
 * during scenes, menus and boxes and while the controller holds it, but the hour and the bedtime
 * are still checked. Darkness and lamps are worked out from the time and the season's dusk, with
 * nothing stored.
 */
#include "world/clock.h"

#include <algorithm>

#include "game/podium.h"
#include "world/world.h"

namespace furrow {
namespace {

constexpr std::array<int, 4> duskBySeason{clockTime(17), clockTime(19), clockTime(17), clockTime(15)};
constexpr int lampsAfterDusk = 90 * stepsPerMinute, duskToBlack = 180 * stepsPerMinute;
constexpr double darkest = 0.85;
constexpr int stayingUpSickens = 3;

// Entering the room again brings the crowd. Whoever is on the way out already will find it in the next room.
void openFestival(World& world) {
    if (world.leaving()) return;
    world.control.fadeToRoom();
    world.holdPlayer();
    world.removeWarps();
}

void judgeContest(World& world) {
    drawPodium(world.state, world.context.random);
    if (world.room == rm_farm || world.room == rm_festival)
        for (Walker& walker : world.walkers) walker.freeze = Hold::free;
}

// The festival moments are compared with ==, which works because the time grows by one here. A
// time set past such a moment skips it.
void advance(World& world) {
    const int time = ++world.state.time;
    if (!contestOn(world.state.date())) return;
    if (time == clockTime(festivalOpens)) openFestival(world);
    if (time == clockTime(festivalJudged)) judgeContest(world);
}

}  // namespace

void stepClock(World& world) {
    GameState& state = world.state;
    ++state.playtime;
    if (!state.sceneRunning() && !world.host.menuOpen() && !world.host.boxOpen() && !world.control.clockHeld)
        advance(world);
    world.control.thour = hourAt(state.time);
    // This uses >= and stands outside the test above, so a day that could not end at the last
    // moment ends as soon as it can.
    if (state.time >= lastMoment && world.canEndDay()) {
        state.addSickness(stayingUpSickens);
        world.endDay("It is getting pretty late. You decide to\r\ngo to bed.");
    }
}

bool lampsAreLit(const GameState& state) {
    return state.time >= duskBySeason[state.season] + lampsAfterDusk;
}

// With dusk at 17:00 the alpha is 0 until then, 0.5 at 18:30, and stays at 0.85 from 19:33, 153 of
// the 180 minutes on.
double nightAlpha(const GameState& state) {
    return std::clamp(static_cast<double>(state.time - duskBySeason[state.season]) / duskToBlack, 0.0,
                      darkest);
}

}  // namespace furrow
