// Whole games from the title on, by keys and clicks only.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/crops.h"
#include "game/inventory.h"
#include "game/items.h"
#include "roomentry/timetable.h"
#include "support/pilot.h"

namespace furrow {
namespace {

constexpr int slot = 2;
constexpr Point fieldCorner{19, 10};
constexpr int mostPlants = 96;

// Grows one crop at a time, ships it, and calls on Lenna every day.
class ModelFarmer {
public:
    explicit ModelFarmer(Driver& driver) : driver_(driver), state_(driver.state()), pilot_(driver) {
        pilot_.goldKeptOnPaymentDay = 8000;
    }

    // Ends as the next morning begins.
    void liveOneDay() {
        // The field comes before the errands, which wait until a minute past ten. The New Year's
        // branch returns without sleeping, because the scene itself carries the calendar on to
        // Spring 1.
        pilot_.goTo(rm_farm);
        tendField();
        pilot_.waitUntil(clockTime(10, 1));
        if (state_.dayofweek != Sunday && !state_.holiday) goShopping();
        if (state_.date() == newYearsEve && state_.partner()) return seeTheNewYear();
        callOnLenna();
        if (state_.EventStage[Lenna] == 3_stage) pilot_.waitUntil(clockTime(16));
        pilot_.sleep();
    }

    bool sawNewYear = false;

private:
    // The best seller that will ripen before the season ends; quick turnips while the purse is thin.
    const Crop* cropOfTheDay() const {
        const Crop* best = nullptr;
        for (const Crop& crop : allCrops()) {
            // A crop sown today is ripe after this many nights. With three nights and day 17 it is
            // ready on day 20, which must still lie before the season's end.
            const int nights = crop.stageFrom[ripeStage] - growth::seeded;
            if (crop.season != state_.season || crop.regrows || state_.day + nights >= daysInSeason) continue;
            // In the first week of the first Spring only crops of at most three nights are
            // allowed, so that money comes back soon.
            if (state_.year == 1 && state_.season == Spring && state_.day < 8 && nights > 3) continue;
            if (!best || findItem(crop.name)->price > findItem(best->name)->price) best = &crop;
        }
        return best;
    }

    // Two rows of plants to every lane.
    std::vector<std::size_t> plots(const std::function<bool(std::size_t)>& wanted) const {
        // Skips rows 1, 4, 7 and so on. Rows 0 and 2 both border on row 1, so every plant can be
        // reached from a free lane.
        std::vector<std::size_t> tiles;
        for (std::size_t tile = 0; tile < fieldTiles; ++tile)
            if (tile / fieldSide % 3 != 1 && wanted(tile)) tiles.push_back(tile);
        return tiles;
    }

    void work(const std::vector<std::size_t>& tiles, const std::string& tool, Key key = Key::Shift) {
        for (const std::size_t tile : tiles) {
            // Using a tool costs energy, so the work stops at 4 or less and the rest of the tiles
            // wait. Harvesting with Space is not held back.
            if (key == Key::Shift && state_.energy <= 4) return;
            pilot_.equip(tool);
            pilot_.approach(fieldCorner +
                            Point{static_cast<int>(tile % fieldSide), static_cast<int>(tile / fieldSide)});
            pilot_.act(key);
        }
    }

    void tendField() {
        const auto planted = [&](std::size_t tile) { return !state_.crop_plant[tile].empty(); };
        const auto ripe = [&](std::size_t tile) {
            // The test for a plant must come first, as an empty tile has no crop whose stage could
            // be looked up.
            return planted(tile) &&
                   findCrop(state_.crop_plant[tile])->stageAt(state_.crop_growth[tile]) == ripeStage;
        };
        work(plots(ripe), "Hoe", Key::Space);
        if (const Crop* crop = cropOfTheDay()) {
            const int growing = static_cast<int>(plots(planted).size());
            // A growing plant takes 1 energy for its water, a new one 5 for hoeing, sowing and
            // watering. With 60 growing, (110 - 60) / 5 allows 10 more, if there are seeds for
            // them and the total stays within 96.
            const int room =
                std::min({mostPlants - growing, (110 - growing) / 5, heldCount(state_, crop->seedBag())});
            auto fresh = plots(std::not_fn(planted));
            // A negative room would turn into a huge size in the cast, hence the zero.
            fresh.resize(static_cast<std::size_t>(std::max(0, room)));
            work(fresh, "Hoe");
            work(fresh, crop->seedBag());
        }
        // The tiles are gathered again after the sowing, so today's seeds get their water too.
        work(plots([&](std::size_t tile) { return planted(tile) && !ripe(tile); }), "Water Can");
    }

