#include "eventtext/chapters.h"

namespace furrow {

void addKylePages(PageBook&) {}

}  // namespace furrow
