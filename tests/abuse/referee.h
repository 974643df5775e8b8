// Watches a game step by step, and throws std::runtime_error as soon as anything is as it must never be.
#pragma once

#include "driver/driver.h"

namespace furrow {

class Referee {
public:
    explicit Referee(Driver& driver) : driver_(driver), state_(driver.state()) {}

    // Call after every step.
    void check();
    // Runs `play`, and fails the test with the seed and the whereabouts if it throws.
    void report(std::uint32_t seed, const std::function<void()>& play) const;

private:
    std::string situation() const;
    void checkInventory();
    void checkFreePlayer(const World& world);
    void checkWayOut(const World& world) const;
    void checkHeldPlayer(const PlayScreen& play);

    Driver& driver_;
    const GameState& state_;
    decltype(GameState::inv_id) soundNames_;
    bool wayOutSeen_ = false;  // of this room
    int stepsIdle_ = 0;        // held, with nothing that the player could do
    int steps_ = 0;
};

}  // namespace furrow
