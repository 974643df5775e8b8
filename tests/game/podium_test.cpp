/*
 * Checks both halves of a contest's podium: rankPlayer, which puts the player among three rivals
 * and pays out, and drawPodium, which picks those rivals and their scores. The first is tested
 * with a podium written by hand, the second by drawing many times from a seeded generator and
 * collecting what appears.
 */
#include "game/podium.h"

#include <gtest/gtest.h>

#include <set>

namespace furrow {
namespace {

using Names = std::array<std::string, 3>;
using Scores = std::array<double, 3>;

TEST(Podium, ThePlayerWinsTiesAndNoTwoPlacesShareAScore) {
    struct Case {
        double points;
        Names names;
        Scores scores;
        int gold, friendship;
    };
    // The rivals start at 10, 9 and 6. With 10 the player takes first place, A is pushed down to
    // 9, which would now tie with B, so B drops to 8. With 6 the player replaces C, and with 5
    // nothing changes and nothing is paid.
    for (const Case& c : std::vector<Case>{
             {14, {"Me", "A", "B"}, {14, 10, 9}, 5000, 1500},
             {10, {"Me", "A", "B"}, {10, 9, 8}, 5000, 1500},
             {9, {"A", "Me", "B"}, {10, 9, 8}, 2000, 1000},
             {6, {"A", "B", "Me"}, {10, 9, 6}, 1000, 500},
             {5, {"A", "B", "C"}, {10, 9, 6}, 0, 0},
         }) {
        GameState state{.name = "Me",
                        .gold = 0,
                        .festival_points = c.points,
                        .festival_place = {"A", "B", "C"},
                        .festival_place_points = {10, 9, 6}};
        rankPlayer(state);
        // The friendship goes to every candidate alike, hence an array filled with one number.
        EXPECT_EQ(std::tie(state.festival_place, state.festival_place_points, state.gold, state.FP),
                  std::tuple(c.names, c.scores, c.gold, filled<candidates.size()>(c.friendship)));
    }
}

TEST(Podium, EachContestDrawsThreeOfItsRivalsAndNeverItsJudge) {
    struct Case {
        Date date;
        std::string judge;
        std::size_t rivals;
        Scores lowest, highest;
    };
    Random random(1);
    // Within each row the three ranges do not overlap, so the places come out in falling order
    // however the scores are drawn: fishing gives 10 to 13, then 7 to 9, then 4 to 6.
    for (const Case& c : std::vector<Case>{
             {{Spring, 10}, "Malcolm", 15, {10, 7, 4}, {13, 9, 6}},
             {{Winter, 29}, "Isabella", 6, {260, 190, 135}, {335, 240, 165}},
             {{Spring, 15}, "Daniel", 6, {500, 300, 100}, {600, 380, 150}},
             {{Fall, 4}, "Daniel", 6, {500, 300, 100}, {600, 380, 150}},
             {{Fall, 24}, "Daniel", 6, {500, 300, 100}, {600, 380, 150}},
         }) {
        GameState state{.season = c.date.season, .day = c.date.day};
        std::set<std::string> seen;
        std::array<std::set<double>, 3> scores;
        for (int draw = 0; draw < 2000; ++draw) {
            drawPodium(state, random);
            std::set names(state.festival_place.begin(), state.festival_place.end());
            // Checked before merge, which moves names out of this set. Fewer than three would mean
            // a rival drawn twice.
            ASSERT_EQ(names.size(), 3U);
            seen.merge(names);
            for (std::size_t place = 0; place < 3; ++place)
                scores[place].insert(state.festival_place_points[place]);
        }
        EXPECT_EQ(seen.size(), c.rivals);
        EXPECT_FALSE(seen.contains(c.judge));
        // The sets are sorted, so their ends are the lowest and highest scores drawn. Both must
        // match exactly: a range too wide or too narrow by one fails.
        for (std::size_t place = 0; place < 3; ++place)
            EXPECT_EQ(std::tie(*scores[place].begin(), *scores[place].rbegin()),
                      std::tie(c.lowest[place], c.highest[place]));
    }
}

}  // namespace
}  // namespace furrow
