// Lenna's heart events. Her confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

// Lenna asks about the city.
void firstFriendship(Scene& s) {
    s.startsIn(rm_itemshop, on({Monday, Wednesday, Friday}) && hours(10, 16),
               {place(ThePlayer, itemShop.door), behindTheCounter(Lenna, itemShop), music(Music::light)});
    s.step(0, {walkToTheCounter(itemShop).after(1)});
    s.step(1, {face(ThePlayer, North), text(23)});
    // The reload comes back into the same room, and the next entry is found by room and stage, so
    // the stage has to be set first. Here 0.1 is what brings play back at step 3; with the old
    // value the entry below would not match.
    s.step(2, {setStage(Lenna, 0.1_stage), reload()});

    s.resumesIn(rm_itemshop, 0.1_stage, 3, {place(ThePlayer, itemShop.beforeTheCounter()), behindTheCounter(Lenna, itemShop)});
    s.step(3, {text(24)});
    s.step(4, {setStage(Lenna, 1_stage), endHere()});
}

// A late delivery: Lenna loses her temper with Rachel, and regrets it by the sea.
void secondFriendship(Scene& s) {
    s.startsIn(rm_shipping, on({Tuesday, Thursday, Saturday}) && hours(10, 16),
               {place(ThePlayer, shippingFacility.door), behindTheCounter(Rachel, shippingFacility), music(Music::troubled)});
    s.step(0, {walkToTheCounter(shippingFacility).after(1)});
    s.step(1, {face(ThePlayer, North), walkIn(Lenna, shippingFacility.door, {336, 240})});
    s.step(2, {face(Lenna, North), text(26)});
    s.step(3, {walk(Lenna, shippingFacility.door + halfTile)});
    s.step(4, {dismiss(Lenna), text(27)});
    s.step(5, {setStage(Lenna, 1.1_stage), fadeTo(rm_farm)});

    s.resumesIn(rm_farm, 1.1_stage, 6, {place(ThePlayer, {448, 1120}), spawn(Lenna, {832, 1184}, South), viewFollows(Lenna)});
    s.step(6, {walk(ThePlayer, {816, 1200}).after(1)});
    s.step(7, {face(ThePlayer, South), text(28)});
    s.step(8, {setStage(Lenna, 2_stage), endAt(rm_farm, {448, 96}, South)});
}

// Dinner at Rick's. The stage remembers what the player ordered.
void firstDate(Scene& s) {
    // No step of this scene sets these three stages. Step 8 reloads without touching the stage, so
    // one of them must be in place by the end of step 7; at 2.2 the room would resume at step 7
    // and play it over.
    const Condition spaghetti = stageIs(Lenna, 2.3_stage), steak = stageIs(Lenna, 2.4_stage), salad = stageIs(Lenna, 2.5_stage);
    const auto textByMeal = [&](int ifSpaghetti, int ifSteak, int ifSalad) {
        // Salad is what is left when the first two tests fail, so a stage other than 2.3 or 2.4
        // gets its text too. At 2.4, textByMeal(37, 41, 45) gives text 41.
        return when(spaghetti, text(ifSpaghetti), when(steak, text(ifSteak), text(ifSalad)));
    };
    const Cue atTheTable = seatedWith(Lenna, {.player = {487, 176}, .companion = {441, 176}, .rick = {448, 224}});

    s.startsIn(rm_itemshop, on({Tuesday, Thursday, Saturday}) && hours(10, 16),
               {place(ThePlayer, itemShop.door), behindTheCounter(Jacob, itemShop), music(Music::light)});
    s.step(0, {walkToTheCounter(itemShop).after(1)});
    s.step(1, {face(ThePlayer, North), text(32)});
    s.step(2, {comeDownToTheItemShop(Lenna)});
    s.step(3, {face(Jacob, East), text(33)});
    s.step(4, {setStage(Lenna, 2.1_stage), fadeTo(rm_restaurant)});

    s.resumesIn(rm_restaurant, 2.1_stage, 5, {atRicksCounterWith(Lenna)});
    s.step(5, {text(34)});
    s.step(6, {setStage(Lenna, 2.2_stage), reload()});

    s.resumesIn(rm_restaurant, 2.2_stage, 7, {atTheTable});
    s.step(7, {text(35)});
    s.step(8, {reload()});

    s.resumesIn(rm_restaurant, spaghetti || steak || salad, 9, {atTheTable});
    s.step(9, {textByMeal(37, 41, 45)});
    s.step(10, {rickGoesBackToHisCounter()});
    s.step(11, {face(Rick, South), textByMeal(38, 42, 46)});
    // The stage is left alone here, as the meal still chooses the entry and the text in the Item
    // Shop.
    s.step(12, {fadeTo(rm_itemshop)});

    // This entry and the next share room and step but split the three meals between them, so one
    // of them matches whatever was ordered. After steak the player stands at the counter and Lenna
    // is not spawned; after the other two she has that place.
    s.resumesIn(rm_itemshop, steak, 13, {place(ThePlayer, itemShop.beforeTheCounter(), North), behindTheCounter(Jacob, itemShop)});
    s.resumesIn(rm_itemshop, spaghetti || salad, 13,
                {place(ThePlayer, {384, 256}, North), behindTheCounter(Jacob, itemShop), spawn(Lenna, itemShop.beforeTheCounter(), North)});
    s.step(13, {textByMeal(39, 43, 47)});
    // Stage 3 wipes out the record of the meal, so it has to come after the last textByMeal.
    s.step(14, {setStage(Lenna, 3_stage), endInside(itemShop)});
}

