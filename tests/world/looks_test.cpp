// What the picture tells the player about the state of the farm.
#include "support/drawing.h"
#include "support/farmer.h"

namespace furrow {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class Looks : public testing::Test, protected Farmer {
protected:
    // Each as "name frame", followed by " grey" when it is tinted.
    std::vector<std::string> spritesIn(RoomId room, Point at = {}) {
        enter(room, at);
        for (Walker& walker : world().walkers) walker.direction = South;
        std::vector<std::string> drawn;
        const Drawing drawing(*this);
        for (const auto& [name, frame, where, style] : drawing.sprites)
            drawn.push_back(name + ' ' + std::to_string(frame) +
                            (style.tint == colours::grey ? " grey" : ""));
        return drawn;
    }
};

// Where the first thing of that sprite stands in the room.
Point firstPlaced(RoomId room, std::string_view sprite) {
    const auto& things = bakedLayouts()[room].things;
    return std::ranges::find(things, sprite, [](const Placement& thing) { return thing.text("sprite"); })->at;
}

// How strongly what stands there, drawn with that sprite, shows in the present frame.
double alphaOf(const Driver& driver, std::string_view sprite, Point at) {
    const Drawing drawing(driver);
    const auto found = std::ranges::find_if(
        drawing.sprites, [&](const Drawing::Sprite& each) { return each.name == sprite && each.at == at; });
    return found == drawing.sprites.end() ? -1 : found->style.alpha;
}

TEST_F(Looks, WhatStandsInFrontOfThePlayerOrOfTheSpeakerTurnsSeeThrough) {
    // Where the player stands, from the first such thing on the farm, and whether it hides them.
    const std::tuple<const char*, Point, bool> cases[]{
        {"oak", {0, -tileSize}, true},
        {"oak", {0, tileSize}, false},
        {"oak", {3 * tileSize, -tileSize}, false},
        {"cherry", {-tileSize, -3 * tileSize}, true},  // only the hem of the crown lies over the feet
        {"farm_lamp", {0, -tileSize / 2}, true},       // its post in front of the legs
        {"pine", {0, -2 * tileSize}, true},
        {"palm", {0, -2 * tileSize}, true},  // under the fronds
        {"farmhouse", {0, -2 * tileSize}, true},
        // On the road, where only the frame of the roof's picture reaches the player's feet.
        {"farmhouse", {-3 * tileSize, -6 * tileSize}, false},
        {"farmhouse", {0, -5 * tileSize}, true},  // behind its roof, which covers the feet
        // A sunflower in front of the legs leaves the face in sight.
        {"farm_sunflower", {0, -tileSize}, false},
    };
    for (const auto& [sprite, offset, hidden] : cases) {
        const Point anchor = firstPlaced(rm_farm, sprite);
        enter(rm_farm, anchor + offset);
        EXPECT_DOUBLE_EQ(alphaOf(*this, sprite, anchor), hidden ? seeThroughAlpha : 1) << sprite << offset;
    }

    // Stepping behind the oak, the player sees it clear over a few steps.
    const Point oak = firstPlaced(rm_farm, "oak");
    std::vector<double> alphas;
    for (const int behind : {0, 4, 8, 12, 16}) {
        player().position = oak - Point{0, behind};
        alphas.push_back(alphaOf(*this, "oak", oak));
    }
    EXPECT_EQ(std::ranges::adjacent_find(alphas, std::less_equal{}), alphas.end())
        << "it clears a step at a time";
    EXPECT_DOUBLE_EQ(alphas.front(), 1);
    EXPECT_DOUBLE_EQ(alphas.back(), seeThroughAlpha);

    world().addWalker("Lenna", oak - Point{0, tileSize}, South, Hold::held);
    player().position = oak + Point{0, 2 * tileSize};
    EXPECT_DOUBLE_EQ(alphaOf(*this, "oak", oak), 1) << "nobody is speaking";
    talk("Lenna");
    EXPECT_DOUBLE_EQ(alphaOf(*this, "oak", oak), seeThroughAlpha) << "Lenna is speaking";
}

TEST_F(Looks, NobodyTurnsSeeThroughInFrontOfAnotherFigure) {
    enter(rm_farm, midField);
    const Walker& lenna = world().addWalker("Lenna", midField + Point{0, tileSize / 2}, South, Hold::held);
    EXPECT_DOUBLE_EQ(alphaOf(*this, "spr_lenna_s", lenna.position), 1);
}

TEST_F(Looks, CropsShowTheirStageAndTheirWater) {
    state().crop_plant = {"", "Corn", "Corn", "Corn", "Melon"};
    state().crop_growth = {1, 3, 4, 12, 9};
    state().crop_water = {1, 0, 0, 1, 0};
    EXPECT_THAT(spritesIn(rm_farm, fieldCorner),
                IsSupersetOf({"spr_soil_ploughed 1", "spr_soil_seeded 0", "spr_soil_corn 0",
                              "spr_soil_corn 5", "spr_soil_watermelon 1"}));
}

TEST_F(Looks, HivesNestsAndRocksShowWhatTheyHold) {
    state().beehive = {2, 3, 5, 6};
    state().chicken_egg = {1, 4, 6};
    state().rock = {"Iron", "Copper"};
    EXPECT_THAT(spritesIn(rm_farm),
                IsSupersetOf({"spr_beehive 0", "spr_beehive 1", "spr_beehive 1", "spr_beehive 2"}));
    EXPECT_THAT(spritesIn(rm_coop), IsSupersetOf({"spr_nest 0", "spr_nest 1", "spr_nest 1", "spr_nest 2"}));
    EXPECT_THAT(spritesIn(rm_mines), IsSupersetOf({"spr_rock 9", "spr_rock 1", "spr_rock 0"}));
    state().season = Winter;
    EXPECT_THAT(spritesIn(rm_farm), Contains("spr_beehive 5"));
}

TEST_F(Looks, NoSnowFallsInTheMine) {
    const Point corners[]{{0, 0}, {320, 160}, {320, 384}};
    for (const Point at : corners) {
        const std::vector<std::string> spring = spritesIn(rm_mines, at);
        state().season = Winter;
        EXPECT_EQ(spritesIn(rm_mines, at), spring) << at;
        state().season = Spring;
    }
}

TEST_F(Looks, HungryAnimalsAreGreyAndShornSheepBare) {
    state().cow[0] = state().sheep[0] = state().sheep[1] = 100;
    state().sheep_feed[0] = state().sheep_shear[0] = 1;
    EXPECT_THAT(spritesIn(rm_barn),
                IsSupersetOf({"spr_cow_s 1 grey", "spr_shorn_s 1", "spr_sheep_s 1 grey"}));
}

TEST_F(Looks, ASpouseWhoMovesInBringsADoubleBed) {
    state().Relation[Kaitlyn] = Relation::married;
    EXPECT_THAT(spritesIn(rm_farmhouse), Contains("spr_bed 0"));
    state().Relation = {Relation::married};
    EXPECT_THAT(spritesIn(rm_farmhouse), Contains("spr_bed 1"));
    EXPECT_EQ(world().sleepSpots.size(), 3U);
}

}  // namespace
}  // namespace furrow
