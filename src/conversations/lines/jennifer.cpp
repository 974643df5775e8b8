#include "conversations/voices.h"

namespace furrow {

void addJenniferTalks(Talks&) {}

}  // namespace furrow
