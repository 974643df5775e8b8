// Vanessa's heart events. Her confession and wedding are in courtship.cpp.
#include "scenes/stories.h"

namespace furrow {
namespace {

// These are the four days that firstFriendship leaves out, as that scene needs her behind the
// counter. The evening scenes, secondDate and secondMarried, test the hour alone.
Condition herDayOff() {
    return on({Tuesday, Thursday, Saturday, Sunday});
}

// The player is left to mind the smithy.
void firstFriendship(Scene& s) {
    // The hours run from 10 to 15, so 15:59 still starts the scene and 16:00 does not.
    s.startsIn(rm_blacksmith, on({Monday, Wednesday, Friday}) && hours(10, 16),
               {place(ThePlayer, smithy.door), behindTheCounter(Vanessa, smithy), music(Music::light)});
    s.step(0, {walkToTheCounter(smithy)});
    s.step(1, {face(ThePlayer, North), text(68)});
    // The in-between stage goes into the game state to outlast the reload. The resumesIn below
    // names the same 0.1 and the next step, 3, so the three must be changed together.
    s.step(2, {setStage(Vanessa, 0.1_stage), reload()});

    s.resumesIn(rm_blacksmith, 0.1_stage, 3, {place(ThePlayer, smithy.beforeTheCounter(), South)});
    s.step(3, {text(70)});
    s.step(4, {walk(ThePlayer, {528, 176})});
    s.step(5, {face(ThePlayer, North), text(71)});
    // The resumed opening places the player alone, so she must be spawned here before the next
    // step can walk her.
    s.step(6, {spawn(Vanessa, {384, 352}), text(72)});
    s.step(7, {walk(Vanessa, {496, 176})});
    s.step(8, {faceEachOther(Vanessa), text(73)});
    s.step(9, {setStage(Vanessa, 1_stage), endInside(smithy)});
}

// In the mine: who is the toughest in the village?
void secondFriendship(Scene& s) {
    s.startsIn(rm_mines, herDayOff() && hours(10, 22),
               {place(ThePlayer, mineMouth), spawn(Vanessa, {512, 160}, West), music(Music::troubled)});
    s.step(0, {walk(ThePlayer, {528, 208})});
    s.step(1, {faceEachOther(Vanessa), text(74)});
    s.step(2, {setStage(Vanessa, 2_stage), endAt(rm_mines, {224, 512}, North)});
}

// Jennifer finds the couple wanting in romance.
void firstDate(Scene& s) {
    s.startsIn(rm_house3, herDayOff() && hours(10, 22),
               {place(ThePlayer, {160, 288}), spawn(Vanessa, {256, 384}, East), spawn(Jennifer, {288, 384}, West),
                viewAt({0, 196}), music(Music::troubled)});
    s.step(0, {walk(ThePlayer, {272, 368})});
    s.step(1, {face(ThePlayer, South), text(79)});
    // Both walks start in one step, hers 8 steps late so that the player moves off first. The
    // goals share x 176 and lie 32 apart in y, which is why she then faces South to speak.
    s.step(2, {walk(ThePlayer, {176, 304}), walk(Vanessa, {176, 272}).after(8)});
    s.step(3, {face(Vanessa, South), text(81)});
    s.step(4, {setStage(Vanessa, 3_stage), endHere()});
}

// A comedy at the farmhouse, and a raid on the fridge.
void secondDate(Scene& s) {
    s.startsIn(rm_farm, hours(16, 22), {place(ThePlayer, doorstep, South), music(Music::tender)});
    s.step(0, {walkIn(Vanessa, farmPath, {304, 592})});
    s.step(1, {faceEachOther(Vanessa), text(82)});
    // The second half plays in another room, so this uses fadeTo where the smithy scene could
    // reload.
    s.step(2, {setStage(Vanessa, 3.1_stage), fadeTo(rm_farmhouse)});

    s.resumesIn(rm_farmhouse, 3.1_stage, 3, {place(ThePlayer, {288, 128}, South), spawn(Vanessa, {288, 160}, North)});
    s.step(3, {text(84)});
    s.step(4, {walk(Vanessa, {400, 144})});
    s.step(5, {face(Vanessa, North), text(85)});
    s.step(6, {walk(Vanessa, {304, 176})});
    s.step(7, {face(Vanessa, North), text(86)});
    s.step(8, {setStage(Vanessa, 4_stage), endOnTheFarm()});
}

// Vanessa tries to help with the hens, who stay in the room.
void firstMarried(Scene& s) {
    s.startsIn(rm_coop, herDayOff() && hours(8, 22) && ownsA(AnimalKind::chicken),
               {amongTheHens(), spawn(Vanessa, {192, 160}, West), music(Music::troubled)});
    s.step(0, {walk(ThePlayer, {208, 208})});
    s.step(1, {face(ThePlayer, North), text(91)});
    s.step(2, {setStage(Vanessa, 5_stage), endHere()});
}

// The dishes, and then a night walk below the mansion.
void secondMarried(Scene& s) {
    s.startsIn(rm_farmhouse, hours(16, 22),
               {place(ThePlayer, {224, 192}, East), spawn(Vanessa, {256, 192}, West), viewAt({96, 48}), music(Music::love)});
    s.step(0, {text(93)});
    s.step(1, {walk(Vanessa, {464, 144})});
    s.step(2, {face(Vanessa, North), text(94)});
    s.step(3, {walk(Vanessa, {272, 208})});
    s.step(4, {face(Vanessa, West), text(95)});
    // The clock moves forward but never back: a scene begun at 16:00 jumps to 21:00, while one
    // begun at 21:30 keeps its time.
    s.step(5, {setStage(Vanessa, 5.1_stage), raiseTime(clockTime(21)), fadeTo(rm_private)});

    s.resumesIn(rm_private, 5.1_stage, 6, {place(ThePlayer, {256, 736}, West), spawn(Vanessa, {224, 736}, East)});
    s.step(6, {text(96)});
    s.step(7, {walkIn(Kurtis, {160, 384}, {240, 688})});
    s.step(8, {face(Kurtis, South), text(97)});
    // He leaves by the point where he came in. The goal is 16 more each way than {160, 384}
    // because a walk aims the figure's centre, not its position.
    s.step(9, {walk(Kurtis, {176, 400})});
    s.step(10, {faceEachOther(Vanessa), text(98)});
    s.step(11, {setStage(Vanessa, 6_stage), endAtHome()});
}

}  // namespace

void addVanessaScenes(SceneBook& book) {
    // The list follows the whole stages that the scenes set in their last step, 1 to 6.
    addLoveStory(book, Vanessa, {firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried});
}

}  // namespace furrow
