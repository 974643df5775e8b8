// The story that every player lives: the first morning, the calls, the debt, the festivals and the holidays.
#include <gmock/gmock.h>

#include "eventtext/event_text.h"
#include "support/farmer.h"

namespace furrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Point beforeTheHouse{256, 576}, inTheSquare{448, 416};

// A branch, and the page at which the box came into it.
using Track = std::pair<int, int>;

// Finds the page by its address, not its words, so two pages with the same text stay distinct.
// Just the last version of each branch is searched; a page of an earlier version ends in the
// exception.
Track trackOf(const Page* page) {
    for (const auto& [sub, branch] : eventText().branches())
        for (int number = 0; const Page& other : branch.versions.back().pages) {
            if (&other == page) return {sub, number};
            ++number;
        }
    throw std::runtime_error("not a page of the event text");
}

// A farm whose story events have all been seen, at that hour of that day.
struct Farm : Farmer {
    // The default arguments give a farm on the default date at firstHour. Tests then clear single
    // Event entries to make one scene due again.
    explicit Farm(Date date = {}, int hour = firstHour) { setDate(date, hour); }

    // Comes into the farmhouse beside the bed and runs one step, in which a waiting scene can
    // start. Tests then look at the room or at activeEvent to see whether it did.
    void wake() {
        enter(rm_farmhouse, bedside);
        step();
    }

    // Plays the running scene to its end, giving the first answer to every question.
    void playScene() {
        // A fatal failure leaves this method but not the test that called it.
        ASSERT_TRUE(state().sceneRunning());
        const auto over = [&] { return !state().sceneRunning(); };
        for (;;) {
            // A scene can end without another page, so its end is tested before the text box is
            // touched.
            waitUntil([&] { return over() || pageTyped(); });
            if (over()) break;
            const Box& box = textbox()->box;

            // A track is added only when the branch changes, with the page on which the box
            // entered it. {442, 0}, {443, 14} means that the scene began on page 0 of 442 and then
            // jumped to page 14 of 443; later pages of 443 add nothing.
            if (const Track here = trackOf(box.page); tracks.empty() || tracks.back().first != here.first)
                tracks.push_back(here);
            pages.push_back(box.text);
            if (box.answers.empty())
                click(blankSpot);
            else
                choose(buttonLabels().front());
        }
        // A scene may reach its end although a walker found no path, so that count is checked
        // separately.
        EXPECT_EQ(game.context().pathFailures, 0);
    }

    // The end of a scene need not leave the player free at once, so this waits for that as well.
    void playUntilFree() {
        playScene();
        waitUntilFree();
    }

    // Both lists keep growing over all the scenes played on one farm; nothing clears them.
    std::vector<std::string> pages;
    std::vector<Track> tracks;
};

TEST(MainStory, ANewGameOpensWithTheTourAndEndsWithToolsAndSeeds) {
    Farm farm;
    // Replaces the whole state, so what the constructor set is gone and each field not named here
    // has its default, as in a new game.
    farm.state() = {.name = "River", .gender = "Girl"};
    farm.wake();
    ASSERT_EQ(farm.game.room(), rm_farm);
    farm.playUntilFree();

    const GameState& state = farm.state();
    // Four items and then an empty slot, which has an empty name and the number 0.
    EXPECT_THAT(std::span(state.inv_id).first(5),
                ElementsAre("Hoe", "Water Can", "Turnip(s)", "Potato(s)", ""));
    EXPECT_THAT(std::span(state.inv_num).first(5), ElementsAre(1, 1, 5, 5, 0));
    EXPECT_EQ(farm.world().player->position, beforeTheHouse);
    EXPECT_LT(state.time, clockTime(6, 5));
    // Waking a second time must leave the player in the house, which shows that the opening does
    // not play again.
    farm.wake();
    EXPECT_EQ(farm.game.room(), rm_farmhouse);
}

