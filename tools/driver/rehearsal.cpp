/*
 * Searches for a farm, day, hour and room in which a numbered scene starts by its own trigger,
 * then plays the scene once for each distinct run of answers. castings or oldFarmFor builds the
 * state, and findStart or startOn tries it across the calendar. The resulting Start holds the
 * state as it was before the scene began, so it can be entered again. Each Performance does that
 * in a Driver of its own, and playthroughs share only the Start and the Audience.
 */
#include "driver/rehearsal.h"

#include <stdexcept>

#include "game/animals.h"
#include "game/crops.h"
#include "game/inventory.h"
#include "scenes/director.h"

namespace furrow {
namespace {

using scene::isHeartEvent;

// Days into Spring or Winter at which seven pass with no festival and no caller.
constexpr int quietWeek = 19;

bool isPayment(int number) {
    return number == scene::firstPayment || number == scene::payment;
}

// Puts the star at the stage that `event` waits for. The table is indexed by the value of Heart,
// so it must keep that order: the event with value 3 gets stage 2.05. The relation follows from
// the same order, with events after the confession up to the proposal needing a couple, and later
// ones a marriage.
void earnHeartEvent(GameState& state, Villager star, Heart event) {
    constexpr std::array stages{0_stage, 1_stage, 2_stage, 2.05_stage, 3_stage, 4_stage, 4.3_stage, 5_stage};

    state.EventStage[star] = stages[static_cast<std::size_t>(event)];
    state.Relation[star] = event > Heart::proposal     ? Relation::married
                           : event > Heart::confession ? Relation::dating
                                                       : Relation::acquainted;
    state.FP[star] = heartThresholds.back();
}

// A farm on which nothing stands in the scene's way but the date and the hour.
GameState readyFor(int number) {
    GameState state{.name = "River", .gender = "Girl", .gold = 30000};

    // Only the opening itself needs its flag unset. For heart events and scenes past newYearNews
    // the fills below overwrite the whole array.
    state.Event[flag::opening] = number != scene::opening;
    state.EventStage.fill(lastStage);
    state.cow.fill(100);
    state.sheep.fill(100);
    state.chicken.fill(100);
    state.cow_feed = state.sheep_feed = filled<4>(1);
    state.chicken_feed.fill(1);
    if (isHeartEvent(number)) {
        state.Event.fill(1);
        earnHeartEvent(state, *starOf(number), scene::heartOf(number));
    } else {
        state.Relation[starOf(number).value_or(Rick)] = Relation::dating;
        state.festival_occur = takingPart;
        // The assignment inside the call does two jobs: the item goes into the hand and into the
        // inventory.
        addItem(state, state.equip = "Melon");
    }
    if (number > scene::newYearNews) state.Event.fill(1);
    if (number == scene::payment) state.setDebtPhase(DebtPhase::normal);
    if (number >= scene::oneAnimalDied) state.chicken[1] = 0;
    if (number == scene::severalAnimalsDied) state.chicken[2] = 0;
    return state;
}

// The states in which a scene's pages differ, other than by an answer.
std::vector<GameState> castings(int number) {
    std::vector<GameState> states{readyFor(number)};
    // Copies each state known so far and alters the copy, so each call doubles the list and all
    // combinations arise. A payment's four calls take it from 1 to 2, 4, 8 and 16. `known` is
    // fixed before the loop because the list grows inside it.
    const auto alsoWith = [&](auto alter) {
        for (std::size_t i = 0, known = states.size(); i < known; ++i)
            alter(states.emplace_back(GameState(states[i])));
    };
    if (isPayment(number)) {
        alsoWith([](GameState& state) { state.debt = 5000; });
        alsoWith([](GameState& state) { state.gold = 0; });
        alsoWith([](GameState& state) { state.FP[Kaitlyn] = friendPoints; });
        alsoWith([](GameState& state) { state.Relation[Kaitlyn] = Relation::dating; });
    } else if (number == scene::heartEvent(Kaitlyn, Heart::secondFriendship)) {
        alsoWith([](GameState& state) { state.debt = 0; });
    } else if (isHeartEvent(number) && states[0].EventStage[*starOf(number)] >= 4_stage) {
        // Debt is cleared in place here, with no second casting, unlike the branch above, which
        // keeps both a farm in debt and one without.
        states[0].debt = 0;
    } else if (number >= scene::animalsAdvice && number <= scene::newYearNews) {
        alsoWith([](GameState& state) { std::fill_n(state.Relation.begin(), Rick, Relation::acquainted); });
    }
    return states;
}

// Years on: plants on every tile of the field, one animal of each kind left, and a spouse, and so a double
// bed, wherever the scene allows of one.
GameState oldFarmFor(int number) {
    GameState state = castings(number).front();
    const Crop& crop = allCrops().front();
    state.crop_plant.fill(std::string(crop.name));
    state.crop_growth.fill(crop.stageFrom[ripeStage]);
    // Slot 0 is left as it was and other living animals are taken away. A life already at 0 is not
    // touched, so the scenes about dead animals keep the ones that readyFor set.
    for (const AnimalKind kind : animalKinds)
        for (std::size_t slot = 1; slot < species(kind).slots; ++slot)
            if (int& life = animal(state, {kind, slot}).life; life > 0) life = emptySlot;

    const std::optional<Villager> star = starOf(number);
    // Outside heart events the star, or Rick where there is none, becomes the spouse. Before a
    // confession the spouse has to be somebody other than the star, hence Lenna when the star is
    // Rick. From the confession on, the relation set by earnHeartEvent stays.
    if (!isHeartEvent(number))
        state.Relation[star.value_or(Rick)] = Relation::married;
    else if (number < scene::heartEvent(*star, Heart::confession))
        state.Relation[star == Rick ? Lenna : Rick] = Relation::married;
    return state;
}

struct Start {
    GameState state;
    RoomId room;
};

void begin(Driver& driver, const Start& start) {
    driver.state() = start.state;
    driver.state().facing = North;
    driver.enter(start.room, bakedLayouts().entrance(start.room));
}

// Tries one day of the year, at each hour, in the rooms where the scene has a trigger.
std::optional<Start> startOn(int dayOfYear, int number, GameState state) {
    // One driver serves all the tries of a day, since begin replaces the whole state and the room
    // each time. `dayOfYear` counts from 0 while `day` counts from 1, so 19 becomes day 20 of the
    // first season.
    Driver driver;
    state.season = static_cast<Season>(dayOfYear / daysInSeason);
    state.day = dayOfYear % daysInSeason + 1;
    state.dayofweek = static_cast<Weekday>(dayOfYear % daysInWeek);
    for (const int hour : {6, 8, 10, 12, 14, 16, 18, 20, 22}) {
        state.time = clockTime(hour);
        for (const Opening& opening : scenes().scene(number).openings()) {
            if (opening.kind != Opening::Kind::trigger) continue;
            begin(driver, {state, opening.room});
            // Entering the room is enough to fire the trigger, so the scene number can be checked
            // without running a step.
            if (driver.state().activeEvent == number) return Start{state, opening.room};
        }
    }
    return std::nullopt;
}

Start findStart(int number, const GameState& state) {
    for (int day = isHeartEvent(number) ? quietWeek : 0; day < 4 * daysInSeason; ++day)
        if (const auto start = startOn(day, number, state)) return *start;
    throw std::runtime_error("scene " + std::to_string(number) + " never starts");
}

class Performance {
public:
    Performance(const Start& start, const Audience& audience) : audience_(audience) { begin(driver_, start); }

