// Rachel's heart events. Her confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

constexpr Point backRoom{352, 32};
// Where people walk to in the Shipping Facility.
constexpr Point toTheCounter{368, 176}, leftOfTheCounter{336, 176}, rightOfTheCounter{400, 176};
// This is a constant expression, so the door and halfTile have to stay constants too.
constexpr Point toTheStreet = shippingFacility.door + halfTile;

Condition rachelsShift() {
    return on({Tuesday, Thursday, Saturday}) && hours(10, 16);
}

// Her grandfather has the counter.
Condition herDayOff() {
    // Rachel's shift and her day off share their hours but no day, and Sunday belongs to neither,
    // so no scene that uses them opens on a Sunday.
    return on({Monday, Wednesday, Friday}) && hours(10, 16);
}

// A parcel changes hands. Her last word depends on the answer: a kind one leads to step 7.
void firstFriendship(Scene& s) {
    s.startsIn(rm_shipping, rachelsShift(),
               {place(ThePlayer, shippingFacility.door), behindTheCounter(Rachel, shippingFacility), viewFollows(Rachel),
                music(Music::troubled)});
    s.step(0, {walkToTheCounter(shippingFacility)});
    s.step(1, {face(ThePlayer, North), text(199)});
    s.step(2, {walk(Rachel, rightOfTheCounter)});
    // Facing North comes first, so she stands turned away through the wait of 60 before she walks
    // back to the counter.
    s.step(3, {face(Rachel, North), walk(Rachel, toTheCounter).after(60)});
    s.step(4, {face(Rachel, South), text(200)});

    s.step(5, {walk(ThePlayer, toTheStreet)});
    // The jump is what keeps the two answers apart: without it step 7 would follow and play the
    // other goodbye as well. Steps 7 and 8 need none, as step 9 is next for them.
    s.step(6, {goToStep(9), dismiss(ThePlayer), text(202)});

    s.step(7, {walk(ThePlayer, toTheStreet)});
    s.step(8, {dismiss(ThePlayer), text(203)});

    s.step(9, {setStage(Rachel, 1_stage), endHere()});
}

// Jones talks her into an afternoon at the farmhouse.
void secondFriendship(Scene& s) {
    s.startsIn(rm_shipping, herDayOff(),
               {place(ThePlayer, shippingFacility.door), behindTheCounter(Jones, shippingFacility), music(Music::light)});
    s.step(0, {walkToTheCounter(shippingFacility)});
    s.step(1, {face(ThePlayer, North), text(204)});
    // Jones makes for {336, 176}, which leaves {368, 176} to Rachel. In secondDate the two change
    // places the other way round.
    s.step(2, {walk(Jones, leftOfTheCounter), walkIn(Rachel, backRoom, toTheCounter)});
    s.step(3, {face(AllWalkers, South), text(205)});
    s.step(4, {setStage(Rachel, 1.1_stage), fadeTo(rm_farmhouse)});

    s.resumesIn(rm_farmhouse, 1.1_stage, 5, {place(ThePlayer, {288, 128}, East), spawn(Rachel, {320, 128}, West)});
    s.step(5, {text(206)});
    s.step(6, {setStage(Rachel, 2_stage), endAtHome()});
}

// A date at the Library. Turning it down goes straight to step 12.
void firstDate(Scene& s) {
    s.startsIn(rm_farm, herDayOff(), {place(ThePlayer, {320, 192}, North), music(Music::light)});
    s.step(0, {walkIn(Rachel, farmGate, {368, 208})});
    s.step(1, {faceEachOther(Rachel), text(210)});
    s.step(2, {setStage(Rachel, 2.1_stage), fadeTo(rm_library)});

    s.resumesIn(rm_library, 2.1_stage, 3,
                {place(ThePlayer, {480, 288}, North), behindTheCounter(Bertha, library), spawn(Rachel, library.beforeTheCounter(), North)});
    s.step(3, {text(212)});
    s.step(4, {walk(Rachel, {208, 144})});
    s.step(5, {face(Rachel, North), text(213)});
    s.step(6, {walk(ThePlayer, {240, 144})});
    s.step(7, {faceEachOther(Rachel), text(214)});
    s.step(8, {walk(ThePlayer, {496, 304}), walk(Rachel, {464, 304}).after(8)});
    s.step(9, {bothFace(Rachel, North), text(215)});
    s.step(10, {walk(ThePlayer, {496, 368}), walk(Rachel, {464, 368})});
    s.step(11, {faceEachOther(Rachel), text(216)});
    // A refusal comes here from the farm with stage 2.1 skipped, an accepted date from the Library
    // with 2.1 set. Both leave at 3, so turning her down does not hold back the story.
    s.step(12, {setStage(Rachel, 3_stage), endOnTheFarm()});
}

