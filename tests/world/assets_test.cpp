// Sprite names are put together at run time, so only drawing everything shows that none is missing.
// The real canvas throws on a sprite or a frame that does not exist, even out of view.
#include <fstream>
#include <set>

#include "desktop/snapshot.h"
#include "game/crops.h"
#include "support/farmer.h"

namespace furrow {
namespace {

namespace fs = std::filesystem;

// Most tests on this fixture hold no expectations: a missing sprite or frame throws out of draw(),
// and that alone fails the test.
class Assets : public testing::Test, protected Farmer {
protected:
    void draw() {
        snapshot_.take([&](Canvas& canvas) { game.draw(canvas); });
    }

    // Draws after each single step, so that a frame shown for only one step is looked up too. The
    // state before the first step is not drawn.
    void film(int steps) {
        for (; steps > 0; --steps) {
            step();
            draw();
        }
    }

    // Props far out of view are left out of a frame.
    void drawWholeRoom() {
        const Point size = world().walls.size() * tileSize;
        // The stops lie two views apart, which leaves a gap of one view between them. Whatever a
        // frame still draws beyond the edges of the view has to cover that gap, or props in it go
        // untested.
        for (int y = 0; y < size.y; y += 2 * viewSize.y)
            for (int x = 0; x < size.x; x += 2 * viewSize.x) {
                world().fixView({x, y});
                draw();
            }
    }

private:
    Snapshot snapshot_{bakedData(), {240, 160}};
};

TEST_F(Assets, EveryRoomInEverySeasonByDayAndNightWithItsDoorsOpen) {
    for (const RoomId room : gameRooms()) {
        for (const Season season : {Spring, Summer, Fall, Winter}) {
            for (const bool night : {false, true}) {
                // Night also opens the mine, the marriages and the doors, so two passes show both
                // states of each without trying every combination. All of it is set before
                // enter(), because the room is built from the state.
                state().season = season;
                state().time = clockTime(night ? 23 : 12);
                state().Event[flag::mineOpen] = night;
                state().Relation[Kaitlyn] = state().Relation[Rick] =
                    night ? Relation::married : Relation::stranger;
                enter(room, {});
                world().decorateForWedding();
                for (const Placement& thing : bakedLayouts()[room].things)
                    if (night && thing.kind == "door") world().scenery.openDoorAt(thing.at);
                step(10);
                drawWholeRoom();
            }
        }
    }
}

TEST_F(Assets, BothPlayersWithEveryToolInEveryDirection) {
    for (const char* gender : {"Boy", "Girl"}) {
        state().gender = gender;
        for (const Item& item : catalogue()) {
            const auto tool = toolNamed(item.name);
            // Corn(s) stands in for everything that is not a tool; other such items are passed
            // over.
            if (!tool && item.name != "Corn(s)") continue;
            for (const Direction facing : allDirections) {
                // The fishing water is used facing South, so a rod has no other direction to show.
                if (tool && tool->kind == ToolKind::rod && facing != South) continue;
                startFishing();
                state().energy = fullEnergy;
                player().direction = facing;
                equip(std::string(item.name));
                hold(Key::Shift, 1);
                // A use that never began would draw only a standing player and prove nothing about
                // the tool.
                ASSERT_TRUE(player().hands.busy()) << item.name;
                // film() steps before it draws, so the first frame of the use needs a draw of its
                // own.
                draw();
                film(10);
            }
        }
    }
}

TEST_F(Assets, EveryoneWalkingEveryWayAndInWeddingClothes) {
    state().sheep_shear[1] = 3;
    for (const char* gender : {"Boy", "Girl"}) {
        for (const Stage stage : {0_stage, weddingPending}) {
            state().gender = gender;
            // The stages are cleared for entering the farm and filled only afterwards, so that
            // start() never runs with a wedding pending.
            state().EventStage = {};
            start(rm_farm, midField);
            state().EventStage.fill(stage);
            // Pointers are gathered while walkers are still being added, so addWalker() must leave
            // those already there in place.
            std::vector<Figure*> figures{&world().player.emplace(world(), midField, South)};
            std::vector<std::string> names{"Cat", "Cow", "Cow0", "Sheep0", "Sheep1", "Chicken0"};
            names.insert(names.end(), villagerNames.begin(), villagerNames.end());
            for (const std::string& name : names) {
                Walker& added = world().addWalker(name, midField, South, Hold::held);
                added.animal = AnimalId::named(name);
                figures.push_back(&added);
            }
            for (const Direction way : allDirections) {
                for (Figure* figure : figures) figure->direction = way, figure->speed = walkSpeed;
                for (int steps = 0; steps < 10; ++steps) {
                    // Figures are moved by hand instead of by step(), so no game step comes
                    // between the ten frames of a direction.
                    for (Figure* figure : figures) figure->move();
                    draw();
                }
            }
        }
    }
}

TEST_F(Assets, EveryCropAtEveryAgeDryAndWatered) {
    start(rm_farm, fieldCorner);
    for (const Crop& crop : allCrops()) {
        for (int age = growth::ploughed; age <= crop.stageFrom.back(); ++age) {
            // Two plots share each age, the first dry and the second watered. Ground that is only
            // ploughed has no crop name.
            state().crop_plant[0] = state().crop_plant[1] = age == growth::ploughed ? "" : crop.name;
            state().crop_growth = {age, age};
            state().crop_water = {0, 1};
            draw();
        }
    }
}

TEST_F(Assets, EveryOreHiveAndNest) {
    // One value for each look: a hive shows frame 0 for 0, 1 for 3 and 2 for 6, and a nest does so
    // for 0, 1 and 6. Winter has hive frames of its own, hence the second season.
    state().beehive = {0, 3, 6};
    state().chicken_egg = {0, 1, 6};
    state().rock = {"Diamond", "Crystal", "Gold", "Silver", "Sapphire", "Ruby", "Emerald", "Iron", "Copper"};
    for (const Season season : {Spring, Winter}) {
        state().season = season;
        for (const RoomId room : {rm_farm, rm_coop, rm_mines}) {
            enter(room, {});
            draw();
        }
    }
}

TEST_F(Assets, EveryIconDateAndHeartOfTheHud) {
    start(rm_farmhouse, bedside);
    for (int count = 0; const Item& item : catalogue()) {
        ++count;
        state().equip = item.name;
        // The remainders let one pass over the catalogue run through days, weekdays and sickness
        // together; count 1 gives day 2. The catalogue must be at least daysInSeason long to reach
        // every day.
        state().day = count % daysInSeason + 1;
        state().dayofweek = static_cast<Weekday>(count % daysInWeek);
        state().energy = count;
        state().sickness = count % 2 * worstSickness;
        state().game_version = count % 3 == 0 ? "Android" : "PC";
        draw();
    }
}

TEST(Sounds, EveryOneThatTheCodeNamesAndEveryTrackIsBaked) {
    std::set<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(FURROW_SOURCES)) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path());
        // Splitting at the quotes makes each string literal a piece of its own: play("snd_x")
        // gives play(, snd_x and the closing bracket. A name must therefore stand whole in one
        // literal to be found.
        for (std::string piece; std::getline(in, piece, '"');)
            if (piece.starts_with("snd_")) names.insert(piece);
    }
    // A scan that found nothing would otherwise pass without checking a single sound effect.
    ASSERT_FALSE(names.empty());
    for (int track = static_cast<int>(Music::title); track <= static_cast<int>(Music::love); ++track)
        names.insert("music_" + std::to_string(track));
    for (const std::string& name : names)
        EXPECT_TRUE(fs::exists(bakedData() / "audio" / (name + ".ogg"))) << name;
}

}  // namespace
}  // namespace furrow
