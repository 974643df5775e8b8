#include "scenes/stories.h"

namespace furrow {

void addDanielScenes(SceneBook&) {}

}  // namespace furrow
