// The wait for a bite, and what comes out of the water.
#pragma once

#include "game/context.h"
#include "runtime/timer.h"
#include "world/host.h"

namespace furrow {

// Lives from the cast until the line is reeled in.
class FishingLine {
public:
    FishingLine(Context& context, const StepCounter& steps) : context_(context), bite_(steps) {}

    // The float has settled: something will bite in a few seconds.
    void waitForBite();
    void runTimers();
    bool biting() const { return biteSteps_ > 0; }
    // The angler is tugged down a pixel on every other step of a bite.
    int tug() const { return biteSteps_ % 2; }

    // Takes what is biting, and returns the notice that tells of it.
    BoxRequest land();

private:
    Context& context_;
    Timer bite_;
    int caughtfish_ = 0;  // decides what bites
    int biteSteps_ = 0;
};

}  // namespace furrow
