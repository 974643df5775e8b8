#include "scenes/stories.h"

namespace furrow {

void addHolidayScenes(SceneBook&) {}

}  // namespace furrow
