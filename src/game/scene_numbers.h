// The numbers by which `activeEvent` names the scenes.
#pragma once

#include "game/villagers.h"

namespace furrow {

// Each candidate's eight heart events, in the order in which they are lived.
enum class Heart {
    firstFriendship,
    secondFriendship,
    confession,
    firstDate,
    secondDate,
    proposal,
    firstMarried,
    secondMarried
};

namespace scene {

constexpr int none = -1, opening = 0;
constexpr int animalsAdvice = 81, creditorCalls = 82, fishingFestivalNews = 83, cropFestivalNews = 84;
constexpr int chickenFestivalNews = 85, firstPayment = 86, payment = 87, couplesDayNews = 88, mineOpens = 89;
constexpr int foundersDayNews = 90, cowFestivalNews = 91, sheepFestivalNews = 92, newYearNews = 93;
constexpr int fishingCeremony = 94, chickenCeremony = 95, cropCeremony = 96, cowCeremony = 107,
              sheepCeremony = 108;
constexpr int oneAnimalDied = 119, severalAnimalsDied = 120;
constexpr int count = 121;

constexpr int heartEvent(Villager candidate, Heart event) {
    return 1 + 8 * candidate + static_cast<int>(event);
}
constexpr int couplesDate(Villager candidate) {
    return 97 + candidate;
}
constexpr int countdown(Villager candidate) {
    return 109 + candidate;
}

// The step of a proposal scene that leads to the wedding, and the one that ends it.
constexpr int weddingStep = 4, proposalEndStep = 6;

}  // namespace scene
}  // namespace furrow
