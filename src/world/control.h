// The room's controller: its screen fade, and the timers that lead to the next scene step, room or day.
#pragma once

#include "game/context.h"
#include "runtime/timer.h"

namespace furrow {

constexpr int fadeSteps = 20;

enum class Blackout { none, fadingOut, fadingIn };

struct Control {
    Control(const StepCounter& steps, RoomId room, int time)
        : rm(room), thour(hourAt(time)), night(steps), director(steps), roomChange(steps) {}

    // Fades out and then enters `rm`.
    void fadeToRoom();
    void fadeToNight();
    void stepFade(Audio& audio);
    // The black screen's opacity.
    double a1() const { return static_cast<double>(darkness) / fadeSteps; }

    Blackout blackout = Blackout::fadingIn;
    int darkness = fadeSteps;
    RoomId rm;
    int thour;               // as of the last step; a scene may have set the clock since
    int eventpart = 0;       // the scene step that runs next
    bool clockHeld = false;  // until the room changes
    Timer night, director, roomChange;
};

}  // namespace furrow
