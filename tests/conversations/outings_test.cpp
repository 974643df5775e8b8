// Conversations that lead somewhere: to a wedding, a date, the countdown or a contest.
#include <gmock/gmock.h>

#include "conversations/talks.h"
#include "support/pilot.h"
#include "support/quiet_day.h"

namespace furrow {
namespace {

using testing::ElementsAre;

// The base QuietDay and the member who are both ready before the constructor's body runs, so the
// body may use state() and who, though who is declared further down.
struct Partner : testing::TestWithParam<Villager>, QuietDay {
    Partner() { state().Relation[who] = Relation::dating; }

    // The room is noted before the talk, because leaving is recognised only by the room changing.
    // It suits conversations that lead to another room; the wait is bounded, so one that does not
    // will fail the checks that follow instead of hanging.
    void talkAndLeave(bool gift = false) {
        const RoomId from = game.room();
        talk(villagerNames[who], gift);
        read();
        waitUntil([&] { return game.room() != from; }, 40);
    }

    const Villager who = GetParam();
};

// These are the least values at which a gold ring is taken: no debt, 60000 points and stage 4. The
// stage is weddingPending while the scene plays and becomes 4.3 only once it has settled, and the
// points come through unchanged.
TEST_P(Partner, TakesTheGoldRingStraightToTheWedding) {
    state().debt = 0;
    state().FP[who] = 60000;
    state().EventStage[who] = 4_stage;
    equip("Gold Ring");
    talkAndLeave(true);
    EXPECT_EQ(game.room(), rm_festival);
    EXPECT_EQ(state().activeEvent, scene::heartEvent(who, Heart::proposal));
    EXPECT_EQ(state().EventStage[who], weddingPending);

    Pilot(*this).settle();
    EXPECT_EQ(game.room(), who == Kaitlyn ? rm_private : rm_farm);
    EXPECT_TRUE(state().marriedTo(who));
    EXPECT_EQ(state().EventStage[who], 4.3_stage);
    EXPECT_EQ(std::tie(state().gold, state().FP[who]), std::tuple(500, 60000));
}

TEST_P(Partner, KeepsADateMadeInTheLastMomentBeforeTenAndAsksOnlyOnce) {
    setDate(couplesDay, 22);
    // Setting the hour to 22 and stepping back one gives the last moment at which the date is
    // still offered; at 22 itself the late line is chosen. Time may pass 22 while the player
    // reads, and the date must still be kept.
    --state().time;
    talkAndLeave();
    EXPECT_EQ(state().activeEvent, scene::couplesDate(who));

    Pilot(*this).settle();
    // Back at 18, well inside the hours for the date, the same partner must now have only ordinary
    // talk that leaves the player free.
    state().time = clockTime(18);
    talk(villagerNames[who]);
    read();
    EXPECT_TRUE(world().playerFree());
}

TEST_P(Partner, InvitesThePlayerToTheCountdown) {
    setDate(newYearsEve, 20);
    talkAndLeave();
    EXPECT_EQ(state().activeEvent, scene::countdown(who));
}

// The name of each case comes from villagerNames, so those names must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Each, Partner, testing::ValuesIn(candidates),
                         [](const auto& each) { return villagerNames[each.param]; });

TEST(ContestEntry, MalcolmAndTheAnimalsAskUntilTheJudgingAndOnlyYesEnters) {
    struct Case {
        const char *speaker, *no;
        Date date;
        RoomId room;
        // The part is what festival_occur holds after a yes: the animal's number, so 7 for
        // Chicken7, or 0 for fishing. As 0 is a real entry, not taking part needs its own value,
        // noPart.
        int part, ceremony;
    };
    for (const auto& [speaker, no, date, room, part, ceremony] :
         {Case{"Malcolm", "Not yet.", fishingFestival, rm_farm, 0, scene::fishingCeremony},
          Case{"Chicken7", "No.", chickenFestival, rm_coop, 7, scene::chickenCeremony},
          Case{"Cow3", "No.", cowFestival, rm_barn, 3, scene::cowCeremony},
          Case{"Sheep1", "No.", sheepFestival, rm_barn, 1, scene::sheepCeremony}}) {
        SCOPED_TRACE(speaker);
        QuietDay day;
        GameState& state = day.state();
        // As a stranger Malcolm would give his first-meeting line instead of asking.
        state.Relation[Malcolm] = Relation::acquainted;
        state.chicken[7] = state.cow[3] = state.sheep[1] = 100;
        // The bindings are copied under their own names because structured bindings could not be
        // captured directly before C++20, and support for it came late in some compilers.
        const auto askAt = [&, speaker = speaker, date = date, room = room](int time) {
            day.setDate(date, 15);
            day.visit(room);
            // The time is set after the visit, so that nothing entering the room does to the clock
            // can move the talk off the boundary.
            state.time = time;
            day.talk(speaker);
            day.read();
            return day.buttonLabels();
        };
        EXPECT_THAT(askAt(clockTime(16)), testing::IsEmpty());
        ASSERT_THAT(askAt(clockTime(15)), ElementsAre("Yes.", no));
        day.choose(no);
        day.read();
        // A no must leave the player free and unentered, since the next step asks again on the
        // same day.
        EXPECT_EQ(std::tie(state.festival_occur, state.freeze), std::tuple(noPart, Gate::free));

        // One tick before 16 is the last moment to enter. The steps that follow must then lead
        // into the ceremony.
        askAt(clockTime(16) - 1);
        day.choose("Yes.");
        EXPECT_EQ(state.festival_occur, part);
        day.step(20);
        EXPECT_EQ(state.activeEvent, ceremony);
    }
}

TEST(ContestTalk, TheSpeakersOwnResultComesBeforeThePlayersWin) {
    Talks talks;
    talks.contest(0, {"preview", Jones, "won", "placed", "player", "other"});
    QuietDay day;
    // Hour 15 gives the preview even with Jones on the podium; from 16 on the results count. In
    // the third row River, the player, wins, but Jones came third and speaks of that. River's
    // second place in the last row is no win, so the line is "other".
    const std::tuple<int, std::array<std::string, 3>, const char*> cases[]{
        {15, {"Jones"}, "preview"},
        {16, {"Jones", "River"}, "won"},
        {16, {"River", "Kyle", "Jones"}, "placed"},
        {16, {"River", "Kyle"}, "player"},
        {16, {"Kyle", "River"}, "other"}};
    for (const auto& [hour, podium, line] : cases) {
        day.setDate({}, hour);
        day.step();
        // The podium is written after the step, so that nothing the step does can replace it.
        day.state().festival_place = podium;
        EXPECT_EQ(talks.conversations().at(0).pagesIn(day.world()).at(0).text, line);
    }
}

}  // namespace
}  // namespace furrow
