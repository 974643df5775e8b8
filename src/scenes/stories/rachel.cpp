#include "scenes/stories.h"

namespace furrow {

void addRachelScenes(SceneBook&) {}

}  // namespace furrow
