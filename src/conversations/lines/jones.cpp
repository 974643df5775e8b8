#include "conversations/voices.h"

namespace furrow {

void addJonesTalks(Talks&) {}

}  // namespace furrow
