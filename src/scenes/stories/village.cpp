#include "scenes/stories.h"

namespace furrow {

void addVillageScenes(SceneBook&) {}

}  // namespace furrow
