#include "scenes/stories.h"

namespace furrow {

void addVanessaScenes(SceneBook&) {}

}  // namespace furrow
