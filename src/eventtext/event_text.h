// The event text: every page that is not a villager's everyday talk, by branch number.
#pragma once

#include <map>

#include "eventtext/page.h"

namespace furrow {

class PageBook {
public:
    void branch(int sub, Branch pages);

    // A branch that does not exist ends at once.
    void show(Box& box, World& world) const;
    const std::map<int, Branch>& branches() const { return branches_; }

private:
    std::map<int, Branch> branches_;
};

const PageBook& eventText();

}  // namespace furrow
