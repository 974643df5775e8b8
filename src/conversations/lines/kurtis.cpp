#include "conversations/voices.h"

namespace furrow {

void addKurtisTalks(Talks&) {}

}  // namespace furrow
