// The five contests: the day's crowd, and the ceremony for a player who has entered.
#include "game/podium.h"
#include "scenes/crowd.h"
#include "scenes/stories.h"
#include "world/world.h"

namespace furrow {
namespace {

constexpr Point judgeOnTheShore{416, 928}, judgeInTheSquare{448, 160};

// Sized by the list of villagers. An entry left out would still compile; the array would be filled
// up with a zeroed Spot.
constexpr Crowd anglers{{
    {Isabella, {608, 1280}, East}, {Jennifer, {896, 1280}}, {Charlie, {928, 1280}}, {Jacob, {224, 1280}},
    {Rick, {128, 1248}, West}, {Vanessa, {512, 1280}}, {Malcolm, judgeOnTheShore}, {Margaret, {128, 832}, West},
    {Kurtis, {128, 864}, West}, {Rachel, {320, 1056}, West}, {Jones, {320, 1088}, West}, {Lenna, {224, 1184}, North},
    {Kyle, {640, 1184}}, {Daniel, {800, 1184}}, {Kaitlyn, {128, 960}, West}, {Bertha, {992, 1184}, East},
}};

// Isabella and Daniel take turns at judging and at watching.
constexpr Crowd inTheSquare(Villager judge) {
    // With Daniel as judge he stands at (448, 160) and Isabella at (608, 352); with her as judge
    // they swap.
    const auto spotOf = [=](Villager who) { return Spot{who, who == judge ? judgeInTheSquare : Point{608, 352}}; };
    return {{
        spotOf(Isabella), {Jennifer, {576, 448}}, {Charlie, {480, 512}}, {Jacob, {608, 224}},
        {Rick, {256, 384}}, {Vanessa, {704, 256}}, {Malcolm, {672, 544}}, {Margaret, {352, 576}},
        {Kurtis, {160, 544}}, {Rachel, {128, 352}}, {Jones, {384, 320}}, {Lenna, {192, 224}},
        {Kyle, {320, 224}}, spotOf(Daniel), {Kaitlyn, {288, 480}}, {Bertha, {768, 320}},
    }};
}

// What `festival_occur` becomes once an animal has been judged: more than any slot.
constexpr int animalJudged = 10;

struct Festival {
    int scene;
    Contest contest;
    Villager judge;
    int results;
    // The value of `festival_occur` that marks this contest as finished.
    int over;
};

constexpr std::array<Festival, 5> festivals{{
    {scene::fishingCeremony, Contest::fishing, Malcolm, 454, partPlayed},
    {scene::chickenCeremony, Contest::chicken, Daniel, 455, animalJudged},
    {scene::cropCeremony, Contest::crop, Isabella, 456, partPlayed},
    {scene::cowCeremony, Contest::cow, Daniel, 469, animalJudged},
    {scene::sheepCeremony, Contest::sheep, Daniel, 470, animalJudged},
}};

void judgeThePlayer(World& world) {
    world.state.festival_points = contestScore(world.state);
    drawPodium(world.state, world.context.random);
    rankPlayer(world.state);
}

void addFestival(Scene& s, const Festival& festival) {
    const bool byTheSea = festival.contest == Contest::fishing;
    const RoomId room = roomOf(festival.contest);
    const Point beforeTheJudge = (byTheSea ? judgeOnTheShore : judgeInTheSquare) + Point{0, tileSize};
    const Condition today = stateIs([=](const GameState& state) { return contestOn(state.date()) == festival.contest; });
    // From takingPart up to, but not including, `over`. For the chicken contest `over` is 10, so a
    // value of 10 no longer counts as entered.
    const Condition entered = stateIs([=](const GameState& state) { return state.festival_occur >= takingPart && state.festival_occur < festival.over; });

    // The judge's hold comes after the one in `gather`, which covers everybody, and so replaces
    // it. Only a player who has entered starts the scene, at step 1 and with the clock set to the
    // judging. For others the crowd is just there, and in the hours after the judging everyone
    // gets Hold::free, the judge included.
    s.opens({Opening::Kind::trigger, room, today && hours(festivalOpens, festivalCloses), all({
        byTheSea ? gather(anglers, Hold::crowd) : gather(inTheSquare(festival.judge), Hold::free),
        hold(festival.judge, Hold::crowd),
        when(entered, all({s.begin(1), place(ThePlayer, beforeTheJudge, North), setTime(clockTime(festivalJudged))}),
             when(hours(festivalJudged, festivalCloses), hold(AllWalkers, Hold::free))),
    })});
    // The player is ranked before the results text opens.
    s.step(1, {judgeThePlayer, text(festival.results)});
    // The same room is entered again. `over` is already set by then, so `entered` is false and the
    // ceremony does not repeat.
    s.step(2, {change([=](GameState& state) { state.festival_occur = festival.over; }), endAt(room, beforeTheJudge, North)});
}

}  // namespace

void addFestivalScenes(SceneBook& book) {
    for (const Festival& festival : festivals) addFestival(book.scene(festival.scene), festival);
}

}  // namespace furrow
