// Random farms on days and at hours when something is about to happen.
#pragma once

#include "driver/driver.h"

namespace furrow {

// The stage at which each heart event waits, and last the one after them all.
inline constexpr std::array waitingStages{0_stage, 1_stage,   2_stage, 2.05_stage, 3_stage,
                                          4_stage, 4.3_stage, 5_stage, lastStage};

// Seeds count up from FURROW_SEED, or from 0: set it to replay a failure, or to try new ground.
std::uint32_t firstSeed();

inline const char* flavourFor(std::uint32_t seed) {
    return seed % 2 == 0 ? "PC" : "Android";
}

// One that honest play could have led to.
GameState randomFarm(Random& random);
// Comes in by any door of that room, or of any room.
void enterByADoor(Driver& driver, Random& random, std::optional<RoomId> room = {});
// A random farm, with a scene beginning or with the player beside something that can be worked.
void startSomewhere(Driver& driver, Random& random);

}  // namespace furrow
