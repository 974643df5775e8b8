#include "eventtext/chapters.h"

namespace furrow {

void addJacobPages(PageBook&) {}

}  // namespace furrow
