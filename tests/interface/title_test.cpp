// The start-up picture, the title, its dialogs and the four slots.
#include <gmock/gmock.h>

#include "game/saves.h"
#include "support/drawing.h"

namespace furrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Points that the clicks land on: three of the four slots and the settings button. No test here
// clicks the fourth slot, so it stays empty throughout.
constexpr Point slot1{60, 90}, slot2{540, 90}, slot3{60, 370}, gear{555, 30};
// Gold and year differ from the 500 and 1 of a new game, so a test can tell a loaded file from a
// fresh start.
const std::string annsFarm = "[system]\nname=\"Ann\"\ngender=\"Girl\"\ngold=7000\nyear=3\n";

// Each test starts on the title, past the logo, with one used slot and three empty ones in memory.
struct Title : testing::Test, Driver {
    Title() {
        memory.contents["KJ1.ini"] = annsFarm;
        game.enter(rm_title);
    }

    void openSlots(const std::string& mode) {
        choose("Start");
        choose(mode);
    }
    void type(const std::string& text) {
        game.input().type(text);
        step();
    }
    std::optional<Dialog>& dialog() { return game.title()->dialog; }
    // Counts from the drawn picture, not from the files, so it also catches panels that lag behind
    // the disk. With Ann's file alone it gives 3.
    auto emptySlotsShown() { return std::ranges::count(Drawing(*this).texts, "No saved data"); }
};

TEST(StartUp, AppliesTheStoredWindowModeAndShowsTheTitleAfterThreeSeconds) {
    // No setting gives the 600x400 window and 4 a full screen with borders. The modes run from 0
    // to 5, so 6 is one past the last and no mode is applied.
    const std::pair<const char*, std::optional<WindowMode>> cases[]{
        {"", WindowMode::win600x400},
        {"[Screen]\nOption=4", WindowMode::fullBorders},
        {"[Screen]\nOption=6", std::nullopt}};
    for (const auto& [settings, mode] : cases) {
        MemoryFiles files;
        files.contents["System.ini"] = settings;
        Driver driver({.files = &files});
        EXPECT_EQ(driver.window.mode, mode) << settings;
        // The 90th step is the one that changes the room: 89 steps still show the logo. Three
        // seconds are thus 90 steps, or 30 to the second.
        driver.step(89);
        EXPECT_EQ(driver.game.room(), rm_logo);
        driver.step();
        EXPECT_THAT(driver.buttonLabels(), ElementsAre("Start", "Credits", "Controls"));
    }
}

TEST(StartUp, WithoutAKeyboardThereAreNoControlsAndNoWindowModes) {
    Driver driver({.flavour = "Android"});
    driver.game.enter(rm_title);
    driver.click(gear);
    EXPECT_THAT(driver.buttonLabels(), ElementsAre("Start", "Credits"));
}

TEST_F(Title, TheSettingsButtonSaysWhatItIsForAndItsBoardOpensTheWindowModesToo) {
    EXPECT_TRUE(Drawing(*this).says("Window size"));
    // This point lies on the board below the button, not on the button itself, and has to open the
    // same list.
    click({549, 88});
    EXPECT_THAT(buttonLabels(), testing::Contains("Win 1200x800"));
    EXPECT_FALSE(Drawing(*this).says("Window size")) << "only the main menu has the button";
    Driver touch({.flavour = "Android"});
    touch.game.enter(rm_title);
    EXPECT_FALSE(Drawing(touch).says("Window size"));
}

TEST_F(Title, AWindowModeIsAppliedAndStoredAndF4GoesBackToTheDefault) {
    click(gear);
    // The number goes up with each label, so the labels must stand in the order of the enum, from
    // 0 for 480x320 to 5 for the stretched screen.
    int mode = 0;
    for (const char* label :
         {"Win 480x320", "Win 600x400", "Win 960x640", "Win 1200x800", "Full Borders", "Full Stretch"}) {
        choose(label);
        EXPECT_EQ(window.mode, static_cast<WindowMode>(mode++)) << label;
        EXPECT_EQ(readWindowMode(memory), window.mode);
    }
    press(Key::F4);
    EXPECT_EQ(window.mode, WindowMode::win600x400);
    EXPECT_THAT(memory.contents["System.ini"], testing::ContainsRegex("Option *= *1"));
}

