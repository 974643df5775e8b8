// The two evenings that belong to the player and their partner: Couple's Day and New Year's Eve.
#include "scenes/crowd.h"
#include "scenes/stories.h"

namespace furrow {
namespace {

// Builds two scenes for each marriage candidate, both chosen by who the player's partner is. The
// date opens in the room its table row names, and only once the invitation has been accepted; the
// countdown gathers its crowd whatever the answer and plays its steps only after a yes. Both
// finish through one shared cue, which marks the festival as played and pays the friendship
// points. A candidate's enum value serves as table index and as text offset, so the enum's order
// ties the data together.
constexpr int eveningTogetherPoints = 3000;

Condition invitationAccepted() {
    return stateIs([](const GameState& state) { return state.festival_occur == takingPart; });
}

Condition partnerIs(std::optional<Villager> candidate) {
    // The candidate is captured by copy because the lambda outlives this call; a reference to the
    // parameter would dangle. An empty partner() never equals a real villager.
    return stateIs([=](const GameState& state) { return state.partner() == candidate; });
}

Cue eveningSpentWith(Villager partner) {
    // Once festival_occur moves on from takingPart, invitationAccepted() no longer holds, so the
    // date cannot open a second time.
    return all({change([](GameState& state) { state.festival_occur = partPlayed; }), addFriendship(partner, eveningTogetherPoints)});
}

struct Outing {
    RoomId room;
    Point player;
    Direction playerFacing;
    Point partner;
    Direction partnerFacing;
    int text;
};

// Rows are looked up by Villager value and must keep the enum's order; two swapped rows would
// still compile. Texts jump from 463 to 466 because Malcolm's extra steps use 464 and 465.
constexpr std::array<Outing, candidates.size()> outings{{
    {rm_forest, {1344, 480}, East, {1376, 480}, West, 457},     // Lenna
    {rm_farm, {256, 1280}, East, {288, 1280}, West, 458},       // Vanessa
    {rm_village1, {352, 736}, South, {352, 768}, North, 459},   // Kaitlyn
    {rm_village2, {352, 320}, East, {384, 320}, West, 460},     // Isabella
    {rm_festival, {704, 160}, East, {736, 160}, West, 461},     // Rachel
    {rm_farm, {896, 1280}, East, {928, 1280}, West, 462},       // Jacob
    {rm_farm, {480, 1280}, South, {512, 1280}, South, 463},     // Malcolm
    {rm_mines, {416, 352}, East, {448, 352}, West, 466},        // Kyle
    {rm_farmhouse, {416, 128}, East, {448, 128}, West, 467},    // Daniel
    {rm_farmhouse, {288, 128}, South, {288, 160}, North, 468},  // Rick
}};

void addDate(Scene& s, Villager partner) {
    const Outing& outing = outings[partner];
    s.startsIn(outing.room, on(couplesDay) && hours(datesBegin, datesEnd) && partnerIs(partner) && invitationAccepted(),
               {place(ThePlayer, outing.player, outing.playerFacing), spawn(partner, outing.partner, outing.partnerFacing),
                music(Music::love)});
    s.step(0, {text(outing.text)});

    // Jennifer has views on fishing as a date, and Charlie has to take her away.
    if (partner == Malcolm) {
        s.step(1, {walkIn(Charlie, {416, 960}, {432, 1168}), walkIn(Jennifer, {448, 960}, {464, 1168})});
        s.step(2, {viewAt({256, 1100}), text(464)});
        s.step(3, {walk(Charlie, {432, 1104}), walk(Jennifer, {464, 1104})});
        s.step(4, {viewAt({256, 1136}), text(465)});
    }
    // Malcolm's extra steps fill 1 to 4, so his closing step is 5; for the others it follows step
    // 0 directly.
    s.step(partner == Malcolm ? 5 : 1, {eveningSpentWith(partner), when(relationIs(Kaitlyn, Relation::married), endAtTheMansion(), endOnTheFarm())});
}

constexpr Crowd revellers{{
    {Lenna, {608, 192}, East}, {Vanessa, {320, 224}, South}, {Kaitlyn, {640, 448}, West}, {Isabella, {352, 320}, West},
    {Rachel, {288, 448}, East}, {Jacob, {640, 192}, West}, {Malcolm, {544, 352}, North}, {Kyle, {544, 320}, South},
    {Daniel, {320, 256}, North}, {Rick, {576, 352}, West}, {Bertha, {320, 320}, East}, {Jennifer, {416, 384}, East},
    {Margaret, {608, 416}, South}, {Jones, {320, 448}, West}, {Charlie, {448, 384}, West}, {Kurtis, {608, 448}, North},
}};

// There is no step 0: the opening cue itself starts step 1, and only for a couple who accepted.
// Otherwise the crowd simply stands there.
void addCountdown(Scene& s, Villager partner) {
    // The village gathers for a single player too; the first of the ten scenes sees to that.
    const Condition ours = partner == candidates.front() ? partnerIs(partner) || !hasPartner() : partnerIs(partner);
    s.opens({Opening::Kind::trigger, rm_festival, on(newYearsEve) && hours(festivalCloses, 24) && ours, all({
        gather(revellers, Hold::crowd),
        when(hasPartner() && invitationAccepted(),
             all({s.begin(1), place(ThePlayer, {448, 256}, East), place(partner, {480, 256}, West), setTime(lastMoment)})),
    })});
    // Ten texts in a row: value 0 reads 471, value 9 reads 480.
    s.step(1, {text(471 + partner)});
    s.step(2, {eveningSpentWith(partner), endScene(), nextDay()});
}

}  // namespace

void addHolidayScenes(SceneBook& book) {
    for (const Villager partner : candidates) {
        addDate(book.scene(scene::couplesDate(partner)), partner);
        addCountdown(book.scene(scene::countdown(partner)), partner);
    }
}

}  // namespace furrow
