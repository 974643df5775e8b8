#include "eventtext/chapters.h"

namespace furrow {

void addLennaPages(PageBook&) {}

}  // namespace furrow
