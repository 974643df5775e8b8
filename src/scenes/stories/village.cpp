// The mornings on which somebody calls at the farm with news, and the bad news in the coop and the barn.
#include "game/animals.h"
#include "scenes/stories.h"

namespace furrow {
namespace {

struct Call {
    int scene;
    std::size_t flag;  // the entry of `Event` that remembers it
    Date date;
    Villager caller;
    int text;
    // Adds hasPartner() to the opening's test, so without a partner the day passes with no call.
    bool needsPartner = false;
};

constexpr std::array<Call, 11> calls{{
    {scene::animalsAdvice, 1, {Spring, 2}, Daniel, 435},
    {scene::creditorCalls, 2, {Spring, 5}, Lenna, 436},
    {scene::fishingFestivalNews, 3, {Spring, 8}, Malcolm, 439},
    {scene::cropFestivalNews, 4, {Spring, 9}, Isabella, 440},
    {scene::chickenFestivalNews, 5, {Spring, 13}, Daniel, 441},
    {scene::couplesDayNews, 8, couplesDay, Jennifer, 448, true},
    {scene::mineOpens, flag::mineOpen, {Summer, 8}, Vanessa, 449},
    {scene::foundersDayNews, 10, {Summer, 10}, Lenna, 450},
    {scene::cowFestivalNews, 11, {Fall, 2}, Daniel, 451},
    {scene::sheepFestivalNews, 12, {Fall, 22}, Daniel, 452},
    {scene::newYearNews, 13, {Winter, 30}, Jennifer, 453, true},
}};

// The call is pending while its flag is 0 and the date matches. The flag is set in the last step,
// which keeps the same news from starting again that day.
void addCall(Scene& s, const Call& call) {
    const Condition pending = stateIs([=](const GameState& state) { return state.Event[call.flag] == 0; });
    startsWithACaller(s, pending && on(call.date) && (call.needsPartner ? hasPartner() : Condition()), call.caller, text(call.text));

    // Kaitlyn interrupts Lenna with the debt, and leaves her fuming.
    const bool interrupted = call.scene == scene::creditorCalls;
    // The creditor's scene puts four more steps, 2 to 5, before the closing one, which therefore
    // moves from step 2 to step 6.
    if (interrupted) {
        // Blocking the cells under the player and Lenna makes Kaitlyn's path go around them.
        s.step(2, {block(ThePlayer), block(Lenna), walkIn(Kaitlyn, farmPath, {240, 656})});
        s.step(3, {bothFace(Lenna, South), face(Kaitlyn, North), text(437)});
        s.step(4, {walk(Kaitlyn, farmPath + halfTile)});
        s.step(5, {faceEachOther(Lenna), text(438)});
    }
    s.step(interrupted ? 6 : 2, {change([=](GameState& state) { state.Event[call.flag] = 1; }), endOnTheFarm()});
}

// A slot counts when its life is exactly 0; each comparison adds 0 or 1.
int deadAmong(const GameState& state, const std::vector<AnimalKind>& kinds) {
    int dead = 0;
    for (const AnimalKind kind : kinds)
        for (std::size_t slot = 0; slot < species(kind).slots; ++slot) dead += animal(state, {kind, slot}).life == 0;
    return dead;
}

// Each building tells only of its own animals. The living stay in their pens meanwhile.
void addDeathNotice(Scene& s, bool several, int notice) {
    // The inner lambdas copy the kinds and the flag because they run long after this function has
    // returned.
    const auto noticeIn = [&](RoomId room, const std::vector<AnimalKind>& kinds) {
        // One dead animal suits the first notice and two or more the second, so both never hold
        // for one building. A dead cow and a dead sheep make 2 in the barn and call for the
        // second.
        const Condition found = stateIs([=](const GameState& state) { return several ? deadAmong(state, kinds) > 1 : deadAmong(state, kinds) == 1; });
        // The dead are cleared before step 0 begins, since the test would otherwise still count
        // them the next time it is made.
        s.opens({Opening::Kind::trigger, room, found, all({change([=](GameState& state) { clearDeadAnimals(state, kinds); }), s.begin(0)})});
    };
    noticeIn(rm_coop, {AnimalKind::chicken});
    noticeIn(rm_barn, {AnimalKind::cow, AnimalKind::sheep});
    s.step(0, {text(notice)});
    s.step(1, {endHere()});
}

}  // namespace

void addVillageScenes(SceneBook& book) {
    for (const Call& call : calls) addCall(book.scene(call.scene), call);
    addDeathNotice(book.scene(scene::oneAnimalDied), false, 481);
    addDeathNotice(book.scene(scene::severalAnimalsDied), true, 482);
}

}  // namespace furrow
