// Keeps thirty steps to the second, however long each frame takes.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "runtime/timer.h"

namespace furrow {

class Pacer {
public:
    using Clock = std::chrono::steady_clock;
    using Steps = std::chrono::duration<std::int64_t, std::ratio<1, stepsPerSecond>>;

    explicit Pacer(Clock::time_point start) : start_(start) {}

    Clock::time_point nextStep() const { return start_ + std::chrono::ceil<Clock::duration>(counted_); }

    // How many steps to run now. Of a long stall only a few are made up for.
    int takeDue(Clock::time_point now) {
        constexpr Steps mostAtOnce{4};
        const Steps due = std::chrono::floor<Steps>(now - start_) + Steps{1} - counted_;
        counted_ += due;
        return static_cast<int>(std::min(due, mostAtOnce).count());
    }

private:
    Clock::time_point start_;
    Steps counted_{};
};

}  // namespace furrow
