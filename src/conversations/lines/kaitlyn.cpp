#include "conversations/voices.h"

namespace furrow {

void addKaitlynTalks(Talks&) {}

}  // namespace furrow
