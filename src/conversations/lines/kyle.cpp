#include "conversations/voices.h"

namespace furrow {

void addKyleTalks(Talks&) {}

}  // namespace furrow
