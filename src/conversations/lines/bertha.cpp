#include "conversations/voices.h"

namespace furrow {

void addBerthaTalks(Talks&) {}

}  // namespace furrow
