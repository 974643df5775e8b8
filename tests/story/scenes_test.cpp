// Plays every scene on the real maps, from its trigger to a free player, down every answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "driver/rehearsal.h"
#include "eventtext/event_text.h"

namespace furrow {
namespace {

using PagesRead = std::set<const Page*>;

// One figure in view is enough, the player or any walker, so a speaker out of sight passes as long
// as someone can be seen.
void expectSpeakerInView(Driver& driver) {
    const Box& box = driver.textbox()->box;
    const Point corner = driver.world().viewCorner();
    // Someone may call from far off, but a scene is never played to an empty view.
    const auto visible = [&](const Figure& figure) {
        // Only the upper 218 units of the view count, as the text box covers what is below. A
        // figure is judged by the middle of its upper edge, half a tile right of its position.
        return Rect{corner.x, corner.y, viewSize.x, 218}.contains(figure.position + Point{tileSize / 2, 0});
    };
    const World& world = driver.world();
    EXPECT_TRUE((world.player && visible(*world.player)) || std::ranges::any_of(world.walkers, visible))
        << "nobody can be seen above the text box in branch " << box.sub;
}

// Checks what a scene leaves behind, once for each ending that the rehearsal reaches.
void expectSoundEnding(Driver& driver, int number) {
    EXPECT_EQ(driver.game.context().pathFailures, 0);
    // Only the two payment scenes may end at the title. The checks of the state and the room make
    // no sense there, so they are skipped.
    if (driver.game.title()) {
        EXPECT_TRUE(number == scene::firstPayment || number == scene::payment);
        return;
    }
    const GameState& state = driver.state();
    EXPECT_NE(state.activeEvent, number) << "it starts again";
    EXPECT_EQ(state.pathwait, 0);
    // A player left inside a wall could not walk on, even if the scene itself ended properly.
    EXPECT_FALSE(driver.world().walls.blocked(cellOf({state.px, state.py})));
    if (!scene::isHeartEvent(number)) return;
    // The stage expected after each heart event, in the order of the Heart values: the first leads
    // to stage 1, the third to 2.05. A new value in Heart needs its entry at the same place.
    constexpr std::array after{1_stage, 2_stage, 2.05_stage, 3_stage, 4_stage, 4.3_stage, 5_stage, 6_stage};
    EXPECT_EQ(state.EventStage[*starOf(number)].value(),
              after[static_cast<std::size_t>(scene::heartOf(number))].value());
}

// Plays the scenes of one candidate, or those of nobody in particular.
void playStory(std::optional<Villager> star, PagesRead& read, std::set<int>& branches) {
    for (int number = 0; number < scene::count; ++number) {
        // An empty star matches the scenes that belong to no candidate, so every scene falls into
        // exactly one group.
        if (starOf(number) != star) continue;
        SCOPED_TRACE("scene " + std::to_string(number));
        const auto onPage = [&](Driver& driver, bool first) {
            read.insert(driver.textbox()->box.page);
            branches.insert(driver.textbox()->box.sub);
            // The view is not checked for the scenes numbered from oneAnimalDied on.
            if (first && number < scene::oneAnimalDied) expectSpeakerInView(driver);
        };
        // An exception becomes a failure of this scene alone, and the loop goes on to the next.
        EXPECT_NO_THROW(
            rehearse(number, {onPage, [&](Driver& driver) { expectSoundEnding(driver, number); }}));
    }
}

class Story : public testing::TestWithParam<std::optional<Villager>> {};

// Collects the addresses of the pages shown and compares them with all versions of each branch
// that was entered. A branch that no scene enters goes unnoticed here; the last test looks for
// those.
TEST_P(Story, PlaysToItsEndAndShowsEveryPage) {
    PagesRead read;
    std::set<int> branches;
    playStory(GetParam(), read, branches);
    for (const int sub : branches) {
        for (const Branch::Version& version : eventText().branches().at(sub).versions)
            for (const Page& page : version.pages)
                EXPECT_TRUE(read.contains(&page))
                    << "never shown in branch " << sub << ": " << page.text.value_or("");
    }
}

// A scene's spots are chosen on the bare map, but the player's crops and a double bed add to its walls.
void expectNobodyOnACropOrTheBed(Driver& driver) {
    const World& world = driver.world();
    const auto expectClear = [&](const Figure& figure) {
        const Point cell = cellOf(figure.position + halfTile);
        // Only a cell that is blocked now but free on the bare map counts. Spots that the map
        // itself blocks are left alone.
        EXPECT_FALSE(world.walls.blocked(cell) && !bakedLayouts()[world.room].walls.blocked(cell))
            << "in branch " << driver.textbox()->box.sub;
    };
    if (world.player) expectClear(*world.player);
    std::ranges::for_each(world.walkers, expectClear);
}

TEST_P(Story, PlaysOnAnOldFarmOnEachOfItsDays) {
    // Starts after the opening, which is not rehearsed on an old farm.
    for (int number = scene::opening + 1; number < scene::count; ++number) {
        if (starOf(number) != GetParam()) continue;
        SCOPED_TRACE("scene " + std::to_string(number));
        int endings = 0;
        const auto onPage = [](Driver& driver, bool first) {
            if (first) expectNobodyOnACropOrTheBed(driver);
        };
        const auto onEnd = [&](Driver& driver) {
            expectSoundEnding(driver, number);
            ++endings;
        };
        EXPECT_NO_THROW(rehearseOnAnOldFarm(number, {onPage, onEnd}));
        // If the rehearsal found no day to play the scene on, none of the checks would run and the
        // test would pass without this count.
        EXPECT_GT(endings, 0);
    }
}

std::vector<std::optional<Villager>> stars() {
    std::vector<std::optional<Villager>> all(candidates.begin(), candidates.end());
    // Adds an empty value for the scenes of nobody in particular.
    all.emplace_back();
    return all;
}

// Test names need plain letters and must differ, so the empty value gets a name of its own.
INSTANTIATE_TEST_SUITE_P(Of, Story, testing::ValuesIn(stars()), [](const auto& star) {
    return star.param ? villagerNames[*star.param] : "TheVillage";
});

// Where Kaitlyn's scenes stand a speaker facing away, the page turns them to whom they address.
TEST(KaitlynsScenes, ASpeakerFacesWhomTheyAddress) {
    struct Line {
        int scene, sub, page;
        const char *speaker, *addressee;
    };
    const int firstDate = scene::heartEvent(Kaitlyn, Heart::firstDate),
              firstMarried = scene::heartEvent(Kaitlyn, Heart::firstMarried);
    const std::vector<Line> lines{
        {firstDate, 119, 2, "Margaret", "Kaitlyn"},    {firstDate, 132, 2, "Kaitlyn", "Rick"},
        {firstMarried, 149, 1, "Margaret", "Kaitlyn"}, {firstMarried, 149, 3, "Kurtis", "Kaitlyn"},
        {firstMarried, 150, 0, "Margaret", "Kurtis"},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(std::to_string(line.sub) + " page " + std::to_string(line.page));
        int seen = 0;
        rehearse(line.scene, {.onPage = [&](Driver& driver, bool) {
                     const Box& box = driver.textbox()->box;
                     // Every page of the scene comes through here, and only the one in the table
                     // is examined.
                     if (box.sub != line.sub || box.textnum != line.page) return;
                     ++seen;
                     const Walker& speaker = driver.walker(line.speaker);
                     const Point to = driver.walker(line.addressee).position - speaker.position;
                     // The way to the addressee is split into a part ahead and a part to the side.
                     // Facing {0, 1} with the other at {10, 32} gives 32 ahead and 10 aside, which
                     // passes. On an exact diagonal either direction does.
                     const Point ahead = unit(speaker.direction), aside{ahead.y, -ahead.x};
                     const int along = ahead.x * to.x + ahead.y * to.y;
                     EXPECT_TRUE(along > 0 && along >= std::abs(aside.x * to.x + aside.y * to.y))
                         << line.speaker << " faces " << speaker.direction << ", " << line.addressee << " is "
                         << to.x << ", " << to.y << " away";
                 }});
        // Without this, a line whose page is no longer shown would pass unexamined.
        EXPECT_GT(seen, 0);
    }
}

TEST(EventText, HasEveryBranchAndEachIsOpenedBySomeScene) {
    std::set<int> opened;
    for (int number = 0; number < scene::count; ++number)
        rehearse(number, {.onPage = [&](Driver& driver, bool) {
                     for (const auto& [sub, branch] : eventText().branches())
                         for (const Branch::Version& version : branch.versions)
                             if (&version.pages.front() <= driver.textbox()->box.page &&
                                 driver.textbox()->box.page <= &version.pages.back())
                                 opened.insert(sub);
                 }});
    constexpr int lastBranch = 482, unusedBranch = 404;
    for (int sub = 0; sub <= lastBranch; ++sub) {
        // The system branches must exist but must not be opened by any scene. Branch 404 must be
        // absent altogether, and each of the rest must be both present and opened.
        const bool system = sub <= sub::quitPrompt || (sub >= sub::notice && sub <= sub::animalStore);
        EXPECT_EQ(eventText().branches().contains(sub), sub != unusedBranch) << sub;
        EXPECT_EQ(opened.contains(sub), !system && sub != unusedBranch) << sub;
    }
}

}  // namespace
}  // namespace furrow
