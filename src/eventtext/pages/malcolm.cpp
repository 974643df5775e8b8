#include "eventtext/chapters.h"

namespace furrow {

void addMalcolmPages(PageBook&) {}

}  // namespace furrow
