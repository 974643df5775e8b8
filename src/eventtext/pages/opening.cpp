#include "eventtext/chapters.h"

namespace furrow {

void addOpeningPages(PageBook&) {}

}  // namespace furrow
