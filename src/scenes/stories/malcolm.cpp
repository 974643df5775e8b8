// Malcolm's heart events. His confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

// The two points are 32 apart on one line, and the scenes on the pier swap them: Malcolm has the
// end in secondFriendship, the player in secondDate.
constexpr Point endOfThePier{416, 1344}, alongThePier{416, 1312};

// The shop's days are shared by two scenes with different hours, 10 to 16 for firstFriendship and
// 16 to 22 for secondMarried, so a change here moves both.
Condition hisShopDays() {
    return on({Monday, Tuesday, Wednesday});
}

// At the Beach Shop's counter.
void firstFriendship(Scene& s) {
    s.startsIn(rm_beach, hisShopDays() && hours(10, 16),
               {place(ThePlayer, beachShop.door), behindTheCounter(Malcolm, beachShop), music(Music::light)});
    s.step(0, {walkToTheCounter(beachShop)});
    s.step(1, {face(ThePlayer, North), text(278)});
    s.step(2, {setStage(Malcolm, 1_stage), endHere()});
}

// Fishing off the pier. A player who will not stay skips the night, steps 2 and 3.
void secondFriendship(Scene& s) {
    s.startsIn(rm_farm, hours(16, 18),
               {place(ThePlayer, {416, 896}, South), spawn(Malcolm, endOfThePier, South), viewFollows(Malcolm), music(Music::tender)});
    s.step(0, {walk(ThePlayer, {432, 1328})});
    s.step(1, {text(280)});
    s.step(2, {setStage(Malcolm, 1.1_stage), reload()});

    // The scene opens between 16 and 18, so setting the clock to 21 moves it forward. It is done
    // on this entry and not in a step, so a player who skips to step 4 does not pass through it.
    s.resumesIn(rm_farm, 1.1_stage, 3,
                {setTime(clockTime(21)), place(ThePlayer, alongThePier, West), spawn(Malcolm, endOfThePier, West), viewFollows(Malcolm)});
    s.step(3, {text(282)});
    // This step sets stage 2 whether it is reached straight from step 1 or, after the night, from
    // stage 1.1, so both answers end the scene alike.
    s.step(4, {setStage(Malcolm, 2_stage), endOnTheFarm()});
}

// Malcolm orders a shark, and Daniel sends for the player.
void firstDate(Scene& s) {
    constexpr Point atTheCounter = animalStore.beforeTheCounter();

    // The player is dismissed for the first half, and Malcolm has the customer's place before the
    // counter, so the view is given him to follow. The entry at stage 2.1 places the player again.
    s.startsIn(rm_animalshop, on({Tuesday, Thursday, Saturday}) && hours(10, 16),
               {dismiss(ThePlayer), behindTheCounter(Daniel, animalStore), spawn(Malcolm, atTheCounter, North), viewFollows(Malcolm),
                music(Music::troubled)});
    s.step(0, {text(285)});
    s.step(1, {setStage(Malcolm, 2.1_stage), reload()});

    s.resumesIn(rm_animalshop, 2.1_stage, 2,
                {place(ThePlayer, {288, 256}, West), spawn(Daniel, {256, 224}, East), spawn(Malcolm, atTheCounter, West),
                 viewFollows(Malcolm)});
    s.step(2, {text(286)});
    s.step(3, {setStage(Malcolm, 3_stage), endInside(animalStore)});
}

// The seventh try for the golden fish.
void secondDate(Scene& s) {
    s.startsIn(rm_farm, hours(16, 22), {place(ThePlayer, endOfThePier, West), spawn(Malcolm, alongThePier, West), music(Music::light)});
    s.step(0, {text(288)});
    s.step(1, {setStage(Malcolm, 4_stage), endOnTheFarm()});
}

