/*
 * Checks that a farm survives the trip into INI text and back, and that damaged text still loads
 * as a usable GameState. MemoryFiles takes the place of the disk: a map from file name to
 * contents, with an error message that can be set. One helper turns text into a state and the
 * other turns a state into text, so chaining them gives a round trip whose two ends can be
 * compared as plain strings. The window mode, kept in a file of its own, gets the same treatment
 * at the end.
 */
#include "game/saves.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "game/inventory.h"
#include "runtime/ini.h"

namespace furrow {
namespace {

using testing::ElementsAre;

GameState loaded(const std::string& content) {
    MemoryFiles files;
    files.contents["KJ1.ini"] = content;
    GameState state = readSlot(files, "KJ1.ini");
    EXPECT_EQ(files.contents["KJ1.ini"], content) << "loading never writes";
    return state;
}

// Uses an empty MemoryFiles for each call, so the text depends on the state alone and nothing left
// from an earlier file can mix in. A true result from saveGame means an error, hence the check for
// false.
std::string saved(const GameState& state) {
    MemoryFiles files;
    EXPECT_FALSE(saveGame(files, state));
    return files.contents["KJ1.ini"];
}

// Players' files spell these keys, so they can never change.
TEST(Saves, EveryKindOfKeyIsReadIntoItsFieldAndWrittenBack) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> sections{
        {"system",
         {"name=\"Ash\"", "gender=\"Girl\"", "year=3", "season=\"Fall\"", "day=31", "dayofweek=6",
          "gold=1234567", "debt=1000.5", "sickness=25", "playtime=5000000000", "equip=\"Egg\"",
          "FP_Rick=81000", "Relation_Rick=3", "Event_Rick=2.05"}},
        {"crops_name", {"crop323=\"Corn\""}},
        {"crops", {"crop323=14"}},
        {"inventory_name", {"inv29=\"Egg\""}},
        {"inventory", {"inv29=99"}},
        {"animal",
         {"beehive3=40", "cowlife3=620", "cowsick3=4", "FPcow3=500", "sheeplife3=0", "sheepsick3=10",
          "FPsheep3=1000", "sheepshear3=3", "chickenlife8=248", "chickensick8=6", "FPchicken8=1500",
          "chickenfeed8=2", "chickenegg8=10"}},
        {"events", {"Event6=3", "Event13=1"}},
    };
    // Repeats the section heading before each key, so a section arrives in many pieces:
    // "[system]", one key, "[system]", the next key. The reader has to gather them all.
    std::string file;
    for (const auto& [section, lines] : sections)
        for (const std::string& line : lines) file += '[' + section + "]\n" + line + '\n';

    const GameState s = loaded(file);
    EXPECT_EQ(std::tie(s.year, s.season, s.day, s.dayofweek), std::tuple(3, Fall, 31, Sunday));
    EXPECT_EQ(std::tie(s.gold, s.debt, s.sickness, s.playtime), std::tuple(1234567, 1000.5, 25, 5000000000));
    EXPECT_EQ(std::tie(s.FP[Rick], s.Relation[Rick], s.EventStage[Rick]),
              std::tuple(81000, Relation::married, 2.05_stage));
    // The order follows the "animal" lines above, from beehive3 to chickenegg8. The digit in each
    // key is the index into the array, and sheeplife3=0 must come back as 0, not as an empty
    // place.
    EXPECT_THAT((std::array{s.beehive[3], s.cow[3], s.cow_sick[3], s.FP_cow[3], s.sheep[3], s.sheep_sick[3],
                            s.FP_sheep[3], s.sheep_shear[3], s.chicken[8], s.chicken_sick[8], s.FP_chicken[8],
                            s.chicken_feed[8], s.chicken_egg[8]}),
                ElementsAre(40, 620, 4, 500, 0, 10, 1000, 3, 248, 6, 1500, 2, 10));

