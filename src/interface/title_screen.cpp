/*
 * Shows the start-up picture with the stored window mode restored, and then runs the title's
 * pages. An open dialog takes the clicks; otherwise click() passes them to press() or
 * chooseSlot(), which change `page_`, load a game or raise a dialog. A confirmed dialog comes back
 * through answerDialog() to the callback it was raised with. Those callbacks work on `filechosen`
 * and `filecopy_`, and finishFileWork() rereads the slots after a file was written or removed. The
 * game state is the context's own, so choices made here are written straight into it.
 */
#include "interface/title_screen.h"

#include <algorithm>

#include "game/night.h"
#include "game/ores.h"
#include "game/saves.h"

namespace furrow {
namespace {

constexpr int logoSteps = 90;
constexpr Point gearCorner{515, -10};
// The gear and the board under it that says what it is for, so that a new player finds the larger windows.
constexpr Rect gearBox{gearCorner.x - 16, gearCorner.y, 102, 114};
constexpr const char* gearLabel = "Window size";
constexpr Point gearLabelAt{549, 78};

// The values of `mdialog`.
enum DialogKind { naming, copying, erasing };

// In the order of `WindowMode`.
const std::vector<Button> windowModeButtons{
    {"Win 480x320", {180, 80}},   {"Win 600x400", {180, 160}},  {"Win 960x640", {420, 80}},
    {"Win 1200x800", {420, 160}}, {"Full Borders", {180, 240}}, {"Full Stretch", {420, 240}},
};
constexpr std::array<std::string_view, 3> slotModeLabels{"Play", "Copy", "Erase"};

struct PanelEntry {
    const char* heading;
    int y;
    std::vector<const char*> lines;
};

const std::vector<PanelEntry> credits{
    {"Programmer", 80, {"The Furrow & Ledger project"}},
    {"Graphics",
     140,
     {"Pixel art and maps drawn by", "the Furrow & Ledger project", "Lettering in the Dosis font,",
      "under the SIL Open Font License"}},
    {"Music", 260, {"Our own tunes, on the TimGM6mb soundfont"}},
};
const std::vector<PanelEntry> controls{
    {"Confirm Button", 80, {"Space/X"}},
    {"Equip Button", 140, {"Shift/Z"}},
    {"Menu Button", 200, {"Enter"}},
    {"Dialogue Choice", 260, {"Mouse Left Click"}},
};

}  // namespace

LogoScreen::LogoScreen(Context& context) : context_(context) {
    if (const auto mode = readWindowMode(context.files)) context.window.setMode(*mode);
}

void LogoScreen::step(const InputFrame&) {
    // Equality makes the request once, on the ninetieth step, though `age_` would go on counting.
    if (++age_ == logoSteps) context_.nextRoom = rm_title;
}

void LogoScreen::draw(Canvas& canvas) const {
    canvas.beginGui();
    canvas.sprite("spr_logo", 0, {0, 0});
}

TitleScreen::TitleScreen(Context& context) : context_(context), state_(context.state) {
    // Everything but the game version starts afresh. This has to come before the music, which is
    // taken from the new state.
    state_ = GameState{.game_version = state_.game_version};
    context.saveFailed = false;
    context.audio.playMusic(static_cast<int>(state_.music));
    context.audio.rampMusic(musicGain, 0);
}

void TitleScreen::step(const InputFrame& input) {
    ++age_;
    if (state_.onPC()) pointer_ = input.pointer;
    if (input.pressed(Key::F4)) setWindowMode(WindowMode::win600x400);
    if (dialog) {
        if (const auto yes = dialog->step(input)) answerDialog(*yes);
    } else if (input.click) {
        click(*input.click);
    }
    if (fade_.step()) page_ = Page::main;
}

void TitleScreen::answerDialog(bool yes) {
    // The dialog is moved out and closed before its callback runs, because the callback may raise
    // another, such as the message for a failed copy, and would otherwise destroy the function it
    // is running in. value() throws if no dialog is open.
    const Dialog answered = std::move(dialog.value());
    dialog.reset();
    if (yes && answered.onConfirmed) answered.onConfirmed(answered.entry);
}

std::vector<Button> TitleScreen::buttons() const {
    return dialog ? dialog->buttons() : pageButtons();
}

std::vector<Button> TitleScreen::pageButtons() const {
    std::vector<Button> shown;
    if (page_ == Page::main) {
        shown = {{"Start", {300, 120}}, {"Credits", {300, 200}}};
        if (state_.onPC()) shown.push_back({"Controls", {300, 280}});
    } else if (page_ == Page::windowModes) {
        shown = windowModeButtons;
        shown.push_back({"Back", {300, 320}});
    } else if (page_ == Page::gender) {
        shown = {{"Boy", {300, 170}}, {"Girl", {300, 250}}, {"Back", {300, 330}}};
    } else if (page_ == Page::slots) {
        for (const char* label : {"Play", "Copy", "Erase", "Back"})
            shown.push_back({label, {75 + 150 * static_cast<int>(shown.size()), 30}, 0.6, 0.9});
        // The labels above are pushed in the order of `SlotMode`, with Back last, so the mode is
        // also the index of the button to tint.
        shown[static_cast<std::size_t>(filemod_)].tint = colours::green;
    }
    return shown;
}

void TitleScreen::click(Point at) {
    const std::vector<Button> shown = pageButtons();
    if (const Button* button = buttonAt(shown, at)) {
        context_.audio.play("snd_cursor");
        press(button->label);
    } else if (page_ == Page::main && state_.onPC() && gearBox.contains(at)) {
        context_.audio.play("snd_cursor");
        page_ = Page::windowModes;
    } else if (page_ == Page::slots) {
        const auto slot =
            std::ranges::find_if(slots_, [&](const SlotPanel& each) { return each.box.contains(at); });
        if (slot != slots_.end()) chooseSlot(*slot);
    } else if (fade_.shown()) {
        // Credits and controls have no buttons, so a click anywhere closes them, once they are
        // fully open.
        fade_.close();
    }
}

void TitleScreen::press(const std::string& label) {
    if (label == "Back") {
        page_ = Page::main;
    } else if (page_ == Page::main) {
        if (label == "Start")
            showSlots();
        else
            showPanel(label == "Credits" ? Page::credits : Page::controls);
    } else if (page_ == Page::windowModes) {
        // The label's place among the buttons is the mode's value: "Win 960x640" stands third and
        // gives 2. Reordering one list without the other would set the wrong mode.
        setWindowMode(static_cast<WindowMode>(std::ranges::find(windowModeButtons, label, &Button::label) -
                                              windowModeButtons.begin()));
    } else if (page_ == Page::gender) {
        createGame(label);
    } else {
        filemod_ = static_cast<SlotMode>(std::ranges::find(slotModeLabels, label) - slotModeLabels.begin());
        if (filemod_ != SlotMode::copy) filecopy_.clear();
    }
}

void TitleScreen::showPanel(Page page) {
    page_ = page;
    fade_.open();
}

void TitleScreen::showSlots() {
    page_ = Page::slots;
    filemod_ = SlotMode::play;
    readSlots();
}

void TitleScreen::readSlots() {
    // Destroys the old panels, so a reference to a SlotPanel must not be kept across this call.
    slots_.clear();
    for (int slot = 1; slot <= slotCount; ++slot) slots_.emplace_back(context_.files, slot);
}

void TitleScreen::setWindowMode(WindowMode mode) {
    context_.window.setMode(mode);
    storeWindowMode(context_.files, mode);
}

void TitleScreen::chooseSlot(const SlotPanel& slot) {
    // Set before the choice is acted on, since the dialogs name, copy and erase by `filechosen`
    // and keep no reference to the panel.
    state_.filechosen = slot.file();
    if (filemod_ == SlotMode::play && slot.used())
        load(slot);
    else if (filemod_ == SlotMode::play)
        askName();
    else if (filemod_ == SlotMode::erase && slot.used())
        askToErase();
    else if (filemod_ == SlotMode::copy && slot.used() && filecopy_.empty())
        filecopy_ = slot.file();
    else if (filemod_ == SlotMode::copy && !slot.used() && !filecopy_.empty())
        askToCopy();
    else
        return filecopy_.clear();
    // The last branch returns without this sound. It covers an empty slot to erase, an empty one
    // with no source chosen yet, and a second used slot in copy mode, which drops the chosen
    // source.
    context_.audio.play("snd_cursor");
}

void TitleScreen::load(const SlotPanel& slot) {
    // The save overwrites the whole state, so the running game's version is set aside and put
    // back.
    const std::string flavour = state_.game_version;
    state_ = slot.saved;
    state_.game_version = flavour;
    rollOres(state_, context_.random);
    wakeAtHome(context_);
}

void TitleScreen::askName() {
    state_.mdialog = naming;
    const auto named = [this](const std::string& typed) {
        // A name with nothing left after cleanName() ends the entry on the slots page, with no
        // game begun.
        if (cleanName(typed).empty()) return;
        state_.name = cleanName(typed);
        page_ = Page::gender;
    };
    dialog.emplace(Dialog::Kind::nameEntry, "Enter a name for your character up to six characters long.",
                   named, "River");
}

void TitleScreen::askToCopy() {
    state_.mdialog = copying;
    dialog.emplace(Dialog::Kind::question, "Are you sure you wish to copy to this file?",
                   [this](const std::string&) {
                       // The copy is made while the argument is evaluated, so before the slots are
                       // reread, and the source is forgotten after that. Answering no leaves it
                       // chosen, so another empty slot can be picked.
                       finishFileWork("copied", copySlot(context_.files, filecopy_, state_.filechosen));
                       filecopy_.clear();
                   });
}

void TitleScreen::askToErase() {
    state_.mdialog = erasing;
    dialog.emplace(
        Dialog::Kind::question, "Are you sure you wish to delete this file? This cannot be undone!",
        [this](const std::string&) { finishFileWork("deleted", context_.files.remove(state_.filechosen)); });
}

void TitleScreen::createGame(const std::string& gender) {
    state_.gender = gender;
    // The new game is not entered from here. Once it is saved its slot shows as used, and a click
    // there loads it.
    page_ = Page::slots;
    finishFileWork("created", saveNewGame(context_.files, state_));
}

void TitleScreen::finishFileWork(const std::string& attempt, const FileError& error) {
    readSlots();
    if (error)
        dialog.emplace(Dialog::Kind::message, "The file could not be " + attempt + ".\r\n" + *error + '.');
}

void TitleScreen::draw(Canvas& canvas) const {
    canvas.beginGui();
    canvas.sprite("spr_title", 0, {0, 0});
    if (page_ == Page::main) {
        canvas.sprite("spr_title_name", 0, {300, 48});
        if (state_.onPC()) drawGear(canvas);
    } else if (page_ == Page::credits || page_ == Page::controls) {
        drawPanel(canvas);
    } else if (page_ == Page::gender) {
        // A button serves as the plate for the name; it is not among pageButtons(), so clicks pass
        // it by.
        Button{state_.name, {300, 60}, 1, 1, colours::cyan}.draw(canvas, std::nullopt);
    } else if (page_ == Page::slots) {
        for (const SlotPanel& slot : slots_)
            slot.draw(canvas, filemod_ == SlotMode::copy && slot.file() == filecopy_, age_);
    }
    for (const Button& button : pageButtons()) button.draw(canvas, dialog ? std::nullopt : pointer_);
    if (dialog) dialog->draw(canvas, pointer_);
}

void TitleScreen::drawGear(Canvas& canvas) const {
    canvas.sprite("spr_gear", 0, gearCorner);
    canvas.text(gearLabel, gearLabelAt, {.font = Font::fnt_calendar, .centred = true});
}

void TitleScreen::drawPanel(Canvas& canvas) const {
    const double alpha = fade_.alpha();
    canvas.sprite("spr_menu", panel::plain, panel::corner, scaled(1, alpha));
    for (const auto& [heading, y, lines] : page_ == Page::credits ? credits : controls) {
        canvas.text(heading, {300, y}, {.alpha = alpha, .centred = true});
        int lineY = y + 30;
        for (const char* line : lines) {
            canvas.text(line, {300, lineY}, {.font = Font::fnt_time, .alpha = alpha, .centred = true});
            lineY += 20;
        }
    }
}

}  // namespace furrow