    void goShopping() {
        std::vector<std::pair<std::string, int>> harvest;
        // Sells what exceeds the gifts kept back: of 20 turnips 8 go and 12 stay.
        for (const std::string& item : state_.inv_id)
            if (findCrop(item) && heldCount(state_, item) > keptForLenna)
                harvest.emplace_back(item, heldCount(state_, item) - keptForLenna);
        pilot_.goTo(rm_shipping);
        pilot_.trade(harvest);

        pilot_.goTo(rm_itemshop);
        const Crop* crop = cropOfTheDay();
        if (crop && heldCount(state_, crop->seedBag()) < 30) pilot_.trade({{crop->seedBag(), 30}});
    }

    void callOnLenna() {
        const auto where = whereabouts(state_, Lenna);
        if (state_.holiday || !where) return;
        pilot_.goTo(where->room);
        const auto& present = driver_.world().walkers;
        // The timetable gives only the room where she should be. If she is not among those
        // present, there is nobody to approach.
        if (std::ranges::find(present, "Lenna", &Walker::name) == present.end()) return;
        const auto gift = std::ranges::find_if(state_.inv_id, findCrop);
        if (gift != state_.inv_id.end()) pilot_.equip(*gift);
        pilot_.approach("Lenna");
        // Without a crop to give, a tool may still be in hand, and Shift would use it instead of
        // making a gift.
        if (findCrop(state_.equip)) pilot_.act(Key::Shift);
        pilot_.act(Key::Space);
    }

    void seeTheNewYear() {
        pilot_.waitUntil(clockTime(20));
        pilot_.goTo(rm_farm);
        pilot_.goTo(rm_festival);
        pilot_.approach("Lenna");
        // Read before the talk, since that starts the scene that raises it by at least 3000.
        const int friendship = state_.FP[Lenna];
        pilot_.act(Key::Space);
        sawNewYear = state_.date() == Date{Spring, 1} && state_.FP[Lenna] >= friendship + 3000;
    }

    static constexpr int keptForLenna = 12;

    Driver& driver_;
    const GameState& state_;
    Pilot pilot_;
};

// The ores are rolled anew by every load, and the title's last dialog is no part of the farm.
GameState withoutChance(GameState state) {
    state.rock = {};
    state.mdialog = 0;
    return state;
}

GameState playToAHappyEnding(std::uint32_t seed) {
    // Declared before the driver, so the files outlive each game that points to them and carry the
    // save from one to the next.
    MemoryFiles files;
    std::optional<Driver> driver(std::in_place, DriverOptions{.seed = seed, .files = &files});
    Pilot(*driver).startNewGame(slot, "Robin", "Boy");
    for (int days = 1; days < 3 * 4 * daysInSeason; ++days) {
        // A new farmer every day, because it holds references into the driver, and a reload
        // replaces that driver.
        ModelFarmer farmer(*driver);
        farmer.liveOneDay();
        const GameState morning = driver->state();
        if (farmer.sawNewYear && morning.marriedTo(Lenna)) break;
        // Reloads on every tenth day, but only on a plain morning whose clock has not moved on,
        // since a loaded game begins there.
        if (days % 10 != 0 || morning.day == paymentDay || morning.time != 0) continue;

        Pilot(*driver).quit();
        EXPECT_TRUE(driver->game.quit());
        // Each reload gets the next seed, so chance differs from before and yet the whole run can
        // be repeated from the first seed.
        driver.emplace(DriverOptions{.seed = ++seed, .files = &files});
        Pilot(*driver).load(slot);
        EXPECT_TRUE(withoutChance(driver->state()) == withoutChance(morning)) << "after " << days << " days";
    }
    EXPECT_EQ(driver->game.context().pathFailures, 0);
    return driver->state();
}

TEST(WholeGame, PaysOffTheFarmMarriesAndSeesANewYear) {
    const GameState ending = playToAHappyEnding(7);
    EXPECT_EQ(ending.debt, 0);
    EXPECT_TRUE(ending.marriedTo(Lenna));
    EXPECT_EQ(ending.date(), (Date{Spring, 1}));
    EXPECT_LE(ending.year, 3);
    EXPECT_TRUE(playToAHappyEnding(7) == ending) << "the same seed gives another ending";
}

TEST(WholeGame, WhoeverDoesNothingIsEvictedAndCanLoadTheDayBefore) {
    Driver driver;
    Pilot pilot(driver);
    pilot.startNewGame(slot, "Idle", "Girl");
    while (!driver.game.title()) {
        // Ends the loop with a failure if Spring passes without an eviction; otherwise it might
        // never return to the title.
        ASSERT_EQ(driver.state().season, Spring);
        pilot.waitUntil(clockTime(25));
    }
    EXPECT_EQ(driver.state().name, "");

    // The eviction has cleared the running game but not the file, which still holds the last day
    // before it.
    pilot.load(slot);
    pilot.settle();
    EXPECT_EQ(driver.state().date(), (Date{Spring, 30}));
    EXPECT_EQ(driver.state().dayofweek, Tuesday);
    EXPECT_EQ(driver.state().debtPhase(), DebtPhase::beforeFirstPayment);
    EXPECT_EQ(driver.game.room(), rm_farmhouse);
}

}  // namespace
}  // namespace furrow
