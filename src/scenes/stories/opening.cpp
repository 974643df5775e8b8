// A new game: the player comes down the farm path, and Lenna shows them round.
#include "scenes/stories.h"

namespace furrow {

void addOpeningScenes(SceneBook& book) {
    Scene& s = book.scene(scene::opening);

    s.startsIn(rm_farm, stateIs([](const GameState& state) { return state.Event[flag::opening] == 0; }), {place(ThePlayer, {448, -32})});
    s.step(0, {walk(ThePlayer, {464, 112}).after(1)});
    s.step(1, {text(4)});
    s.step(2, {walk(ThePlayer, {272, 592}).after(1)});
    s.step(3, {face(ThePlayer, North), text(5)});
    s.step(4, {walkIn(Lenna, farmPath, {304, 592})});
    s.step(5, {faceEachOther(Lenna), text(6)});

    // The house, the sea, the barn, the coop, the hives and the field, with Lenna always a little ahead.
    s.step(6, {bothFace(Lenna, North), text(8)});
    s.step(7, {walk(ThePlayer, {432, 1264}).after(16), walk(Lenna, {400, 1264})});
    s.step(8, {bothFace(Lenna, South), text(9)});
    s.step(9, {walk(ThePlayer, {304, 240}).after(24), walk(Lenna, {272, 240})});
    s.step(10, {bothFace(Lenna, North), text(10)});
    s.step(11, {walk(ThePlayer, {592, 176}).after(40), block(ThePlayer), walk(Lenna, {624, 176}), unblockAll()});
    s.step(12, {bothFace(Lenna, North), text(11)});
    s.step(13, {walk(ThePlayer, {944, 208}).after(16), walk(Lenna, {976, 208})});
    s.step(14, {bothFace(Lenna, North), text(12)});
    s.step(15, {walk(ThePlayer, {752, 304}).after(32), walk(Lenna, {720, 304})});
    s.step(16, {bothFace(Lenna, South), text(13)});

    s.step(17, {walk(ThePlayer, {496, 432}).after(8), walk(Lenna, {464, 432})});
    s.step(18, {faceEachOther(Lenna), text(14)});
    s.step(19, {change([](GameState& state) { state.Event[flag::opening] = 1; }), endOnTheFarm()});
}

}  // namespace furrow
