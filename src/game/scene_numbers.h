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

constexpr int firstHeartEvent = 1, heartEventsEach = static_cast<int>(Heart::secondMarried) + 1;
constexpr int firstCouplesDate = 97, firstCountdown = 109;

constexpr int heartEvent(Villager candidate, Heart event) {
    return firstHeartEvent + heartEventsEach * candidate + static_cast<int>(event);
}
constexpr bool isHeartEvent(int number) {
    return number >= firstHeartEvent && number <= heartEvent(candidates.back(), Heart::secondMarried);
}
// Which of the eight a heart event is.
constexpr Heart heartOf(int number) {
    return static_cast<Heart>((number - firstHeartEvent) % heartEventsEach);
}
constexpr int couplesDate(Villager candidate) {
    return firstCouplesDate + candidate;
}
constexpr int countdown(Villager candidate) {
    return firstCountdown + candidate;
}

// The step of a proposal scene that leads to the wedding, and the one that ends it.
constexpr int weddingStep = 4, proposalEndStep = 6;

}  // namespace scene
}  // namespace furrow
