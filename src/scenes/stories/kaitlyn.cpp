// Kaitlyn's heart events. Her confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

// Lays out Kaitlyn's six scenes, which take her stage from 0 to 6. Steps run in number order
// unless a choice or goToStep leads elsewhere, and three of the scenes have branches that come
// together again at a common later step. A change of room or a reload is bridged by a resumesIn
// entry matched on room and stage. The longest lunch is split over two functions that share one
// run of step numbers, so inserting a step means renumbering both, along with any jump targets.
constexpr Point belowTheDoorstep{352, 352}, restaurantExit = restaurant.door + halfTile;

// Kaitlyn has had the player looked into.
void firstFriendship(Scene& s) {
    s.startsIn(rm_farm, hours(10, 18), {place(ThePlayer, {864, 288}, South), spawn(Kaitlyn, {448, 192}, South), music(Music::light)});
    s.step(0, {walk(Kaitlyn, {880, 272})});
    s.step(1, {faceEachOther(Kaitlyn), text(99)});
    s.step(2, {setStage(Kaitlyn, 1_stage), endOnTheFarm()});
}

// A call at the mansion, to plead about the debt or to offer friendship.
void secondFriendship(Scene& s) {
    constexpr Point frontDoor{336, 400}, endOfTheHall{112, 336};
    // Step 12 jumps here, past the whole offer. The number is written by hand and must stay above
    // the offer's last step, 23.
    constexpr int lastStep = 24;

    s.startsIn(rm_mansion, hours(8, 16),
               {place(ThePlayer, {384, 352}, North), spawn(Kurtis, {384, 320}, South), spawn(Margaret, {416, 320}, South),
                music(Music::tender)});
    s.step(0, {text(101)});
    s.step(1, {walk(Margaret, {624, 208})});
    s.step(2, {dismiss(Margaret), text(102)});
    // Margaret left by the tile at {608, 192}, whose centre is {624, 208}, and comes back from
    // that same tile with Kaitlyn one tile in front. The delay of 8 keeps her behind.
    s.step(3, {spawn(Kaitlyn, {608, 224}, South), walk(Kaitlyn, {432, 368}), spawn(Margaret, {608, 192}, South), walk(Margaret, {432, 336}).after(8)});
    s.step(4, {face(ThePlayer, East), face(Margaret, South), text(103)});
    s.step(5, {walk(Kurtis, {112, 176})});
    s.step(6, {face(Margaret, West), text(104)});
    s.step(7, {walk(Margaret, endOfTheHall)});
    s.step(8, {text(105)});
    s.step(9, {walk(ThePlayer, {496, 176}).after(8), walk(Kaitlyn, {528, 176}), walk(Margaret, {464, 336}).after(8)});
    s.step(10, {faceEachOther(Kaitlyn), text(106)});

    // The plea: Kurtis shows the player out.
    s.step(11, {walk(Kurtis, {528, 208})});
    // Without the jump the plea would run on into step 13, the offer. The way out is also fixed
    // here, to the mansion's doorstep, because the last step is shared and does not choose one.
    s.step(12, {face(Kaitlyn, South), face(Kurtis, North), goToStep(lastStep), arriveAt(mansionDoorstep, South), nextRoom(rm_private), text(108)});

    // The offer: Kaitlyn sends the player away, and thinks better of it.
    s.step(13, {viewStays(), walk(ThePlayer, frontDoor)});
    s.step(14, {dismiss(ThePlayer), face(Kaitlyn, South), text(109)});
    s.step(15, {walk(Margaret, {496, 176})});
    s.step(16, {face(Margaret, East), face(Kaitlyn, West), text(110)});
    s.step(17, {walk(Margaret, endOfTheHall)});
    s.step(18, {face(Margaret, East), text(111)});
    s.step(19, {walk(Kaitlyn, frontDoor)});
    // The offer goes on through two more rooms, each with its own decimal stage, before it meets
    // the plea again.
    s.step(20, {setStage(Kaitlyn, 1.1_stage), fadeTo(rm_private)});

    s.resumesIn(rm_private, 1.1_stage, 21, {place(ThePlayer, belowTheDoorstep, North), spawn(Kaitlyn, mansionDoorstep, South)});
    s.step(21, {text(112)});
    s.step(22, {setStage(Kaitlyn, 1.2_stage), fadeTo(rm_farm)});

    s.resumesIn(rm_farm, 1.2_stage, 23, {place(ThePlayer, {544, 1280}, West), spawn(Kaitlyn, {512, 1280}, East)});
    // This branch leaves by the farm, so it sets its own doorstep and room before the shared last
    // step.
    s.step(23, {arriveAt(doorstep, South), nextRoom(rm_farm), text(113)});

    // Both branches arrive here with their exit already set; all that is left is to raise the
    // stage and end.
    s.step(lastStep, {setStage(Kaitlyn, 2_stage), endHere()});
}

