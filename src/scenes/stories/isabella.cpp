#include "scenes/stories.h"

namespace furrow {

void addIsabellaScenes(SceneBook&) {}

}  // namespace furrow