TEST(MainStory, EachMorningCallFetchesThePlayerOutOfTheHouseOnce) {
    struct Case {
        Date date;
        int scene;
        std::size_t flag;
        std::optional<Villager> meets = {};
    };
    // Each row gives the date, the number of the scene, its index in Event and, for some calls,
    // the villager who is acquainted with the player afterwards.
    for (const auto& [date, number, entry, meets] : std::vector<Case>{{{Spring, 2}, 81, 1, Daniel},
                                                                      {{Spring, 5}, 82, 2},
                                                                      {{Spring, 8}, 83, 3, Malcolm},
                                                                      {{Spring, 9}, 84, 4, Isabella},
                                                                      {{Spring, 13}, 85, 5},
                                                                      {{Summer, 6}, 88, 8},
                                                                      {{Summer, 8}, 89, 9, Vanessa},
                                                                      {{Summer, 10}, 90, 10},
                                                                      {{Fall, 2}, 91, 11},
                                                                      {{Fall, 22}, 92, 12},
                                                                      {{Winter, 30}, 93, 13}}) {
        SCOPED_TRACE(number);
        Farm farm(date);
        // All other scenes count as seen, so this is the one call that is still due.
        farm.state().Event[entry] = 0;
        // The next test shows that the calls of entries 8 and 13 leave a single player alone, so
        // the farm needs a couple for their rows to start.
        farm.state().Relation[Rick] = Relation::dating;
        // The full table is copied before the scene and compared after it. A call that touched the
        // relation of anyone but the villager it introduces would fail.
        auto relations = farm.state().Relation;
        if (meets) relations[*meets] = Relation::acquainted;

        farm.wake();
        ASSERT_EQ(farm.state().activeEvent, number);
        farm.playUntilFree();
        EXPECT_EQ(farm.state().Relation, relations);
        // The date has not been set back or forward by the test, so the call must be held off by
        // having been played.
        farm.wake();
        EXPECT_EQ(farm.game.room(), rm_farmhouse);
    }
}

TEST(MainStory, JenniferCallsOnlyOnCouplesAndACallNeverUndoesACourtship) {
    for (const Date date : {couplesDay, Date{Winter, 30}}) {
        Farm single(date);
        // Both entries are cleared on both dates, so whichever call belongs to the date is due and
        // is held back by the missing partner alone.
        single.state().Event[8] = single.state().Event[13] = 0;
        single.wake();
        EXPECT_EQ(single.game.room(), rm_farmhouse);
    }
    // The call of Spring 2 makes Daniel acquainted. Were that written without a look at the
    // present relation, it would turn dating back into acquainted.
    Farm farm({Spring, 2});
    farm.state().Event[1] = 0;
    farm.state().Relation[Daniel] = Relation::dating;
    farm.wake();
    farm.playUntilFree();
    EXPECT_EQ(farm.state().Relation[Daniel], Relation::dating);
}

enum class Fondness { none, friends, dating };
using enum DebtPhase;

// Sets up the state for a payment and then wakes the player, so the payment scene is already
// running when this returns, unless nothing is owed.
void wakeOnPaymentDay(Farm& farm, DebtPhase phase, Fondness fondness, int gold, double debt) {
    GameState& state = farm.state();
    state.day = paymentDay;
    state.setDebtPhase(phase);
    state.gold = gold;
    state.debt = debt;
    state.EventStage[Kaitlyn] = lastStage;
    // Without fondness she stands one point below the threshold, with it exactly on it, so both
    // sides of the limit are tried. Dating adds the relation to the same points.
    state.FP[Kaitlyn] = fondness == Fondness::none ? friendPoints - 1 : friendPoints;
    if (fondness == Fondness::dating) state.Relation[Kaitlyn] = Relation::dating;
    farm.wake();
}

