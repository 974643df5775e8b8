#include "eventtext/chapters.h"

namespace furrow {

void addVillagePages(PageBook&) {}

}  // namespace furrow
