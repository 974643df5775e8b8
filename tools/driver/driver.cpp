/*
 * Plays the game from code, by pressing keys, clicking and answering as a player would, and by
 * setting its state directly. Time moves only through step(), which the input helpers call
 * themselves, so a caller can look at the game between any two steps. Waiting is bounded, and
 * whatever can't be found is reported by an exception.
 */
#include "driver/driver.h"

#include <algorithm>
#include <stdexcept>

namespace furrow {

std::filesystem::path bakedData() {
    return FURROW_DATA;
}

// Loaded on the first call and then shared by every driver.
const Layouts& bakedLayouts() {
    static const Layouts layouts(bakedData());
    return layouts;
}

std::optional<std::string> MemoryFiles::read(const std::string& name) {
    const auto found = contents.find(name);
    return found == contents.end() ? std::nullopt : std::optional(found->second);
}

// While failure is set, nothing is changed and that error comes back, which lets a caller act out
// a failing disk.
FileError MemoryFiles::write(const std::string& name, const std::string& content) {
    if (!failure) contents[name] = content;
    return failure;
}

// Removing a name that isn't there counts as success.
FileError MemoryFiles::remove(const std::string& name) {
    if (!failure) contents.erase(name);
    return failure;
}

Driver::Driver(const DriverOptions& options)
    : game(bakedLayouts(), {audio, window, options.files ? *options.files : memory}, options.seed,
           options.flavour) {}

PlayScreen& Driver::play() {
    if (!game.play())
        throw std::runtime_error(std::string("no game is being played in ") + roomNames[game.room()]);
    return *game.play();
}

// Points into the play screen, so ask again after each step, when the box may be gone.
TextBox* Driver::textbox() {
    return game.play() && game.play()->textbox ? &*game.play()->textbox : nullptr;
}

// A page still at position 0 does not count, even if nothing is being typed.
bool Driver::pageTyped() {
    const TextBox* box = textbox();
    return box && box->active() && box->pos > 0 && !box->typing();
}

Walker& Driver::walker(const std::string& name) {
    const auto found = std::ranges::find(world().walkers, name, &Walker::name);
    if (found == world().walkers.end()) throw std::runtime_error(name + " is not here");
    return *found;
}

std::vector<std::string> Driver::buttonLabels() const {
    std::vector<std::string> labels;
    for (const Button& button : game.screen().buttons()) labels.push_back(button.label);
    return labels;
}

// Stops early once the game has quit, so fewer steps may run than asked for.
void Driver::step(int count) {
    for (; count > 0 && !game.quit(); --count) game.step();
}

// Takes two steps, one with the key down and one with it up, so that the next press counts as a
// new one.
void Driver::press(Key key) {
    down(key);
    step();
    up(key);
    step();
}

void Driver::click(Point at) {
    game.input().pointerDown(0, at);
    step();
    game.input().pointerUp(0);
    step();
}

void Driver::choose(const std::string& label) {
    // Kept in a local, as the search result points into it.
    const std::vector<Button> buttons = game.screen().buttons();
    const auto button = std::ranges::find(buttons, label, &Button::label);
    if (button == buttons.end()) throw std::runtime_error("no button says " + label);
    click(button->centre);
}

void Driver::answerDialog(bool yes, const std::optional<std::string>& text) {
    TitleScreen* title = game.title();
    if (!title || !title->dialog) throw std::runtime_error("no dialog is open");
    // The text has to be in place before the answer is given.
    if (text) title->dialog->entry = *text;
    title->answerDialog(yes);
    step();
}

// Tests before each step: with a limit of 3 it takes up to three steps and throws when the fourth
// test fails. The count also ends the wait if the game has quit.
void Driver::waitUntil(const std::function<bool()>& done, int mostSteps) {
    for (int steps = 0; !done(); ++steps) {
        if (steps == mostSteps)
            throw std::runtime_error(std::string("waited in vain in ") + roomNames[game.room()]);
        step();
    }
}

void Driver::waitUntilFree() {
    waitUntil([&] { return free(); });
}

// Returns at once with no pages if no box is open.
std::vector<std::string> Driver::read() {
    std::vector<std::string> pages;
    const auto typedOrGone = [&] { return !textbox() || pageTyped(); };
    for (waitUntil(typedOrGone); textbox(); waitUntil(typedOrGone)) {
        pages.push_back(textbox()->box.text);
        // A question is left open for the caller to answer; its text is the last page returned.
        if (!textbox()->box.answers.empty()) break;
        click(blankSpot);
    }
    return pages;
}

void Driver::enter(RoomId room, Point at) {
    // Set first, so that the position is already in the state when the room is entered.
    state().arriveAt(at);
    game.enter(room);
}

void Driver::openBox(int sub) {
    world().openBox(BoxRequest::branch(sub));
}

void Driver::talk(const std::string& name, bool gift) {
    world().openBox(BoxRequest::talk(name, gift));
}

// Changes the state alone and runs no step.
void Driver::skipIntroduction() {
    state().name = "River";
    state().gender = "Girl";
    state().Event.fill(1);
}

}  // namespace furrow
