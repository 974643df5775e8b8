#include "conversations/voices.h"

namespace furrow {

void addLennaTalks(Talks&) {}

}  // namespace furrow
