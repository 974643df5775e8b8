// Which conversation is had, and what talk, presents and rings change.
#include "conversations/choice.h"

#include <gtest/gtest.h>

#include <set>

#include "conversations/talks.h"
#include "game/inventory.h"

namespace furrow {
namespace {

using enum Relation;

// Both helpers go through chooseConversation, talk with its last argument false and offer with it
// true, and both change the state they are given. So the order of calls within a test matters: a
// second talk or present meets what the first one left behind.
struct Choice : testing::Test {
    void newDay(Date date = {Spring, 2}, int hour = 12) {
        // The whole state is replaced, so points, relations and inventory fall back to their
        // defaults and must be set after this call. The generator is not reset, and successive
        // days go on drawing from one seeded sequence.
        state = {.season = date.season, .day = date.day, .time = clockTime(hour)};
    }
    int talk(Villager who) { return chooseConversation(state, random, who, false); }
    int offer(Villager who, const std::string& item) {
        // The inner assignment yields state.equip, so one expression puts the item in hand and
        // adds one of it to the inventory. Each call adds another, which is why the counts below
        // tell whether it was taken.
        addItem(state, state.equip = item);
        return chooseConversation(state, random, who, true);
    }

    GameState state;
    Random random{1};
};

TEST_F(Choice, FollowsTheDateTheHourAndTheRelationship) {
    struct Case {
        Villager who;
        Relation relation;  // Kaitlyn's, for those who cannot be courted
        Date date;
        // The pick is the line of the day: 0 to 4 choose among five lines for the relationship, 5
        // to 9 among five for the season. So 4 gives acquainted + 4, while 9 in winter gives
        // winter + 4.
        int hour, pick, topic;
    };
    constexpr Date plain{Spring, 2};
    // Rows stand in pairs on either side of a boundary. Early talk ends at 8 and late talk begins
    // at 22; the fishing festival is spoken of at 10 but not at 9, the chicken festival at 19 but
    // not at 20. They also fix precedence: a first meeting comes before a festival, a birthday
    // before the early or late line, and the early line before Founders' Day.
    const Case cases[]{
        {Kyle, stranger, fishingFestival, 12, 0, topic::firstMeeting},
        {Kyle, acquainted, plain, 7, 0, topic::early},
        {Kyle, dating, plain, 7, 0, topic::early + 2},
        {Kyle, married, plain, 22, 0, topic::late + 3},
        {Kyle, acquainted, plain, 8, 4, topic::acquainted + 4},
        {Kyle, dating, plain, 21, 1, topic::dating + 1},
        {Kyle, married, plain, 12, 0, topic::married},
        {Kyle, married, plain, 12, 5, topic::spring},
        {Kyle, acquainted, {Winter, 2}, 12, 9, topic::winter + 4},
        {Kyle, dating, {Fall, 30}, 6, 0, topic::birthday},
        {Kyle, acquainted, fishingFestival, 9, 0, topic::acquainted},
        {Kyle, acquainted, fishingFestival, 10, 0, topic::fishingFestival},
        {Kyle, acquainted, chickenFestival, 19, 0, topic::chickenFestival},
        {Kyle, acquainted, chickenFestival, 20, 0, topic::acquainted},
        {Kyle, acquainted, {Winter, 29}, 12, 0, topic::cropFestival},
        {Kyle, acquainted, foundersDay, 7, 0, topic::early},
        {Kyle, acquainted, foundersDay, 21, 0, topic::foundersDay},
        {Kyle, acquainted, couplesDay, 16, 0, topic::acquainted},
        {Kyle, dating, couplesDay, 15, 0, topic::dating},
        {Kyle, dating, couplesDay, 16, 0, topic::couplesDay},
        {Kyle, dating, couplesDay, 22, 0, topic::late + 2},
        {Kyle, married, newYearsEve, 19, 0, topic::married},
        {Kyle, married, newYearsEve, 20, 0, topic::newYearsEve},
        {Jones, married, plain, 7, 0, neighbour::early},
        {Jones, married, couplesDay, 17, 6, neighbour::summer + 1},
        {Jones, stranger, {Winter, 26}, 23, 0, neighbour::birthday},
        {Jones, stranger, cowFestival, 12, 0, topic::cowFestival},
        {Kurtis, stranger, sheepFestival, 12, 0, topic::sheepFestival},
        {Kurtis, dating, plain, 7, 0, household::early},
        {Kurtis, married, plain, 22, 0, household::late + 1},
        {Margaret, stranger, {Fall, 2}, 12, 7, household::fall + 2},
    };
    for (const auto& each : cases) {
        newDay(each.date, each.hour);
        state.Relation[isCandidate(each.who) ? each.who : Kaitlyn] = each.relation;
        // Storing a pick makes the day's line already chosen, so that the expected topic does not
        // hang on a random draw.
        state.DailyTalk[each.who] = each.pick;
        EXPECT_EQ(talk(each.who), each.topic) << "row " << &each - cases;
    }
}

// Two hundred fresh days let each of the ten picks come up, and the fixed seed makes every run
// draw the same ones. The expected set is two runs of five, 9 to 13 and 24 to 28; a stray line
// fails the comparison as surely as one that never comes.
TEST_F(Choice, EachOfTenLinesComesUpAndStaysForTheDay) {
    std::set<int> heard;
    for (int day = 0; day < 200; ++day) {
        newDay();
        const int line = talk(Lenna);
        EXPECT_EQ(talk(Lenna), line);
        heard.insert(line);
    }
    EXPECT_EQ(heard, (std::set{9, 10, 11, 12, 13, 24, 25, 26, 27, 28}));
}

// Two talks on one day must leave a single bonus: 100 on a plain day, 200 on Rick's row for Fall 8
// and 1000 on Founders' Day, not twice that.
TEST_F(Choice, OnlyTheDaysFirstTalkPaysAndItCountsAtOnce) {
    for (const auto& [date, bonus] :
         {std::pair{Date{Spring, 2}, 100}, {{Fall, 8}, 200}, {foundersDay, 1000}}) {
        newDay(date);
        talk(Rick);
        talk(Rick);
        EXPECT_EQ(std::tie(state.FP[Rick], state.Relation[Rick]), std::tuple(bonus, acquainted));
    }
    newDay({Spring, 2}, 7);
    // The bonus is added before the line is chosen: 14900 and 100 make 15000, and this very talk
    // already gets the second early line.
    state.FP[Lenna] = 14900;
    EXPECT_EQ(talk(Lenna), topic::early + 1);
}

// The reaction is an offset from topic::present, and runs from the best, 0, to the worst, 4. A
// birthday doubles losses as well as gains: Gold costs Rick's friendship 200, so 5000 becomes
// 4800, or 4600 on his birthday.
TEST_F(Choice, APresentIsWorthWhatItsReceiverThinksOfIt) {
    struct Case {
        Villager who;
        const char* item;
        int reaction, points;
    };
    for (const auto& [who, item, reaction, points] :
         {Case{Vanessa, "Gold", 0, 1000}, Case{Rick, "Gold", 3, -200}, Case{Isabella, "Pearl", 1, 600},
          Case{Kyle, "Pearl", 2, 200}, Case{Lenna, "Trout", 2, 200}, Case{Malcolm, "Clam", 4, -500}}) {
        for (const bool birthday : {false, true}) {
            newDay(birthday ? birthdays[who] : Date{});
            // Starting at 5000 leaves room for the heaviest loss, 1000 for a Clam on a birthday,
            // without coming near zero.
            state.FP[who] = 5000;
            EXPECT_EQ(offer(who, item), topic::present + reaction) << item;
            EXPECT_EQ(state.FP[who], 5000 + points * (birthday ? 2 : 1)) << item;
            EXPECT_EQ(state.equip, "");
        }
    }
}

// A refused second present stays in the inventory, so one Cucumber is left. Kyle still gives his
// first-meeting line afterwards, since presents do not make him an acquaintance.
TEST_F(Choice, OnePresentADayIsTakenAndIsNeitherATalkNorAMeeting) {
    state.FP[Kyle] = 300;
    offer(Kyle, "Seaweed");
    EXPECT_EQ(offer(Kyle, "Cucumber"), topic::secondPresent);
    EXPECT_EQ(heldCount(state, "Cucumber"), 1);
    EXPECT_EQ(talk(Kyle), topic::firstMeeting);
    EXPECT_EQ(state.FP[Kyle], 100);

    // Neither of these two takes the ring, and offer adds one each time, so two are held at the
    // end.
    EXPECT_EQ(offer(Bertha, "Gold Ring"), neighbour::present);
    EXPECT_EQ(offer(Kurtis, "Gold Ring"), household::present);
    EXPECT_EQ(heldCount(state, "Gold Ring"), 2);
}

// Each accepted row stands beside rows that miss by one condition. Silver needs 30000 points and
// stage 2, and minds neither debt nor holiday; gold needs 60000, stage 4, no debt at all and no
// holiday. Someone else being courted brings the jealous reply, but the player's standing with
// Rachel herself comes first: already dating or married, she answers for that.
TEST_F(Choice, ARingIsTakenOnlyWhenEverythingIsRightAndThereIsNobodyElse) {
    struct Case {
        const char* ring;
        Relation relation;
        int points;
        Stage stage;
        int reply;
        Relation rival = acquainted;
        double debt = 0;
        bool holiday = false;
    };
    const char *silver = "Silver Ring", *gold = "Gold Ring";
    const Case cases[]{
        {silver, acquainted, 30000, 2_stage, topic::silverAccepted, acquainted, 9000, true},
        {silver, acquainted, 29999, 2_stage, topic::silverRefused},
        {silver, acquainted, 30000, 1_stage, topic::silverRefused},
        {silver, acquainted, 30000, 2_stage, topic::silverJealous, dating},
        {silver, dating, 30000, 2_stage, topic::silverWhileDating, dating},
        {silver, married, 30000, 2_stage, topic::ringWhileMarried},
        {gold, dating, 60000, 4_stage, topic::goldAccepted},
        {gold, dating, 59999, 4_stage, topic::goldRefused},
        {gold, dating, 60000, 3_stage, topic::goldRefused},
        {gold, dating, 60000, 4_stage, topic::goldRefused, acquainted, 0.5},
        {gold, dating, 60000, 4_stage, topic::goldRefused, acquainted, 0, true},
        {gold, acquainted, 60000, 4_stage, topic::goldTooSoon},
        {gold, acquainted, 60000, 4_stage, topic::goldJealous, married},
        {gold, married, 60000, 4_stage, topic::ringWhileMarried},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE("row " + std::to_string(&each - cases));
        state = {.debt = each.debt, .holiday = each.holiday};
        state.Relation[Rachel] = each.relation;
        state.Relation[Rick] = each.rival;
        state.FP[Rachel] = each.points;
        state.EventStage[Rachel] = each.stage;
        // A present has already been had today, yet the ring is still considered, so the one-a-day
        // rule must not come before the ring's.
        state.DailyPresent[Rachel] = 1;
        EXPECT_EQ(offer(Rachel, each.ring), each.reply);

        const bool taken = each.reply == topic::silverAccepted || each.reply == topic::goldAccepted;
        EXPECT_EQ(heldCount(state, each.ring), taken ? 0 : 1);
        // Comparing each.ring with gold compares addresses, not text. It works because the rows
        // hold these same two pointers; a row with its own literal might not match.
        EXPECT_EQ(state.Relation[Rachel], !taken ? each.relation : each.ring == gold ? married : dating);
        EXPECT_EQ(state.FP[Rachel], each.points);
    }
}

}  // namespace
}  // namespace furrow