// An evening walk all the way round the village.
void secondDate(Scene& s) {
    // The whole walk runs at stage 3.1, so the room alone tells these entries apart, and the
    // number passed is that of the step after the fade. A step added in the middle shifts the
    // numbers that follow.
    const auto enter = [&](RoomId room, int step, Point player, Point lenna, Direction facing) {
        s.resumesIn(room, 3.1_stage, step, {place(ThePlayer, player, facing), spawn(Lenna, lenna, facing)});
    };

    s.startsIn(rm_farm, hours(16, 22), {place(ThePlayer, doorstep, South), music(Music::tender)});
    s.step(0, {walkIn(Lenna, farmPath, {304, 592})});
    s.step(1, {face(Lenna, West), text(48)});
    s.step(2, {walk(ThePlayer, {80, 368}).after(8), walk(Lenna, {48, 368})});
    s.step(3, {setStage(Lenna, 3.1_stage), fadeTo(rm_festival)});

    enter(rm_festival, 4, {896, 480}, {896, 448}, West);
    s.step(4, {walk(ThePlayer, {720, 496}).after(1), walk(Lenna, {720, 464}).after(2)});
    s.step(5, {text(50)});
    s.step(6, {walk(ThePlayer, {592, 16}).after(8), walk(Lenna, {560, 16})});
    s.step(7, {face(Lenna, North), fadeTo(rm_village2)});

    // The sides carry over from the last walk: the player left the festival 32 to the right of
    // Lenna, at x 592 against 560, and comes in 32 to the right here, at 448 against 416. The
    // later calls match in the same way, so a change to one end needs the other.
    enter(rm_village2, 8, {448, 928}, {416, 928}, North);
    s.step(8, {walk(ThePlayer, {528, 720}), walk(Lenna, {496, 720}).after(8)});
    s.step(9, {bothFace(Lenna, North), text(51)});
    s.step(10, {walk(ThePlayer, {1104, 240}), walk(Lenna, {1104, 272}).after(8)});
    s.step(11, {fadeTo(rm_village1)});

    enter(rm_village1, 12, {0, 192}, {0, 224}, East);
    s.step(12, {walk(ThePlayer, {624, 400}).after(8), walk(Lenna, {656, 400})});
    s.step(13, {bothFace(Lenna, South), text(52)});
    s.step(14, {walk(ThePlayer, {1424, 336}).after(8), walk(Lenna, {1424, 304})});
    s.step(15, {fadeTo(rm_forest)});

    enter(rm_forest, 16, {64, 352}, {64, 320}, East);
    s.step(16, {walk(ThePlayer, {720, 496}), walk(Lenna, {688, 496}).after(8)});
    s.step(17, {bothFace(Lenna, South), text(53)});
    s.step(18, {walk(ThePlayer, {1552, 176}), walk(Lenna, {1520, 176}).after(8)});
    s.step(19, {bothFace(Lenna, North), fadeTo(rm_private)});

    enter(rm_private, 20, {576, 928}, {544, 928}, North);
    s.step(20, {walk(ThePlayer, {624, 688}), walk(Lenna, {656, 688}).after(8)});
    s.step(21, {bothFace(Lenna, North), text(54)});
    s.step(22, {fadeTo(rm_farm)});

    // The helper gives both walkers one direction, and here they face each other, so the entry is
    // written out. It shares the farm with the opening, and stage 3.1 is what leads to step 23.
    s.resumesIn(rm_farm, 3.1_stage, 23, {place(ThePlayer, doorstep, East), spawn(Lenna, {288, 576}, West)});
    s.step(23, {text(55)});
    s.step(24, {setStage(Lenna, 4_stage), endOnTheFarm()});
}

// Supper after a hard day.
void firstMarried(Scene& s) {
    s.startsIn(rm_farmhouse, on({Tuesday, Thursday, Saturday, Sunday}) && hours(10, 22),
               {spawn(Lenna, {384, 288}, South), music(Music::tender)});
    s.step(0, {text(60)});
    s.step(1, {setStage(Lenna, 4.4_stage), reload()});

    s.resumesIn(rm_farmhouse, 4.4_stage, 2, {place(ThePlayer, {288, 160}, North), spawn(Lenna, {288, 128}, South)});
    s.step(2, {text(61)});
    s.step(3, {setStage(Lenna, 5_stage), endHere()});
}

// Kaitlyn brings the papers of the farm; afterwards, the sea by moonlight.
void secondMarried(Scene& s) {
    s.startsIn(rm_farmhouse, hours(16, 22), {place(ThePlayer, {128, 256}, West), spawn(Lenna, {96, 256}, East), music(Music::love)});
    s.step(0, {text(63)});
    s.step(1, {walkIn(Kaitlyn, farmhouseDoor, {144, 304})});
    s.step(2, {bothFace(Lenna, South), face(Kaitlyn, North), text(64)});
    s.step(3, {walk(Kaitlyn, {272, 304}).after(2)});
    s.step(4, {text(65)});
    s.step(5, {walk(Kaitlyn, farmhouseDoor + halfTile).after(2)});
    s.step(6, {dismiss(Kaitlyn), text(66)});
    // The opening hours run from 16 to 22, so the clock may stand on either side of 21 when this
    // step is reached.
    s.step(7, {setStage(Lenna, 5.1_stage), raiseTime(clockTime(21)), fadeTo(rm_farm)});

    s.resumesIn(rm_farm, 5.1_stage, 8, {place(ThePlayer, {256, 1280}, South), spawn(Lenna, {288, 1280}, South)});
    s.step(8, {text(67)});
    s.step(9, {setStage(Lenna, 6_stage), endOnTheFarm()});
}

}  // namespace

// The functions stand in the order of the story: each ends by setting the whole stage that matches
// its place in the list, 1 for firstFriendship up to 6 for secondMarried. Swapping two would break
// that count.
void addLennaScenes(SceneBook& book) {
    addLoveStory(book, Lenna, {firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried});
}

}  // namespace furrow
