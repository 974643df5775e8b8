#include "scenes/stories.h"

namespace furrow {

void addOpeningScenes(SceneBook&) {}

}  // namespace furrow
