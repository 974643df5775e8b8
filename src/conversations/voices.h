// The villagers' lines, one villager to a file.
#pragma once

#include "conversations/talks.h"

namespace furrow {

// Each of these fills one villager's `Talks`, and `talksOf` calls it. A new villager needs an
// entry in the list there as well, at the place of its `Villager` value.
void addLennaTalks(Talks& t);
void addVanessaTalks(Talks& t);
void addKaitlynTalks(Talks& t);
void addIsabellaTalks(Talks& t);
void addRachelTalks(Talks& t);
void addJacobTalks(Talks& t);
void addMalcolmTalks(Talks& t);
void addKyleTalks(Talks& t);
void addDanielTalks(Talks& t);
void addRickTalks(Talks& t);
void addBerthaTalks(Talks& t);
void addJenniferTalks(Talks& t);
void addMargaretTalks(Talks& t);
void addJonesTalks(Talks& t);
void addKurtisTalks(Talks& t);
void addCharlieTalks(Talks& t);

}  // namespace furrow
