/*
 * Turns one day into the next. passNight is the whole night: it rolls the state over, stores it
 * and wakes the player at home, while rollOver only changes the state. The order inside rollOver
 * matters: sickness is judged by the day that ends and the field by the day that begins, so
 * advanceDate has to stand between them.
 */
#include "game/night.h"

#include "game/animals.h"
#include "game/crops.h"
#include "game/ores.h"
#include "game/saves.h"

namespace furrow {
namespace {

constexpr int lateHour = 22, midnight = 24;
constexpr int recoveryWhileSick = 5;
constexpr Point farmhouseBedside{128, 192}, mansionBedside{416, 192};

void settleSickness(GameState& state, int hour) {
    // Going to bed at 22 adds 1 and at 23 adds 2, but on New Year's Eve a late night costs
    // nothing.
    if (hour < lateHour || state.date() == newYearsEve)
        state.sickness = std::max(0, state.sickness - (state.sick() ? recoveryWhileSick : 1));
    else if (hour < midnight)
        state.addSickness(hour - lateHour + 1);
}

void advanceDate(GameState& state) {
    state.time = 0;
    state.dayofweek = static_cast<Weekday>((state.dayofweek + 1) % daysInWeek);
    if (++state.day <= daysInSeason) return;
    state.day = 1;
    // Must come before the season changes, since it asks whether Winter is ending.
    if (state.season == Winter) ++state.year;
    state.season = state.season == Winter ? Spring : static_cast<Season>(state.season + 1);
}

void growField(GameState& state) {
    // advanceDate has run already, so day 1 is the first morning of the new season.
    const bool newSeason = state.day == 1;
    for (std::size_t tile = 0; tile < fieldTiles; ++tile) {
        const Crop* crop = findCrop(state.crop_plant[tile]);
        int& grown = state.crop_growth[tile];
        if (crop && state.crop_water[tile]) ++grown;
        state.crop_water[tile] = 0;
        // Wheat and bare furrows have no season of their own, and last until this one ends.
        const bool withers = crop && crop->season ? crop->season != state.season : newSeason;
        if (withers) {
            state.crop_plant[tile].clear();
            grown = growth::untilled;
        }
    }
}

void forgetTheDay(GameState& state) {
    state.festival_place = {};
    state.festival_place_points = {};
    state.festival_points = 0;
    state.festival_occur = noPart;
    state.DailyTalk.fill(notYet);
    state.DailyPresent = {};
}

}  // namespace

bool isPaymentEve(const GameState& state) {
    return state.debt > 0 && state.day == paymentDay - 1;
}

void rollOver(GameState& state, Random& random, int hour) {
    settleSickness(state, hour);
    rollOres(state, random);
    forgetTheDay(state);
    advanceDate(state);
    state.energy = fullEnergy;
    growField(state);
    for (int& nights : state.beehive) ++nights;
    animalsSleep(state);
}

void passNight(Context& context, int hour) {
    // Asked before rollOver, which moves day 30 on to 31 and would change the answer.
    const bool saved = !isPaymentEve(context.state);
    rollOver(context.state, context.random, hour);
    if (saved)
        context.saveFailed = saveGame(context.files, context.state).has_value();
    else
        saveToScratch(context.files, context.state);
    wakeAtHome(context);
}

void wakeAtHome(Context& context) {
    GameState& state = context.state;
    // One test picks both the bedside and the room, or the player could wake at a spot meant for
    // the other house.
    const bool mansion = state.marriedTo(Kaitlyn);
    state.facing = South;
    state.arriveAt(mansion ? mansionBedside : farmhouseBedside);
    context.nextRoom = mansion ? rm_mansion2 : rm_farmhouse;
}

}  // namespace furrow