    const std::string written = saved(s);
    // The count of keys is fixed, because empty slots and untouched fields are written too. It
    // works by counting equals signs, so no text value in this state may contain one.
    EXPECT_EQ(std::ranges::count(written, '='), 840);
    for (const auto& [section, lines] : sections)
        for (const std::string& line : lines) {
            const std::string key = line.substr(0, line.find('='));
            // Compares key by key through Ini, since the two files differ in their headings and in
            // how many keys they hold.
            EXPECT_EQ(Ini(written).text(section, key), Ini(file).text(section, key)) << key;
        }
}

TEST(Saves, ANewGameReplacesWhateverWasLeftInTheFile) {
    MemoryFiles files;
    files.contents["KJ1.ini"] = "[system]\ngold=9\n[animal]\ncowlife0=50\n";
    ASSERT_FALSE(saveNewGame(files, {.name = "Ash", .gender = "Girl"}));
    const GameState s = readSlot(files, "KJ1.ini");
    // The old gold of 9 and the cow with 50 must both be gone: gold is back at 500, and cow place
    // 0 reads -1, which is empty.
    EXPECT_EQ(std::tie(s.name, s.gender, s.gold, s.debt, s.cow[0]),
              std::tuple("Ash", "Girl", 500, 500000, -1));
    EXPECT_EQ(std::tie(s.Relation[Lenna], s.Relation[Rick]),
              std::tuple(Relation::acquainted, Relation::stranger));
}

TEST(Saves, AnInvalidValueTakesItsDefault) {
    // What an empty file loads as, saved again. Comparing whole files shows that a bad value falls
    // back to its default and also that it disturbs no other key.
    const std::string untouched = saved(loaded(""));
    // Many of these lie one past a value that is accepted elsewhere in these tests: day 32 after
    // 31, sickness 26 after 25, inv0=100 after 99. Crops and inventory need a name and a number
    // together, so either half alone empties the slot, as does a name that does not belong there.
    for (const std::string damage : {
             "[system]\nday=0",
             "[system]\nday=32",
             "[system]\nday=2.5",
             "[system]\ndayofweek=7",
             "[system]\nyear=0",
             "[system]\nseason=Autumn",
             "[system]\ngender=Cat",
             "[system]\ngold=-1",
             "[system]\ngold=1e30",
             "[system]\ngold=lots",
             "[system]\ndebt=inf",
             "[system]\nsickness=26",
             "[system]\nRelation_Lenna=4",
             "[system]\nEvent_Kyle=7",
             "[system]\nFP_Kyle=-5",
             "[system]\nequip=Hoe",
             "[animal]\ncowlife0=-2",
             "[animal]\nsheepsick0=11",
             "[animal]\nchickenegg0=11",
             "[events]\nEvent1=2",
             "[events]\nEvent6=4",
             "[crops]\ncrop0=5",
             "[crops_name]\ncrop0=Corn",
             "[crops]\ncrop0=5\n[crops_name]\ncrop0=Weed",
             "[inventory]\ninv0=5",
             "[inventory_name]\ninv0=Egg",
             "[inventory]\ninv0=100\n[inventory_name]\ninv0=Egg",
             "[inventory]\ninv0=1\n[inventory_name]\ninv0=Sword",
             "[inventory]\ninv0=1\n[inventory_name]\ninv0=Cow",
         })
        EXPECT_TRUE(saved(loaded(damage)) == untouched) << damage;
}

TEST(Saves, AnItemListedTwiceKeepsItsFirstSlot) {
    // Slot 0 has a name but no count and is dropped, slot 1 keeps its 5, and slot 2 is dropped as
    // a repeat. The total is therefore 5, not 12.
    const GameState state =
        loaded("[inventory]\ninv1=5\ninv2=7\n[inventory_name]\ninv0=Egg\ninv1=Egg\ninv2=Egg");
    EXPECT_EQ(std::ranges::count(state.inv_id, "Egg"), 1);
    EXPECT_EQ(heldCount(state, "Egg"), 5);
}

TEST(Saves, TheSaveAfterAnyDamageHoldsTheGameThatWasLoaded) {
    GameState farm{.name = "Ash", .gender = "Girl"};
    addItem(farm, "Hoe");
    const std::string whole = saved(farm);
    // A fixed seed makes the rounds repeat, so the round number in a failure message is enough to
    // find the damage again.
    Random random(1);
    for (int round = 0; round < 50; ++round) {
        MemoryFiles files;
        std::string& file = files.contents["KJ1.ini"];
        // Cuts the file short at a random length. The added 1 keeps at least one byte when the
        // draw is 0, and substr stops at the end if the length goes past it.
        file = whole.substr(0, 1 + static_cast<std::size_t>(random.upTo(static_cast<int>(whole.size()))));
        for (char& byte : file)
            if (random.upTo(30) == 0) byte = static_cast<char>(random.upTo(255));
        const GameState state = loaded(file);
        ASSERT_FALSE(saveGame(files, state));
        // By now the reference shows the text that saveGame has just written over the damage. It
        // is loaded again before comparing, because leftover strange keys may stay in the file and
        // make the raw text differ.
        ASSERT_TRUE(saved(loaded(file)) == saved(state)) << "round " << round;
    }
}

TEST(Saves, StrangeKeysAreKeptUnlessThereAreSoManyThatTheFarmWouldNotBeRead) {
    for (const int keys : {1, 100000}) {
        MemoryFiles files;
        std::string& file = files.contents["KJ1.ini"] = "[system]\n";
        for (int key = 0; key < keys; ++key) file += "strange" + std::to_string(key) + "=1\n";
        ASSERT_FALSE(saveGame(files, {}));
        EXPECT_EQ(Ini(file).number("system", "strange0").has_value(), keys == 1);
    }
}

TEST(Saves, ANameIsSixPrintableCharactersAndSurvivesTheFile) {
    // The line break, the stray byte and the tab are dropped, and "a!!" falls past the sixth
    // character. The limit counts characters, not bytes: the result takes eight bytes in UTF-8.
    EXPECT_EQ(cleanName("Zo\n\xff\u00eb\t-\u00c5sa!!"), "Zo\u00eb-\u00c5s");
    // Names made of what INI text uses for itself: quotes, a comment sign, brackets, an equals
    // sign, and spaces at the ends that a parser might trim.
    for (const std::string name :
         {" Al ", "\"", "\"Bo\"", ";a=[b]", "#\\", "<<<END", "\u6625\u590f\u79cb\u51ac"})
        EXPECT_EQ(loaded(saved({.name = name})).name, name);
}

TEST(Saves, ACopyThatFailsSaysSoAndLeavesItsTarget) {
    MemoryFiles files;
    files.contents = {{"KJ1.ini", "one"}, {"KJ2.ini", "two"}};
    EXPECT_TRUE(copySlot(files, "KJ3.ini", "KJ2.ini"));
    files.failure = "Disk full";
    EXPECT_EQ(copySlot(files, "KJ1.ini", "KJ2.ini"), "Disk full");
    // Checked after both failures, the absent source and the full disk, so neither may have
    // touched the target.
    EXPECT_EQ(files.contents["KJ2.ini"], "two");
}

TEST(Settings, TheWindowModeIsKeptAndNothingElseIsTakenForOne) {
    MemoryFiles files;
    EXPECT_EQ(readWindowMode(files), WindowMode::win600x400);
    storeWindowMode(files, WindowMode::fullStretch);
    EXPECT_EQ(Ini(files.contents["System.ini"]).number("Screen", "Option"), 5);
    EXPECT_EQ(readWindowMode(files), WindowMode::fullStretch);
    // 5 is accepted above, so 6 is the first number too high. A bad option gives no mode at all,
    // while an absent file gives the 600x400 default.
    for (const std::string option : {"6", "-1", "2.5"}) {
        files.contents["System.ini"] = "[Screen]\nOption=" + option;
        EXPECT_FALSE(readWindowMode(files)) << option;
    }
}

}  // namespace
}  // namespace furrow
