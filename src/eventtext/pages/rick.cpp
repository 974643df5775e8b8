#include "eventtext/chapters.h"

namespace furrow {

void addRickPages(PageBook&) {}

}  // namespace furrow
