// Kyle's heart events. His confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

// Lays out Kyle's six scenes, which take his stage from 0 to 6. A scene opens in one room under
// its own conditions and then runs numbered steps that place, walk and turn the figures between
// texts. Reloading a room clears the staging, so groups of cues needed more than once are kept in
// a local constant and played again by the resumesIn entry for the new stage. Figures in the way
// are blocked while others walk and freed before they move themselves.
constexpr Point exerciseMat{448, 160}, beforeTheMat{464, 208};

// Kyle, watching his stopwatch, runs into the player.
void firstFriendship(Scene& s) {
    s.startsIn(rm_festival, hours(10, 18),
               {place(ThePlayer, {640, 448}, West), spawn(Kyle, {480, 352}, East), viewAt({400, 256}), music(Music::light)});
    s.step(0, {text(305)});
    s.step(1, {walk(Kyle, {656, 304})});
    s.step(2, {face(ThePlayer, North), text(306)});
    // {656, 432} is the centre of the tile just above the player, who stands at {640, 448}, so
    // Kyle pulls up right in front.
    s.step(3, {walk(Kyle, {656, 432})});
    s.step(4, {text(307)});
    s.step(5, {setStage(Kyle, 1_stage), endHere()});
}

// The start and the finish of a race round the village.
void secondFriendship(Scene& s) {
    // Needed twice: the reload between start and finish clears the crowd and the view, and both
    // must look the same at the finish.
    const Cue onlookers = all({viewAt({416, 256}), spawn(Lenna, {800, 384}, South), spawn(Rachel, {768, 384}, South),
                               spawn(Vanessa, {800, 512}, North), spawn(Malcolm, {768, 512}, North), spawn(Rick, {736, 512}, North)});

    s.startsIn(rm_festival, hours(16, 20),
               {place(ThePlayer, {832, 416}, West), spawn(Kyle, {832, 448}, West), onlookers, music(Music::troubled)});
    s.step(0, {text(309)});
    s.step(1, {setStage(Kyle, 1.1_stage), reload()});

    s.resumesIn(rm_festival, 1.1_stage, 2, {onlookers, dismiss(ThePlayer)});
    // The player and Kyle come in by separate steps, and a step waits for the one before it. The
    // player is therefore home before Kyle appears.
    s.step(2, {walkIn(ThePlayer, {896, 416}, {784, 432})});
    s.step(3, {walkIn(Kyle, {896, 448}, {784, 464})});
    s.step(4, {text(310)});
    s.step(5, {setStage(Kyle, 2_stage), endAt(rm_festival, {864, 448}, West)});
}

// Lunch at Rick's. The player's order leads to step 6 or step 8, and both meet again at step 10.
void firstDate(Scene& s) {
    const Cue atTheTable = seatedWith(Kyle, cornerTable);
    // Both diners are blocked first, so that Rick finds his way around them to the counter. Steps
    // 6, 8 and 12 all use it.
    const Cues rickLeaves{block(Kyle), block(ThePlayer), rickGoesBackToHisCounter()};

    s.startsIn(rm_house2, hours(10, 16), {place(ThePlayer, {256, 384}, North), spawn(Kyle, exerciseMat, North), music(Music::light)});
    s.step(0, {walk(ThePlayer, beforeTheMat)});
    s.step(1, {face(ThePlayer, North), text(314)});
    s.step(2, {setStage(Kyle, 2.1_stage), fadeTo(rm_restaurant)});

    s.resumesIn(rm_restaurant, 2.1_stage, 3, {atRicksCounterWith(Kyle)});
    s.step(3, {text(315)});
    // The room stays the same through the whole lunch, so every reload needs a new stage: 2.1
    // resumes at step 3, 2.2 at 5, 2.3 at 11 and 2.4 at 15.
    s.step(4, {setStage(Kyle, 2.2_stage), reload()});

    s.resumesIn(rm_restaurant, 2.2_stage, 5, {atTheTable});
    s.step(5, {text(316)});
    s.step(6, rickLeaves);
    s.step(7, {face(Rick, South), text(318)});
    s.step(8, rickLeaves);
    s.step(9, {face(Rick, South), text(318, 3)});
    // Whatever was ordered, both branches come back to the table through this reload, which also
    // returns Rick to it.
    s.step(10, {setStage(Kyle, 2.3_stage), reload()});

    s.resumesIn(rm_restaurant, 2.3_stage, 11, {atTheTable});
    s.step(11, {text(319)});
    s.step(12, rickLeaves);
    s.step(13, {face(Rick, South), text(320)});
    s.step(14, {setStage(Kyle, 2.4_stage), reload()});

    s.resumesIn(rm_restaurant, 2.4_stage, 15,
                {place(ThePlayer, {96, 224}, East), spawn(Kyle, {128, 224}, West), behindTheCounter(Rick, restaurant)});
    s.step(15, {text(321)});
    s.step(16, {walk(ThePlayer, {272, 336}).after(8), walk(Kyle, {304, 336})});
    s.step(17, {bothFace(Kyle, North), text(322)});
    s.step(18, {setStage(Kyle, 3_stage), endInside(restaurant)});
}

