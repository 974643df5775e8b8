#include "eventtext/chapters.h"

namespace furrow {

void addRachelPages(PageBook&) {}

}  // namespace furrow
