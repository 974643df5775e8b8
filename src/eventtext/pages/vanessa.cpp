#include "eventtext/chapters.h"

namespace furrow {

void addVanessaPages(PageBook&) {}

}  // namespace furrow
