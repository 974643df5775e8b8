#include "conversations/voices.h"

namespace furrow {

void addDanielTalks(Talks&) {}

}  // namespace furrow