TEST_F(Title, APanelClosesOnlyToAClickOnceItIsFullyShown) {
    choose("Credits");
    // This click comes while the panel is still opening and must be lost. If it closed the panel,
    // the credits would be gone 40 steps later.
    click(blankSpot);
    step(40);
    EXPECT_TRUE(Drawing(*this).says("Programmer"));
    click(blankSpot);
    // A closing panel offers no buttons. The main menu is back within 13 steps.
    EXPECT_THAT(buttonLabels(), IsEmpty());
    step(13);
    EXPECT_THAT(buttonLabels(), ElementsAre("Start", "Credits", "Controls"));
}

TEST_F(Title, ANewGameReplacesAFileThatHasLostItsName) {
    // Without a name the slot counts as empty, whatever else the file holds, so a click on it
    // starts a new game instead of loading.
    memory.contents["KJ2.ini"] = "[system]\ngold=90000\nyear=9\n";
    openSlots("Play");
    click(slot2);
    // Enter accepts the name that the dialog offers, River. The later click on the slot loads the
    // finished file, and neither 90000 gold nor year 9 may have survived in it.
    press(Key::Enter);
    choose("Girl");
    click(slot2);
    EXPECT_EQ(std::tie(state().name, state().gender, state().gold, state().year, state().activeEvent),
              std::tuple("River", "Girl", 500, 1, scene::opening));
}

TEST_F(Title, ATypedNameIsCleanedAndSurvivesTheFile) {
    // The first name is cut after six characters, not six bytes: the part that is kept takes 11
    // bytes in UTF-8. Control characters and the invalid byte 0xFF vanish, while quotes,
    // semicolons, equals signs, brackets and outer spaces must come back from the file unchanged.
    const std::pair<const char*, const char*> cases[]{
        {"Žoë雪ñabc", "Žoë雪ña"}, {"A\r\n[b\t]\xFF", "A[b]"}, {"\"a;=\"", "\"a;=\""}, {" Jo ", " Jo "}};
    for (const auto& [typed, kept] : cases) {
        // The slot has to be empty again for each name, because a click on a used slot would load
        // the game of the case before.
        memory.contents.erase("KJ2.ini");
        game.enter(rm_title);
        openSlots("Play");
        click(slot2);
        type(typed);
        press(Key::Enter);
        choose("Boy");
        click(slot2);
        EXPECT_EQ(state().name, kept);
    }
}

TEST_F(Title, BackspaceTakesAWholeCharacterAndSpaceDoesNotConfirmAName) {
    openSlots("Play");
    click(slot2);
    EXPECT_TRUE(game.wantsText());
    type("Zoë");
    // The ë is two bytes long and both must go, or the é typed next would follow half a character.
    press(Key::Backspace);
    press(Key::Space);
    type("é");
    EXPECT_EQ(dialog().value().entry, "Zoé");
}

TEST_F(Title, ANewGameThatIsGivenUpWritesNothing) {
    openSlots("Play");
    // Three ways out of the name dialog: Escape, the second button, and confirming a name that has
    // been emptied. One Backspace is enough to clear the whole offered name.
    for (const auto& keys :
         {std::vector{Key::Escape}, {Key::Right, Key::Enter}, {Key::Backspace, Key::Enter}}) {
        click(slot2);
        for (const Key key : keys) press(key);
        EXPECT_THAT(buttonLabels(), ElementsAre("Play", "Copy", "Erase", "Back"));
    }
    // Even a confirmed name is not written yet. Going back from here leaves Ann's file as the only
    // one.
    click(slot2);
    choose("OK");
    choose("Back");
    EXPECT_EQ(buttonLabels().front(), "Start");
    EXPECT_EQ(memory.contents.size(), 1U);
}

