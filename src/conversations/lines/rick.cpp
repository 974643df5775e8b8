#include "conversations/voices.h"

namespace furrow {

void addRickTalks(Talks&) {}

}  // namespace furrow
