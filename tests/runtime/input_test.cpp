/*
 * Checks how Input gathers the events between two steps into the one frame that take returns.
 * Keys, their alternatives and fingers on screen keys all end up as the same held, pressed and
 * released keys. Taking a frame uses up its presses and releases, while held keys last.
 */
#include "runtime/input.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

TEST(Input, ATapBetweenTwoStepsIsOnePressAndOneRelease) {
    Input input;
    input.keyDown(Key::Left);
    input.keyUp(Key::Left);
    const InputFrame tap = input.take(), next = input.take();
    EXPECT_TRUE(tap.pressed(Key::Left) && tap.released(Key::Left));
    EXPECT_EQ(tap.arrow, West);
    EXPECT_TRUE(next.down.none() && next.presses.none() && next.releases.none());
}

TEST(Input, AKeyAndItsAlternativeAreOneKey) {
    for (const auto& [alternative, key] : {std::pair{Key::Z, Key::Shift}, {Key::X, Key::Space}}) {
        Input input;
        input.keyDown(alternative);
        EXPECT_TRUE(input.take().pressed(key));
        // The second key goes down before the first comes up, so the shared key is held throughout
        // and reports neither a press nor a release.
        input.keyDown(key);
        input.keyUp(alternative);
        const InputFrame handedOver = input.take();
        EXPECT_TRUE(handedOver.held(key));
        EXPECT_FALSE(handedOver.pressed(key) || handedOver.released(key));
        input.keyUp(key);
        EXPECT_TRUE(input.take().released(key));
    }
}

TEST(Input, TheArrowPressedLastWinsWhileItIsHeld) {
    Input input;
    input.keyDown(Key::Down);
    input.keyDown(Key::Right);
    EXPECT_EQ(input.take().arrow, East);
    input.keyUp(Key::Right);
    EXPECT_EQ(input.take().arrow, South);
}

TEST(Input, AFingerSlidesFromOneScreenKeyToTheNext) {
    Input input;
    // The two areas touch without overlapping: x = 9 is still Left, and x = 10 already Right.
    input.setScreenKeys({{{0, 0, 10, 10}, Key::Left}, {{10, 0, 10, 10}, Key::Right}});
    input.pointerMoved(1, {9, 5});
    EXPECT_TRUE(input.take().down.none()) << "hovering presses nothing";
    input.pointerDown(1, {9, 5});
    EXPECT_EQ(input.take().arrow, West);
    input.pointerMoved(1, {10, 5});
    const InputFrame slid = input.take();
    EXPECT_TRUE(slid.released(Key::Left) && slid.pressed(Key::Right));
    EXPECT_FALSE(slid.click);
}

}  // namespace
}  // namespace furrow
