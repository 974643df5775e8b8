/*
 * Starts the fades to a room or a night and moves the darkness one step at a time between 0 and
 * fadeSteps.
 */
#include "world/control.h"

namespace furrow {
namespace {

constexpr int nightSteps = 60;

}  // namespace

void Control::fadeToRoom() {
    blackout = Blackout::fadingOut;
    roomChange.arm(fadeSteps);
}

void Control::fadeToNight() {
    blackout = Blackout::fadingOut;
    night.arm(nightSteps);
    roomChange.cancel();
}

void Control::stepFade(Audio& audio) {
    if (blackout == Blackout::fadingOut) {
        // The first test keeps the music ramp from starting again while the screen stays black.
        if (darkness < fadeSteps && ++darkness == fadeSteps) audio.rampMusic(0, musicRampMilliseconds);
    } else if (blackout == Blackout::fadingIn) {
        if (darkness > 0)
            --darkness;
        else
            blackout = Blackout::none;
    }
}

}  // namespace furrow