// Kyle has hurt himself in the mine. Scolded, he leaves alone (steps 3 and 4); otherwise he is taken home.
void secondDate(Scene& s) {
    // Used for stages 3.1 and 3.2, so the reload puts the two back exactly where they were. {448,
    // 192} is the tile whose centre is beforeTheMat.
    const Cues atHome{place(ThePlayer, {448, 192}, North), spawn(Kyle, exerciseMat, South)};

    s.startsIn(rm_mines, hours(8, 18), {place(ThePlayer, mineMouth, North), spawn(Kyle, {352, 256}, West), music(Music::tender)});
    s.step(0, {text(323)});
    s.step(1, {walk(ThePlayer, {368, 304})});
    s.step(2, {faceEachOther(Kyle), text(324)});
    s.step(3, {block(ThePlayer), walk(Kyle, {240, 528})});
    // {224, 512} is the corner of the tile Kyle has just walked to, {240, 528}, so the player
    // arrives where he went.
    s.step(4, {face(ThePlayer, South), arriveAt({224, 512}, North), text(326)});
    s.step(5, {walk(ThePlayer, {240, 560}), walk(Kyle, {240, 528}).after(8)});
    s.step(6, {setStage(Kyle, 3.1_stage), fadeTo(rm_village1)});

    s.resumesIn(rm_village1, 3.1_stage, 7, {place(ThePlayer, {640, 320}, North), spawn(Kyle, {640, 288}, South)});
    s.step(7, {text(328)});
    s.step(8, {walk(ThePlayer, {1200, 1008}), walk(Kyle, {1168, 1008}).after(8)});
    // The stage can stay at 3.1 because the room differs. It moves to 3.2 only when this house is
    // loaded a second time.
    s.step(9, {face(ThePlayer, North), fadeTo(rm_house2)});

    s.resumesIn(rm_house2, 3.1_stage, 10, atHome);
    s.step(10, {text(329)});
    s.step(11, {walk(ThePlayer, {112, 176})});
    s.step(12, {face(ThePlayer, North), waitFor(30)});
    s.step(13, {walk(ThePlayer, beforeTheMat)});
    s.step(14, {face(ThePlayer, North), text(330)});
    s.step(15, {setStage(Kyle, 3.2_stage), reload()});

    s.resumesIn(rm_house2, 3.2_stage, 16, atHome);
    s.step(16, {arriveAt({256, 352}, North), text(331)});
    s.step(17, {setStage(Kyle, 4_stage), endHere()});
}

// The first hen chases Kyle along the nests.
void firstMarried(Scene& s) {
    // Owning a chicken is a condition because the steps below walk the first hen about.
    s.startsIn(rm_coop, hours(8, 16) && ownsA(AnimalKind::chicken),
               {amongTheHens(), spawn(Kyle, {192, 160}, West), viewFollows(Kyle), music(Music::troubled)});
    s.step(0, {text(336)});
    s.step(1, {walk(firstHen, {464, 176}), walk(Kyle, {496, 176})});
    s.step(2, {face(Kyle, West), text(337)});
    s.step(3, {walk(ThePlayer, {464, 208})});
    // The hen has to leave {464, 176} now, as Kyle takes that very spot in the next step, facing
    // the player one tile below.
    s.step(4, {face(ThePlayer, North), walk(firstHen, {176, 176})});
    s.step(5, {walk(Kyle, {464, 176})});
    s.step(6, {face(Kyle, South), text(338)});
    s.step(7, {setStage(Kyle, 5_stage), endAt(rm_coop, {288, 320}, North)});
}