    // Gives the planned answers, then the first of each question. Returns the plans not yet played.
    std::vector<std::vector<std::size_t>> play(std::vector<std::size_t> plan) {
        // Plans are button indices, one for each question. With an empty plan and a first question
        // of three buttons, {1} and {2} go into `others` and 0 is chosen. If a second question has
        // two buttons, {0, 1} follows.
        std::vector<std::vector<std::size_t>> others;
        const std::size_t planned = plan.size();
        std::size_t asked = 0;
        for (bool first = true; nextPage(first);) {
            // Pages up to the last planned answer were reported by the play that found this plan,
            // so they are passed over in silence.
            if (asked >= planned) audience_.onPage(driver_, first);
            const std::vector<std::string> labels = driver_.buttonLabels();
            first = !labels.empty();
            if (labels.empty()) {
                driver_.click(blankSpot);
                continue;
            }
            // The alternatives copy the plan as it stands before this question's own 0 is added
            // below, so the order of the two steps matters.
            for (std::size_t other = 1; asked >= planned && other < labels.size(); ++other)
                others.emplace_back(plan).push_back(other);
            if (asked >= planned) plan.push_back(0);
            driver_.choose(labels[plan[asked++]]);
        }
        driver_.waitUntil([&] {
            return driver_.game.title() || driver_.state().sceneRunning() || driver_.world().playerFree();
        });
        audience_.onEnd(driver_);
        return others;
    }

private:
    // False when the scene has ended instead.
    bool nextPage(bool& first) {
        // The test has a side effect: `first` turns true if the box is missing or inactive at any
        // step of the wait, which is how a newly opened box is told from a turned page.
        const auto typed = [&] {
            const TextBox* box = driver_.textbox();
            first |= !box || !box->active();
            return driver_.pageTyped();
        };
        driver_.waitUntil([&] { return !driver_.state().sceneRunning() || typed(); });
        return driver_.state().sceneRunning();
    }

    Driver driver_;
    const Audience& audience_;
};

void playEveryAnswer(const Start& start, const Audience& audience) {
    std::vector<std::vector<std::size_t>> plans{{}};
    // The list grows while it is walked, so it is indexed rather than iterated. Each added plan
    // ends in an answer other than 0, which keeps any route from being played twice.
    for (std::size_t i = 0; i < plans.size(); ++i)
        for (auto& plan : Performance(start, audience).play(plans[i])) plans.push_back(std::move(plan));
}

}  // namespace

std::optional<Villager> starOf(int number) {
    // Heart events are numbered in blocks of heartEventsEach, one block for each villager, so the
    // division yields the villager: firstHeartEvent + heartEventsEach gives 1.
    if (isHeartEvent(number))
        return static_cast<Villager>((number - scene::firstHeartEvent) / scene::heartEventsEach);
    for (const Villager candidate : candidates)
        if (number == scene::couplesDate(candidate) || number == scene::countdown(candidate))
            return candidate;
    return std::nullopt;
}

void rehearse(int number, const Audience& audience) {
    for (const GameState& state : castings(number)) playEveryAnswer(findStart(number, state), audience);
}

void rehearseOnAnOldFarm(int number, const Audience& audience) {
    const GameState state = oldFarmFor(number);
    if (!isHeartEvent(number)) return playEveryAnswer(findStart(number, state), audience);
    // Covers consecutive Winter days from the quiet week on. A weekday on which the scene does not
    // start is passed over without an error.
    for (int weekday = 0; weekday < daysInWeek; ++weekday)
        if (const auto start = startOn(Winter * daysInSeason + quietWeek + weekday, number, state))
            playEveryAnswer(*start, audience);
}

}  // namespace furrow
