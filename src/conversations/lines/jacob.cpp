#include "conversations/voices.h"

namespace furrow {

void addJacobTalks(Talks&) {}

}  // namespace furrow
