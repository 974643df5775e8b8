// The title's modal dialogs: the name entry, a yes/no question and a plain message.
#pragma once

#include <functional>

#include "interface/widgets.h"

namespace furrow {

class Dialog {
public:
    enum class Kind { nameEntry, question, message };
    // Called with the text entered, only when the player confirms.
    using Confirmed = std::function<void(const std::string&)>;

    Dialog(Kind kind, std::string prompt, Confirmed confirmed = {}, std::string suggestion = {});

    // Yes or no, once the player has answered.
    std::optional<bool> step(const InputFrame& input);
    void draw(Canvas& canvas, std::optional<Point> pointer) const;
    std::vector<Button> buttons() const;

    Kind kind;
    std::string prompt, entry;
    Confirmed onConfirmed;

private:
    void edit(const InputFrame& input);
    void drawEntry(Canvas& canvas) const;

    bool untouched_ = true;  // typing replaces the suggestion
    bool onNo_ = false;
    int age_ = 0;
};

}  // namespace furrow