// The three ways out of the restaurant, by who pays the bill.
void afterTheBill(Scene& s) {
    // Kaitlyn has been sitting at {440, 176}, off the tile grid, and is put on a proper tile
    // before she can walk. Rick is back behind his counter by now, and his tile is blocked so that
    // nobody's path crosses it.
    const Cue kaitlynRises = all({block(Rick), place(Kaitlyn, {416, 192})});
    // The delay of 48 lets the player reach the exit well before Kaitlyn stops at {240, 368}. Two
    // of the branches use this list, steps 20 and 26.
    const Cues sheStopsAtTheDoor{kaitlynRises, place(ThePlayer, {512, 192}), walk(ThePlayer, restaurantExit), walk(Kaitlyn, {240, 368}).after(48)};

    // Kaitlyn pays.
    s.step(18, {rickGoesBackToHisCounter()});
    s.step(19, {face(Rick, South), text(128)});
    s.step(20, sheStopsAtTheDoor);
    s.step(21, {dismiss(ThePlayer), face(Kaitlyn, North), text(129)});
    s.step(22, {walk(Kaitlyn, restaurantExit)});
    s.step(23, {dismiss(Kaitlyn), text(130)});

    // They split it.
    s.step(24, {rickGoesBackToHisCounter()});
    s.step(25, {face(Rick, South), text(131)});
    s.step(26, sheStopsAtTheDoor);
    s.step(27, {dismiss(ThePlayer), text(132)});
    s.step(28, {walk(Kaitlyn, restaurantExit)});
    s.step(29, {dismiss(Kaitlyn), text(133)});

    // The player pays, and is left at the table.
    s.step(30, {rickGoesBackToHisCounter()});
    s.step(31, {face(Rick, South), text(134)});
    // Only Kaitlyn gets up here. The longer list would also move the player, who has to stay
    // seated for this ending.
    s.step(32, {kaitlynRises, walk(Kaitlyn, restaurantExit)});
    // Rick's own tile was blocked when Kaitlyn rose, so it is freed before he walks out from
    // behind the counter.
    s.step(33, {unblock(restaurant.counter), walk(Rick, {496, 240})});
    s.step(34, {face(Rick, North), face(ThePlayer, South), text(135)});

    // The common end of all three branches, whoever paid.
    s.step(35, {setStage(Kaitlyn, 3_stage), endAt(rm_village2, {160, 320}, South)});
}