TEST(MainStory, APaymentIsTakenOnTheTermsThatKaitlynsFondnessAllows) {
    // For a friend 20000 gold takes 30000 off the debt, for a partner 40000; without a reduction
    // gold and debt fall by the same amount. A friend who owes 200 pays two thirds, 133.33,
    // rounded up to 134. The first payment is 10000 at full price even for a friend, and leaves
    // the phase at normal.
    struct Case {
        DebtPhase phase;
        Fondness fondness;
        int gold;
        double debt;
        std::vector<Track> tracks;
        DebtPhase phaseAfter;
        double debtAfter;
    };
    // The gold is exactly what she will ask for.
    const std::vector<Case> cases{
        {beforeFirstPayment, Fondness::none, 10000, 500000, {{442, 0}, {443, 14}}, normal, 490000},
        {beforeFirstPayment, Fondness::friends, 10000, 500000, {{442, 0}, {443, 17}}, normal, 490000},
        {beforeFirstPayment, Fondness::none, 900, 900, {{442, 0}, {447, 16}}, normal, 0},
        {normal, Fondness::none, 20000, 100000, {{446, 20}, {447, 0}}, normal, 80000},
        {normal, Fondness::friends, 20000, 100000, {{446, 10}, {447, 1}}, friendReduction, 70000},
        {friendReduction, Fondness::friends, 20000, 100000, {{446, 20}, {447, 1}}, friendReduction, 70000},
        {friendReduction, Fondness::dating, 20000, 100000, {{446, 0}, {447, 2}}, partnerReduction, 60000},
        {partnerReduction, Fondness::dating, 20000, 100000, {{446, 20}, {447, 2}}, partnerReduction, 60000},
        {friendReduction, Fondness::friends, 134, 200, {{446, 20}, {447, 20}}, friendReduction, 0},
        // The offer comes in time to save the farm that same morning.
        {normal, Fondness::dating, 10000, 20000, {{446, 0}, {447, 23}}, partnerReduction, 0},
    };
    for (const Case& c : cases) {
        // The row number is worked out from the address, which needs the loop variable to be a
        // reference into the list and not a copy.
        SCOPED_TRACE(&c - cases.data());
        Farm farm;
        wakeOnPaymentDay(farm, c.phase, c.fondness, c.gold, c.debt);
        farm.playUntilFree();
        // The tracks tell apart the ways through the scene that end in the same sums, such as the
        // page on which a reduction is first offered and the one on which it is merely applied.
        EXPECT_EQ(farm.tracks, c.tracks);
        EXPECT_EQ(farm.state().debtPhase(), c.phaseAfter);
        EXPECT_EQ(farm.state().debt, c.debtAfter);
        // Since the gold was exactly the price, anything left over would mean that too little was
        // charged.
        EXPECT_EQ(farm.state().gold, 0);
    }

    // Without a debt no scene starts, so playUntilFree must not be called here. The player just
    // stays in the farmhouse.
    Farm owingNothing;
    wakeOnPaymentDay(owingNothing, normal, Fondness::none, 0, 0);
    EXPECT_EQ(owingNothing.game.room(), rm_farmhouse);
}

