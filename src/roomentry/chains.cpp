/*
 * Lists, room by room, the scenes that can start or resume there, as chains of links in a fixed
 * order. Small helpers build the links: starts() and resumes() choose the kind of opening, while
 * alone() and handOn() set further flags on it. A scene is known by its number, which is either a
 * named constant or the result of heartEvent() for a candidate and a stage. chains() gathers
 * everything into one table that is built once and then only read, so this code holds data and
 * decides nothing about which scene plays.
 */
#include "roomentry/chains.h"

namespace furrow {
namespace {

using namespace scene;
using enum Heart;

// A link of the trigger kind, with its remaining fields left at their defaults. It differs from
// handOn() in those fields alone, so the same number can be listed both ways: `opening` goes
// through starts() on the farm and through handOn() in the farmhouse.
Link starts(int number) {
    return {number, Opening::Kind::trigger};
}

// Lets the table name a heart event by candidate and stage. The number comes from heartEvent(), as
// it does in the matching resumes(), so both forms of one event carry the same number and cannot
// drift apart.
Link starts(Villager candidate, Heart event) {
    return starts(heartEvent(candidate, event));
}

// The counterpart of starts() for a scene that is taken up again. A scene that moves between rooms
// has a starting link in one and resuming links in others: Kaitlyn's `firstMarried` starts in
// rm_mansion2 and resumes in rm_village1, rm_itemshop, rm_restaurant, rm_private and rm_mansion. A
// change to such a scene's route has to be made in each of those rooms.
Link resumes(int number) {
    return {number, Opening::Kind::resume};
}

// Takes the same pair as the starts() for heart events, so a start and its resumptions can be
// matched by reading the table.
Link resumes(Villager candidate, Heart event) {
    return resumes(heartEvent(candidate, event));
}

// Wraps a finished link of either kind and sets `last`, leaving its number and kind as they were.
// The link is taken by value, so it is a copy that changes. The table uses it for three links, all
// in the farm's first chain: the resumed payment, the first payment and the started payment.
Link alone(Link link) {
    link.last = true;
    return link;
}

// A trigger link like that of starts(), but with the two values after the kind set to true as
// well. They are given by position, so a field put in front of them in Link would shift their
// meaning without a word at this call. The farmhouse uses it for fourteen scenes, which the farm's
// first chain lists in the same order through starts(); a scene added to or dropped from one list
// needs a look at the other.
Link handOn(int number) {
    return {number, Opening::Kind::trigger, true, true};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. A room can own several chains: rm_farm has three and rm_farmhouse two, and a search that
// stopped at the first match would miss the rest. Links keep the order written here, and a number
// may stand twice in a chain, once for each kind. On the farm Lenna's `secondDate` is listed to
// resume ahead of its start, while in rm_animalshop Malcolm's `firstDate` is listed the other way
// round. Keep such orders when adding links.
const std::vector<Chain>& chains() {
    // clang-format off
    static const std::vector<Chain> all{
        {rm_farm, {
            starts(opening), alone(resumes(payment)), starts(animalsAdvice), starts(creditorCalls),
            starts(fishingFestivalNews), starts(cropFestivalNews), starts(chickenFestivalNews),
            alone(starts(firstPayment)), alone(starts(payment)), starts(couplesDayNews), starts(mineOpens),
            starts(foundersDayNews), starts(cowFestivalNews), starts(sheepFestivalNews), starts(newYearNews),
            starts(fishingCeremony), starts(couplesDate(Vanessa)),
        }},
        {rm_farm, {
            starts(couplesDate(Jacob)),
        }},
        {rm_farm, {
            starts(couplesDate(Malcolm)), resumes(Lenna, secondFriendship), resumes(Lenna, secondDate),
            resumes(Lenna, secondMarried), resumes(Kaitlyn, secondFriendship), resumes(Rachel, secondDate),
            resumes(Jacob, secondDate), resumes(Malcolm, secondFriendship), starts(Lenna, secondDate),
            starts(Lenna, confession), starts(Lenna, proposal), starts(Vanessa, confession),
            starts(Vanessa, secondDate), starts(Vanessa, proposal), starts(Kaitlyn, firstFriendship),
            starts(Kaitlyn, confession), starts(Kaitlyn, proposal), starts(Isabella, secondFriendship),
            starts(Isabella, confession), starts(Isabella, secondDate), starts(Isabella, proposal),
            starts(Rachel, confession), starts(Rachel, firstDate), starts(Rachel, proposal),
            starts(Jacob, confession), starts(Jacob, proposal), starts(Malcolm, secondFriendship),
            starts(Malcolm, confession), starts(Malcolm, secondDate), starts(Malcolm, proposal),
            starts(Kyle, confession), starts(Kyle, proposal), starts(Daniel, secondFriendship),
            starts(Daniel, confession), starts(Daniel, proposal), starts(Daniel, secondMarried),
            starts(Rick, confession), starts(Rick, secondDate), starts(Rick, proposal),
        }},
        {rm_farmhouse, {
            handOn(opening), handOn(animalsAdvice), handOn(creditorCalls), handOn(fishingFestivalNews),
            handOn(cropFestivalNews), handOn(chickenFestivalNews), handOn(firstPayment), handOn(payment),
            handOn(couplesDayNews), handOn(mineOpens), handOn(foundersDayNews), handOn(cowFestivalNews),
            handOn(sheepFestivalNews), handOn(newYearNews), starts(couplesDate(Daniel)),
        }},
        {rm_farmhouse, {
            starts(couplesDate(Rick)), resumes(Lenna, firstMarried), resumes(Vanessa, secondDate),
            resumes(Isabella, firstMarried), resumes(Rachel, secondFriendship),
            resumes(Rachel, secondMarried), resumes(Malcolm, firstMarried), resumes(Kyle, secondMarried),
            resumes(Daniel, secondMarried), resumes(Rick, secondFriendship), resumes(Rick, firstMarried),
            resumes(Rick, secondMarried), starts(Lenna, firstMarried), starts(Lenna, secondMarried),
            starts(Vanessa, secondMarried), starts(Kaitlyn, secondDate), starts(Isabella, firstMarried),
            starts(Rachel, firstMarried), starts(Rachel, secondMarried), starts(Jacob, secondMarried),
            starts(Malcolm, firstMarried), starts(Kyle, secondMarried), starts(Daniel, firstMarried),
            starts(Rick, secondFriendship), starts(Rick, firstMarried),
        }},
        {rm_village1, {
            starts(couplesDate(Kaitlyn)), resumes(Lenna, secondDate), resumes(Kaitlyn, firstMarried),
            resumes(Isabella, secondDate), resumes(Malcolm, secondMarried), resumes(Kyle, secondDate),
            resumes(Daniel, firstFriendship),
        }},
        {rm_itemshop, {
            resumes(Lenna, firstFriendship), resumes(Lenna, firstDate), resumes(Kaitlyn, firstMarried),
            resumes(Jacob, firstDate), resumes(Jacob, secondMarried), resumes(Malcolm, firstMarried),
            starts(Lenna, firstFriendship), starts(Lenna, firstDate), starts(Jacob, firstFriendship),
            starts(Jacob, secondFriendship), starts(Jacob, firstDate),
        }},
        {rm_shipping, {
            resumes(Rachel, secondDate), starts(Lenna, secondFriendship), starts(Isabella, firstDate),
            starts(Rachel, firstFriendship), starts(Rachel, secondFriendship), starts(Rachel, secondDate),
        }},
        {rm_house2, {
            starts(Kyle, firstDate), resumes(Kyle, secondDate),
        }},
        {rm_house3, {
            starts(Vanessa, firstDate),
        }},
        {rm_clothing, {
            starts(Jacob, firstMarried),
        }},
        {rm_blacksmith, {
            resumes(Vanessa, firstFriendship), starts(Vanessa, firstFriendship), starts(Daniel, firstDate),
        }},
        {rm_village2, {
            starts(couplesDate(Isabella)), resumes(Lenna, secondDate), resumes(Isabella, secondDate),
            resumes(Rachel, proposal), resumes(Rachel, firstMarried), resumes(Malcolm, secondMarried),
        }},
        {rm_beach, {
            starts(Malcolm, firstFriendship), starts(Malcolm, secondMarried),
        }},
        {rm_library, {
            resumes(Isabella, secondDate), resumes(Rachel, firstDate), resumes(Rachel, secondMarried),
            resumes(Daniel, secondMarried),
        }},
        {rm_restaurant, {
            resumes(Lenna, firstDate), resumes(Kaitlyn, firstDate), resumes(Kaitlyn, firstMarried),
            resumes(Rachel, firstMarried), resumes(Jacob, firstDate), resumes(Kyle, firstDate),
            starts(Rick, firstFriendship), resumes(Rick, firstFriendship), starts(Rick, firstDate),
            resumes(Rick, firstDate), resumes(Rick, proposal), starts(Rick, secondMarried),
        }},
        {rm_animalshop, {
            starts(Malcolm, firstDate), resumes(Malcolm, firstDate), starts(Daniel, firstFriendship),
        }},
        {rm_forest, {
            starts(couplesDate(Lenna)), resumes(Lenna, secondDate), resumes(Isabella, secondFriendship),
            resumes(Isabella, secondDate), resumes(Isabella, proposal), resumes(Malcolm, secondMarried),
            resumes(Kyle, secondMarried), resumes(Daniel, firstFriendship), resumes(Daniel, proposal),
            resumes(Daniel, firstMarried), starts(Isabella, secondMarried),
        }},
        {rm_private, {
            resumes(Lenna, secondDate), resumes(Vanessa, secondMarried), resumes(Kaitlyn, secondFriendship),
            resumes(Kaitlyn, proposal), resumes(Kaitlyn, firstMarried), resumes(Malcolm, secondMarried),
            resumes(Kyle, secondMarried), starts(Kaitlyn, secondMarried),
        }},
        {rm_house5, {
            starts(Isabella, firstFriendship), resumes(Isabella, firstFriendship),
            resumes(Isabella, firstDate), resumes(Isabella, secondDate), resumes(Isabella, secondMarried),
        }},
        {rm_festival, {
            starts(chickenCeremony), starts(cowCeremony), starts(sheepCeremony), starts(cropCeremony),
            starts(countdown(Lenna)), starts(countdown(Vanessa)), starts(countdown(Kaitlyn)),
            starts(countdown(Isabella)), starts(countdown(Rachel)), starts(countdown(Jacob)),
            starts(countdown(Malcolm)), starts(countdown(Kyle)), starts(countdown(Daniel)),
            starts(countdown(Rick)), starts(couplesDate(Rachel)), resumes(Lenna, secondDate),
            resumes(Lenna, proposal), resumes(Vanessa, proposal), resumes(Kaitlyn, proposal),
            resumes(Isabella, secondDate), resumes(Isabella, proposal), resumes(Rachel, proposal),
            resumes(Jacob, proposal), resumes(Malcolm, proposal), starts(Kyle, firstFriendship),
            resumes(Kyle, secondFriendship), resumes(Kyle, proposal), resumes(Daniel, proposal),
            resumes(Rick, proposal), starts(Kyle, secondFriendship),
        }},
        {rm_mansion, {
            starts(Kaitlyn, secondFriendship), starts(Kaitlyn, firstDate), resumes(Kaitlyn, firstMarried),
        }},
        {rm_mansion2, {
            resumes(payment), starts(Kaitlyn, firstMarried),
        }},
        {rm_mines, {
            starts(couplesDate(Kyle)), resumes(Vanessa, proposal), starts(Vanessa, secondFriendship),
            starts(Kyle, secondDate),
        }},
        {rm_coop, {
            starts(oneAnimalDied), starts(severalAnimalsDied), starts(Vanessa, firstMarried),
            starts(Kyle, firstMarried),
        }},
        {rm_barn, {
            starts(oneAnimalDied), starts(severalAnimalsDied), starts(Jacob, secondDate),
            starts(Daniel, secondDate),
        }},
    };
    // clang-format on
    return all;
}

}  // namespace furrow
