#include "scenes/stories.h"

namespace furrow {

void addMalcolmScenes(SceneBook&) {}

}  // namespace furrow