// Lunch at Rick's, where Kaitlyn has a word with the cook.
void firstDate(Scene& s) {
    constexpr Table table{.player = {488, 176}, .companion = {440, 176}, .rick = {448, 224}};
    // They rise from their chairs on to the table's own tiles.
    const Cue atTheTable = all({removeWall({448, 160}), removeWall({448, 192}), removeWall({480, 160}), removeWall({480, 192}),
                                seatedWith(Kaitlyn, table)});

    s.startsIn(rm_mansion, hours(10, 16), {place(ThePlayer, {224, 320}, East), spawn(Margaret, {256, 320}, West), music(Music::light)});
    s.step(0, {text(118)});
    s.step(1, {walkIn(Kaitlyn, {480, 320}, {432, 336})});
    s.step(2, {text(119)});
    s.step(3, {walk(Margaret, {304, 144})});
    s.step(4, {walk(Kaitlyn, {272, 336})});
    s.step(5, {face(ThePlayer, East), text(120)});
    s.step(6, {setStage(Kaitlyn, 2.1_stage), fadeTo(rm_restaurant)});

    s.resumesIn(rm_restaurant, 2.1_stage, 7, {atRicksCounterWith(Kaitlyn), viewAt({80, 144})});
    s.step(7, {text(121)});
    s.step(8, {walk(ThePlayer, {528, 192})});
    // Sitting down is a placement, not a walk: the player goes to a tile beside the chair and is
    // then set on the seat, which lies off the grid. Kaitlyn does the same in steps 10 and 11.
    s.step(9, {place(ThePlayer, table.player, West), text(122)});
    s.step(10, {walk(Kaitlyn, {432, 192})});
    s.step(11, {place(Kaitlyn, table.companion, East), text(123)});
    s.step(12, {setStage(Kaitlyn, 2.2_stage), reload()});

    s.resumesIn(rm_restaurant, 2.2_stage, 13, {atTheTable});
    s.step(13, {text(124)});
    s.step(14, {rickGoesBackToHisCounter()});
    s.step(15, {face(Rick, South), text(125)});
    // Rick went to his counter in step 14. The reload under a new stage brings him back to the
    // table, since the cue for it seats all three.
    s.step(16, {setStage(Kaitlyn, 2.3_stage), reload()});

    s.resumesIn(rm_restaurant, 2.3_stage, 17, {atTheTable});
    s.step(17, {text(126)});
    // Must come straight after step 17, as the steps added there start at 18 and expect the three
    // of them at the table.
    afterTheBill(s);
}

// Kaitlyn comes to the farmhouse to own up.
void secondDate(Scene& s) {
    s.startsIn(rm_farmhouse, hours(8, 22), {place(ThePlayer, {320, 128}, North), music(Music::tender)});
    s.step(0, {text(136)});
    // {336, 176} is the centre of tile {320, 160}, just below the player at {320, 128}.
    s.step(1, {walkIn(Kaitlyn, farmhouseDoor, {336, 176})});
    s.step(2, {faceEachOther(Kaitlyn), text(137)});
    s.step(3, {setStage(Kaitlyn, 4_stage), endHere()});
}

