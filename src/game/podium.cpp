/*
 * Draws three villagers and their scores for the day's contest, then fits the player in among them
 * and pays for the place reached. The standings live in `festival_place` and
 * `festival_place_points`, highest first. `rankPlayer` reads `festival_points`, so both the draw
 * and that score must be in place before it runs. `contestScore` only works a score out and leaves
 * storing it to the caller.
 */
#include "game/podium.h"

#include <cmath>
#include <vector>

#include "game/animals.h"
#include "game/crops.h"
#include "game/inventory.h"

namespace furrow {
namespace {

struct Spread {
    int least, extra;
};

struct Rivals {
    std::vector<Villager> pool;
    std::array<Spread, 3> scores;
};

// The ranges must not overlap: even 300 + 80 stays below 500, so scores drawn in this order are
// already ranked.
constexpr std::array<Spread, 3> animalScores{{{500, 100}, {300, 80}, {100, 50}}};

// In the order of `Contest`. No judge competes in their own.
const std::array<Rivals, 5> rivals{{
    {{Lenna, Vanessa, Kaitlyn, Isabella, Rachel, Jacob, Kyle, Daniel, Rick, Bertha, Jennifer, Margaret, Jones,
      Kurtis, Charlie},
     {{{10, 3}, {7, 2}, {4, 2}}}},
    {{Lenna, Isabella, Jacob, Kyle, Margaret, Jones}, animalScores},
    {{Vanessa, Kaitlyn, Rachel, Malcolm, Daniel, Rick}, {{{260, 75}, {190, 50}, {135, 30}}}},
    {{Lenna, Isabella, Jacob, Kyle, Bertha, Kurtis}, animalScores},
    {{Isabella, Jacob, Bertha, Jennifer, Jones, Charlie}, animalScores},
}};

struct Prize {
    int gold, friendship;
};
constexpr std::array<Prize, 3> prizes{{{5000, 1500}, {2000, 1000}, {1000, 500}}};

constexpr double inSeasonBonus = 1.5, friendshipPerPoint = 100;

}  // namespace

void drawPodium(GameState& state, Random& random) {
    const auto contest = contestOn(state.date());
    if (!contest) return;
    // A copy, so that erasing winners keeps them from winning twice today without emptying the
    // table.
    auto [pool, scores] = rivals[static_cast<std::size_t>(*contest)];
    for (std::size_t place = 0; place < scores.size(); ++place) {
        const Villager winner = random.pick(pool);
        std::erase(pool, winner);
        state.festival_place[place] = villagerNames[winner];
        state.festival_place_points[place] = scores[place].least + random.upTo(scores[place].extra);
    }
}

void rankPlayer(GameState& state) {
    auto& names = state.festival_place;
    auto& scores = state.festival_place_points;
    std::size_t place = 0;
    while (place < scores.size() && state.festival_points < scores[place]) ++place;
    if (place == scores.size()) return;

    // Moves from the bottom up, so that each entry is copied before it is overwritten; the last
    // one drops out.
    for (std::size_t lower = scores.size() - 1; lower > place; --lower) {
        names[lower] = names[lower - 1];
        scores[lower] = scores[lower - 1];
    }
    names[place] = state.name;
    scores[place] = state.festival_points;
    // Breaks the tie below the player: 8 points against 12, 8, 5 gives 12, 8, 8 and then 12, 8, 7.
    for (std::size_t lower = place + 1; lower < scores.size(); ++lower)
        if (scores[lower] == scores[lower - 1]) --scores[lower];

    state.gold += prizes[place].gold;
    for (const Villager candidate : candidates) state.addFriendship(candidate, prizes[place].friendship);
}

double contestScore(const GameState& state) {
    for (const AnimalKind kind : animalKinds) {
        // `noPart` is -1 and becomes a huge index here, so the test against `slots` also passes
        // over a player who entered no animal.
        const auto slot = static_cast<std::size_t>(state.festival_occur);
        if (state.date() != species(kind).festival || slot >= species(kind).slots) continue;
        const auto entrant = animal(state, {kind, slot});
        const double points = entrant.friendship / friendshipPerPoint;
        // Sickness halves the score and drops the fraction: a friendship of 250 is worth 2.5
        // points, or 1 when sick.
        return entrant.sick > 0 ? std::trunc(points / 2) : points;
    }
    const Crop* crop = findCrop(state.equip);
    if (contestOn(state.date()) != Contest::crop || !crop) return state.festival_points;
    // A crop without a season never matches and gets no bonus. The count adds one point for each
    // item after the first.
    return std::round(crop->contestScore * (crop->season == state.season ? inSeasonBonus : 1) +
                      equipnum(state) - 1);
}

}  // namespace furrow
