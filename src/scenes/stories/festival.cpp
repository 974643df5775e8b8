#include "scenes/stories.h"

namespace furrow {

void addFestivalScenes(SceneBook&) {}

}  // namespace furrow