// A round of apologies. One stage lasts the whole way; the room says how far it has got.
void firstMarried(Scene& s) {
    // One stage is enough because each of the five rooms resumed under it is entered once. A
    // second visit to any of them would need a stage of its own.
    constexpr Stage onTheRound = 4.4_stage;
    constexpr Point beforeThePicture{320, 160}, headOfTheStairs{528, 400};

    s.startsIn(rm_mansion2, on({Monday, Wednesday, Friday}) && hours(10, 16),
               {dismiss(ThePlayer), spawn(Kaitlyn, beforeThePicture, North), viewAt({96, 64}),
                spawn(Kurtis, {128, 320}, East), spawn(Margaret, {160, 320}, West), music(Music::light)});
    s.step(0, {text(143)});
    // Kaitlyn's tile is blocked while the player walks up, and the player stops one tile to her
    // right. Kurtis and Margaret wait 72 and keep their 32 apart, so they move as a pair.
    s.step(1, {block(Kaitlyn), walkIn(ThePlayer, {512, 384}, {368, 176}),
               walk(Kurtis, {272, 336}).after(72), walk(Margaret, {304, 336}).after(72)});
    // Freed by position, which works because she has not moved since the opening. It has to happen
    // before she walks in either branch.
    s.step(2, {unblock(beforeThePicture), faceEachOther(Kaitlyn), text(144)});

    // Refused, she sets off alone and gets as far as the doorstep.
    s.step(3, {walk(Kaitlyn, headOfTheStairs)});
    s.step(4, {face(ThePlayer, South), text(146)});
    s.step(5, {walk(Kurtis, {336, 208}), walk(Margaret, {368, 208})});
    s.step(6, {face(Margaret, North), text(147)});
    s.step(7, {setStage(Kaitlyn, onTheRound), fadeTo(rm_private)});
    s.resumesIn(rm_private, onTheRound, 8, {place(ThePlayer, mansionDoorstep, South), spawn(Kaitlyn, belowTheDoorstep, North)});
    // Skips steps 9 to 12, which belong to the branch where they leave together.
    s.step(8, {goToStep(13), text(148)});

    // Or they leave together, past the servants.
    s.step(9, {walk(ThePlayer, {336, 336}).after(8), walk(Kaitlyn, {336, 368})});
    s.step(10, {bothFace(Kaitlyn, West), text(149)});
    s.step(11, {walk(ThePlayer, {528, 368}).after(8), walk(Kaitlyn, headOfTheStairs)});
    s.step(12, {dismiss(ThePlayer), dismiss(Kaitlyn), text(150)});

    // The refused branch already set this stage in step 7, but the other one arrives straight from
    // step 12 without it. Setting it again changes nothing for the first.
    s.step(13, {setStage(Kaitlyn, onTheRound), fadeTo(rm_restaurant)});
    s.resumesIn(rm_restaurant, onTheRound, 14,
                {place(ThePlayer, restaurant.door, North), spawn(Kaitlyn, {224, 352}, South), behindTheCounter(Rick, restaurant)});
    s.step(14, {text(151)});
    s.step(15, {walk(ThePlayer, {272, 336}).after(8), walk(Kaitlyn, {304, 336})});
    s.step(16, {bothFace(Kaitlyn, North), text(152)});
    s.step(17, {viewStays(), walk(ThePlayer, restaurantExit)});
    s.step(18, {dismiss(ThePlayer), text(153)});
    // No stage is set here: the restaurant and the village share one, and the room tells their
    // entries apart.
    s.step(19, {fadeTo(rm_village1)});

    s.resumesIn(rm_village1, onTheRound, 20, {place(ThePlayer, {704, 960}, East), spawn(Kaitlyn, {736, 960}, West)});
    s.step(20, {text(154)});
    s.step(21, {fadeTo(rm_itemshop)});

    s.resumesIn(rm_itemshop, onTheRound, 22,
                {place(ThePlayer, itemShop.door, North), spawn(Kaitlyn, {512, 384}, North), behindTheCounter(Lenna, itemShop)});
    s.step(22, {walk(ThePlayer, {400, 272}).after(8), walk(Kaitlyn, {368, 272})});
    s.step(23, {bothFace(Kaitlyn, North), text(155)});
    s.step(24, {fadeTo(rm_mansion)});

    s.resumesIn(rm_mansion, onTheRound, 25, {place(ThePlayer, {416, 320}, West), spawn(Kaitlyn, {384, 320}, East)});
    s.step(25, {text(156)});
    s.step(26, {setStage(Kaitlyn, 5_stage), endAt(rm_mansion, {320, 352}, North)});
}

// An evening in front of the mansion.
void secondMarried(Scene& s) {
    s.startsIn(rm_private, hours(19, 22), {place(ThePlayer, {384, 512}, South), spawn(Kaitlyn, {352, 512}, South), music(Music::love)});
    s.step(0, {text(157)});
    s.step(1, {setStage(Kaitlyn, 6_stage), endAtTheMansion()});
}

}  // namespace

void addKaitlynScenes(SceneBook& book) {
    // Listed in stage order, since each scene leaves Kaitlyn at the stage after the one before it.
    addLoveStory(book, Kaitlyn, {firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried});
}

}  // namespace furrow
