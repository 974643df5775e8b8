// Rachel's heart events. Her confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

// Where people stand in the Shipping Facility,
constexpr Point streetDoor{160, 384}, counter{352, 160}, backRoom{352, 32};
// and where they walk to.
constexpr Point toTheCounter{368, 176}, leftOfTheCounter{336, 176}, rightOfTheCounter{400, 176};
constexpr Point beforeTheCounter{368, 240}, toTheStreet{176, 400};

constexpr Point libraryDesk{448, 224}, beforeTheDesk{448, 288};

Condition rachelsShift() {
    return on({Tuesday, Thursday, Saturday}) && hours(10, 16);
}

// Her grandfather has the counter.
Condition herDayOff() {
    return on({Monday, Wednesday, Friday}) && hours(10, 16);
}

// A parcel changes hands. Her last word depends on the answer: a kind one leads to step 7.
void firstFriendship(Scene& s) {
    s.startsIn(rm_shipping, rachelsShift(),
               {place(ThePlayer, streetDoor), spawn(Rachel, counter, South), viewFollows(Rachel), music(Music::troubled)});
    s.step(0, {walk(ThePlayer, beforeTheCounter)});
    s.step(1, {face(ThePlayer, North), text(199)});
    s.step(2, {walk(Rachel, rightOfTheCounter)});
    s.step(3, {face(Rachel, North), walk(Rachel, toTheCounter).after(60)});
    s.step(4, {face(Rachel, South), text(200)});

    s.step(5, {walk(ThePlayer, toTheStreet)});
    s.step(6, {goToStep(9), dismiss(ThePlayer), text(202)});

    s.step(7, {walk(ThePlayer, toTheStreet)});
    s.step(8, {dismiss(ThePlayer), text(203)});

    s.step(9, {setStage(Rachel, 1_stage), endScene(), reload()});
}

// Jones talks her into an afternoon at the farmhouse.
void secondFriendship(Scene& s) {
    s.startsIn(rm_shipping, herDayOff(), {place(ThePlayer, streetDoor), spawn(Jones, counter, South), music(Music::light)});
    s.step(0, {walk(ThePlayer, beforeTheCounter)});
    s.step(1, {face(ThePlayer, North), text(204)});
    s.step(2, {walk(Jones, leftOfTheCounter), spawn(Rachel, backRoom), walk(Rachel, toTheCounter)});
    s.step(3, {face(AllWalkers, South), text(205)});
    s.step(4, {setStage(Rachel, 1.1_stage), fadeTo(rm_farmhouse)});

    s.resumesIn(rm_farmhouse, 1.1_stage, 5, {place(ThePlayer, {288, 128}, East), spawn(Rachel, {320, 128}, West)});
    s.step(5, {text(206)});
    s.step(6, {setStage(Rachel, 2_stage), endScene(), arriveAt({384, 320}, North), reload()});
}

// A date at the Library. Turning it down goes straight to step 12.
void firstDate(Scene& s) {
    const Cue faceEachOther = all({face(ThePlayer, West), face(Rachel, East)});

    s.startsIn(rm_farm, herDayOff(), {place(ThePlayer, {320, 192}, North), music(Music::light)});
    s.step(0, {spawn(Rachel, {448, 0}), walk(Rachel, {368, 208})});
    s.step(1, {face(ThePlayer, East), face(Rachel, West), text(210)});
    s.step(2, {setStage(Rachel, 2.1_stage), fadeTo(rm_library)});

    s.resumesIn(rm_library, 2.1_stage, 3,
                {place(ThePlayer, {480, 288}, North), spawn(Bertha, libraryDesk, South), spawn(Rachel, beforeTheDesk, North)});
    s.step(3, {text(212)});
    s.step(4, {walk(Rachel, {208, 144})});
    s.step(5, {face(Rachel, North), text(213)});
    s.step(6, {walk(ThePlayer, {240, 144})});
    s.step(7, {faceEachOther, text(214)});
    s.step(8, {walk(ThePlayer, {496, 304}), walk(Rachel, {464, 304}).after(8)});
    s.step(9, {face(ThePlayer, North), face(Rachel, North), text(215)});
    s.step(10, {walk(ThePlayer, {496, 368}), walk(Rachel, {464, 368})});
    s.step(11, {faceEachOther, text(216)});
    s.step(12, {setStage(Rachel, 3_stage), endOnTheFarm()});
}

