// Isabella's heart events. Her confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

// Lays out six scenes that carry Isabella's stage from 0 to 6, each closing on the next whole
// number. Within a scene the steps are numbered straight through, even across rooms. Where the
// room is changed or reloaded, the staging is lost, so a resumesIn entry sets it up again and
// names the step to go on from. That entry is found by room and stage together, which is why a
// decimal stage is set before returning to a room that has already been used.
constexpr Point insideHerDoor{288, 352};

// Tea at her house.
void firstFriendship(Scene& s) {
    s.startsIn(rm_house5, hours(8, 18), {place(ThePlayer, {320, 256}, North), spawn(Isabella, {320, 224}, South), music(Music::light)});
    s.step(0, {text(158)});
    // The stage has to be set before the reload: the entry for 0.1 is what picks the scene up at
    // step 2 in the same room.
    s.step(1, {setStage(Isabella, 0.1_stage), reload()});

    s.resumesIn(rm_house5, 0.1_stage, 2, {place(ThePlayer, {128, 160}, East), spawn(Isabella, {160, 160}, West)});
    s.step(2, {text(159)});
    s.step(3, {setStage(Isabella, 1_stage), endHere()});
}

// A walk through the forest: the stump, her house, the hidden clearing.
void secondFriendship(Scene& s) {
    s.startsIn(rm_farm, hours(8, 18), {place(ThePlayer, {992, 192}, North), music(Music::tender)});
    // Walking goals are tile centres, while placed points are tile corners. {1008, 240} is the
    // middle of tile {992, 224}, so she stops directly below the player at {992, 192}.
    s.step(0, {walkIn(Isabella, {544, 192}, {1008, 240})});
    s.step(1, {faceEachOther(Isabella), text(161)});
    s.step(2, {setStage(Isabella, 1.1_stage), fadeTo(rm_forest)});

    s.resumesIn(rm_forest, 1.1_stage, 3, {place(ThePlayer, forestEntrance, East), spawn(Isabella, {96, 352}, East)});
    s.step(3, {text(162)});
    // The two goals are one tile of 32 apart, so they end up side by side; the delay of 8 lets
    // Isabella lead.
    s.step(4, {walk(ThePlayer, {144, 624}).after(8), walk(Isabella, {144, 656})});
    s.step(5, {bothFace(Isabella, West), text(163)});
    s.step(6, {walk(ThePlayer, {1008, 976}).after(8), walk(Isabella, {1040, 976})});
    s.step(7, {bothFace(Isabella, North), text(164)});
    s.step(8, {walk(ThePlayer, {2416, 432}).after(8), walk(Isabella, {2384, 432})});
    s.step(9, {bothFace(Isabella, North), text(165)});
    // The walk finished deep in the forest, near x 2400, but the player is handed back at the
    // entrance.
    s.step(10, {setStage(Isabella, 2_stage), endAt(rm_forest, forestEntrance, East)});
}

// She sells her herbs to Jones, and offers to trade growing secrets.
void firstDate(Scene& s) {
    s.startsIn(rm_shipping, on({Monday, Wednesday, Friday}) && hours(10, 16),
               {place(ThePlayer, shippingFacility.door), behindTheCounter(Jones, shippingFacility),
                spawn(Isabella, {352, 224}, North), music(Music::light)});
    s.step(0, {walk(ThePlayer, {368, 272})});
    s.step(1, {face(ThePlayer, North), text(169)});
    s.step(2, {setStage(Isabella, 2.1_stage), arriveAt(insideHerDoor, North), fadeTo(rm_house5)});

    s.resumesIn(rm_house5, 2.1_stage, 3, {place(ThePlayer, {288, 224}, North), spawn(Isabella, {288, 192}, South)});
    s.step(3, {text(171)});
    s.step(4, {setStage(Isabella, 3_stage), endHere()});
}

