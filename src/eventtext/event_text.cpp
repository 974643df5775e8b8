/*
 * Keeps the event text in one book of numbered branches. eventText builds it on the first call and
 * keeps it for the rest of the run, which matters because an open Box holds pointers to its pages
 * and answers.
 */
#include "eventtext/event_text.h"

#include <stdexcept>

#include "eventtext/chapters.h"

namespace furrow {

void PageBook::branch(int sub, Branch pages) {
    // emplace leaves an existing branch as it was and reports false, so a number used twice stops
    // the building of the book.
    if (!branches_.emplace(sub, std::move(pages)).second)
        throw std::logic_error("branch " + std::to_string(sub) + " is written twice");
}

void PageBook::show(Box& box, World& world) const {
    if (const auto found = branches_.find(box.sub); found != branches_.end())
        found->second.show(box, world, 0);
    else
        box.ending = Box::Ending::fadeOut;
}

const PageBook& eventText() {
    static const PageBook book = [] {
        PageBook result;
        for (const auto add :
             {addSystemPages, addOpeningPages, addVillagePages, addDebtPages, addFestivalPages, addLennaPages,
              addVanessaPages, addKaitlynPages, addIsabellaPages, addRachelPages, addJacobPages,
              addMalcolmPages, addKylePages, addDanielPages, addRickPages})
            add(result);
        return result;
    }();
    return book;
}

}  // namespace furrow
