/*
 * Puts a game into a state where something is likely to happen, so that the monkey need not get
 * there by chance. startSomewhere() replaces the whole farm with a random one, saves it, and then
 * aims at a scene, wakes the player at home, runs an errand or stops beside something worth
 * trying. The state has to be ready before a room is entered, because it decides which doors are
 * present and which scene may start.
 */
#include "abuse/starts.h"

#include <algorithm>
#include <cstdlib>

#include "abuse/monkey.h"
#include "driver/rehearsal.h"
#include "game/animals.h"
#include "game/crops.h"
#include "game/inventory.h"
#include "game/items.h"
#include "game/night.h"
#include "game/ores.h"
#include "game/saves.h"
#include "roomentry/timetable.h"
#include "scenes/director.h"

namespace furrow {
namespace {

// A value listed twice is twice as likely, and the lists below weigh their choices that way.
template <class T>
T oneOf(Random& random, std::initializer_list<T> values) {
    return random.pick(values);
}

void chooseMoment(GameState& state, Random& random) {
    const auto season = static_cast<Season>(random.upTo(Winter));
    // Half of the farms get any day of the season, the rest one of ten days on which something is
    // due.
    const Date date = random.upTo(1) == 0 ? Date{season, 1 + random.upTo(daysInSeason - 1)}
                                          : oneOf<Date>(random, {fishingFestival,
                                                                 chickenFestival,
                                                                 cowFestival,
                                                                 sheepFestival,
                                                                 couplesDay,
                                                                 foundersDay,
                                                                 newYearsEve,
                                                                 {season, cropFestivalDay},
                                                                 {season, paymentDay - 1},
                                                                 {season, paymentDay}});
    state.setDate(date);
    state.dayofweek = static_cast<Weekday>(random.upTo(Sunday));
    const int hour = oneOf(
        random, {6, festivalOpens, festivalOpens, 12, 14, festivalJudged, 18, festivalCloses, 22, 24, 24});
    // Goes back from the hour by up to the chosen stretch, so that it may strike during play.
    // Anything below 0 becomes 0, which startSomewhere() takes for waking at home, and 24:00 comes
    // down to just short of lastMoment.
    state.time = std::clamp(clockTime(hour) - random.upTo(oneOf(random, {60, 600, 3000})), 0, lastMoment - 1);
}

void fillPockets(GameState& state, Random& random) {
    state.equip = oneOf<std::string>(
        random, {"Silver Ring", "Gold Ring", "Gold Ring", "Wheat", "Milker", "Shearer", "Fishing Rod",
                 "Pickaxe 3", "Hoe 3", "Water Can 2", "Wheat(s)", "Melon", "Cake"});
    // Goes in first, while the pockets are empty, because the referee insists that the equipped
    // item is held.
    addItem(state, state.equip, oneOf(random, {1, 2, fullStack}));
    for (int tries = oneOf(random, {0, 8, 100}); tries > 0; --tries)
        if (const Item item = random.pick(catalogue()); item.group != ItemGroup::livestock)
            addItem(state, item.name, oneOf(random, {1, 7, fullStack - 1, fullStack}));
    state.gold = oneOf(random, {0, 500, 9999, 20500, 100000, 999990});
    state.debt = oneOf(random, {0.0, 0.0, 0.5, 15000.0, 500000.0});
    state.energy = oneOf(random, {0.5, 4.0, fullEnergy, fullEnergy});
    state.sickness = oneOf(random, {0, sickFrom - 1, worstSickness});
}

void stockTheFarm(GameState& state, Random& random) {
    const int sownInTen = oneOf(random, {0, 3, 10});
    for (std::size_t tile = 0; tile < fieldTiles; ++tile) {
        // upTo(9) has ten outcomes, so 3 sows about three tiles in ten, 0 none and 10 all.
        const bool sown = random.upTo(9) < sownInTen;
        state.crop_growth[tile] = sown ? growth::seeded + random.upTo(14) : random.upTo(growth::ploughed);
        if (sown) state.crop_plant[tile] = random.pick(allCrops()).name;
    }
    for (const AnimalKind kind : animalKinds) {
        // Fills the slots from the first on, and never more than the species has: with 9 drawn and
        // 4 slots, it would be 4.
        for (std::size_t slot = 0,
                         owned = std::min<std::size_t>(species(kind).slots, oneOf(random, {0u, 2u, 9u}));
             slot < owned; ++slot) {
            // The fields refer into the state, which is how assigning to a const beast changes the
            // farm.
            const auto beast = animal(state, {kind, slot});
            beast.life = random.upTo(11) == 0 ? random.upTo(1) : 200;
            beast.produce = random.upTo(kind == AnimalKind::chicken ? egg::hatches - 1 : 1);
            beast.feed = random.upTo(1);
            beast.sick = oneOf(random, {0, 0, worstAnimalSickness});
            beast.friendship = random.upTo(90000);
        }
    }
    for (int& nights : state.beehive) nights = random.upTo(8);
    rollOres(state, random);
}

// Gives every candidate points, a relation and a stage that fit together, then sets the
// sweetheart's over them. `event` is an index into waitingStages and at the same time a Heart; one
// out of range throws.
void court(GameState& state, Random& random, Villager sweetheart, int event) {
    for (const Villager candidate : candidates) {
        state.FP[candidate] = oneOf(random, {0, 0, 20000, 90000});
        state.Relation[candidate] = state.FP[candidate] > 0 ? Relation::acquainted : Relation::stranger;
        state.EventStage[candidate] =
            waitingStages.at(state.FP[candidate] > 0 ? static_cast<std::size_t>(random.upTo(3)) : 0);
    }
    const auto next = static_cast<Heart>(event);
    state.FP[sweetheart] = 90000;
    state.EventStage[sweetheart] = waitingStages.at(static_cast<std::size_t>(event));
    // The event is still to come, so Heart::proposal itself makes a dating couple and only a later
    // one a married couple.
    state.Relation[sweetheart] = next > Heart::proposal     ? Relation::married
                                 : next > Heart::confession ? Relation::dating
                                                            : Relation::acquainted;
    if (next > Heart::proposal) state.debt = 0;
}

// Many days are tried, because most scenes want their own. The last is played whatever came of it.
void aimAtScene(Driver& driver, Random& random, int number) {
    GameState farm = driver.state();
    const bool heartEvent = number < scene::animalsAdvice && number != scene::opening;
    // Heart events are numbered in blocks of eight from 1, so number 11 gives (11 - 1) % 8 = 2,
    // the third stage. Any other scene with a star gets a stage from the first date on.
    if (const auto star = starOf(number))
        court(farm, random, *star,
              heartEvent ? (number - 1) % 8 : static_cast<int>(Heart::firstDate) + random.upTo(5));
    // The opening belongs to a farm on which nothing has happened, so only the name, the gender
    // and the version stay.
    if (number == scene::opening)
        farm = {.name = farm.name, .gender = farm.gender, .game_version = farm.game_version};
    const std::vector<Opening>& openings = scenes().scene(number).openings();
    for (int tries = 0; tries < 40 && !openings.empty(); ++tries) {
        if (number != scene::opening) chooseMoment(farm, random);
        driver.state() = farm;
        // As if the player had just agreed to take part.
        if (number >= scene::fishingCeremony && number < scene::oneAnimalDied)
            driver.state().festival_occur = 0;
        enterByADoor(driver, random, openings.front().room);
        if (driver.state().activeEvent == number) return;
    }
    driver.state() = farm;
    enterByADoor(driver, random);
}

// `thing` is a cell, not a position. The player is put on the side away from where they will face:
// for a thing at 5, 5 and East, that is 4, 5. If no side will do, the player stays at the door.
void standBeside(World& world, Point thing) {
    const Distances walk(world.walls, cellOf(world.player->position));
    for (const Direction facing : {North, South, West, East}) {
        const Point spot = (thing - unit(facing)) * tileSize;
        if (walk.to(cellOf(spot)) == Distances::noWay || world.warpAt(tileAt(spot))) continue;
        world.player->position = spot;
        world.player->direction = facing;
        return;
    }
}

// The places in a room at which an errand can be done.
using Places = std::function<std::vector<Point>(const World&)>;

std::vector<Point> rocks(const World& world) {
    std::vector<Point> places;
    for (const Store& rock : world.stores.rocks) places.push_back(rock.at);
    return places;
}

std::vector<Point> edgeOfTheField(const World& world) {
    const auto& things = bakedLayouts()[world.room].things;
    const Point corner = std::ranges::find(things, "field", &Placement::kind)->at;
    std::vector<Point> places;
    for (int row = 0; row < fieldSide; ++row) places.push_back(corner + Point{0, row * tileSize});
    return places;
}

// Matches the start of the name, so "Cow" finds every walker whose name begins with it. The name
// is copied into the function, which outlives this call.
Places anyone(std::string called) {
    return [=](const World& world) {
        std::vector<Point> places;
        for (const Walker& walker : world.walkers)
            if (walker.name.starts_with(called)) places.push_back(walker.position);
        return places;
    };
}

// Something that needs the right day, place and thing in hand all at once, which chance alone seldom brings.
struct Errand {
    std::optional<RoomId> room;  // none: wherever the sweetheart is
    Places places;
    const char* inHand;
    std::optional<Date> day;
    int fromHour = 10, hours = 6;
};

std::vector<Errand> errands(Villager sweetheart) {
    const Places counter = &World::counters, water = &World::fishingWater,
                 them = anyone(villagerNames[sweetheart]);
    // clang-format off
    return {
        {rm_itemshop, counter, "Hoe"}, {rm_shipping, counter, "Melon"}, {rm_restaurant, counter, "Cake"},
        {rm_blacksmith, counter, "Silver"}, {rm_animalshop, counter, "Wheat"},
        {rm_farm, water, "Fishing Rod", fishingFestival, 9, 2}, {rm_farm, water, "Fishing Rod 3", {}, 23, 1},
        {rm_farm, edgeOfTheField, "Water Can 3"}, {rm_farm, edgeOfTheField, "Wheat(s)"},
        {rm_mines, rocks, "Pickaxe"},
        {rm_barn, anyone("Cow"), "Milker", cowFestival}, {rm_barn, anyone("Sheep"), "Shearer", sheepFestival},
        {rm_coop, anyone("Chicken"), "Wheat", chickenFestival},
        {rm_farm, anyone("Malcolm"), "Trout", fishingFestival},
        {rm_festival, anyone("Isabella"), "Melon", Date{Spring, cropFestivalDay}},
        {rm_festival, them, "Gold Ring", newYearsEve, 20, 4}, {{}, them, "Honey", couplesDay, 16, 6},
        {{}, them, "Silver Ring", {}, 6, 18}, {{}, them, "Gold Ring", {}, 6, 18},
    };
    // clang-format on
}

void runErrand(Driver& driver, Random& random) {
    GameState& state = driver.state();
    const Villager sweetheart = random.pick(candidates);
    const Errand errand = random.pick(errands(sweetheart));
    const Heart next = oneOf(random, {Heart::confession, Heart::secondDate, Heart::proposal, Heart::proposal,
                                      Heart::secondMarried});
    court(state, random, sweetheart, static_cast<int>(next));
    // Tries for room first; if there is none, the last slot is emptied for it. The name is copied
    // because that slot is about to be cleared.
    if (!addItem(state, errand.inHand)) removeItem(state, std::string(state.inv_id.back()), fullStack);
    addItem(state, state.equip = errand.inHand);
    if (errand.day) state.setDate(*errand.day);
    // Stays inside the window: 6 hours from 10:00 end 2 steps before 16:00 at the latest.
    state.time = clockTime(errand.fromHour) + random.upTo(errand.hours * stepsPerHour - 2);

    // Only now, since where the sweetheart is depends on the day and the hour just set.
    const auto theirs = whereabouts(state, sweetheart);
    enterByADoor(driver, random, errand.room || !theirs ? errand.room : theirs->room);
    const std::vector<Point> places = errand.places(driver.world());
    // Nobody is moved once entering has started a scene, which may count on where the player
    // stands.
    if (!state.sceneRunning() && !places.empty()) standBeside(driver.world(), cellOf(random.pick(places)));
}

}  // namespace

std::uint32_t firstSeed() {
    const char* chosen = std::getenv("FURROW_SEED");
    return chosen ? static_cast<std::uint32_t>(std::stoul(chosen)) : 0;
}

GameState randomFarm(Random& random) {
    GameState state{.name = oneOf<std::string>(random, {"River", "Cow1", "Kyle", "{name}"}),
                    .gender = oneOf<std::string>(random, {"Boy", "Girl"})};
    chooseMoment(state, random);
    fillPockets(state, random);
    stockTheFarm(state, random);
    const Villager sweetheart = random.pick(candidates);
    court(state, random, sweetheart, random.upTo(static_cast<int>(waitingStages.size()) - 1));
    for (int& seen : state.Event) seen = random.upTo(2) > 0;
    state.Event[flag::opening] = 1;
    // Comes after court(), which can clear the debt. A debt of 500000 keeps the phase it has.
    if (state.debt < 500000) state.setDebtPhase(static_cast<DebtPhase>(1 + random.upTo(2)));
    return state;
}

void enterByADoor(Driver& driver, Random& random, std::optional<RoomId> room) {
    // Nothing leads to the old plans of the farm.
    std::vector<RoomId> rooms = gameRooms();
    std::erase_if(rooms, [](RoomId each) { return each == rm_farm_limited || each == rm_farm2; });
    if (!room) room = random.upTo(2) == 0 ? oneOf(random, {rm_farm, rm_festival}) : random.pick(rooms);
    // Set before the search, because isPresent() reads the state and might otherwise rule out the
    // way in.
    if (room == rm_mines) driver.state().Event[flag::mineOpen] = 1;
    // Where each exit that leads to the room sets the player down. The pick needs at least one, so
    // a room has to have a way in that is present in this state.
    std::vector<Point> arrivals;
    for (const RoomId from : rooms)
        for (const Placement& thing : bakedLayouts()[from].things)
            if (isExit(thing) && thing.text("rm") == roomNames[*room] && isPresent(thing, driver.state()))
                arrivals.push_back({thing.number("px"), thing.number("py")});
    driver.enter(*room, random.pick(arrivals));
}

void startSomewhere(Driver& driver, Random& random) {
    GameState& state = driver.state();
    // randomFarm() starts from a new state and would lose the version that the driver came with.
    const std::string flavour = state.game_version;
    state = randomFarm(random);
    state.game_version = flavour;
    // Saved before the failure below is set, so there is a good save to load even when later ones
    // fail.
    std::ignore = saveGame(driver.memory, state);
    if (random.upTo(19) == 0) driver.memory.failure = "No space left on device";

    if (random.upTo(2) == 0) return aimAtScene(driver, random, random.upTo(scene::count - 1));
    if (state.time == 0) {
        wakeAtHome(driver.game.context());
        return driver.game.enter(*driver.game.context().nextRoom);
    }
    if (random.upTo(1) == 0) return runErrand(driver, random);
    enterByADoor(driver, random);
    if (!state.sceneRunning()) standBeside(driver.world(), somethingToTry(driver.world(), random));
}

}  // namespace furrow