// An empty fridge, and a trip to the Item Shop.
void firstMarried(Scene& s) {
    // One cue serves both farmhouse entries, so Malcolm is found on the same spot before and after
    // the trip.
    const Cue malcolmInTheKitchen = spawn(Malcolm, {384, 128}, East);
    // The scene opens on Thursday, Friday or Saturday, so of the three days tested just Friday can
    // apply: Lenna has the counter then, and Jacob on Thursday and Saturday.
    const Cue todaysClerk = when(on({Monday, Wednesday, Friday}), behindTheCounter(Lenna, itemShop), behindTheCounter(Jacob, itemShop));

    s.startsIn(rm_farmhouse, on({Thursday, Friday, Saturday}) && hours(10, 16),
               {place(ThePlayer, sink, West), malcolmInTheKitchen, music(Music::tender)});
    s.step(0, {text(294)});
    s.step(1, {setStage(Malcolm, 4.4_stage), fadeTo(rm_itemshop)});

    s.resumesIn(rm_itemshop, 4.4_stage, 2, {todaysClerk, place(ThePlayer, {192, 192}, North), spawn(Malcolm, {224, 192}, North)});
    s.step(2, {text(295)});
    s.step(3, {walk(ThePlayer, {336, 272}).after(8), walk(Malcolm, {368, 272})});
    s.step(4, {bothFace(Malcolm, North), text(296)});
    s.step(5, {setStage(Malcolm, 4.5_stage), fadeTo(rm_farmhouse)});

    s.resumesIn(rm_farmhouse, 4.5_stage, 6, {place(ThePlayer, {512, 128}, North), malcolmInTheKitchen});
    s.step(6, {text(297)});
    s.step(7, {setStage(Malcolm, 5_stage), endAtHome()});
}

// An evening walk to the sea view below the mansion, with Kaitlyn just ahead all the way.
void secondMarried(Scene& s) {
    s.startsIn(rm_beach, hisShopDays() && hours(16, 22),
               {place(ThePlayer, beachShop.beforeTheCounter(), North), behindTheCounter(Malcolm, beachShop), music(Music::love)});
    s.step(0, {text(299)});
    // Stage 5.1 lasts for four rooms, entered at steps 2, 5, 10 and 16, and the fades between them
    // leave it alone. That works because none of the four comes twice.
    s.step(1, {setStage(Malcolm, 5.1_stage), fadeTo(rm_village2)});

    s.resumesIn(rm_village2, 5.1_stage, 2, {place(ThePlayer, {192, 640}, West), spawn(Malcolm, {160, 640}, East)});
    s.step(2, {text(300)});
    s.step(3, {walk(ThePlayer, {1104, 240}), walk(Malcolm, {1104, 272}).after(8)});
    s.step(4, {fadeTo(rm_village1)});

    s.resumesIn(rm_village1, 5.1_stage, 5,
                {place(ThePlayer, {0, 192}, East), spawn(Malcolm, {0, 224}, East), spawn(Kaitlyn, {512, 384}, South)});
    s.step(5, {walk(ThePlayer, {336, 400}).after(8), walk(Malcolm, {336, 432})});
    s.step(6, {bothFace(Malcolm, East), walk(Kaitlyn, {656, 400})});
    s.step(7, {dismiss(Kaitlyn), text(301)});
    s.step(8, {walk(ThePlayer, {1424, 304}), walk(Malcolm, {1424, 336}).after(8)});
    s.step(9, {fadeTo(rm_forest)});

    s.resumesIn(rm_forest, 5.1_stage, 10,
                {place(ThePlayer, {64, 320}, East), spawn(Malcolm, {64, 352}, East), spawn(Kaitlyn, {1408, 352}, East)});
    s.step(10, {walk(ThePlayer, {1296, 368}).after(8), walk(Malcolm, {1296, 400})});
    s.step(11, {bothFace(Malcolm, East), face(Kaitlyn, West), text(302)});
    s.step(12, {walk(Kaitlyn, {1520, 176})});
    // Kaitlyn has walked to {1520, 176}, which is Malcolm's own goal in step 14, so she has to be
    // gone before he sets out.
    s.step(13, {dismiss(Kaitlyn), text(303)});
    s.step(14, {walk(ThePlayer, {1552, 176}), walk(Malcolm, {1520, 176}).after(8)});
    s.step(15, {face(ThePlayer, North), fadeTo(rm_private)});

    s.resumesIn(rm_private, 5.1_stage, 16, {place(ThePlayer, {576, 928}, North), spawn(Malcolm, {544, 928}, North), viewAt({336, 768})});
    s.step(16, {walk(ThePlayer, {592, 848}), walk(Malcolm, {560, 848})});
    s.step(17, {text(304)});
    s.step(18, {setStage(Malcolm, 6_stage), endAt(rm_private, {544, 896}, North)});
}

}  // namespace

// The list follows the stages the functions end on, 1 to 6. Their names are the same in the other
// love stories, which the unnamed namespace allows.
void addMalcolmScenes(SceneBook& book) {
    addLoveStory(book, Malcolm, {firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried});
}

}  // namespace furrow
