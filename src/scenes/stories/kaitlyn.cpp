#include "scenes/stories.h"

namespace furrow {

void addKaitlynScenes(SceneBook&) {}

}  // namespace furrow
