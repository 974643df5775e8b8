#include "eventtext/chapters.h"

namespace furrow {

void addDebtPages(PageBook&) {}

}  // namespace furrow
