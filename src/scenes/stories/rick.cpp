// Rick's heart events. His confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

// The player orders a meal to take away.
void firstFriendship(Scene& s) {
    s.startsIn(rm_restaurant, hours(10, 16),
               {place(ThePlayer, restaurant.door, North), behindTheCounter(Rick, restaurant), music(Music::light)});
    s.step(0, {walkToTheCounter(restaurant)});
    s.step(1, {face(ThePlayer, North), text(396)});
    s.step(2, {setStage(Rick, 0.1_stage), reload()});

    s.resumesIn(rm_restaurant, 0.1_stage, 3, {place(ThePlayer, restaurant.beforeTheCounter(), North), behindTheCounter(Rick, restaurant)});
    s.step(3, {text(398)});
    s.step(4, {setStage(Rick, 1_stage), endHere()});
}

// Rick walks in on the player's cooking. Scolded, he skips the tasting (steps 7 and 8).
void secondFriendship(Scene& s) {
    s.startsIn(rm_farmhouse, hours(16, 20), {place(ThePlayer, stove, North), music(Music::troubled)});
    s.step(0, {text(399)});
    s.step(1, {walk(ThePlayer, {528, 144})});
    s.step(2, {face(ThePlayer, North), text(400)});
    s.step(3, {walkIn(Rick, farmhouseDoor, {400, 336})});
    s.step(4, {face(ThePlayer, South), text(401)});
    s.step(5, {walk(ThePlayer, {400, 304})});
    s.step(6, {face(ThePlayer, South), text(402)});
    s.step(7, {setStage(Rick, 1.1_stage), reload()});

    s.resumesIn(rm_farmhouse, 1.1_stage, 8, {place(ThePlayer, sink, West), spawn(Rick, stove, North)});
    s.step(8, {text(405)});
    // Both ways end here: after the tasting the stage goes from 1.1 to 2, while after a scolding
    // step 7 is skipped and 1.1 is not set. The room is the farmhouse in both cases, so endHere()
    // serves for either.
    s.step(9, {setStage(Rick, 2_stage), endHere()});
}

// Nine guests make one cue, since every entry of the scene has to put them back in the same seats.
// Kaitlyn's direction is the one thing that differs: East until the verdicts, South in them.
Cue sundayDiners(Direction kaitlynFacing) {
    return all({spawn(Daniel, {487, 176}, West), spawn(Vanessa, {441, 176}, East), spawn(Jones, {391, 176}, West),
                spawn(Rachel, {345, 176}, East), spawn(Kaitlyn, {249, 176}, kaitlynFacing), spawn(Lenna, {136, 176}, West),
                spawn(Jacob, {88, 176}, East), spawn(Charlie, {136, 304}, West), spawn(Jennifer, {88, 304}, East)});
}

// The player waits tables. Mild, medium and hot lead to steps 15, 17 and 19, and all meet again at step 21.
void firstDate(Scene& s) {
    s.startsIn(rm_restaurant, on({Sunday}) && hours(10, 16),
               {place(ThePlayer, restaurant.door, North), spawn(Rick, {128, 256}, South), sundayDiners(East), music(Music::troubled)});
    s.step(0, {walk(ThePlayer, {240, 368})});
    s.step(1, {text(408)});
    s.step(2, {walk(Rick, {240, 336})});
    s.step(3, {face(Rick, South), text(409)});
    s.step(4, {walk(Rick, {432, 144})});
    s.step(5, {dismiss(Rick), walk(ThePlayer, {144, 240})});
    s.step(6, {face(ThePlayer, North), text(410)});
    s.step(7, {walk(ThePlayer, {272, 240})});
    s.step(8, {face(ThePlayer, North), text(411)});
    s.step(9, {setStage(Rick, 2.1_stage), reload()});

    s.resumesIn(rm_restaurant, 2.1_stage, 10,
                {place(ThePlayer, {352, 256}, West), spawn(Rick, {320, 256}, East), sundayDiners(East), viewAt({48, 112})});
    s.step(10, {text(412)});
    s.step(11, {walk(Rick, {144, 272})});
    s.step(12, {face(Rick, South), text(413)});
    s.step(13, {walk(Rick, {336, 272})});
    s.step(14, {text(414)});

    // One verdict is two steps and an entry, so the calls must be two numbers apart. verdict(15,
    // 2.2_stage, 416) sets 2.2 and reloads in step 15, and the entry for 2.2 resumes at step 16
    // with text 416. Each verdict needs a stage of its own, as the room is the same for all three.
    const auto verdict = [&s](int step, Stage stage, int sub) {
        s.step(step, {setStage(Rick, stage), reload()});
        s.resumesIn(rm_restaurant, stage, step + 1, {place(ThePlayer, {288, 224}, North), spawn(Rick, {256, 224}, North), sundayDiners(South)});
        s.step(step + 1, {text(sub)});
    };
    verdict(15, 2.2_stage, 416);
    verdict(17, 2.3_stage, 417);
    verdict(19, 2.4_stage, 418);
    // The verdict's stage, 2.2 to 2.4, is overwritten here, so the stage no longer tells a later
    // scene which one it was.
    s.step(21, {setStage(Rick, 3_stage), endInside(restaurant)});
}

