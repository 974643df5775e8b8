#include "scenes/stories.h"

namespace furrow {

void addKyleScenes(SceneBook&) {}

}  // namespace furrow