// A cat steals the picnic, and is chased across the whole village.
void secondDate(Scene& s) {
    s.startsIn(rm_farm, on({Monday, Tuesday, Wednesday, Thursday, Friday}) && hours(10, 16),
               {place(ThePlayer, {448, 352}, North), music(Music::troubled)});
    s.step(0, {walkIn(Isabella, {448, 64}, {432, 368})});
    s.step(1, {faceEachOther(Isabella), text(172)});
    // Stage 3.1 now covers five rooms. That works because each of them is entered once under it,
    // so the room alone tells the entries apart.
    s.step(2, {setStage(Isabella, 3.1_stage), fadeTo(rm_forest)});

    s.resumesIn(rm_forest, 3.1_stage, 3, {place(ThePlayer, {2400, 960}, North), spawn(Isabella, {2432, 960}, North)});
    s.step(3, {text(173)});
    s.step(4, {walk(ThePlayer, {2416, 432}), walk(Isabella, {2448, 432})});
    s.step(5, {text(174)});
    s.step(6, {fadeTo(rm_house5)});

    s.resumesIn(rm_house5, 3.1_stage, 7, {place(ThePlayer, insideHerDoor, North), spawn(Isabella, {320, 224}, North)});
    s.step(7, {text(175)});
    s.step(8, {fadeTo(rm_village1)});

    s.resumesIn(rm_village1, 3.1_stage, 9,
                {place(ThePlayer, {1376, 288}, West), spawn(Isabella, {1376, 320}, West), spawn(cat, {1216, 256}, East)});
    s.step(9, {text(176)});
    // The cat starts without a delay and its goal lies 32 beyond the player's, which keeps it
    // ahead to the edge.
    s.step(10, {walk(ThePlayer, {48, 208}).after(8), walk(Isabella, {48, 240}), run(cat, {16, 208})});
    s.step(11, {fadeTo(rm_village2)});

    s.resumesIn(rm_village2, 3.1_stage, 12, {place(ThePlayer, {1056, 224}, West), spawn(Isabella, {1056, 256}, West)});
    s.step(12, {text(177)});
    s.step(13, {fadeTo(rm_library)});

    s.resumesIn(rm_library, 3.1_stage, 14, {place(ThePlayer, library.door, North), behindTheCounter(Bertha, library)});
    s.step(14, {walkToTheCounter(library)});
    s.step(15, {text(178)});
    // The village is entered a second time from here. Left at 3.1, the stage would match the entry
    // for step 12 as well as the one for step 17.
    s.step(16, {setStage(Isabella, 3.2_stage), fadeTo(rm_village2)});

    s.resumesIn(rm_village2, 3.2_stage, 17, {place(ThePlayer, {640, 672}, East), spawn(Isabella, {672, 672}, West)});
    s.step(17, {text(179)});
    s.step(18, {fadeTo(rm_festival)});

    s.resumesIn(rm_festival, 3.2_stage, 19,
                {place(ThePlayer, {288, 192}, West), spawn(Isabella, {288, 224}, West), spawn(cat, {96, 192}, East)});
    s.step(19, {text(180)});
    s.step(20, {walk(cat, {560, 48})});
    s.step(21, {face(ThePlayer, South), face(AllWalkers, North), text(181)});
    // {544, 32} is the corner of the tile whose centre, {560, 48}, the cat walked to in step 20,
    // so the player ends where the cat went.
    s.step(22, {setStage(Isabella, 4_stage), endAt(rm_festival, {544, 32}, South)});
}

// A cold, a bowl of soup and a bottle of medicine.
void firstMarried(Scene& s) {
    // Shared by all three openings, so that Isabella is back in the same spot after each reload.
    const Cue byTheBed = spawn(Isabella, {128, 192}, South);

    s.startsIn(rm_farmhouse, hours(8, 20), {place(ThePlayer, {128, 224}, North), byTheBed, music(Music::tender)});
    s.step(0, {text(187)});
    // Adding halfTile turns the stove's corner into a walking goal; after the reload the player is
    // placed on the plain corner of the same tile, and no jump shows.
    s.step(1, {walk(ThePlayer, stove + halfTile)});
    s.step(2, {setStage(Isabella, 4.4_stage), reload()});

    s.resumesIn(rm_farmhouse, 4.4_stage, 3, {place(ThePlayer, stove, North), byTheBed});
    s.step(3, {walk(ThePlayer, {144, 240})});
    s.step(4, {face(ThePlayer, North), text(188)});
    s.step(5, {setStage(Isabella, 4.5_stage), reload()});

    // The player is off the scene until step 9, so the view has to follow Isabella instead.
    s.resumesIn(rm_farmhouse, 4.5_stage, 6, {dismiss(ThePlayer), byTheBed, viewFollows(Isabella)});
    s.step(6, {text(189)});
    s.step(7, {walk(Isabella, {272, 240})});
    s.step(8, {face(Isabella, North), text(190)});
    s.step(9, {block(Isabella), walkIn(ThePlayer, farmhouseDoor, {240, 240})});
    s.step(10, {faceEachOther(Isabella), text(191)});
    // Isabella's tile was blocked in step 9 so that the player would not walk through her. It is
    // freed before she sets off herself.
    s.step(11, {unblockAll(), walk(ThePlayer, stove + halfTile).after(8), walk(Isabella, sink + halfTile)});
    s.step(12, {faceEachOther(Isabella), text(193)});
    s.step(13, {walk(ThePlayer, {208, 176}).after(24), walk(Isabella, {208, 144})});
    s.step(14, {faceEachOther(Isabella), text(194)});
    s.step(15, {setStage(Isabella, 5_stage), endHere()});
}

// The old house has found a tenant.
void secondMarried(Scene& s) {
    s.startsIn(rm_forest, hours(8, 18), {place(ThePlayer, {1024, 960}, East), spawn(Isabella, {1056, 960}, West), music(Music::love)});
    s.step(0, {text(195)});
    s.step(1, {setStage(Isabella, 5.1_stage), fadeTo(rm_house5)});

    s.resumesIn(rm_house5, 5.1_stage, 2,
                {place(ThePlayer, {320, 320}, North), spawn(Isabella, {288, 320}, North), spawn(cat, {192, 160}, West)});
    s.step(2, {text(196)});
    s.step(3, {walk(ThePlayer, {80, 208}).after(8), walk(Isabella, {80, 176})});
    s.step(4, {bothFace(Isabella, East), text(197)});
    s.step(5, {walk(cat, {304, 400})});
    s.step(6, {faceEachOther(Isabella), text(198)});
    s.step(7, {setStage(Isabella, 6_stage), endAt(rm_house5, insideHerDoor, North)});
}

}  // namespace

void addIsabellaScenes(SceneBook& book) {
    // The order is the order of the stages, from the scene ending on 1 to the one ending on 6. All
    // six functions have the same signature, so the compiler would not notice a swap.
    addLoveStory(book, Isabella, {firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried});
}

}  // namespace furrow