// Rick joins the player at the end of the pier.
void secondDate(Scene& s) {
    s.startsIn(rm_farm, hours(16, 20), {place(ThePlayer, {928, 1280}, South), music(Music::tender)});
    s.step(0, {walkIn(Rick, {544, 1120}, {912, 1296})});
    s.step(1, {faceEachOther(Rick), text(419)});
    s.step(2, {setStage(Rick, 4_stage), endOnTheFarm()});
}

// A salty pudding. The player walks out (steps 7 and 8), or laughs and stays to supper (steps 9 and 10).
void firstMarried(Scene& s) {
    s.startsIn(rm_farmhouse, hours(16, 20),
               {place(ThePlayer, stove, North), spawn(Rick, {224, 192}, South), viewFollows(Rick), music(Music::light)});
    s.step(0, {text(425)});
    s.step(1, {walk(ThePlayer, {240, 240})});
    s.step(2, {face(ThePlayer, North), text(426)});
    // The player stands at {240, 240}, close to Rick's start at {224, 192}, and is blocked before
    // he runs. The block lasts through step 4, and step 5 lifts it ahead of the player's own walk.
    s.step(3, {block(ThePlayer), run(Rick, sink + halfTile)});
    s.step(4, {face(Rick, North), text(427)});
    s.step(5, {unblockAll(), walk(ThePlayer, {464, 176})});
    s.step(6, {faceEachOther(Rick), text(428)});
    s.step(7, {walk(ThePlayer, farmhouseDoor + halfTile)});
    s.step(8, {text(430)});
    s.step(9, {setStage(Rick, 4.4_stage), reload()});

    s.resumesIn(rm_farmhouse, 4.4_stage, 10, {place(ThePlayer, {288, 128}, South), spawn(Rick, {288, 160}, North), viewFollows(Rick)});
    s.step(10, {text(431)});
    s.step(11, {setStage(Rick, 5_stage), endAtHome()});
}

// Rick plays a waiter after hours, gives it up, and cooks at home with the player.
void secondMarried(Scene& s) {
    s.startsIn(rm_restaurant, hours(16, 20),
               {place(ThePlayer, restaurant.beforeTheCounter(), North), behindTheCounter(Rick, restaurant), music(Music::love)});
    s.step(0, {text(432)});
    // The player goes first and Rick waits out 40, as both make for x 240. They end 32 apart with
    // the player above, ready to turn to each other in step 2.
    s.step(1, {walk(ThePlayer, {240, 208}), walk(Rick, {240, 240}).after(40)});
    s.step(2, {faceEachOther(Rick), text(433)});
    // Stage 5.1 is set before the fade, since the farmhouse entry looks for it on arrival.
    s.step(3, {setStage(Rick, 5.1_stage), fadeTo(rm_farmhouse)});

    s.resumesIn(rm_farmhouse, 5.1_stage, 4, {place(ThePlayer, stove, East), spawn(Rick, sink, West)});
    s.step(4, {text(434)});
    s.step(5, {setStage(Rick, 6_stage), endAtHome()});
}

}  // namespace

// As each function ends on the stage equal to its place in the list, a scene added in the middle
// would mean renumbering the later ones.
void addRickScenes(SceneBook& book) {
    addLoveStory(book, Rick, {firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried});
}

}  // namespace furrow
