#include "eventtext/chapters.h"

namespace furrow {

void addFestivalPages(PageBook&) {}

}  // namespace furrow
