// Everything that outlives a room. The initial values are those of a new game.
#pragma once

#include <cstdint>
#include <string>

#include "game/scene_numbers.h"
#include "runtime/geometry.h"

namespace furrow {

constexpr int inventorySlots = 30;
constexpr int fieldSide = 18, fieldTiles = fieldSide * fieldSide;
constexpr double fullEnergy = 120;
constexpr int sickFrom = 10, worstSickness = 25;
constexpr int emptySlot = -1;  // as an animal's life
constexpr int notYet = -1;     // as a daily talk

// As `festival_occur`. In an animal contest it is the slot of the animal entered.
constexpr int noPart = -1, takingPart = 0, partPlayed = 1;

enum class Gate { free = -1, held = 0 };
enum class DebtPhase { evicted = -100, beforeFirstPayment = 0, normal, friendReduction, partnerReduction };
enum class Music {
    silence = -1,
    title = 1,
    troubled,
    light,
    tender,
    festival,
    spring,
    summer,
    fall,
    winter,
    love
};

// Entries of `Event` with a meaning beyond "this story event has been seen".
namespace flag {
constexpr std::size_t opening = 0, debtPhase = 6, mineOpen = 9;
}

// An array whose elements all start at the same value.
template <std::size_t size, class T>
constexpr std::array<T, size> filled(T value) {
    std::array<T, size> result{};
    result.fill(value);
    return result;
}

struct GameState {
    bool operator==(const GameState&) const = default;

    Date date() const { return {season, day}; }
    void setDate(Date to) {
        season = to.season;
        day = to.day;
    }
    bool sick() const { return sickness >= sickFrom; }
    bool sceneRunning() const { return activeEvent != scene::none; }
    bool onPC() const { return game_version == "PC"; }
    bool isBoy() const { return gender == "Boy"; }
    bool marriedTo(Villager candidate) const { return Relation[candidate] == furrow::Relation::married; }
    // The first candidate whom the player dates or has married.
    std::optional<Villager> partner() const;
    // The player moves in with Kaitlyn; any other spouse moves in with the player.
    std::optional<Villager> spouseAtTheFarm() const;
    DebtPhase debtPhase() const { return static_cast<DebtPhase>(Event[flag::debtPhase]); }
    void setDebtPhase(DebtPhase phase) { Event[flag::debtPhase] = static_cast<int>(phase); }

    // Friendship never falls below 0.
    void addFriendship(Villager candidate, int points);
    // Sickness that reaches `sickFrom` breaks out in full; someone already sick gets no worse.
    void addSickness(int amount);
    // Work costs twice as much while sick.
    void spendEnergy(double cost) { energy -= sick() ? 2 * cost : cost; }
    void arriveAt(Point place) {
        px = place.x;
        py = place.y;
    }

    // Calendar and clock
    Season season = Spring;
    int day = 1;
    Weekday dayofweek = Monday;
    int year = 1;
    int time = 0;
    std::int64_t playtime = 0;

    // The player
    std::string name, gender;
    int gold = 500;
    double debt = 500000;
    double energy = fullEnergy;
    int sickness = 0;
    std::string equip;
    int px = 352, py = 352;  // where the next room creates the player
    Direction facing = South;
    Gate freeze = Gate::held;
    std::array<std::string, inventorySlots> inv_id;
    std::array<int, inventorySlots> inv_num{};

    // Field, mine and hives
    std::array<std::string, fieldTiles> crop_plant;
    std::array<int, fieldTiles> crop_growth{}, crop_water{};
    std::array<std::string, 9> rock;
    std::array<int, 4> beehive{};

    // Animals by slot. `cow`, `sheep` and `chicken` are the days left to live, 0 once dead.
    std::array<int, 4> cow = filled<4>(emptySlot), DailyTalk_cow = filled<4>(notYet);
    std::array<int, 4> cow_feed{}, cow_milk{}, cow_sick{}, FP_cow{};
    std::array<int, 4> sheep = filled<4>(emptySlot), DailyTalk_sheep = filled<4>(notYet);
    std::array<int, 4> sheep_feed{}, sheep_shear{}, sheep_sick{}, FP_sheep{};
    std::array<int, 9> chicken = filled<9>(emptySlot), DailyTalk_chicken = filled<9>(notYet);
    std::array<int, 9> chicken_feed{}, chicken_egg{}, chicken_sick{}, FP_chicken{};

    // Villagers. `EventStage[Lenna]` is saved as Event_Lenna; `DailyTalk` is the day's pick of a line.
    std::array<int, candidates.size()> FP{}, DailyPresent{};
    std::array<furrow::Relation, candidates.size()> Relation{furrow::Relation::acquainted};
    std::array<Stage, candidates.size()> EventStage{};
    std::array<int, villagers.size()> DailyTalk = filled<villagers.size()>(notYet);

    // Story and scenes
    std::array<int, 14> Event{};
    int activeEvent = scene::none;
    int pathwait = 0;  // minus the number of walks that end before the one the scene waits for

    // The festival of the day
    bool holiday = false;
    int festival_occur = noPart;
    double festival_points = 0;
    std::array<std::string, 3> festival_place;
    std::array<double, 3> festival_place_points{};

    // The running game
    Music music = Music::title;
    std::string game_version = "PC";
    std::string filechosen = "KJ1.ini";
    int mdialog = -1;  // which dialog the title opened last; only the playtest tool reads it
};

}  // namespace furrow
