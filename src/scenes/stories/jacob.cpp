// Jacob's heart events. His confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

// The player comes into the Item Shop and up to the counter, where the day's clerk opens that branch.
void startAtTheCounter(Scene& s, Villager clerk, Music track, int sub) {
    const Condition clerksDay = clerk == Jacob ? on({Tuesday, Thursday, Saturday}) : on({Monday, Wednesday, Friday});
    s.startsIn(rm_itemshop, clerksDay && hours(10, 16), {place(ThePlayer, itemShop.door), behindTheCounter(clerk, itemShop), music(track)});
    s.step(0, {walkToTheCounter(itemShop)});
    s.step(1, {face(ThePlayer, North), text(sub)});
}

// Lenna catches Jacob asleep at the counter.
void firstFriendship(Scene& s) {
    startAtTheCounter(s, Jacob, Music::troubled, 243);
    s.step(2, {walkIn(Lenna, {192, 416}, {336, 272})});
    s.step(3, {face(Lenna, North), text(244)});
    s.step(4, {walk(Lenna, {208, 432})});
    s.step(5, {dismiss(Lenna), text(245)});
    s.step(6, {setStage(Jacob, 1_stage), endInside(itemShop)});
}

// He overhears Lenna wondering why he gave up trying.
void secondFriendship(Scene& s) {
    startAtTheCounter(s, Lenna, Music::light, 247);
    s.step(2, {comeDownToTheItemShop(Jacob)});
    s.step(3, {face(Jacob, West), face(Lenna, East), text(248)});
    s.step(4, {setStage(Jacob, 2_stage), endInside(itemShop)});
}

// Lunch at Rick's. The stage remembers whether he was allowed his nap.
void firstDate(Scene& s) {
    const Cue atTheTable = seatedWith(Jacob, {.player = {136, 304}, .companion = {88, 304}, .rick = {128, 256}});

    startAtTheCounter(s, Lenna, Music::light, 252);
    s.step(2, {comeDownToTheItemShop(Jacob)});
    s.step(3, {face(Jacob, West), face(Lenna, East), text(253)});
    s.step(4, {setStage(Jacob, 2.1_stage), fadeTo(rm_restaurant)});

    s.resumesIn(rm_restaurant, 2.1_stage, 5, {atRicksCounterWith(Jacob)});
    s.step(5, {text(254)});
    s.step(6, {setStage(Jacob, 2.2_stage), reload()});

    s.resumesIn(rm_restaurant, 2.2_stage, 7, {atTheTable});
    s.step(7, {text(255)});
    s.step(8, {walk(Rick, {432, 144})});
    s.step(9, {dismiss(Rick), text(256)});
    s.step(10, {setStage(Jacob, 2.3_stage), reload()});  // kept awake
    s.step(11, {setStage(Jacob, 2.4_stage), reload()});  // allowed to nap

    s.resumesIn(rm_restaurant, 2.4_stage, 12, {atTheTable});
    s.step(12, {goToStep(14), text(258)});  // its last page leads on into 259

    s.resumesIn(rm_restaurant, 2.3_stage, 13, {atTheTable});
    s.step(13, {text(259)});
    s.step(14, {rickGoesBackToHisCounter()});
    s.step(15, {face(Rick, South), text(260)});
    s.step(16, {setStage(Jacob, 2.5_stage), fadeTo(rm_itemshop)});

    s.resumesIn(rm_itemshop, 2.5_stage, 17,
                {place(ThePlayer, {352, 256}, East), behindTheCounter(Lenna, itemShop), spawn(Jacob, {384, 256}, West)});
    s.step(17, {text(261)});
    s.step(18, {setStage(Jacob, 3_stage), endInside(itemShop)});
}

// He finds the player with the cows, and afterwards thinks aloud at the piers.
void secondDate(Scene& s) {
    s.startsIn(rm_barn, hours(16, 22) && ownsA(AnimalKind::cow),
               {block(AllWalkers), place(ThePlayer, {256, 288}, East), music(Music::tender)});
    s.step(0, {walkIn(Jacob, {320, 384}, {240, 304})});
    s.step(1, {faceEachOther(Jacob), text(262)});
    s.step(2, {setStage(Jacob, 3.1_stage), fadeTo(rm_farm)});

    s.resumesIn(rm_farm, 3.1_stage, 3, {place(ThePlayer, {320, 1120}, West), spawn(Jacob, {320, 1088}, West)});
    s.step(3, {text(263)});
    s.step(4, {setStage(Jacob, 4_stage), endOnTheFarm()});
}

// The player walks in while he is telling Charlie his money worries.
void firstMarried(Scene& s) {
    s.startsIn(rm_clothing, on({Tuesday, Thursday, Saturday}) && hours(10, 16),
               {dismiss(ThePlayer), behindTheCounter(Charlie, clothingStore), spawn(Jacob, {416, 224}, North),
                viewFollows(Jacob), music(Music::light)});
    s.step(0, {text(269)});
    s.step(1, {walkIn(ThePlayer, clothingStore.door, {432, 272})});
    s.step(2, {text(270)});
    s.step(3, {viewStays(), block(ThePlayer), walk(Jacob, clothingStore.door + halfTile)});
    s.step(4, {text(272)});
    s.step(5, {setStage(Jacob, 5_stage), endInside(clothingStore)});
}

// It takes two saucepans to get him to work.
void secondMarried(Scene& s) {
    constexpr Point behindJacob{304, 208}, panRail{528, 144};

    s.startsIn(rm_farmhouse, on({Tuesday, Thursday, Saturday}) && hours(8, 10),
               {place(ThePlayer, farmhouseDoor, North), spawn(Jacob, {288, 160}, North), music(Music::love)});
    s.step(0, {walk(ThePlayer, behindJacob)});
    s.step(1, {face(ThePlayer, North), text(273)});
    s.step(2, {walk(ThePlayer, panRail)});
    s.step(3, {face(ThePlayer, North), text(274)});
    s.step(4, {walk(ThePlayer, behindJacob)});
    s.step(5, {face(ThePlayer, North), text(275)});
    s.step(6, {setStage(Jacob, 5.1_stage), fadeTo(rm_itemshop)});

    s.resumesIn(rm_itemshop, 5.1_stage, 7,
                {setTime(clockTime(10)), place(ThePlayer, {384, 288}, West), spawn(Jacob, {384, 256}, West), viewFollows(Jacob),
                 spawn(Lenna, {352, 256}, East)});
    s.step(7, {text(276)});
    s.step(8, {walk(ThePlayer, itemShop.door + halfTile)});
    s.step(9, {dismiss(ThePlayer), face(Jacob, West), text(277)});
    s.step(10, {setStage(Jacob, 6_stage), endInside(itemShop)});
}

}  // namespace

void addJacobScenes(SceneBook& book) {
    addLoveStory(book, Jacob, {firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried});
}

}  // namespace furrow