// A double date with Jennifer and Charlie, too close to Kaitlyn's windows.
void secondMarried(Scene& s) {
    constexpr Point outOfTheDoor = farmhouseDoor + halfTile;

    s.startsIn(rm_farmhouse, hours(10, 18),
               {place(ThePlayer, {256, 192}, West), spawn(Kyle, {224, 192}, East), viewAt({64, 128}), music(Music::love)});
    s.step(0, {walkIn(Jennifer, farmhouseDoor, {368, 304})});
    s.step(1, {face(Jennifer, West), walkIn(Charlie, farmhouseDoor, {368, 336})});
    s.step(2, {face(Charlie, West), text(340)});
    // Kyle lines up with Jennifer at y 304 and the player with Charlie at y 336, one tile to their
    // left, so the couples face each other when Kyle and the player turn east.
    s.step(3, {walk(ThePlayer, {336, 336}), walk(Kyle, {336, 304}).after(8)});
    s.step(4, {bothFace(Kyle, East), text(341)});
    // Charlie stands next to Jennifer, so his tile is blocked to send her round him. It is freed
    // again before he follows her out.
    s.step(5, {block(Charlie), walk(Jennifer, outOfTheDoor)});
    s.step(6, {dismiss(Jennifer), text(342)});
    s.step(7, {unblockAll(), walk(Charlie, outOfTheDoor)});
    s.step(8, {dismiss(Charlie), text(343)});
    s.step(9, {setStage(Kyle, 5.1_stage), fadeTo(rm_forest)});

    s.resumesIn(rm_forest, 5.1_stage, 10, {place(ThePlayer, {224, 320}, South), spawn(Kyle, {224, 352}, North)});
    s.step(10, {text(344)});
    s.step(11, {walkIn(Jennifer, {64, 320}, {208, 336}), walkIn(Charlie, {64, 352}, {208, 368})});
    s.step(12, {bothFace(Kyle, West), text(345)});
    s.step(13, {fadeTo(rm_private)});

    s.resumesIn(rm_private, 5.1_stage, 14,
                {place(ThePlayer, {160, 704}, East), spawn(Kyle, {192, 704}, West), spawn(Jennifer, {192, 736}, West),
                 spawn(Charlie, {160, 736}, East)});
    s.step(14, {text(346)});
    s.step(15, {run(Kyle, {528, 688})});
    s.step(16, {face(Jennifer, East), run(Kyle, {208, 688})});
    s.step(17, {face(Kyle, South), face(Jennifer, North), face(Charlie, North), face(ThePlayer, North), text(347)});
    s.step(18, {face(Kyle, North), walkIn(Kaitlyn, {160, 416}, {176, 656})});
    s.step(19, {text(348)});
    // {176, 432} is the centre of the tile at {160, 416} where she came in, so she goes back the
    // way she came.
    s.step(20, {walk(Kaitlyn, {176, 432})});
    s.step(21, {face(Kyle, South), text(349)});
    s.step(22, {fadeTo(rm_farmhouse)});

    // The scene also began in this room, but before stage 5.1 was set, so this entry cannot be
    // mistaken for the opening.
    s.resumesIn(rm_farmhouse, 5.1_stage, 23, {place(ThePlayer, {128, 288}, East), spawn(Kyle, {160, 288}, West)});
    s.step(23, {text(350)});
    s.step(24, {setStage(Kyle, 6_stage), endAtHome()});
}

}  // namespace

void addKyleScenes(SceneBook& book) {
    // The position in the list has to match the stage each scene starts from, 0 for the first and
    // 5 for the last.
    addLoveStory(book, Kyle, {firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried});
}

}  // namespace furrow
