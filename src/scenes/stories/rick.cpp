#include "scenes/stories.h"

namespace furrow {

void addRickScenes(SceneBook&) {}

}  // namespace furrow
