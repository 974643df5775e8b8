#include "conversations/voices.h"

namespace furrow {

void addRachelTalks(Talks&) {}

}  // namespace furrow
