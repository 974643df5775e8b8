// Pieces of staging that several stories share, built from the plain cues.
#pragma once

#include "game/animals.h"
#include "scenes/director.h"
#include "scenes/places.h"

namespace furrow {

// Walkers by name. The cat is a stray; the hen is the player's own.
constexpr const char *cat = "Cat", *firstHen = "Chicken0";

// Whether the first pen of that kind holds a living animal.
Condition ownsA(AnimalKind kind);

// Someone who was not in the room appears, and walks.
Cue walkIn(Who who, Point from, Point goal);
// The player and one other.
Cue bothFace(Who other, Direction way);
// Goes by where the two stand when the cue runs.
Cue faceEachOther(Who other);

// Steps 0 and 1 of a visit: the caller comes down the farm path, stops beside the player, and speaks.
void startsWithACaller(Scene& s, const Condition& condition, Villager caller, Cue words);
// The player has just come into the coop. The hens keep still, and only the first may be walked into.
Cue amongTheHens();

Cue behindTheCounter(Villager clerk, const Shop& shop);
Walk walkToTheCounter(const Shop& shop);
// From the rooms upstairs to the clerk's side.
Cue comeDownToTheItemShop(Villager who);
Cue atRicksCounterWith(Villager companion);
// Rick stands ready to take their order.
Cue seatedWith(Villager companion, const Table& table);
Walk rickGoesBackToHisCounter();

// The ways for a scene to end. The first leaves the player where they came into the room.
Cue endHere();
Cue endAt(RoomId room, Point at, Direction facing);
Cue endInside(const Shop& shop);
Cue endOnTheFarm();
Cue endAtHome();
Cue endAtTheMansion();

// The six heart events that are a candidate's own. The confession and the proposal are in courtship.cpp.
struct LoveStory {
    using Script = void (*)(Scene&);
    Script firstFriendship, secondFriendship, firstDate, secondDate, firstMarried, secondMarried;
};
void addLoveStory(SceneBook& book, Villager candidate, const LoveStory& story);

}  // namespace furrow
