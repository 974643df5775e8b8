/*
 * Feeds made-up SDL events through pollEvents into Input and checks the frames that come out, then
 * checks Pacer, which says how many game steps are due. Events are queued first and read together
 * by step, which polls once and takes one frame. What is held carries over from frame to frame, so
 * the order of pushes and steps matters.
 */
#include "desktop/events.h"

#include <gtest/gtest.h>

#include "desktop/folders.h"
#include "desktop/pacer.h"

namespace furrow {
namespace {

class EventsTest : public testing::Test {
protected:
    // Runs before any fixture is built, as it must: the window member is made with each test and
    // would otherwise ask for a real display.
    static void SetUpTestSuite() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }
    EventsTest() { window.setMode(WindowMode::win1200x800); }

    // SDL_PeepEvents puts the event straight into the queue, past the filters and watchers that
    // SDL_PushEvent would run.
    static void push(SDL_Event event) { SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0); }
    static void keyDown(SDL_Keycode code, bool repeat) {
        push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }
    static void mouseDown(Uint32 which, Point at) {
        push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .which = which,
                         .button = SDL_BUTTON_LEFT,
                         .x = at.x,
                         .y = at.y}});
    }
    // SDL gives finger positions as fractions of the window, so 0.25 across and 0.5 down is the
    // point 150, 200 of the 600 by 400 interface.
    static void finger(Uint32 type, SDL_FingerID id, float x) {
        push({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5F}});
    }

    InputFrame step() {
        pollEvents(window, input);
        return input.take();
    }

    SdlWindow window{dataFolder()};
    Input input;
};

TEST_F(EventsTest, OnlyBackspaceRepeatsAndLosingFocusReleasesEverything) {
    // No key is let go between the rounds, so the second Enter is only a repeat and is no press,
    // while Backspace counts again.
    for (const bool repeat : {false, true}) {
        keyDown(SDLK_RETURN, repeat);
        keyDown(SDLK_BACKSPACE, repeat);
        const InputFrame frame = step();
        EXPECT_EQ(frame.pressed(Key::Enter), !repeat);
        EXPECT_TRUE(frame.pressed(Key::Backspace));
    }
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(step().down.none());
}

TEST_F(EventsTest, FingersHoldKeysTogetherAndAreNoMouse) {
    input.setScreenKeys({{{0, 0, 300, 400}, Key::Left}, {{300, 0, 300, 400}, Key::Space}});
    // SDL's mouse event for a touch must be ignored. At 1200 by 800 it falls on 150, 200, the same
    // point as the first finger, so if it counted, the second click would be there too and not at
    // 450.
    mouseDown(SDL_TOUCH_MOUSEID, {300, 400});
    finger(SDL_FINGERDOWN, 1, 0.25F);
    finger(SDL_FINGERDOWN, 2, 0.75F);
    // Clicks queue up and each frame hands out one, so two fingers landing together need two
    // frames; the third has none left but still holds both keys.
    EXPECT_EQ(step().click, (Point{150, 200}));
    EXPECT_EQ(step().click, (Point{450, 200}));
    InputFrame frame = step();
    EXPECT_TRUE(frame.held(Key::Left) && frame.held(Key::Space) && !frame.click);

    finger(SDL_FINGERUP, 1, 0.25F);
    frame = step();
    EXPECT_TRUE(frame.released(Key::Left) && frame.held(Key::Space));
}

TEST(Pacer, KeepsTimeThroughLateFramesAndForgivesAStall) {
    using namespace std::chrono_literals;
    const Pacer::Clock::time_point start;
    Pacer pacer(start);
    int steps = 0;
    // Thirty steps a second make 1800 in the minute. A frame 90 ms late finds three steps due, at
    // 0, 33 and 67 ms, and must return them all for the total to hold.
    for (int frame = 0; pacer.nextStep() < start + 1min; ++frame)
        steps += pacer.takeDue(pacer.nextStep() + (frame % 100 == 50 ? 90ms : 0ms));
    EXPECT_EQ(steps, 1800);
    // After a minute's stall only 4 steps are given and the rest forgotten, so a millisecond later
    // nothing is due.
    EXPECT_EQ(pacer.takeDue(start + 2min), 4);
    EXPECT_EQ(pacer.takeDue(start + 2min + 1ms), 0);
}

}  // namespace
}  // namespace furrow
