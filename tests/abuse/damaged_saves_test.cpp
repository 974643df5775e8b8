// Whatever has happened to a slot file, it reads as empty, or it loads and plays through a night.
#include <gtest/gtest.h>

#include "abuse/monkey.h"
#include "abuse/starts.h"
#include "driver/rehearsal.h"
#include "game/inventory.h"
#include "game/saves.h"
#include "scenes/director.h"
#include "support/pilot.h"

namespace furrow {
namespace {

// The long run tries 8 * 1280 = 10240 damaged files.
constexpr std::uint32_t shards = 8, savesPerShard = 1280;
const std::string slot = slotFile(1);

std::size_t anyPlace(const std::string& file, Random& random) {
    return static_cast<std::size_t>(random.upTo(static_cast<int>(file.size())));
}

// Replaces what follows the first '=' at or after `from`, up to the end of that line: in
// "gold=500" only the 500 goes. A failed search may be passed straight in, since nothing is found
// from npos and the file stays as it is. On a last line without a newline the count is huge, and
// replace() stops at the end of the file.
void setValue(std::string& file, std::size_t from, const std::string& value) {
    const std::size_t equals = file.find('=', from);
    if (equals != file.npos) file.replace(equals + 1, file.find('\n', equals) - equals - 1, value);
}

std::string absurdValue(Random& random) {
    static const std::vector<std::string> values{
        "",          "-1",        "-0",         "0",          "1",        "2",      "3",
        "5",         "10",        "31",         "99",         "100",      "-100",   "0.5",
        "1e-320",    "999999999", "1000000000", "2147483648", "1e308",    "1e999",  "nan",
        "-inf",      "0x10",      "\"",         "\"\"",       "Winter",   "Cow",    "Hoe 3",
        "Gold Ring", "Melon",     "(s)",        "{",          "\xff\xfe", "<<<END", std::string(5000, '9')};
    return random.pick(values);
}

// Most lines are the field's, so those that matter more are sought out by their keys.
std::size_t placeOfAKey(const std::string& file, Random& random) {
    // The leading newline ties each key to the start of a line. Some are prefixes on purpose or
    // not, so "\nday" also finds "\ndayofweek".
    constexpr std::array keys{"\nname",      "\ngender", "\nyear",      "\nseason",   "\nday",
                              "\ndayofweek", "\ngold",   "\ndebt",      "\nsickness", "\nplaytime",
                              "\nequip",     "\nFP",     "\nRelation_", "\nEvent",    "\ninv",
                              "\nbeehive",   "\ncow",    "\nsheep",     "\nchicken"};
    const char* key = random.pick(keys);
    // Searching from a random place reaches later lines of a repeated key; if none follows, the
    // first in the file is taken. The result is npos when the key is gone altogether, which
    // setValue() ignores.
    const std::size_t place = file.find(key, anyPlace(file, random));
    return place == file.npos ? file.find(key) : place;
}

// Strikes one blow. The bit flips have three case labels, the scene stages two and the default all
// numbers above 10, so these come up more often than the rest.
void damage(std::string& file, Random& random) {
    const std::size_t place = anyPlace(file, random), other = anyPlace(file, random);
    const std::string candidate = villagerNames[random.pick(candidates)];
    const int whole = random.upTo(5), tenths = random.upTo(5);
    switch (random.upTo(15)) {
        case 0: file.resize(place); break;
        case 1: file.erase(place, other / 8); break;
        case 2: file.insert(place, file.substr(other, 400)); break;
        // replace() cuts at most what is left of the file but puts in all 512 zeros, so a hit near
        // the end also makes it longer.
        case 3: file.replace(place, 512, std::string(512, '\0')); break;
        case 4:
        case 5:
        case 6:
            // The stride depends on `other`: 0 flips a bit in every byte from `place` on, 400 in
            // every 101st.
            for (std::size_t at = place; at < file.size(); at += 1 + other / 4)
                file[at] = static_cast<char>(file[at] ^ 1 << random.upTo(7));
            break;
        case 7: setValue(file, place, absurdValue(random)); break;
        // In range, but never saved by the game: the middle of a scene, and a second partner.
        case 8:
        case 9:
            // A whole of 3 gives "3.05" when tenths is 0 and "3.4" when it is 4.
            setValue(file, file.find("Event_" + candidate),
                     std::to_string(whole) + (tenths == 0 ? ".05" : '.' + std::to_string(tenths)));
            break;
        // Writes 2 or 3: a whole of 4 gives 2, and 3 gives 3.
        case 10: setValue(file, file.find("Relation_" + candidate), std::to_string(2 + whole % 2)); break;
        default: {
            const std::size_t key = placeOfAKey(file, random);
            setValue(file, key, absurdValue(random));
        }
    }
}

// Eviction ends the day too.
void liveThroughADay(Driver& driver, Monkey& monkey, Random& random) {
    const Date today = driver.state().date();
    // Also false once the game is no longer in play, so the loop below cannot wait for a date that
    // will never change.
    const auto sameDay = [&] { return driver.game.play() && driver.state().date() == today; };
    monkey.calmDown();
    if (sameDay()) enterByADoor(driver, random);
    monkey.play(100);
    for (monkey.calmDown(); sameDay(); monkey.calmDown()) {
        // Pushes the clock on to the last moment, but never back if it is later already. It is
        // repeated before each wait until the day ends.
        driver.state().time = std::max(driver.state().time, lastMoment);
        monkey.wait(1);
    }
}

void loadDamaged(std::uint32_t seed) {
    Driver driver({seed, flavourFor(seed)});
    // The complement gives the test's own choices another seed than the game's, while both still
    // follow from the one number that is reported.
    Random random(~seed);
    Monkey monkey(driver, random);
    ASSERT_FALSE(saveGame(driver.memory, randomFarm(random)));
    // Counts down to 0 inclusive, so a draw of 0 still strikes once and a draw of 3 four times.
    for (int blows = random.upTo(12); blows >= 0; --blows) damage(driver.memory.contents[slot], random);
    const auto damaged = driver.memory.contents;
    monkey.referee.report(seed, [&] {
        driver.game.enter(rm_title);
        driver.choose("Start");
        const Rect panel = SlotPanel(driver.memory, 1).box;
        driver.click({panel.x + panel.w / 2, panel.y + panel.h / 2});
        // Checked before the slot is told to be empty or loaded, so that neither outcome may touch
        // the file.
        if (driver.memory.contents != damaged) throw std::runtime_error("loading changed the file");
        if (driver.game.wantsText()) return;  // empty: it asks for a new player's name
        if (!driver.game.play()) throw std::runtime_error("neither empty nor loaded");
        liveThroughADay(driver, monkey, random);
        const GameState& state = driver.state();
        if (!driver.game.play() || state.day == paymentDay) return;  // nothing was saved
        if (const GameState saved = readSlot(driver.memory, state.filechosen);
            saved.name != state.name || saved.date() != state.date())
            throw std::runtime_error("the night's save does not read back");
    });
}

TEST(DamagedSaves, LoadOrReadAsEmpty) {
    // Stops at the first save that fails; its seed is firstSeed() + save.
    for (std::uint32_t save = 0; save < 200 && !HasFailure(); ++save) loadDamaged(firstSeed() + save);
}

// The story flags come last in the file, so this is what a save that is cut short most often loses.
TEST(DamagedSaves, ARepeatedWelcomeTakesNothingAway) {
    Driver driver;
    addItem(driver.state(), "Diamond", 7);
    addItem(driver.state(), "Hoe");
    driver.enter(rm_farm, {});
    // The counts are read only after things have settled, when the welcome has had its chance to
    // change them.
    Pilot(driver).settle();
    EXPECT_EQ(heldCount(driver.state(), "Diamond"), 7);
    EXPECT_EQ(heldCount(driver.state(), "Hoe"), 2);
}

void playFromStage(std::uint32_t seed, Villager star, Stage stage, RoomId room) {
    Driver driver({seed});
    Random random(~seed);
    Monkey monkey(driver, random);
    // `state` refers to the driver's own state, so the gold and the stage set below are what the
    // game sees.
    GameState& state = driver.state() = randomFarm(random);
    state.gold = 0;
    state.EventStage[star] = stage;
    monkey.referee.report(seed, [&] {
        enterByADoor(driver, random, room);
        // The rest of a random farm may keep the scene from starting. Such a try passes without
        // being played, which is why the caller makes several.
        if (!state.sceneRunning()) return;
        monkey.play(600);
        monkey.calmDown();
    });
}

// The scene then goes on in whichever of its rooms the player comes to first, with nothing set up before it.
TEST(DamagedSaves, AStageFromTheMiddleOfASceneIsPlayedOut) {
    // Only answers which openings apply at a stage. The scenes themselves are played by a fresh
    // driver in playFromStage().
    Driver probe;
    probe.skipIntroduction();
    probe.enter(rm_barn, {});
    std::uint32_t seed = firstSeed();
    // Relies on the numbers between these two all being scenes with a star, as starOf(number) is
    // unwrapped unchecked.
    for (int number = scene::heartEvent(Lenna, Heart::firstFriendship);
         number <= scene::heartEvent(Rick, Heart::secondMarried); ++number) {
        const Villager star = starOf(number).value();
        for (const Opening& opening : scenes().scene(number).openings()) {
            // Steps of 0.05 meet both kinds of stage that damage() writes, such as 3.05 and 3.4.
            // lastStage itself is left out.
            for (Stage stage; stage < lastStage; stage.hundredths += 5) {
                probe.state().EventStage[star] = stage;
                if (opening.kind != Opening::Kind::resume || !opening.condition(probe.world())) continue;
                SCOPED_TRACE(testing::Message() << "scene " << number << " at stage " << stage.value());
                // The seed runs on through all scenes and stages, so no two tries share a farm by
                // sharing a seed.
                for (int tries = 0; tries < 3; ++tries) playFromStage(seed++, star, stage, opening.room);
            }
        }
    }
}

class MoreDamagedSaves : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MoreDamagedSaves, LoadOrReadAsEmpty) {
    // Shard 0 starts 1280 after firstSeed() and shard 7 at 10240, so shards overlap neither each
    // other nor the 200 seeds of the short test.
    for (std::uint32_t save = 0; save < savesPerShard && !HasFailure(); ++save)
        loadDamaged(firstSeed() + (GetParam() + 1) * savesPerShard + save);
}

INSTANTIATE_TEST_SUITE_P(Long, MoreDamagedSaves, testing::Range<std::uint32_t>(0, shards));

}  // namespace
}  // namespace furrow
