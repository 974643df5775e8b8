// Daniel's heart events. His confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

constexpr const char* cow = "Cow";

// His cow bolts from the shop, and half the village follows her into the forest.
void firstFriendship(Scene& s) {
    s.startsIn(rm_animalshop, hours(10, 18), {spawn(Daniel, {192, 224}, West), spawn(cow, {160, 224}, East), music(Music::troubled)});
    s.step(0, {text(351)});
    s.step(1, {walk(ThePlayer, {144, 368}), run(cow, animalStore.door + halfTile)});
    // Turning and dismissing lead to nothing by themselves; the wait is what brings step 3.
    s.step(2, {face(ThePlayer, South), dismiss(cow), waitFor(30)});
    s.step(3, {walk(ThePlayer, {208, 272})});
    s.step(4, {face(ThePlayer, North), text(352)});
    // 0.1 takes the scene out of reach of its trigger, which asks for stage 0, and lets it resume.
    // The village and the forest can share it because the room tells their openings apart.
    s.step(5, {setStage(Daniel, 0.1_stage), fadeTo(rm_village1)});

    s.resumesIn(rm_village1, 0.1_stage, 6,
                {place(ThePlayer, {768, 640}, South), spawn(Lenna, {768, 672}, North), spawn(Jacob, {736, 672}, North),
                 spawn(Kyle, {800, 672}, North), spawn(Vanessa, {800, 640}, West)});
    s.step(6, {text(354)});
    s.step(7, {fadeTo(rm_forest)});

    s.resumesIn(rm_forest, 0.1_stage, 8,
                {place(ThePlayer, {608, 992}), spawn(cow, {1024, 1024}, East), spawn(Isabella, {1088, 1024}, West), viewFollows(Isabella)});
    s.step(8, {text(355)});
    // The four from the village are not carried over to this room, so walkIn spawns them anew.
    s.step(9, {walk(ThePlayer, {944, 1008}),
               walkIn(Jacob, {544, 992}, {912, 1008}), walkIn(Lenna, {544, 1024}, {912, 1040}),
               walkIn(Kyle, {608, 1024}, {944, 1040}), walkIn(Vanessa, {608, 1056}, {944, 1072})});
    s.step(10, {text(356)});
    s.step(11, {walkIn(Daniel, {1408, 1088}, {1040, 1072}), walkIn(Rick, {1472, 1088}, {1200, 1040}),
                walkIn(Malcolm, {1472, 1056}, {1200, 1072})});
    s.step(12, {face(Daniel, North), face(cow, South), text(357)});
    s.step(13, {setStage(Daniel, 1_stage), endAt(rm_forest, forestEntrance, East)});
}

// The stray cat chases the cow across the farm and down to the shore.
void secondFriendship(Scene& s) {
    s.startsIn(rm_farm, hours(8, 16), {place(ThePlayer, {576, 160}, East), music(Music::troubled)});
    s.step(0, {text(358)});
    // The wait of 8 gives the cow a head start before the cat is put at the same gate.
    s.step(1, {face(ThePlayer, West), spawn(cow, farmGate), run(cow, {400, 496}), waitFor(8)});
    s.step(2, {spawn(cat, farmGate), run(cat, {400, 464})});
    s.step(3, {place(cat, {384, 1088}, West), place(cow, {320, 1088}, East), text(359)});
    s.step(4, {walkIn(Daniel, farmGate, {560, 176})});
    s.step(5, {text(360)});
    s.step(6, {walk(ThePlayer, {368, 1040}).after(8), walk(Daniel, {336, 1040})});
    s.step(7, {bothFace(Daniel, South), viewAt({128, 928}), text(362)});
    s.step(8, {walk(ThePlayer, {400, 1072})});
    // The cat is removed here, which is why step 12 has to spawn it again instead of placing it.
    s.step(9, {face(ThePlayer, South), dismiss(cat), face(cow, North), text(363)});
    s.step(10, {walk(cow, {336, 1072})});
    s.step(11, {text(364)});
    s.step(12, {face(ThePlayer, West), face(cow, East), spawn(cat, {352, 1056}, West), text(365)});
    s.step(13, {setStage(Daniel, 2_stage), endOnTheFarm()});
}

// At Vanessa's forge. A jealous player walks out (steps 3 and 4); otherwise Daniel leaves first (5 to 8).
void firstDate(Scene& s) {
    constexpr Point outOfTheDoor = smithy.door + halfTile;

    // The player is taken out of the room for the first text, so the opening sets the view itself;
    // walkIn brings them back at the door in step 1.
    s.startsIn(rm_blacksmith, on({Monday, Wednesday, Friday}) && hours(10, 16),
               {dismiss(ThePlayer), viewAt({0, 128}), behindTheCounter(Vanessa, smithy),
                spawn(Daniel, smithy.beforeTheCounter(), North), music(Music::light)});
    s.step(0, {text(368)});
    s.step(1, {walkIn(ThePlayer, smithy.door, {176, 336})});
    s.step(2, {face(ThePlayer, North), text(369)});
    s.step(3, {walk(ThePlayer, outOfTheDoor)});
    // Without goToStep the director would go on with step 5, and Daniel would be sent out as well.
    // The jump lasts because `direct` counts on before it runs a step, not after.
    s.step(4, {face(Daniel, North), dismiss(ThePlayer), goToStep(9), text(371)});
    // Daniel and the player leave by the same door. The player's spot is blocked while he walks,
    // and step 7 lifts that before the player sets out.
    s.step(5, {block(ThePlayer), walk(Daniel, outOfTheDoor)});
    s.step(6, {face(ThePlayer, South), dismiss(Daniel), text(372)});
    s.step(7, {unblockAll(), walk(ThePlayer, outOfTheDoor)});
    s.step(8, {dismiss(ThePlayer), text(373)});
    // The stage must change before the reload: the trigger is tested again on entering, and with
    // the old stage it could match.
    s.step(9, {setStage(Daniel, 3_stage), endHere()});
}

