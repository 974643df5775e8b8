// One of the title's four save slots, summarised from what is on disk.
#pragma once

#include "game/state.h"
#include "interface/widgets.h"

namespace furrow {

class SlotPanel {
public:
    // For slot 1 to 4.
    SlotPanel(Files& files, int slot);

    const std::string& file() const { return saved.filechosen; }
    bool used() const { return !saved.name.empty(); }
    // `age` is in steps, and keeps the little figure walking.
    void draw(Canvas& canvas, bool chosen, int age) const;

    Rect box;
    GameState saved;
};

}  // namespace furrow
