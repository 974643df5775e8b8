/*
 * Checks where the villagers stand at a given day and hour, either by asking whereabouts directly
 * or by entering a room in a simulated game and reading who walks there. The game tests go through
 * companyIn, which sets the clock and then enters, so date, weekday and marriages have to be in
 * the state before it is called. Comparing whole companies makes a missing, misplaced or extra
 * person fail alike.
 */
#include "roomentry/timetable.h"

#include <set>

#include "support/farmer.h"

namespace furrow {
namespace {

using Company = std::map<std::string, Point>;

Company companyIn(Farmer& game, RoomId room, int time) {
    game.state().time = time;
    game.comeInto(room);
    Company company;
    for (const Walker& walker : game.world().walkers) company[walker.name] = walker.position;
    return company;
}

TEST(Timetable, EveryoneHasATileOfTheirOwnAtEveryHour) {
    for (int day = Monday; day <= Sunday; ++day) {
        for (int hour = 6; hour < 24; ++hour) {
            const GameState state{.dayofweek = static_cast<Weekday>(day), .time = clockTime(hour)};
            // Two villagers on one tile of one room merge into a single entry, so the size drops
            // both for a clash and for someone who is nowhere.
            std::set<std::pair<RoomId, Point>> tiles;
            for (const Villager villager : villagers)
                if (const auto where = whereabouts(state, villager)) tiles.emplace(where->room, where->at);
            const bool jenniferIsAway = day == Saturday && hour >= 13 && hour < 16;
            EXPECT_EQ(tiles.size(), jenniferIsAway ? 15U : 16U) << "day " << day << " at " << hour;
        }
    }
}

TEST(Timetable, ShopsAreStaffedFromTenUntilFourOnTheirDays) {
    // A letter marks an open day and a dash a closed one. The weekday's value is the index, so the
    // strings fit only while Monday is 0.
    const std::map<RoomId, std::string> openDays{
        {rm_itemshop, "MTWTFS-"}, {rm_shipping, "MTWTFS-"},   {rm_blacksmith, "M-W-F--"},
        {rm_beach, "MTW----"},    {rm_animalshop, "-T-T-S-"}, {rm_clothing, "-T-T-S-"},
        {rm_library, "MTWTF--"},  {rm_restaurant, "MTWTFSS"},
    };
    Farmer game;
    for (const auto& [room, days] : openDays) {
        for (std::size_t day = Monday; day <= Sunday; ++day) {
            game.state().dayofweek = static_cast<Weekday>(day);
            // The minutes on either side of both ends: shut at 9:59, open at 10:00 and 15:59, shut
            // again at 16:00.
            for (const int time : {clockTime(9, 59), clockTime(10), clockTime(15, 59), clockTime(16)}) {
                companyIn(game, room, time);
                const bool open = days[day] != '-' && time >= clockTime(10) && time < clockTime(16);
                EXPECT_EQ(game.walkersWith(Hold::held), open)
                    << roomNames[room] << " on day " << day << " at " << time;
            }
        }
    }
}

TEST(Timetable, OneSpouseSleepsAtTheFarmAndStillGoesToWork) {
    Farmer game;
    // Both are married at once, yet the farmhouse must hold Lenna alone, so Rick must not turn up
    // there as a second spouse.
    game.state().Relation[Lenna] = game.state().Relation[Rick] = Relation::married;
    for (const int time : {clockTime(7, 59), clockTime(22)}) {
        EXPECT_EQ(companyIn(game, rm_farmhouse, time), (Company{{"Lenna", {256, 224}}}));
        EXPECT_EQ(companyIn(game, rm_itemshop, time), (Company{{"Jacob", {480, 192}}}));
    }
    EXPECT_EQ(companyIn(game, rm_farmhouse, clockTime(8)), Company{});
    EXPECT_EQ(companyIn(game, rm_itemshop, clockTime(11)), (Company{{"Lenna", {352, 192}}}));
}

TEST(Timetable, KaitlynsSpouseSleepsAndWakesInTheMansion) {
    Farmer game;
    EXPECT_EQ(companyIn(game, rm_mansion2, 0), (Company{{"Kaitlyn", {352, 160}}}));
    EXPECT_TRUE(game.world().sleepSpots.empty());
    game.state().Relation[Kaitlyn] = Relation::married;
    // This also puts the player in the farmhouse, so that the night has to move them to the
    // mansion, beside Kaitlyn's unchanged place.
    EXPECT_EQ(companyIn(game, rm_farmhouse, 0), Company{});
    EXPECT_TRUE(game.world().sleepSpots.empty());
    game.world().control.fadeToNight();
    game.waitForRoomChange();
    EXPECT_EQ(std::tuple(game.game.room(), game.player().position), std::tuple(rm_mansion2, Point{416, 192}));
    EXPECT_EQ(game.walker("Kaitlyn").position, (Point{352, 160}));
}

TEST(Timetable, AFestivalEmptiesTheVillage) {
    struct Case {
        Date date;
        int time;
        bool empty, holiday;
        int track;
    };
    // Emptiness and holiday are separate: at 19:59 on New Year's Eve it is a holiday with people
    // still about, and they are gone at 20:00.
    for (const Case& c : std::vector<Case>{
             {{Summer, 29}, clockTime(9, 59), false, false, 7},
             {{Summer, 29}, clockTime(10), true, true, 5},
             {fishingFestival, clockTime(19, 59), true, true, 5},
             {sheepFestival, clockTime(20), false, false, 8},
             {newYearsEve, clockTime(19, 59), false, true, 9},
             {newYearsEve, clockTime(20), true, true, 9},
         }) {
        Farmer game;
        game.state().setDate(c.date);
        // The room is entered in a statement of its own, so that the holiday flag and the track
        // are read afterwards.
        const bool empty = companyIn(game, rm_village1, c.time).empty();
        EXPECT_EQ(std::tie(empty, game.state().holiday, game.audio.track),
                  std::tie(c.empty, c.holiday, c.track))
            << "day " << c.date.day << " at " << c.time;
    }
}

}  // namespace
}  // namespace furrow