// He watches the player settle the first sheep.
void secondDate(Scene& s) {
    s.startsIn(rm_barn, hours(16, 22) && ownsA(AnimalKind::sheep),
               {block(AllWalkers), place(ThePlayer, {480, 256}, West), spawn(Daniel, {512, 256}, West), music(Music::tender)});
    s.step(0, {text(374)});
    s.step(1, {walk(ThePlayer, {432, 304})});
    s.step(2, {waitFor(30)});
    s.step(3, {walk(ThePlayer, {496, 272})});
    s.step(4, {face(ThePlayer, West), text(375)});
    s.step(5, {setStage(Daniel, 4_stage), endHere()});
}

// A day out for two cows. Here "Cow" is the player's own.
void firstMarried(Scene& s) {
    // A second name keeps the two cows apart, so that a walk or a turn reaches only the one meant.
    constexpr const char* hisCow = "Cow2";

    s.startsIn(rm_farmhouse, on({Monday, Wednesday, Friday, Sunday}) && hours(8, 18) && ownsA(AnimalKind::cow),
               {place(ThePlayer, {416, 192}, South), spawn(Daniel, {416, 224}, North), music(Music::light)});
    s.step(0, {text(381)});
    s.step(1, {setStage(Daniel, 4.4_stage), fadeTo(rm_forest)});

    s.resumesIn(rm_forest, 4.4_stage, 2, {place(ThePlayer, {320, 352}, North), spawn(cow, {320, 320}, South)});
    s.step(2, {text(383)});
    s.step(3, {face(cow, West), face(ThePlayer, West), walkIn(Daniel, {64, 352}, {304, 368}), walkIn(hisCow, {64, 320}, {304, 336})});
    s.step(4, {text(384)});
    // The couple's spots are blocked so that the cows walk round them; step 7 frees them before
    // the couple walk.
    s.step(5, {block(Daniel), block(ThePlayer), walk(cow, {848, 528}), walk(hisCow, {816, 528}).after(8)});
    s.step(6, {face(ThePlayer, East), text(385)});
    s.step(7, {unblockAll(), walk(ThePlayer, {144, 560}), walk(Daniel, {176, 560}).after(8)});
    s.step(8, {face(Daniel, West), face(ThePlayer, East), text(386)});
    // The scene goes on elsewhere in the same forest. With 4.4 kept, the reload would match the
    // opening above and play step 2 again, so the stage moves to 4.5.
    s.step(9, {setStage(Daniel, 4.5_stage), reload()});

    s.resumesIn(rm_forest, 4.5_stage, 10,
                {place(ThePlayer, {2016, 512}, East), spawn(Daniel, {2016, 544}, East), spawn(cow, {2048, 512}, West),
                 spawn(hisCow, {2048, 544}, West)});
    s.step(10, {text(387)});
    s.step(11, {setStage(Daniel, 5_stage), endAt(rm_forest, forestEntrance, East)});
}

// Stung at the hives, he is taken to the Library to keep him from scratching.
void secondMarried(Scene& s) {
    // Used for two openings, so that the room looks the same after the reload; each takes its own
    // copy.
    const Cues atTheDesk{place(ThePlayer, {416, 288}, North), spawn(Daniel, library.beforeTheCounter(), North),
                         behindTheCounter(Bertha, library)};

    s.startsIn(rm_farm, on({Monday, Wednesday, Friday}) && hours(10, 16),
               {place(ThePlayer, {384, 128}, North), spawn(Daniel, {960, 224}, North), music(Music::love)});
    s.step(0, {text(388)});
    s.step(1, {walk(ThePlayer, {944, 240})});
    s.step(2, {faceEachOther(Daniel), text(389)});
    s.step(3, {setStage(Daniel, 5.1_stage), fadeTo(rm_farmhouse)});

    s.resumesIn(rm_farmhouse, 5.1_stage, 4, {place(ThePlayer, {480, 128}, West), spawn(Daniel, sink, East), viewAt({128, 72})});
    s.step(4, {text(390)});
    s.step(5, {walk(Daniel, {464, 208})});
    s.step(6, {text(391)});
    s.step(7, {walk(Daniel, {464, 272})});
    s.step(8, {text(392)});
    s.step(9, {walk(Daniel, sink + halfTile)});
    s.step(10, {face(Daniel, East), text(393)});
    // The stage stays 5.1, since the room is enough to pick the next opening. Step 13 reloads the
    // library itself and so needs 5.2.
    s.step(11, {fadeTo(rm_library)});

    s.resumesIn(rm_library, 5.1_stage, 12, atTheDesk);
    s.step(12, {text(394)});
    s.step(13, {setStage(Daniel, 5.2_stage), reload()});

    s.resumesIn(rm_library, 5.2_stage, 14, atTheDesk);
    s.step(14, {text(395)});
    // No threshold asks for stage 6, so this is his last heart event.
    s.step(15, {setStage(Daniel, 6_stage), endInside(library)});
}

}  // namespace

// The six scripts have one type, so the compiler cannot tell if two are swapped; their order must
// be that of LoveStory's fields.
void addDanielScenes(SceneBook& book) {
    addLoveStory(book, Daniel, {firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried});
}

}  // namespace furrow
