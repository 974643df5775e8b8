// The on-screen keys, worked by fingers.
#include <gmock/gmock.h>

#include "support/quiet_day.h"

namespace furrow {
namespace {

// The middle of each key's picture.
constexpr Point padLeft{35, 315}, padRight{135, 315}, padUp{85, 265}, padDown{85, 365};
constexpr Point useKey{493, 370}, confirmKey{553, 350}, menuKey{564, 34};

// The Android flavour is what puts the keys on the screen. On a PC the same spot is empty, as the
// last test shows.
struct Touch : testing::Test, QuietDay {
    Touch() : QuietDay("Android") {}
};

TEST_F(Touch, WorksTheMenuAndTheEquippedItem) {
    addItem(state(), "Hoe");
    addItem(state(), "Bread");
    click(menuKey);
    step(12);
    // Down and up cancel out, and two steps right less one left leave one step, from the Hoe to
    // the Bread.
    for (const Point key : {confirmKey, padDown, padRight, padRight, padLeft, padUp, confirmKey, useKey})
        click(key);
    EXPECT_EQ(state().equip, "Bread");
    step(15);
    state().energy = 50;
    click(useKey);
    waitUntilFree();
    EXPECT_EQ(state().energy, 70);
}

TEST_F(Touch, AFingerSlidesFromKeyToKeyAndASecondOneDoesNotLiftIt) {
    const Player& player = *world().player;
    game.input().pointerDown(1, padLeft);
    step(2);
    EXPECT_EQ(player.direction, West);
    game.input().pointerDown(2, blankSpot);
    game.input().pointerUp(2);
    // The finger slides without a new pointerDown. Had lifting the second finger ended the first
    // one's touch, this would be mere hovering and the player would not turn east.
    game.input().pointerMoved(1, padRight);
    step(20);
    EXPECT_EQ(player.direction, East);
    game.input().pointerUp(1);
    step(20);
    // The position is noted only after 20 steps, which let the player finish the step under way.
    const Point stopped = player.position;
    step(20);
    EXPECT_EQ(player.position, stopped);
}

TEST_F(Touch, ThePadSetsThePaymentWithoutTurningThePage) {
    state().gold = 30000;
    world().openBox(BoxRequest::branch(446, 21));
    read();
    // A touch also turns pages, so taps on the pad must be kept from counting as one. The payment
    // button still being there shows that they were.
    for (const Point key : {padRight, padRight, padLeft, confirmKey}) click(key);
    EXPECT_THAT(buttonLabels(), testing::ElementsAre("Pay 21000 gold."));
}

TEST_F(Touch, ATouchTurnsThePageAndTheSpaceBarDoesNot) {
    world().openBox(BoxRequest::notice("Hi"));
    step(20);
    press(Key::Space);
    EXPECT_TRUE(textbox()->active());
    click(confirmKey);
    EXPECT_FALSE(textbox()->active());
}

TEST(Mouse, FindsNoKeysOnAPC) {
    QuietDay day;
    day.click(menuKey);
    EXPECT_TRUE(day.world().playerFree());
}

}  // namespace
}  // namespace furrow
