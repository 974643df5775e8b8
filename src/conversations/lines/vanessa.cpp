#include "conversations/voices.h"

namespace furrow {

void addVanessaTalks(Talks&) {}

}  // namespace furrow
