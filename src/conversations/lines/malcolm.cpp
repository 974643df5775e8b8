#include "conversations/voices.h"

namespace furrow {

void addMalcolmTalks(Talks&) {}

}  // namespace furrow
