#include "eventtext/chapters.h"

namespace furrow {

void addDanielPages(PageBook&) {}

}  // namespace furrow