TEST_F(Title, LoadingEntersTheFarmhouseOrKaitlynsMansion) {
    for (const bool mansion : {false, true}) {
        GameState saved = readSlot(memory, "KJ1.ini");
        if (mansion) saved.Relation[Kaitlyn] = Relation::married;
        saved.Event.fill(1);
        ASSERT_FALSE(saveGame(memory, saved));
        game.enter(rm_title);
        openSlots("Play");
        click(slot1);
        EXPECT_EQ(game.room(), mansion ? rm_mansion2 : rm_farmhouse);
        EXPECT_EQ(world().player->position, (Point{mansion ? 416 : 128, 192}));
        EXPECT_EQ(state().gold, 7000);
    }
}

TEST_F(Title, ADamagedSlotShowsAndLoadsWithDefaultsAndIsNotRewritten) {
    // Junk before the section does not hide the section. The name is kept, while gold falls back
    // to 500, the day to 1 and the season to Spring; the Hoe is not in the bag, so nothing is
    // equipped.
    const std::string damaged =
        "\x01[[\n[system]\nname=\"Ann\"\ngold=nan\nday=99\nseason=\"Wet\"\nequip=\"Hoe\"\n";
    memory.contents["KJ1.ini"] = damaged;
    openSlots("Play");
    EXPECT_THAT(Drawing(*this).texts, testing::IsSupersetOf({"Ann", "500", "Season: Spring"}));
    click(slot1);
    EXPECT_EQ(std::tie(state().day, state().equip), std::tuple(1, ""));
    EXPECT_EQ(memory.contents["KJ1.ini"], damaged);
}

TEST_F(Title, ACopyGoesFromAUsedSlotToAnEmptyOneAndNeverOverAGame) {
    memory.contents["KJ3.ini"] = "[system]\nname=Bo\n";
    openSlots("Copy");
    // An empty slot cannot be a source, so the first click does nothing. Slot 1 then becomes the
    // source, slot 3 is in use and cannot be the target, and the last click finds no source to
    // copy.
    for (const Point slot : {slot2, slot1, slot3, slot2}) click(slot);  // the third click drops the source
    click(slot1);
    choose("Erase");  // and so does another mode
    choose("Copy");
    click(slot2);
    ASSERT_FALSE(dialog());

    click(slot1);
    click(slot2);
    choose("Yes");
    EXPECT_EQ(memory.contents["KJ2.ini"], annsFarm);
    EXPECT_EQ(emptySlotsShown(), 1);
}

TEST_F(Title, ErasingAsksFirstAndNoClickChangesWhichSlotIsMeant) {
    memory.contents["KJ3.ini"] = annsFarm;
    openSlots("Erase");
    click(slot1);
    // Right moves from Yes to No, and Space confirms it, so both files remain.
    press(Key::Right);
    press(Key::Space);
    EXPECT_EQ(memory.contents.size(), 2U);

    click(slot1);
    // While the question is open, clicks on another slot and on Back are ignored. Enter therefore
    // still erases slot 1.
    click(slot3);
    click({525, 30});  // "Back"
    press(Key::Enter);
    EXPECT_THAT(memory.contents, ElementsAre(testing::Key("KJ3.ini")));
    EXPECT_EQ(emptySlotsShown(), 3);
}

TEST_F(Title, AFileThatFailsIsReportedAndThePanelsShowWhatIsOnDisk) {
    memory.failure = "Disk full";
    // The count must stay at 3 after each failure: a panel that trusted the attempt would show 2
    // after creating or copying and 4 after erasing.
    const auto expectReport = [&](const char* attempt) {
        EXPECT_THAT(dialog().value().prompt, testing::AllOf(HasSubstr(attempt), HasSubstr("Disk full")));
        choose("OK");
        EXPECT_EQ(emptySlotsShown(), 3);
    };
    openSlots("Play");
    click(slot2);
    choose("OK");
    choose("Boy");
    expectReport("created");
    choose("Copy");
    click(slot1);
    click(slot2);
    choose("Yes");
    expectReport("copied");
    choose("Erase");
    click(slot1);
    choose("Yes");
    expectReport("deleted");
}

}  // namespace
}  // namespace furrow