// Jones takes over her shift, and she takes the player to the lookout.
void secondDate(Scene& s) {
    s.startsIn(rm_shipping, rachelsShift(), {place(ThePlayer, streetDoor), spawn(Rachel, counter, South), music(Music::tender)});
    s.step(0, {walk(ThePlayer, beforeTheCounter)});
    s.step(1, {face(ThePlayer, North), text(217)});
    s.step(2, {walk(Rachel, leftOfTheCounter), spawn(Jones, backRoom), walk(Jones, toTheCounter)});
    s.step(3, {face(Rachel, East), face(Jones, West), text(218)});
    s.step(4, {walk(Rachel, {368, 48}).after(8), walk(Jones, rightOfTheCounter)});
    s.step(5, {face(Jones, South), text(219)});
    s.step(6, {setStage(Rachel, 3.1_stage), reload()});

    s.resumesIn(rm_shipping, 3.1_stage, 7,
                {place(ThePlayer, {320, 224}, North), spawn(Jones, counter, South), spawn(Rachel, {352, 224}, North)});
    s.step(7, {text(220)});
    s.step(8, {fadeTo(rm_farm)});

    s.resumesIn(rm_farm, 3.1_stage, 9, {place(ThePlayer, {608, 960}, South), spawn(Rachel, {576, 960}, South)});
    s.step(9, {text(222)});
    s.step(10, {walk(Rachel, {528, 656}).after(8)});
    s.step(11, {text(223)});
    s.step(12, {setStage(Rachel, 4_stage), endOnTheFarm()});
}

// She orders dinner from Rick, at the second attempt.
void firstMarried(Scene& s) {
    const Cues atTheTable{place(ThePlayer, {88, 176}, East), spawn(Rachel, {136, 176}, West), spawn(Rick, {128, 224}, North)};

    s.startsIn(rm_farmhouse, on({Monday, Wednesday, Friday, Sunday}) && hours(10, 16),
               {spawn(Rachel, {384, 288}, South), music(Music::light)});
    s.step(0, {text(228)});
    s.step(1, {setStage(Rachel, 4.4_stage), fadeTo(rm_restaurant)});

    s.resumesIn(rm_restaurant, 4.4_stage, 2,
                {place(ThePlayer, {256, 320}, North), spawn(Rachel, {288, 320}, North), spawn(Rick, {288, 256}, South)});
    s.step(2, {text(229)});
    s.step(3, {setStage(Rachel, 4.5_stage), reload()});

    s.resumesIn(rm_restaurant, 4.5_stage, 4, atTheTable);
    s.step(4, {text(230)});
    s.step(5, {place(Rachel, {160, 160}), walk(Rachel, {240, 400})});
    s.step(6, {face(ThePlayer, South), text(231)});
    s.step(7, {fadeTo(rm_village2)});

    s.resumesIn(rm_village2, 4.5_stage, 8, {place(ThePlayer, {352, 320}, East), spawn(Rachel, {384, 320}, West)});
    s.step(8, {text(232)});
    s.step(9, {block(Rachel), block(ThePlayer), spawn(Rick, {160, 320}), walk(Rick, {400, 368})});
    s.step(10, {face(ThePlayer, South), face(Rachel, South), face(Rick, North), text(234)});
    s.step(11, {walk(Rick, {176, 336})});
    s.step(12, {face(ThePlayer, East), face(Rachel, West), dismiss(Rick), text(235)});
    s.step(13, {setStage(Rachel, 4.6_stage), fadeTo(rm_restaurant)});

    s.resumesIn(rm_restaurant, 4.6_stage, 14, atTheTable);
    s.step(14, {text(236)});
    s.step(15, {walk(Rick, {304, 272})});
    s.step(16, {face(Rick, South), text(237)});
    s.step(17, {setStage(Rachel, 5_stage), endScene(), arriveAt({224, 352}, North), reload()});
}

// The hunt for a library book that is already back on its shelf.
void secondMarried(Scene& s) {
    s.startsIn(rm_farmhouse, herDayOff(), {spawn(Rachel, {320, 128}, North), viewFollows(Rachel), music(Music::love)});
    s.step(0, {text(238)});
    s.step(1, {walk(ThePlayer, {336, 176})});
    s.step(2, {face(ThePlayer, North), face(Rachel, South), text(239)});
    s.step(3, {setStage(Rachel, 5.1_stage), reload()});

    s.resumesIn(rm_farmhouse, 5.1_stage, 4, {place(ThePlayer, {480, 128}, East), spawn(Rachel, {512, 128}, West)});
    s.step(4, {text(240)});
    s.step(5, {fadeTo(rm_library)});

    s.resumesIn(rm_library, 5.1_stage, 6,
                {place(ThePlayer, {416, 288}, North), spawn(Bertha, libraryDesk, South), spawn(Rachel, beforeTheDesk, North)});
    s.step(6, {text(241)});
    s.step(7, {setStage(Rachel, 5.2_stage), fadeTo(rm_farmhouse)});

    s.resumesIn(rm_farmhouse, 5.2_stage, 8, {place(ThePlayer, {256, 288}, West), spawn(Rachel, {224, 288}, East)});
    s.step(8, {text(242)});
    s.step(9, {setStage(Rachel, 6_stage), endScene(), arriveAt({384, 320}, North), reload()});
}

}  // namespace

void addRachelScenes(SceneBook& book) {
    firstFriendship(book.heartEvent(Rachel, Heart::firstFriendship));
    secondFriendship(book.heartEvent(Rachel, Heart::secondFriendship));
    firstDate(book.heartEvent(Rachel, Heart::firstDate));
    secondDate(book.heartEvent(Rachel, Heart::secondDate));
    firstMarried(book.heartEvent(Rachel, Heart::firstMarried));
    secondMarried(book.heartEvent(Rachel, Heart::secondMarried));
}

}  // namespace furrow
