// A countdown in steps. One armed with n during step s fires in step s + n, whichever phase armed it.
#pragma once

#include <cstdint>

namespace furrow {

constexpr int stepsPerSecond = 30;

struct StepCounter {
    std::int64_t now = 0;
};

class Timer {
public:
    explicit Timer(const StepCounter& steps) : steps_(&steps) {}

    void arm(int delay) { due_ = steps_->now + delay; }
    void cancel() { due_ = never; }
    bool armed() const { return due_ != never; }

    // True once, when its step has come.
    bool fires() {
        if (!armed() || due_ > steps_->now) return false;
        cancel();
        return true;
    }

private:
    static constexpr std::int64_t never = -1;

    const StepCounter* steps_;
    std::int64_t due_ = never;
};

}  // namespace furrow
