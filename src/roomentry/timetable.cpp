/*
 * Works out where a villager stands, and whether behind a counter, from a fixed table of routines
 * and the state's hour, weekday and marriages. An hour outside the slots leads to the night's
 * place, which is the villager's own home or, for a spouse who has moved in, the farmhouse. An
 * hour inside them picks one room from the week, and the shop, the home or the haunts then supply
 * the point in it. A villager may also be nowhere, which callers see as an empty result. No call
 * changes the table or the state.
 */
#include "roomentry/timetable.h"

#include <algorithm>

#include "scenes/places.h"

namespace furrow {
namespace {

// Two stand-ins for a room in the week's table.
constexpr RoomId atWork = rm_logo, away = rm_title;

// Everyone is at home before the first of these hours and from the last. Between them lie five slots.
constexpr std::array slotHours{8, 10, 13, 16, 19, 22};

// A point together with the room it lies in. A default Spot is in the room away, so it means
// nowhere and its point must not be used; whereabouts tests for that room before it hands out a
// position.
struct Spot {
    RoomId room = away;
    Point at;
};

// One villager's places and week. The week names rooms only, and the point inside a room comes
// from home, shop or haunts, so a villager stands at the same point each time the week leads to
// the same room. The table of routines is indexed by Villager, which means that its entries must
// stay in the order of that enumeration; swapping two of them would give each villager the other's
// life without any error.
struct Routine {
    // Used for the night, and also by day whenever the week names this room. Lenna's Thursday row
    // ends with rm_itemshop, so from 19:00 she stands at her home point {96, 320} and not at the
    // counter.
    Spot home;
    // Needed only by villagers whose week contains atWork; the others leave it out. Lenna and
    // Jacob share itemShop, and so the same counter point. Their working days must therefore not
    // overlap: she has Monday, Wednesday and Friday, he has Tuesday, Thursday and Saturday. Rachel
    // and Jones divide the shipping facility in the same way.
    Shop shop;
    // Each room that the week names, other than home, needs an entry here, or the villager
    // disappears for that slot. Two villagers who may meet in a room need different points: on
    // Monday at 10:00 Jennifer is in the restaurant at {96, 256} and Charlie at {96, 352}.
    std::vector<Spot> haunts;  // one to a room
    // Indexed by weekday and then by slot, with Monday in row 0 and 08:00 in column 0. Six hours
    // bound five slots, hence the size less one. A row with too many rooms does not compile, but a
    // short one is silently filled up with zero values, so a new hour in slotHours calls for a new
    // column in every row. The working entries fill the 10:00 and 13:00 columns together, which
    // keeps a counter staffed from 10 until 16.
    std::array<std::array<RoomId, slotHours.size() - 1>, daysInWeek> week;
};

// Replaces the home of a spouse who has moved in, and only outside the slots. From 8 until 22 a
// married villager follows the same week as before the wedding.
constexpr Spot spouseSpot{rm_farmhouse, {256, 224}};

// clang-format off
const std::array<Routine, villagers.size()> routines{{
    //       08:00          10:00          13:00          16:00          19:00
    {   // Lenna
        .home = {rm_itemshop, {96, 320}},
        .shop = itemShop,
        .haunts = {{rm_farm, {416, 288}}, {rm_festival, {320, 256}}, {rm_forest, {2368, 480}},
                   {rm_restaurant, {96, 256}}, {rm_shipping, {416, 288}}, {rm_village1, {736, 640}},
                   {rm_village2, {736, 352}}},
        .week = {{
            {rm_festival,   atWork,        atWork,        rm_village1,   rm_village2},   // Mon
            {rm_village1,   rm_farm,       rm_village2,   rm_forest,     rm_festival},   // Tue
            {rm_village2,   atWork,        atWork,        rm_festival,   rm_village1},   // Wed
            {rm_forest,     rm_village1,   rm_festival,   rm_village2,   rm_itemshop},   // Thu
            {rm_village1,   atWork,        atWork,        rm_village2,   rm_forest},     // Fri
            {rm_festival,   rm_shipping,   rm_restaurant, rm_village1,   rm_village2},   // Sat
            {rm_village2,   rm_festival,   rm_village1,   rm_forest,     rm_village1},   // Sun
        }},
    },
    {   // Vanessa
        .home = {rm_blacksmith, {608, 160}},
        .shop = smithy,
        .haunts = {{rm_farm, {416, 288}}, {rm_festival, {192, 576}}, {rm_forest, {2304, 992}},
                   {rm_house3, {256, 352}}, {rm_restaurant, {96, 256}}, {rm_shipping, {416, 288}},
                   {rm_village1, {896, 480}}, {rm_village2, {864, 736}}},
        .week = {{
            {rm_village1,   atWork,        atWork,        rm_village2,   rm_village1},   // Mon
            {rm_forest,     rm_village1,   rm_village2,   rm_festival,   rm_village1},   // Tue
            {rm_village2,   atWork,        atWork,        rm_farm,       rm_village2},   // Wed
            {rm_festival,   rm_restaurant, rm_shipping,   rm_village1,   rm_village2},   // Thu
            {rm_village2,   atWork,        atWork,        rm_village1,   rm_festival},   // Fri
            {rm_village1,   rm_village2,   rm_forest,     rm_house3,     rm_festival},   // Sat
            {rm_forest,     rm_festival,   rm_village1,   rm_village2,   rm_festival},   // Sun
        }},
    },
    {   // Kaitlyn
        .home = {rm_mansion2, {352, 160}},
        .haunts = {{rm_farm, {416, 288}}, {rm_festival, {768, 608}}, {rm_forest, {1696, 384}},
                   {rm_itemshop, {192, 192}}, {rm_private, {512, 352}}, {rm_restaurant, {96, 256}},
                   {rm_shipping, {384, 224}}, {rm_village1, {704, 992}}, {rm_village2, {192, 384}}},
        .week = {{
            {rm_mansion2,   rm_shipping,   rm_village1,   rm_mansion2,   rm_private},    // Mon
            {rm_private,    rm_mansion2,   rm_restaurant, rm_village2,   rm_festival},   // Tue
            {rm_forest,     rm_itemshop,   rm_mansion2,   rm_private,    rm_village1},   // Wed
            {rm_village1,   rm_private,    rm_farm,       rm_forest,     rm_mansion2},   // Thu
            {rm_village2,   rm_village1,   rm_private,    rm_mansion2,   rm_village1},   // Fri
            {rm_mansion2,   rm_private,    rm_village1,   rm_forest,     rm_village2},   // Sat
            {rm_private,    rm_mansion2,   rm_village2,   rm_village1,   rm_private},    // Sun
        }},
    },
    {   // Isabella
        .home = {rm_house5, {352, 256}},
        .haunts = {{rm_blacksmith, {256, 224}}, {rm_farm, {416, 288}}, {rm_festival, {736, 96}},
                   {rm_forest, {1056, 1056}}, {rm_restaurant, {96, 256}}, {rm_village1, {256, 384}},
                   {rm_village2, {384, 544}}},
        .week = {{
            {rm_forest,     rm_village1,   rm_house5,     rm_village2,   rm_village1},   // Mon
            {rm_village1,   rm_forest,     rm_village1,   rm_village2,   rm_house5},     // Tue
            {rm_village2,   rm_house5,     rm_blacksmith, rm_forest,     rm_village2},   // Wed
            {rm_festival,   rm_village2,   rm_restaurant, rm_house5,     rm_forest},     // Thu
            {rm_house5,     rm_farm,       rm_forest,     rm_village1,   rm_village2},   // Fri
            {rm_village2,   rm_forest,     rm_house5,     rm_festival,   rm_village1},   // Sat
            {rm_village1,   rm_house5,     rm_forest,     rm_festival,   rm_village2},   // Sun
        }},
    },
    {   // Rachel
        .home = {rm_shipping, {288, 256}},
        .shop = shippingFacility,
        .haunts = {{rm_farm, {416, 288}}, {rm_festival, {384, 448}}, {rm_forest, {128, 576}},
                   {rm_house1, {256, 320}}, {rm_house5, {256, 256}}, {rm_library, {160, 128}},
                   {rm_restaurant, {96, 256}}, {rm_village1, {1088, 704}}, {rm_village2, {384, 320}}},
        .week = {{
            {rm_village2,   rm_village1,   rm_library,    rm_forest,     rm_house1},     // Mon
            {rm_festival,   atWork,        atWork,        rm_village1,   rm_house5},     // Tue
            {rm_village1,   rm_village2,   rm_farm,       rm_village1,   rm_forest},     // Wed
            {rm_forest,     atWork,        atWork,        rm_village2,   rm_village1},   // Thu
            {rm_village1,   rm_restaurant, rm_village2,   rm_festival,   rm_village1},   // Fri
            {rm_forest,     atWork,        atWork,        rm_village2,   rm_village1},   // Sat
            {rm_village1,   rm_forest,     rm_farm,       rm_festival,   rm_village2},   // Sun
        }},
    },
    {   // Jacob
        .home = {rm_itemshop, {480, 192}},
        .shop = itemShop,
        .haunts = {{rm_farm, {416, 288}}, {rm_festival, {672, 512}}, {rm_forest, {416, 1120}},
                   {rm_house2, {416, 192}}, {rm_house5, {256, 256}}, {rm_restaurant, {96, 256}},
                   {rm_village1, {1088, 352}}, {rm_village2, {672, 640}}},
        .week = {{
            {rm_village2,   rm_forest,     rm_farm,       rm_house2,     rm_village1},   // Mon
            {rm_festival,   atWork,        atWork,        rm_festival,   rm_village1},   // Tue
            {rm_village1,   rm_village2,   rm_restaurant, rm_forest,     rm_festival},   // Wed
            {rm_village1,   atWork,        atWork,        rm_village1,   rm_village2},   // Thu
            {rm_forest,     rm_festival,   rm_village1,   rm_village2,   rm_house2},     // Fri
            {rm_village2,   atWork,        atWork,        rm_village1,   rm_forest},     // Sat
            {rm_festival,   rm_house5,     rm_village2,   rm_forest,     rm_village1},   // Sun
        }},
    },
    {   // Malcolm
        .home = {rm_beach, {160, 160}},
        .shop = beachShop,
        .haunts = {{rm_farm, {416, 288}}, {rm_festival, {480, 544}}, {rm_forest, {1792, 1056}},
                   {rm_restaurant, {96, 256}}, {rm_village1, {672, 448}}, {rm_village2, {480, 704}}},
        .week = {{
            {rm_festival,   atWork,        atWork,        rm_village1,   rm_village2},   // Mon
            {rm_village1,   atWork,        atWork,        rm_forest,     rm_village2},   // Tue
            {rm_forest,     atWork,        atWork,        rm_village2,   rm_village1},   // Wed
            {rm_farm,       rm_village1,   rm_village2,   rm_festival,   rm_forest},     // Thu
            {rm_village2,   rm_village1,   rm_restaurant, rm_forest,     rm_festival},   // Fri
            {rm_forest,     rm_village1,   rm_village2,   rm_festival,   rm_village1},   // Sat
            {rm_village2,   rm_forest,     rm_village1,   rm_festival,   rm_village2},   // Sun
        }},
    },
    {   // Kyle
        .home = {rm_house2, {480, 160}},
        .haunts = {{rm_beach, {160, 160}}, {rm_farm, {416, 288}}, {rm_festival, {704, 288}},
                   {rm_forest, {928, 512}}, {rm_restaurant, {96, 256}}, {rm_village1, {160, 1024}},
                   {rm_village2, {608, 448}}},
        .week = {{
            {rm_forest,     rm_beach,      rm_village2,   rm_house2,     rm_village1},   // Mon
            {rm_house2,     rm_village2,   rm_village1,   rm_village2,   rm_festival},   // Tue
            {rm_village1,   rm_festival,   rm_house2,     rm_village2,   rm_village1},   // Wed
            {rm_village2,   rm_house2,     rm_forest,     rm_village1,   rm_festival},   // Thu
            {rm_festival,   rm_village1,   rm_forest,     rm_village2,   rm_house2},     // Fri
            {rm_festival,   rm_house2,     rm_village1,   rm_forest,     rm_village2},   // Sat
            {rm_forest,     rm_village1,   rm_restaurant, rm_farm,       rm_house2},     // Sun
        }},
    },
    {   // Daniel
        .home = {rm_animalshop, {384, 320}},
        .shop = animalStore,
        .haunts = {{rm_blacksmith, {256, 224}}, {rm_farm, {416, 288}}, {rm_festival, {160, 128}},
                   {rm_forest, {1184, 448}}, {rm_house2, {416, 192}}, {rm_library, {576, 224}},
                   {rm_restaurant, {96, 256}}, {rm_village1, {352, 800}}, {rm_village2, {352, 192}}},
        .week = {{
            {rm_village1,   rm_village2,   rm_festival,   rm_village1,   rm_village2},   // Mon
            {rm_village2,   atWork,        atWork,        rm_forest,     rm_village1},   // Tue
            {rm_festival,   rm_restaurant, rm_village1,   rm_village2,   rm_forest},     // Wed
            {rm_village1,   atWork,        atWork,        rm_village2,   rm_forest},     // Thu
            {rm_forest,     rm_library,    rm_blacksmith, rm_village1,   rm_village2},   // Fri
            {rm_village1,   atWork,        atWork,        rm_farm,       rm_village1},   // Sat
            {rm_festival,   rm_village1,   rm_village2,   rm_forest,     rm_house2},     // Sun
        }},
    },
    {   // Rick
        .home = {rm_house4, {512, 160}},
        .shop = restaurant,
        .haunts = {{rm_festival, {192, 384}}, {rm_forest, {512, 160}}, {rm_village1, {992, 832}},
                   {rm_village2, {128, 704}}},
        .week = {{
            {rm_village1,   atWork,        atWork,        rm_village2,   rm_house4},     // Mon
            {rm_house4,     atWork,        atWork,        rm_festival,   rm_forest},     // Tue
            {rm_village1,   atWork,        atWork,        rm_house4,     rm_festival},   // Wed
            {rm_village2,   atWork,        atWork,        rm_house4,     rm_village1},   // Thu
            {rm_festival,   atWork,        atWork,        rm_village1,   rm_house4},     // Fri
            {rm_house4,     atWork,        atWork,        rm_village1,   rm_festival},   // Sat
            {rm_forest,     atWork,        atWork,        rm_house4,     rm_village1},   // Sun
        }},
    },
    {   // Bertha
        .home = {rm_house1, {288, 224}},
        .shop = library,
        .haunts = {{rm_festival, {544, 320}}, {rm_forest, {2048, 576}}, {rm_restaurant, {96, 256}},
                   {rm_village1, {960, 1024}}, {rm_village2, {224, 768}}},
        .week = {{
            {rm_village2,   atWork,        atWork,        rm_village1,   rm_house1},     // Mon
            {rm_village1,   atWork,        atWork,        rm_house1,     rm_village1},   // Tue
            {rm_house1,     atWork,        atWork,        rm_forest,     rm_village1},   // Wed
            {rm_house1,     atWork,        atWork,        rm_village2,   rm_village1},   // Thu
            {rm_forest,     atWork,        atWork,        rm_house1,     rm_village1},   // Fri
            {rm_village1,   rm_house1,     rm_village2,   rm_festival,   rm_forest},     // Sat
            {rm_festival,   rm_restaurant, rm_house1,     rm_village2,   rm_village1},   // Sun
        }},
    },
    {   // Jennifer
        .home = {rm_house3, {320, 352}},
        .haunts = {{rm_clothing, {384, 224}}, {rm_festival, {544, 544}}, {rm_forest, {1280, 352}},
                   {rm_restaurant, {96, 256}}, {rm_village1, {512, 704}}, {rm_village2, {320, 448}}},
        .week = {{
            {rm_house3,     rm_restaurant, rm_village2,   rm_forest,     rm_village1},   // Mon
            {rm_festival,   rm_clothing,   rm_house3,     rm_village1,   rm_village2},   // Tue
            {rm_forest,     rm_village1,   rm_village2,   rm_house3,     rm_festival},   // Wed
            {rm_village1,   rm_village2,   rm_clothing,   rm_forest,     rm_house3},     // Thu
            {rm_village2,   rm_house3,     rm_village1,   rm_festival,   rm_forest},     // Fri
            {rm_village1,   rm_clothing,   away,          rm_house3,     rm_village2},   // Sat
            {rm_house3,     rm_village2,   rm_festival,   rm_village1,   rm_forest},     // Sun
        }},
    },
    {   // Margaret
        .home = {rm_mansion, {480, 160}},
        .haunts = {{rm_festival, {768, 320}}, {rm_forest, {512, 544}}, {rm_private, {160, 480}},
                   {rm_restaurant, {96, 352}}, {rm_village1, {928, 704}}, {rm_village2, {576, 384}}},
        .week = {{
            {rm_mansion,    rm_village1,   rm_private,    rm_mansion,    rm_festival},   // Mon
            {rm_private,    rm_mansion,    rm_restaurant, rm_village1,   rm_forest},     // Tue
            {rm_festival,   rm_village1,   rm_mansion,    rm_private,    rm_forest},     // Wed
            {rm_private,    rm_village2,   rm_village1,   rm_festival,   rm_mansion},    // Thu
            {rm_village1,   rm_village2,   rm_private,    rm_mansion,    rm_forest},     // Fri
            {rm_mansion,    rm_private,    rm_festival,   rm_village2,   rm_village1},   // Sat
            {rm_village2,   rm_mansion,    rm_forest,     rm_village1,   rm_private},    // Sun
        }},
    },
    {   // Jones
        .home = {rm_shipping, {128, 320}},
        .shop = shippingFacility,
        .haunts = {{rm_festival, {544, 448}}, {rm_forest, {1568, 1152}}, {rm_house1, {320, 224}},
                   {rm_restaurant, {96, 256}}, {rm_village1, {512, 896}}, {rm_village2, {608, 800}}},
        .week = {{
            {rm_village1,   atWork,        atWork,        rm_forest,     rm_festival},   // Mon
            {rm_village2,   rm_village1,   rm_village2,   rm_village1,   rm_village2},   // Tue
            {rm_festival,   atWork,        atWork,        rm_village1,   rm_village2},   // Wed
            {rm_forest,     rm_village1,   rm_village2,   rm_festival,   rm_shipping},   // Thu
            {rm_village1,   atWork,        atWork,        rm_festival,   rm_village2},   // Fri
            {rm_village2,   rm_restaurant, rm_village1,   rm_forest,     rm_festival},   // Sat
            {rm_village1,   rm_village2,   rm_house1,     rm_festival,   rm_forest},     // Sun
        }},
    },
    {   // Kurtis
        .home = {rm_mansion, {128, 160}},
        .haunts = {{rm_farm, {416, 288}}, {rm_festival, {288, 608}}, {rm_forest, {672, 992}},
                   {rm_private, {224, 736}}, {rm_restaurant, {128, 128}}, {rm_village1, {480, 416}},
                   {rm_village2, {320, 672}}},
        .week = {{
            {rm_mansion,    rm_private,    rm_village1,   rm_mansion,    rm_village2},   // Mon
            {rm_private,    rm_mansion,    rm_village1,   rm_village2,   rm_village1},   // Tue
            {rm_farm,       rm_forest,     rm_mansion,    rm_village1,   rm_festival},   // Wed
            {rm_village2,   rm_private,    rm_village1,   rm_forest,     rm_mansion},    // Thu
            {rm_festival,   rm_village2,   rm_private,    rm_mansion,    rm_village1},   // Fri
            {rm_mansion,    rm_village1,   rm_village2,   rm_village1,   rm_private},    // Sat
            {rm_private,    rm_mansion,    rm_restaurant, rm_village2,   rm_private},    // Sun
        }},
    },
    {   // Charlie
        .home = {rm_clothing, {64, 128}},
        .shop = clothingStore,
        .haunts = {{rm_festival, {640, 224}}, {rm_forest, {1248, 1152}}, {rm_house3, {256, 352}},
                   {rm_itemshop, {608, 320}}, {rm_restaurant, {96, 352}}, {rm_village1, {416, 960}},
                   {rm_village2, {896, 416}}},
        .week = {{
            {rm_house3,     rm_restaurant, rm_village1,   rm_festival,   rm_village1},   // Mon
            {rm_village2,   atWork,        atWork,        rm_village1,   rm_village2},   // Tue
            {rm_village1,   rm_itemshop,   rm_forest,     rm_house3,     rm_village2},   // Wed
            {rm_village2,   atWork,        atWork,        rm_village1,   rm_festival},   // Thu
            {rm_village1,   rm_house3,     rm_village2,   rm_forest,     rm_festival},   // Fri
            {rm_village1,   atWork,        atWork,        rm_village2,   rm_forest},     // Sat
            {rm_house3,     rm_village1,   rm_village2,   rm_forest,     rm_festival},   // Sun
        }},
    },
}};
// clang-format on

Spot spotIn(const Routine& routine, RoomId room) {
    // Home goes first because haunts does not repeat it. Without this test, Isabella's rm_house5
    // on Monday at 13:00 would not be found, and she would vanish from her own house.
    if (room == routine.home.room) return routine.home;
    // The search compares the room of each haunt and stops at the first match, so a second entry
    // for the same room would never be reached.
    const auto haunt = std::ranges::find(routine.haunts, room, &Spot::room);
    // A room that is not listed gives a default Spot, which stands for nowhere. The entry away
    // takes this path on purpose: on Saturday at 13:00 Jennifer's week holds away, no haunt
    // matches it, and whereabouts returns nothing.
    return haunt == routine.haunts.end() ? Spot{} : *haunt;
}

}  // namespace

// The result depends on the state alone and not on the room the player is in; placeVillagers asks
// for everyone and keeps those whose room is the one being entered. An empty result means that the
// villager is in no room at all. The villager is used as an index without a check, so it has to be
// one of those in the table.
std::optional<Whereabouts> whereabouts(const GameState& state, Villager villager) {
    const Routine& routine = routines[villager];
    const int hour = hourAt(state.time);
    // The first hour belongs to the day and the last to the night: at 8 the week applies, at 22
    // everybody is at home again. This test also protects the slot search below. An hour before 8
    // would make its index wrap round below zero, and one from 22 on would point past the fifth
    // column.
    if (hour < slotHours.front() || hour >= slotHours.back()) {
        // Kaitlyn is left out, so even when married she spends the night at her own home in
        // rm_mansion2. The candidate test comes first, so marriedTo is asked only about villagers
        // who can be married.
        const bool movedIn = isCandidate(villager) && villager != Kaitlyn && state.marriedTo(villager);
        // An edited save may hold several marriages, but the farmhouse has room for one.
        if (movedIn && state.spouseAtTheFarm() != villager) return std::nullopt;
        // A spouse who has moved in but is not the one at the farm has already been sent away with
        // an empty result, and does not fall back to the old home. What is left here is either the
        // one spouse at the farm or somebody who sleeps at home.
        const Spot home = movedIn ? spouseSpot : routine.home;
        // Nobody works at night, even where home and shop are the same room. At 23 Rachel is in
        // rm_shipping at her home point {288, 256}, and placeVillagers adds her as free and not as
        // held.
        return Whereabouts{home.room, home.at, false};
    }
    // upper_bound finds the first boundary later than the hour, and the slot is the one that began
    // just before it. At 14 that boundary is 16, with index 3, so the slot is 2, the 13:00 column.
    // An hour equal to a boundary opens the new slot: at 10 the search finds 13, with index 2, and
    // the slot is 1.
    const auto slot =
        static_cast<std::size_t>(std::ranges::upper_bound(slotHours, hour) - slotHours.begin() - 1);
    // The weekday is used as a row number without a check, so it must run from 0 for Monday to 6
    // for Sunday. The value may still be atWork or away, which are not places to stand, and has to
    // be resolved before it can be returned.
    const RoomId room = routine.week[state.dayofweek][slot];
    Spot spot = room == atWork ? Spot{routine.shop.room, routine.shop.counter} : spotIn(routine, room);
    // Catches both an entry of away and a room for which the villager has no point. It has to come
    // before the return, since away is really the id of another room and would otherwise be given
    // out as a place.
    if (spot.room == away) return std::nullopt;
    // On Fridays Kurtis stands a tile further up the square.
    if (villager == Kurtis && room == rm_festival && state.dayofweek == Friday) spot.at.y -= tileSize;
    // The flag comes from the week's entry and not from the room reached. Jones is behind the
    // counter of the shipping facility on Monday at 10:00, but on Thursday at 19:00 the week names
    // rm_shipping itself, so he stands there at his home point with the flag false.
    return Whereabouts{spot.room, spot.at, room == atWork};
}

}  // namespace furrow
