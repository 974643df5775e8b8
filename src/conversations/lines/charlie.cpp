#include "conversations/voices.h"

namespace furrow {

void addCharlieTalks(Talks&) {}

}  // namespace furrow
