#include "scenes/stories.h"

namespace furrow {

void addJacobScenes(SceneBook&) {}

}  // namespace furrow