// Has one gold less than the 10000 of the first payment or the 20000 of a later one, with a debt
// of 400000 that is far above both. The tracks show which farewell follows: without fondness it
// stops at branch 444, otherwise it goes on into 445.
TEST(MainStory, OneGoldShortEndsTheGameWithoutTouchingTheSave) {
    struct Case {
        DebtPhase phase;
        Fondness fondness;
        int gold;
        std::vector<Track> tracks;
    };
    const std::vector<Case> cases{
        {beforeFirstPayment, Fondness::none, 9999, {{442, 0}, {443, 0}, {444, 0}}},
        {beforeFirstPayment, Fondness::friends, 9999, {{442, 0}, {443, 6}, {444, 0}, {445, 0}}},
        {beforeFirstPayment, Fondness::dating, 9999, {{442, 0}, {443, 6}, {444, 0}, {445, 2}}},
        {normal, Fondness::none, 19999, {{446, 20}, {443, 0}, {444, 0}}},
        {friendReduction, Fondness::friends, 19999, {{446, 20}, {443, 6}, {444, 0}, {445, 0}}},
        {partnerReduction, Fondness::dating, 19999, {{446, 20}, {447, 4}, {444, 0}, {445, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        Farm farm;
        wakeOnPaymentDay(farm, c.phase, c.fondness, c.gold, 400000);
        // A copy of the stored files, taken while the scene waits, so that a write at any point of
        // the ending shows up below.
        const auto filesBefore = farm.memory.contents;
        // Not playUntilFree, because this scene ends at the title and not with a player who can
        // walk.
        farm.playScene();
        EXPECT_EQ(farm.tracks, c.tracks);
        EXPECT_EQ(farm.game.room(), rm_title);
        EXPECT_EQ(farm.memory.contents, filesBefore);
    }
}

TEST(MainStory, AConfessionWaitsUntilKaitlynHasBeenPaid) {
    // The debt of 100000 falls by 10000 at the first payment and by 20000 at a later one. The
    // 30000 gold covers either.
    for (const auto& [phase, payment, debtAfter] :
         {std::tuple{beforeFirstPayment, scene::firstPayment, 90000}, {normal, scene::payment, 80000}}) {
        SCOPED_TRACE(payment);
        Farm farm;
        // Her stage and points make the confession due on the same morning, so the two scenes
        // compete for it.
        farm.state().EventStage[Lenna] = 2_stage;
        farm.state().FP[Lenna] = 50000;
        wakeOnPaymentDay(farm, phase, Fondness::none, 30000, 100000);
        ASSERT_EQ(farm.state().activeEvent, payment);
        // The wait for a free player is left out, since the confession follows the payment and
        // would keep the player busy.
        farm.playScene();
        EXPECT_EQ(farm.state().debt, debtAfter);
        // The confession is not running the moment the payment ends, so the game has to go on
        // until it starts.
        farm.waitUntil([&] { return farm.state().sceneRunning(); });
        EXPECT_EQ(farm.state().activeEvent, scene::heartEvent(Lenna, Heart::confession));
    }
}

TEST(MainStory, KylesFirstSceneDoesNotCutIntoAWedding) {
    Farm farm({Spring, 3}, 12);
    farm.state().FP[Kyle] = 7500;
    const int kyles = scene::heartEvent(Kyle, Heart::firstFriendship);
    const int wedding = scene::heartEvent(Rick, Heart::proposal);
    farm.enter(rm_festival, inTheSquare);
    // Shows first that Kyle's points do bring his scene on entering this room. Without this check
    // the second half could pass for the wrong reason.
    ASSERT_EQ(farm.state().activeEvent, kyles);

    // His points stay as they are, so his scene would still qualify when the room is entered
    // again; the wedding already under way must win.
    farm.state().activeEvent = wedding;
    farm.state().EventStage[Rick] = weddingPending;
    farm.enter(rm_festival, inTheSquare);
    EXPECT_EQ(farm.state().activeEvent, wedding);
}

TEST(MainStory, APendingCallDoesNotFetchThePlayerOutOfAnotherScene) {
    Farm farm({Spring, 13}, 12);
    const int vanessas = scene::heartEvent(Vanessa, Heart::secondDate);
    // Clearing entry 5 makes the call of Spring 13 due, which would otherwise take the player out
    // to the farm on waking.
    farm.state().Event[5] = 0;
    farm.state().activeEvent = vanessas;
    farm.state().EventStage[Vanessa] = 3.1_stage;
    farm.wake();
    EXPECT_EQ(farm.game.room(), rm_farmhouse);
    // The other scene must also keep its number, since the call could overwrite it without moving
    // the player.
    EXPECT_EQ(farm.state().activeEvent, vanessas);
}

TEST(MainStory, EachFestivalGathersTheVillageAndJudgesAnEntryOnce) {
    // The entry is what festival_occur is set to; for the animals it is also the index of the one
    // that excel improves. Animal scores are read out in hundredths of the points, so 70000
    // becomes 700. The crop is put both in the hand and in the inventory.
    struct Case {
        Date date;
        RoomId room;
        Villager judge;
        int entry;
        void (*excel)(GameState&);
        const char* winningScore;
    };
    const std::vector<Case> cases{
        {fishingFestival, rm_farm, Malcolm, 0, [](GameState& s) { s.festival_points = 14; }, "14 fish"},
        {chickenFestival, rm_festival, Daniel, 8, [](GameState& s) { s.FP_chicken[8] = 70000; }, "700"},
        {cowFestival, rm_festival, Daniel, 1, [](GameState& s) { s.FP_cow[1] = 65000; }, "650"},
        {sheepFestival, rm_festival, Daniel, 0, [](GameState& s) { s.FP_sheep[0] = 61000; }, "610"},
        {{Fall, 29}, rm_festival, Isabella, 0, [](GameState& s) { addItem(s, s.equip = "Pumpkin"); }, "390"},
    };
    for (const Case& c : cases) {
        // The lost run differs only in leaving out excel, so the same entry is judged on its
        // default merits.
        for (const bool wins : {true, false}) {
            SCOPED_TRACE(std::string(c.winningScore) + (wins ? " won" : " lost"));
            Farm farm(c.date, festivalOpens);
            const Point entrance = bakedLayouts().entrance(c.room);
            farm.enter(c.room, entrance);
            // Nobody has entered yet, so the first visit must show the whole village in its places
            // without starting the judging.
            ASSERT_FALSE(farm.state().sceneRunning());
            EXPECT_EQ(farm.world().walkers.size(), villagers.size());
            EXPECT_EQ(farm.walker(villagerNames[c.judge]).freeze, Hold::crowd);

            if (wins) c.excel(farm.state());
            farm.state().festival_occur = c.entry;
            const int goldBefore = farm.state().gold;
            // The ceremony starts on coming into the room, so the room is entered again once the
            // entry is set.
            farm.enter(c.room, entrance);
            // Taken after the room is entered and before the scene plays, because the judge may
            // move later. The spot is one tile below the judge.
            const Point beforeTheJudge = farm.walker(villagerNames[c.judge]).position + Point{0, tileSize};
            farm.playUntilFree();

            // The third page announces the result and is read by index below, so the count has to
            // hold first.
            ASSERT_EQ(farm.pages.size(), 3U);
            EXPECT_EQ(farm.pages[2].find("River") != std::string::npos, wins);
            // A winner's page gives the player's name and score. After a loss it names the first
            // place in festival_place instead.
            EXPECT_THAT(farm.pages[2], HasSubstr(wins ? c.winningScore : farm.state().festival_place[0]));
            EXPECT_EQ(farm.state().gold - goldBefore, wins ? 5000 : 0);
            EXPECT_EQ(hourAt(farm.state().time), festivalJudged);
            EXPECT_EQ(farm.world().player->position, beforeTheJudge);
            // Everyone stood in the crowd before the judging; afterwards the whole village has to
            // be let go again.
            EXPECT_EQ(farm.walkersWith(Hold::free), std::ssize(villagers));
        }
    }
}

TEST(MainStory, AFestivalScoreIsReadOutInWholePoints) {
    Farm farm(sheepFestival, festivalOpens);
    // 61299 hundredths are 612.99 points. The page must say 612, so the fraction is cut off;
    // rounding would give 613.
    farm.state().FP_sheep[0] = 61299;
    farm.state().festival_occur = 0;
    farm.enter(rm_festival, bakedLayouts().entrance(rm_festival));
    farm.playUntilFree();
    ASSERT_EQ(farm.pages.size(), 3U);
    // The line break falls between the number and the word, so the expected text has to contain
    // it.
    EXPECT_THAT(farm.pages[2], HasSubstr("got 612\r\npoints"));
}

TEST(MainStory, EachBuildingTellsOfItsOwnDead) {
    Farm farm;
    GameState& state = farm.state();
    // Zero marks an animal as dead. Chicken 3 gets 50 and must survive, which gives the coop one
    // dead and one living bird.
    state.cow[2] = state.sheep[0] = state.chicken[0] = 0;
    state.chicken[3] = 50;

    farm.comeInto(rm_barn);
    farm.playUntilFree();
    EXPECT_EQ(state.cow[2], emptySlot);
    // The visit to the barn clears its own dead cow but leaves the dead chicken at zero, so the
    // coop still has its news to tell.
    EXPECT_EQ(state.chicken[0], 0);

    farm.comeInto(rm_coop);
    farm.playUntilFree();
    // The pages of both visits are in one list: cow and sheep make it some animals in the barn,
    // the single chicken makes it one in the coop.
    EXPECT_THAT(farm.pages, ElementsAre(HasSubstr("some of your animals"), HasSubstr("one of your animals")));
    ASSERT_EQ(farm.world().walkers.size(), 1U);
    // The survivor was given slot 3 but walks as Chicken0, so the number in the name is not the
    // slot set above.
    EXPECT_EQ(farm.world().walkers.front().name, "Chicken0");
}

TEST(MainStory, ACouplesDayDateNeedsItsInvitationAndEndsAtHome) {
    struct Case {
        Villager partner;
        Relation relation;
        RoomId place, home;
    };
    // The rows vary both the place of the date and where it ends: a partner who is dating leaves
    // the player on the farm, a married one in rm_private.
    for (const Case& c : {Case{Malcolm, Relation::dating, rm_farm, rm_farm},
                          Case{Kaitlyn, Relation::dating, rm_village1, rm_farm},
                          Case{Kaitlyn, Relation::married, rm_village1, rm_private}}) {
        Farm farm(couplesDay, 21);
        farm.state().Relation[c.partner] = c.relation;
        farm.comeInto(c.place);
        // The right day, hour, place and partner are not enough while festival_occur has not been
        // set.
        EXPECT_FALSE(farm.state().sceneRunning());

        // Here 0 stands for the accepted invitation. The room has to be entered again for it to
        // take effect.
        farm.state().festival_occur = 0;
        farm.comeInto(c.place);
        EXPECT_EQ(farm.state().activeEvent, scene::couplesDate(c.partner));
        farm.playUntilFree();
        EXPECT_EQ(farm.state().FP[c.partner], 3000);
        EXPECT_EQ(farm.game.room(), c.home);
    }
}

TEST(MainStory, TheVillageGathersOnNewYearsEveAndTheCountdownLeadsStraightIntoSpring) {
    Farm farm(newYearsEve, 20);
    farm.enter(rm_festival, inTheSquare);
    // The gathering does not depend on a partner, so it is checked once before and once after Kyle
    // is married.
    EXPECT_EQ(farm.walkersWith(Hold::crowd), std::ssize(villagers)) << "without a partner";

    farm.state().Relation[Kyle] = Relation::married;
    farm.enter(rm_festival, inTheSquare);
    EXPECT_EQ(farm.walkersWith(Hold::crowd), std::ssize(villagers));
    EXPECT_FALSE(farm.state().sceneRunning());

    // Being married alone started nothing above; with this value the same visit brings the
    // countdown.
    farm.state().festival_occur = 0;
    farm.enter(rm_festival, inTheSquare);
    EXPECT_EQ(farm.state().activeEvent, scene::countdown(Kyle));
    // The partner stands one tile to the right of the player, at the same height.
    EXPECT_EQ(farm.walker("Kyle").position, (farm.world().player->position + Point{tileSize, 0}));
    // Nobody clicks any more, so a bedtime notice would hold up the night.
    farm.playUntilFree();
    // The night runs through within the scene, so the year changes without the test putting the
    // player to bed.
    EXPECT_EQ(farm.state().date(), (Date{Spring, 1}));
    EXPECT_EQ(farm.state().year, 2);
    EXPECT_EQ(farm.state().FP[Kyle], 3000);
}

}  // namespace
}  // namespace furrow
