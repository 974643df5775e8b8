/*
 * Builds every villager's conversations once and hands them out by villager. `say` is the one way
 * into the map, and `from` and `contest` both end in it, so a number used twice is caught however
 * it was written. `talksOf` runs the writers on its first call and keeps the result for the rest
 * of the program.
 */
#include "conversations/talks.h"

#include <stdexcept>

#include "conversations/voices.h"

namespace furrow {

void Talks::say(int topic, Branch lines) {
    if (!conversations_.emplace(topic, std::move(lines)).second)
        throw std::logic_error("conversation " + std::to_string(topic) + " is written twice");
}

void Talks::from(int firstTopic, std::initializer_list<Branch> conversations) {
    for (const Branch& lines : conversations) say(firstTopic++, lines);
}

void Talks::contest(int topic, const ContestLines& lines) {
    Branch branch = lines.otherwise;
    branch.when(hours(festivalOpens, festivalJudged), lines.preview);
    if (lines.entrant) {
        // The name and the place are copied, because the condition is kept in the map and outlives
        // this call.
        const auto inPlace = [name = villagerNames[*lines.entrant]](std::size_t place) {
            return stateIs([=](const GameState& state) { return state.festival_place[place] == name; });
        };
        branch.when(inPlace(0), lines.won.value()).when(inPlace(1) || inPlace(2), lines.placed.value());
    }
    branch.when(stateIs([](const GameState& state) { return state.festival_place[0] == state.name; }),
                lines.playerWon);
    say(topic, std::move(branch));
}

const Talks& talksOf(Villager villager) {
    static const auto everyone = [] {
        // Indexed by `Villager`, so these must be in the order of its values.
        constexpr std::array writers{addLennaTalks,    addVanessaTalks, addKaitlynTalks, addIsabellaTalks,
                                     addRachelTalks,   addJacobTalks,   addMalcolmTalks, addKyleTalks,
                                     addDanielTalks,   addRickTalks,    addBerthaTalks,  addJenniferTalks,
                                     addMargaretTalks, addJonesTalks,   addKurtisTalks,  addCharlieTalks};
        std::array<Talks, villagers.size()> result;
        for (const Villager each : villagers) writers[each](result[each]);
        return result;
    }();
    return everyone[villager];
}

}  // namespace furrow
