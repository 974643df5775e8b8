// The sixteen villagers, and how far the player has come with the ten who can be courted.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

#include "game/calendar.h"

namespace furrow {

// clang-format off
enum Villager {
    Lenna, Vanessa, Kaitlyn, Isabella, Rachel, Jacob, Malcolm, Kyle, Daniel, Rick,
    Bertha, Jennifer, Margaret, Jones, Kurtis, Charlie,
};

constexpr std::array candidates{Lenna, Vanessa, Kaitlyn, Isabella, Rachel, Jacob, Malcolm, Kyle, Daniel, Rick};
constexpr std::array villagers{
    Lenna, Vanessa, Kaitlyn, Isabella, Rachel, Jacob, Malcolm, Kyle, Daniel, Rick,
    Bertha, Jennifer, Margaret, Jones, Kurtis, Charlie,
};
constexpr std::array<const char*, villagers.size()> villagerNames{
    "Lenna", "Vanessa", "Kaitlyn", "Isabella", "Rachel", "Jacob", "Malcolm", "Kyle", "Daniel", "Rick",
    "Bertha", "Jennifer", "Margaret", "Jones", "Kurtis", "Charlie",
};
constexpr std::array<Date, villagers.size()> birthdays{{
    {Spring, 12}, {Fall, 20}, {Winter, 5}, {Summer, 28}, {Summer, 15},
    {Winter, 17}, {Summer, 22}, {Fall, 30}, {Spring, 18}, {Fall, 8},
    {Spring, 27}, {Summer, 2}, {Fall, 14}, {Winter, 26}, {Winter, 13}, {Spring, 6},
}};
// clang-format on

constexpr bool isCandidate(Villager villager) {
    return villager <= Rick;
}

constexpr std::optional<Villager> villagerNamed(std::string_view name) {
    for (const Villager villager : villagers)
        if (name == villagerNames[villager]) return villager;
    return std::nullopt;
}

enum class Relation { stranger, acquainted, dating, married };

// The friendship points at which each further heart of the meter fills, for people and animals alike.
constexpr std::array heartThresholds{15000, 30000, 45000, 60000, 80000};
constexpr int friendPoints = heartThresholds[0];

constexpr int heartLevel(int points) {
    int level = 0;
    for (const int threshold : heartThresholds) level += points >= threshold;
    return level;
}

// How far a candidate's story has come. Whole numbers, 2.05 and 4.3 wait for the next heart event; the
// other fractions carry a running scene across a room change.
struct Stage {
    static constexpr Stage of(double value) { return {static_cast<int>(value * 100 + 0.5)}; }
    constexpr double value() const { return hundredths / 100.0; }
    auto operator<=>(const Stage&) const = default;

    int hundredths = 0;
};

constexpr Stage operator""_stage(long double value) {
    return Stage::of(static_cast<double>(value));
}
constexpr Stage operator""_stage(unsigned long long value) {
    return Stage::of(static_cast<double>(value));
}

constexpr Stage weddingPending = 4.2_stage, lastStage = 6_stage;

}  // namespace furrow
