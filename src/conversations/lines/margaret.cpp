#include "conversations/voices.h"

namespace furrow {

void addMargaretTalks(Talks&) {}

}  // namespace furrow
