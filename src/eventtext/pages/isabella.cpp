#include "eventtext/chapters.h"

namespace furrow {

void addIsabellaPages(PageBook&) {}

}  // namespace furrow
