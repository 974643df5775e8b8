#include "eventtext/chapters.h"

namespace furrow {

void addKaitlynPages(PageBook&) {}

}  // namespace furrow
