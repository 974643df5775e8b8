/*
 * Runs a modal dialog until the player answers it. Each step ages the caret, feeds typed text into
 * a name entry, moves the focus with Left and Right, and then looks for an answer from a click or
 * a key. The answer comes back as true or false, or as nothing while the dialog stays open.
 * Drawing and clicking use the same button list, so what is shown is what can be hit.
 */
#include "interface/dialog.h"

#include <utility>

#include "game/saves.h"
#include "runtime/text.h"

namespace furrow {
namespace {

constexpr Rect frame{90, 95, 420, 210}, entryField{210, 182, 180, 40};
constexpr int buttonRow = 262, caretBlink = 15;
constexpr Colour paper{255, 249, 230}, selection{247, 207, 82};

}  // namespace

Dialog::Dialog(Kind which, std::string words, Confirmed confirmed, std::string suggestion)
    : kind(which),
      prompt(std::move(words)),
      entry(std::move(suggestion)),
      onConfirmed(std::move(confirmed)) {}

std::vector<Button> Dialog::buttons() const {
    const auto button = [&](const char* label, int x, bool focused) {
        return Button{label, {x, buttonRow}, 0.6, 0.9, focused ? colours::green : colours::white};
    };
    if (kind == Kind::message) return {button("OK", 300, true)};
    const bool naming = kind == Kind::nameEntry;
    return {button(naming ? "OK" : "Yes", 220, !onNo_), button(naming ? "Cancel" : "No", 380, onNo_)};
}

std::optional<bool> Dialog::step(const InputFrame& input) {
    ++age_;
    if (kind == Kind::nameEntry) edit(input);
    // With both arrows pressed in the same step the focus stays where it is.
    if (input.pressed(Key::Left) != input.pressed(Key::Right)) onNo_ = input.pressed(Key::Right);

    const std::vector<Button> shown = buttons();
    // The affirmative button is first in the list, so its address decides the answer; a message
    // has just that one.
    if (const Button* clicked = buttonAt(shown, input.click)) return clicked == &shown.front();
    if (input.pressed(Key::Escape)) return false;
    // Space belongs to the text in a name entry, so there it does not confirm.
    if (input.pressed(Key::Enter) || (input.pressed(Key::Space) && kind != Kind::nameEntry)) return !onNo_;
    return std::nullopt;
}

void Dialog::edit(const InputFrame& input) {
    const bool erasing = input.pressed(Key::Backspace);
    if (!erasing && input.typed.empty()) return;
    // The first edit drops the whole suggestion, whether it is a letter or Backspace.
    if (std::exchange(untouched_, false)) entry.clear();
    if (erasing) entry = std::string(firstCharacters(entry, characterCount(entry) - 1));
    entry = cleanName(entry + input.typed);
    // Restarting the count keeps the caret lit while the player types; it goes dark after 15 steps
    // without an edit.
    age_ = 0;
}

void Dialog::draw(Canvas& canvas, std::optional<Point> pointer) const {
    canvas.fill({0, 0, guiSize.x, guiSize.y}, colours::black, 0.45);
    canvas.sprite(
        "spr_menu", panel::plain, {frame.x, frame.y},
        {static_cast<double>(frame.w) / panel::size.x, static_cast<double>(frame.h) / panel::size.y});
    const int top = frame.y + (kind == Kind::nameEntry ? 20 : 42);
    canvas.text(prompt, {guiSize.x / 2, top}, {.centred = true, .wrapWidth = frame.w - 44});
    if (kind == Kind::nameEntry) drawEntry(canvas);
    for (const Button& button : buttons()) button.draw(canvas, pointer);
}

void Dialog::drawEntry(Canvas& canvas) const {
    const auto [x, y, w, h] = entryField;
    canvas.fill({x - 2, y - 2, w + 4, h + 4}, colours::text, 1);
    canvas.fill(entryField, paper, 1);
    const int width = canvas.textWidth(entry, Font::fnt_text), left = x + (w - width) / 2;
    if (untouched_)
        canvas.fill({left - 2, y + 6, width + 4, h - 12}, selection, 1);
    else if (age_ / caretBlink % 2 == 0)
        canvas.fill({left + width + 1, y + 8, 2, h - 16}, colours::text, 1);
    canvas.text(entry, {left, y + 2});
}

}  // namespace furrow
