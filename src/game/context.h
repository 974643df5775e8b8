// What every room of a running game shares: the state, chance, the layouts and the ports.
#pragma once

#include "game/rooms.h"
#include "game/state.h"
#include "runtime/ports.h"
#include "runtime/random.h"

namespace furrow {

constexpr double musicGain = 0.3;
constexpr int musicRampMilliseconds = 250;

struct Context {
    const Layouts& layouts;
    Audio& audio;
    Window& window;
    Files& files;
    Random random;
    GameState state{};

    std::optional<RoomId> nextRoom{};  // entered as soon as whatever asked for it returns
    bool quit = false;
    bool saveFailed = false;  // last night, and the player has not been told yet
    int pathFailures = 0;     // scene walks that found no route
};

}  // namespace furrow
