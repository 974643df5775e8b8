#include "conversations/voices.h"

namespace furrow {

void addIsabellaTalks(Talks&) {}

}  // namespace furrow
