// The scenes, one story to a file.
#pragma once

#include "scenes/staging.h"

namespace furrow {

// Each is called once, from the SceneBook constructor, when the scenes already exist by number. A
// new story needs both its declaration here and its name in that constructor's list, or it is
// never added.
void addOpeningScenes(SceneBook& book);
void addVillageScenes(SceneBook& book);
void addDebtScenes(SceneBook& book);
void addFestivalScenes(SceneBook& book);
void addHolidayScenes(SceneBook& book);
void addCourtshipScenes(SceneBook& book);
void addLennaScenes(SceneBook& book);
void addVanessaScenes(SceneBook& book);
void addKaitlynScenes(SceneBook& book);
void addIsabellaScenes(SceneBook& book);
void addRachelScenes(SceneBook& book);
void addJacobScenes(SceneBook& book);
void addMalcolmScenes(SceneBook& book);
void addKyleScenes(SceneBook& book);
void addDanielScenes(SceneBook& book);
void addRickScenes(SceneBook& book);

}  // namespace furrow
