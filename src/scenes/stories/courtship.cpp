// The confession, the proposal and the wedding, which all ten candidates play the same way.
#include "eventtext/courtship.h"

#include "scenes/stories.h"
#include "world/world.h"

namespace furrow {
namespace {

// Stages between the whole ones. The first date asks for 2.05 and the first married event for 4.3,
// so each ending here opens the way to the next event. 4.05 marks a proposal that has moved to
// another room, and the director's thresholds have no entry for it.
constexpr Stage confessed = 2.05_stage, atTheProposalPlace = 4.05_stage, proposed = 4.3_stage;

// The couple stand side by side. On the farm they walk there; elsewhere the scene fades to them.
struct ProposalPlace {
    RoomId room;
    Point player, candidate;
};

struct Courtship {
    // The first text; Kaitlyn alone also uses the two after it, so hers are 114 to 116.
    int confessionText;
    ProposalPlace place;
};

// Indexed by the Villager value, so the rows must keep the order of those values. The names at the
// ends are only comments; nothing checks them.
constexpr std::array<Courtship, candidates.size()> courtships{{
    {30, {rm_farm, {320, 960}, {288, 960}}},           // Lenna
    {77, {rm_mines, {224, 256}, {192, 256}}},          // Vanessa
    {114, {rm_private, {352, 512}, {320, 512}}},       // Kaitlyn
    {167, {rm_forest, {2400, 288}, {2368, 288}}},      // Isabella
    {208, {rm_village2, {864, 768}, {832, 768}}},      // Rachel
    {250, {rm_festival, {640, 96}, {672, 96}}},        // Jacob
    {283, {rm_farm, {704, 1120}, {736, 1120}}},        // Malcolm
    {312, {rm_festival, {416, 640}, {448, 640}}},      // Kyle
    {366, {rm_forest, {480, 160}, {512, 160}}},        // Daniel
    {406, {rm_restaurant, {160, 224}, {192, 224}}},    // Rick
}};

// Two rows of seven, with an aisle between x 416 and 512.
using Guests = std::array<Villager, 14>;
// The gap leaves x 448 and 480 free, where the couple stand for the vows.
constexpr std::array<int, 7> seatColumns{320, 352, 384, 416, 512, 544, 576};
constexpr int firstSeatRow = 512;
// The arch, the couple and both rows of guests, all above the text box.
constexpr Point overTheAisle{256, 360};

// One row per candidate, in the order of `courtships`: the other nine candidates and five more
// villagers. The candidate is left out, as is Jennifer, because the wedding spawns both at the
// front.
constexpr std::array<Guests, candidates.size()> guestLists{{
    {Rick, Jacob, Vanessa, Isabella, Daniel, Malcolm, Kyle, Bertha, Rachel, Jones, Charlie, Kaitlyn, Margaret, Kurtis},
    {Rick, Jacob, Lenna, Isabella, Daniel, Malcolm, Kyle, Bertha, Rachel, Jones, Charlie, Kaitlyn, Margaret, Kurtis},
    {Rick, Jacob, Vanessa, Isabella, Daniel, Malcolm, Kyle, Bertha, Rachel, Jones, Charlie, Lenna, Margaret, Kurtis},
    {Rick, Jacob, Lenna, Vanessa, Daniel, Malcolm, Kyle, Bertha, Rachel, Jones, Charlie, Kaitlyn, Margaret, Kurtis},
    {Rick, Jacob, Lenna, Vanessa, Daniel, Malcolm, Kyle, Bertha, Isabella, Jones, Charlie, Kaitlyn, Margaret, Kurtis},
    {Rick, Rachel, Lenna, Vanessa, Daniel, Malcolm, Kyle, Bertha, Isabella, Jones, Charlie, Kaitlyn, Margaret, Kurtis},
    {Rick, Rachel, Lenna, Vanessa, Daniel, Jacob, Kyle, Bertha, Isabella, Jones, Charlie, Kaitlyn, Margaret, Kurtis},
    {Rick, Rachel, Lenna, Vanessa, Daniel, Malcolm, Jacob, Bertha, Isabella, Jones, Charlie, Kaitlyn, Margaret, Kurtis},
    {Rick, Rachel, Lenna, Vanessa, Kyle, Malcolm, Jacob, Bertha, Isabella, Jones, Charlie, Kaitlyn, Margaret, Kurtis},
    {Daniel, Rachel, Lenna, Vanessa, Kyle, Malcolm, Jacob, Bertha, Isabella, Jones, Charlie, Kaitlyn, Margaret, Kurtis},
}};

Condition canAfford(int ring) {
    return stateIs([=](const GameState& state) { return state.gold >= ring; });
}

void addConfession(Scene& s, Villager candidate) {
    const int firstText = courtships[candidate].confessionText;
    // A walk's goal, kept by name because Kaitlyn returns to it in step 4.
    constexpr Point beforeThePlayer{176, 208};
    s.startsIn(rm_farm, !hasPartner() && hours(6, 22) && canAfford(datingRingCost), {place(ThePlayer, {160, 160}, North)});
    s.step(0, {walkIn(candidate, farmGate, beforeThePlayer)});
    s.step(1, {faceEachOther(candidate), text(firstText)});
    // Kaitlyn loses her nerve once, and comes back.
    if (candidate == Kaitlyn) {
        s.step(2, {walk(Kaitlyn, {240, 240})});
        s.step(3, {text(firstText + 1)});
        s.step(4, {walk(Kaitlyn, beforeThePlayer)});
        s.step(5, {face(Kaitlyn, North), text(firstText + 2)});
    }
    // Kaitlyn's four extra steps move the ending from 2 to 6. The stage is set before the farm is
    // entered again, or the trigger, which asks for stage 2, could match once more.
    s.step(candidate == Kaitlyn ? 6 : 2, {setStage(candidate, confessed), endOnTheFarm()});
}

Cue weddingGuests(Villager candidate) {
    Cues guests;
    for (std::size_t seat = 0; const Villager guest : guestLists[candidate]) {
        // Seats 0 to 6 fill the first row and 7 to 13 the one a tile lower. Seat 9 is in column 9
        // % 7 = 2, so its x is 384.
        const Point at{seatColumns[seat % seatColumns.size()], firstSeatRow + (seat < seatColumns.size() ? 0 : tileSize)};
        guests.push_back(spawn(guest, at, North));
        ++seat;
    }
    guests.push_back(hold(AllWalkers, Hold::free));
    return all(guests);
}

void addProposal(Scene& s, Villager candidate) {
    const auto [room, playerSpot, candidateSpot] = courtships[candidate].place;
    // The texts lie in a row around the replies: invitation and question are the two before, the
    // vows the one after.
    const int replies = proposalReplies[candidate], invitation = replies - 2, question = replies - 1, vows = replies + 1;
    const Condition outOfDebt = stateIs([](const GameState& state) { return state.debt <= 0; });

    startsWithACaller(s, hours(6, 16) && canAfford(weddingRingCost) && outOfDebt, candidate, text(invitation));
    if (room == rm_farm) {
        // On the farm there is no room change, so step 3 follows directly; the other branch
        // reaches the same step through resumesIn.
        s.step(2, {walk(ThePlayer, playerSpot + halfTile).after(8), walk(candidate, candidateSpot + halfTile)});
    } else {
        s.step(2, {setStage(candidate, atTheProposalPlace), fadeTo(room)});
        s.resumesIn(room, atTheProposalPlace, 3, {place(ThePlayer, playerSpot), spawn(candidate, candidateSpot), faceEachOther(candidate)});
    }
    s.step(3, {faceEachOther(candidate), text(question)});
    // The shared step numbers must differ from each other and from 0 to 3 and 5, or Scene::step
    // throws while the book is built.
    s.step(scene::weddingStep, {fadeTo(rm_festival)});

    // The guests come first, so the hold on AllWalkers that ends their cue runs before Jennifer
    // and the candidate are there.
    s.resumesIn(rm_festival, weddingPending, 5,
                {&World::decorateForWedding, weddingGuests(candidate), place(ThePlayer, {480, 448}, West),
                 spawn(Jennifer, {464, 416}, South), spawn(candidate, {448, 448}, East), viewAt(overTheAisle),
                 music(Music::love)});
    s.step(5, {text(vows)});
    s.step(scene::proposalEndStep, {setStage(candidate, proposed), candidate == Kaitlyn ? endAtTheMansion() : endOnTheFarm()});
}

}  // namespace

void addCourtshipScenes(SceneBook& book) {
    for (const Villager candidate : candidates) {
        addConfession(book.heartEvent(candidate, Heart::confession), candidate);
        addProposal(book.heartEvent(candidate, Heart::proposal), candidate);
    }
}

}  // namespace furrow
