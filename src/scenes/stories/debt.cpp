#include "scenes/stories.h"

namespace furrow {

void addDebtScenes(SceneBook&) {}

}  // namespace furrow
