// The pause menu and the read-outs.
#include <gmock/gmock.h>

#include "interface/hud.h"
#include "support/drawing.h"
#include "support/quiet_day.h"

namespace furrow {
namespace {

using testing::IsSupersetOf;
using MenuPage = PauseMenu::Page;

// QuietDay brings the running game and the key helpers, so the tests can call press, step and
// state directly.
struct Menu : testing::Test, QuietDay {
    PauseMenu& menu() { return play().pauseMenu; }
    void openEntry(int entry) {
        press(Key::Enter);
        // Keys are ignored until the menu has faded in, so without this wait the Down presses
        // would be lost and the wrong entry opened.
        step(12);
        pressTimes(Key::Down, entry);
        press(Key::Space);
    }
};

TEST_F(Menu, StopsTheClockTakesKeysOnceShownAndCanBeClosedHalfOpen) {
    const int opened = state().time;
    press(Key::Enter);
    press(Key::Down);
    // Down came right after Enter, while the menu was still fading in, so the choice has not
    // moved.
    EXPECT_EQ(menu().menuchoice, 0);
    EXPECT_EQ(state().time, opened);
    press(Key::Z);
    // Closing takes a few steps as well, and the player stays held until the fade is over.
    EXPECT_FALSE(world().playerFree());
    step(3);
    EXPECT_TRUE(world().playerFree());

    talk("Bertha");
    press(Key::Enter);
    // Enter does nothing while someone is talking, so the menu cannot open on top of the text box.
    EXPECT_EQ(menu().menu, MenuPage::closed);
}

TEST_F(Menu, TheCursorReachesAllThirtySlotsAndEquipsOnlyWhatIsThere) {
    state().inv_id[29] = "Turnip";
    state().inv_num[29] = 12;
    openEntry(0);
    // Throws away the sounds made on the way in, so that the next check hears only the three keys.
    heard();
    // In the top left corner Left and Up lead nowhere, and slot 0 is empty, so nothing can be
    // equipped and no sound is made.
    for (const Key key : {Key::Left, Key::Up, Key::Space}) press(key);
    EXPECT_EQ(heard(), "");
    press(Key::Right);
    pressTimes(Key::Down, 8);
    EXPECT_FALSE(Drawing(*this).says("x12"));
    pressTimes(Key::Down, 3);
    // Rows hold three slots. From slot 1, nine Downs reach 1 + 9 * 3 = 28, the bottom row, and the
    // last two presses change nothing.
    EXPECT_EQ(menu().highlightedSlot(), 28);
    pressTimes(Key::Left, 7);  // scrolls no sooner than it must
    EXPECT_TRUE(Drawing(*this).says("x12"));
    // More presses than are needed: the cursor stops at slot 29, the last one, as the equipped
    // Turnip shows.
    pressTimes(Key::Right, 12);
    press(Key::Space);
    EXPECT_EQ(state().equip, "Turnip");
    EXPECT_EQ(menu().menu, MenuPage::main);
    EXPECT_TRUE(Drawing(*this).says("x12"));
}

TEST_F(Menu, TheStatusPageShowsPlayTimeAndPaymentDayOnlyWhileThereIsDebt) {
    openEntry(1);
    // Play time is counted in steps, not seconds: 43509 seconds' worth of them must read as
    // 12:05:09.
    state().playtime = (12 * 3600 + 5 * 60 + 9) * stepsPerSecond;
    EXPECT_THAT(Drawing(*this).texts, IsSupersetOf({"Play Time: 12:05:09", "31st-Payment Day"}));
    state().season = Summer;
    EXPECT_THAT(Drawing(*this).texts, IsSupersetOf({"2nd-Jennifer's Bday", "12th-Founder's Day",
                                                    "22nd-Malcolm's Bday", "29th-Crop Fest"}));
    state().season = Winter;
    // Day 31 has two entries in Winter, so the first ends in a slash and the second goes on an
    // indented line. Without debt only one is left, and it carries the date itself.
    EXPECT_THAT(Drawing(*this).texts, IsSupersetOf({"31st-Payment Day/", "        New Year's Eve"}));
    state().debt = 0;
    EXPECT_TRUE(Drawing(*this).says("31st-New Year's Eve"));
    EXPECT_THAT(Drawing(*this).texts, testing::Not(testing::Contains(testing::HasSubstr("Payment"))));
}

TEST_F(Menu, QuittingAsksAndNoGoesStraightBackToTheMenu) {
    openEntry(5);
    // Shift does not dismiss the question: it is still there to be read and answered below.
    press(Key::Shift);
    read();
    choose("No");
    EXPECT_EQ(menu().menu, MenuPage::main);
    EXPECT_FALSE(textbox() || world().playerFree() || game.quit());
    // One Space asks again, so the cursor must still be on the entry that quits.
    press(Key::Space);
    read();
    choose("Yes");
    EXPECT_TRUE(game.quit());
}

TEST(Hud, HeartsFollowEnergyAndSickness) {
    // Each of the six hearts stands for 20 energy: more than 10 of it left draws frame 0, some
    // draws 1, none draws 2. 45 fills two hearts and leaves 5 for the third. At sickness 10, but
    // not yet at 9, frames 0 and 1 become 9 and 10. Energy below zero counts as none.
    const std::tuple<double, int, std::vector<int>> cases[]{{110, 0, {0, 0, 0, 0, 0, 1}},
                                                            {100, 9, {0, 0, 0, 0, 0, 2}},
                                                            {10.5, 0, {0, 2, 2, 2, 2, 2}},
                                                            {45, 10, {9, 9, 10, 2, 2, 2}},
                                                            {-4, 0, {2, 2, 2, 2, 2, 2}}};
    QuietDay day;
    for (const auto& [energy, sickness, frames] : cases) {
        day.state().energy = energy;
        day.state().sickness = sickness;
        EXPECT_EQ(Drawing(day).framesOf("spr_heart"), frames) << energy;
    }
}

TEST(Hud, ThePanelAndTheEquippedItemLetWhoeverStandsUnderThemShowThrough) {
    QuietDay day;
    day.equip("Hoe");
    // Where the player stands in the view, and whether the panel and the equipped item then let them show.
    const std::tuple<Point, bool, bool> cases[]{
        {{240, 160}, false, false}, {{32, 16}, true, false}, {{448, 288}, false, true}};
    for (const auto& [inView, underPanel, underEquipped] : cases) {
        // Placed relative to the view, with no step before drawing, so the view has had no chance
        // to move after the player.
        day.world().player->position = day.world().viewCorner() + inView;
        const Drawing drawing(day);
        const auto alphaOf = [&](std::string_view name) {
            // The result of the search is used unchecked, so the sprite must be on screen. Of
            // several with one name, such as the hearts, the first one counts.
            return std::ranges::find(drawing.sprites, name, &Drawing::Sprite::name)->style.alpha;
        };
        for (const double panel : {alphaOf("spr_gui"), alphaOf("spr_heart"), drawing.textAlphas.back()})
            EXPECT_EQ(panel < 1, underPanel) << inView;
        EXPECT_EQ(alphaOf("spr_equip") < keyAlpha, underEquipped) << inView;
    }
}

}  // namespace
}  // namespace furrow