// Jones takes over her shift, and she takes the player to the lookout.
void secondDate(Scene& s) {
    s.startsIn(rm_shipping, rachelsShift(),
               {place(ThePlayer, shippingFacility.door), behindTheCounter(Rachel, shippingFacility), music(Music::tender)});
    s.step(0, {walkToTheCounter(shippingFacility)});
    s.step(1, {face(ThePlayer, North), text(217)});
    s.step(2, {walk(Rachel, leftOfTheCounter), walkIn(Jones, backRoom, toTheCounter)});
    s.step(3, {face(Rachel, East), face(Jones, West), text(218)});
    // Rachel's goal lies in the column x 368 where Jones is standing, so he moves over to x 400
    // while she waits out her 8.
    s.step(4, {walk(Rachel, {368, 48}).after(8), walk(Jones, rightOfTheCounter)});
    s.step(5, {face(Jones, South), text(219)});
    s.step(6, {setStage(Rachel, 3.1_stage), reload()});

    s.resumesIn(rm_shipping, 3.1_stage, 7,
                {place(ThePlayer, {320, 224}, North), behindTheCounter(Jones, shippingFacility), spawn(Rachel, {352, 224}, North)});
    s.step(7, {text(220)});
    // No stage is set, as 3.1 has one entry for the Shipping Facility, at step 7, and one for the
    // farm, at step 9.
    s.step(8, {fadeTo(rm_farm)});

    s.resumesIn(rm_farm, 3.1_stage, 9, {place(ThePlayer, {608, 960}, South), spawn(Rachel, {576, 960}, South)});
    s.step(9, {text(222)});
    s.step(10, {walk(Rachel, {528, 656}).after(8)});
    s.step(11, {text(223)});
    s.step(12, {setStage(Rachel, 4_stage), endOnTheFarm()});
}

// She orders dinner from Rick, at the second attempt.
void firstMarried(Scene& s) {
    const Cue atTheTable = seatedWith(Rachel, cornerTable);

    s.startsIn(rm_farmhouse, on({Monday, Wednesday, Friday, Sunday}) && hours(10, 16),
               {spawn(Rachel, {384, 288}, South), music(Music::light)});
    s.step(0, {text(228)});
    s.step(1, {setStage(Rachel, 4.4_stage), fadeTo(rm_restaurant)});

    s.resumesIn(rm_restaurant, 4.4_stage, 2, {atRicksCounterWith(Rachel)});
    s.step(2, {text(229)});
    // The restaurant is entered three times, at 4.4, 4.5 and 4.6, for steps 2, 4 and 14. The room
    // is the same, so the stage has to move on before each return: with 4.5 still set, step 13
    // would lead back to step 4.
    s.step(3, {setStage(Rachel, 4.5_stage), reload()});

    s.resumesIn(rm_restaurant, 4.5_stage, 4, {atTheTable});
    s.step(4, {text(230)});
    // Placing her comes before the walk, so that she sets out from {160, 160} and not from her
    // seat.
    s.step(5, {place(Rachel, {160, 160}), walk(Rachel, restaurant.door + halfTile)});
    s.step(6, {face(ThePlayer, South), text(231)});
    s.step(7, {fadeTo(rm_village2)});

    s.resumesIn(rm_village2, 4.5_stage, 8, {place(ThePlayer, {352, 320}, East), spawn(Rachel, {384, 320}, West)});
    s.step(8, {text(232)});
    // The pair stand at x 352 and 384 on the row y 320 where Rick comes in, and his goal lies
    // beyond them, so both are blocked before his walk is set.
    s.step(9, {block(Rachel), block(ThePlayer), walkIn(Rick, {160, 320}, {400, 368})});
    s.step(10, {bothFace(Rachel, South), face(Rick, North), text(234)});
    s.step(11, {walk(Rick, {176, 336})});
    s.step(12, {faceEachOther(Rachel), dismiss(Rick), text(235)});
    s.step(13, {setStage(Rachel, 4.6_stage), fadeTo(rm_restaurant)});

    s.resumesIn(rm_restaurant, 4.6_stage, 14, {atTheTable});
    s.step(14, {text(236)});
    s.step(15, {rickGoesBackToHisCounter()});
    s.step(16, {face(Rick, South), text(237)});
    s.step(17, {setStage(Rachel, 5_stage), endInside(restaurant)});
}

// The hunt for a library book that is already back on its shelf.
void secondMarried(Scene& s) {
    s.startsIn(rm_farmhouse, herDayOff(), {spawn(Rachel, {320, 128}, North), viewFollows(Rachel), music(Music::love)});
    s.step(0, {text(238)});
    // The opening places Rachel but not the player, so this walk starts from wherever the player
    // happens to stand.
    s.step(1, {walk(ThePlayer, {336, 176})});
    s.step(2, {faceEachOther(Rachel), text(239)});
    s.step(3, {setStage(Rachel, 5.1_stage), reload()});

    s.resumesIn(rm_farmhouse, 5.1_stage, 4, {place(ThePlayer, {480, 128}, East), spawn(Rachel, {512, 128}, West)});
    s.step(4, {text(240)});
    s.step(5, {fadeTo(rm_library)});

    s.resumesIn(rm_library, 5.1_stage, 6,
                {place(ThePlayer, {416, 288}, North), behindTheCounter(Bertha, library), spawn(Rachel, library.beforeTheCounter(), North)});
    s.step(6, {text(241)});
    // The next room is the farmhouse, where 5.1 resumes at step 4 and would send the pair to the
    // Library again, round and round. Stage 5.2 breaks the circle and leads to step 8.
    s.step(7, {setStage(Rachel, 5.2_stage), fadeTo(rm_farmhouse)});

    s.resumesIn(rm_farmhouse, 5.2_stage, 8, {place(ThePlayer, {256, 288}, West), spawn(Rachel, {224, 288}, East)});
    s.step(8, {text(242)});
    s.step(9, {setStage(Rachel, 6_stage), endAtHome()});
}

}  // namespace

// The order counts: the functions end on stages 1 to 6, in the order listed.
void addRachelScenes(SceneBook& book) {
    addLoveStory(book, Rachel, {firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried});
}

}  // namespace furrow
