// The start-up picture, and the title with its slots, settings and credits.
#pragma once

#include "game/context.h"
#include "interface/dialog.h"
#include "interface/slot_panel.h"

namespace furrow {

// Waits out a fixed number of steps and then asks the context for the title room; input is
// ignored.
class LogoScreen : public Screen {
public:
    explicit LogoScreen(Context& context);

    void step(const InputFrame& input) override;
    void draw(Canvas& canvas) const override;

private:
    Context& context_;
    int age_ = 0;
};

class TitleScreen : public Screen {
public:
    explicit TitleScreen(Context& context);

    void step(const InputFrame& input) override;
    void draw(Canvas& canvas) const override;
    std::vector<Button> buttons() const override;

    // Closes the open dialog and, on yes, runs its callback. There must be one open.
    void answerDialog(bool yes);

    // Its callbacks hold a pointer to this screen, so the screen must not be moved or copied while
    // one is open.
    std::optional<Dialog> dialog;

private:
    enum class Page { main, credits, controls, windowModes, slots, gender };
    enum class SlotMode { play, copy, erase };

    std::vector<Button> pageButtons() const;
    void click(Point at);
    void press(const std::string& label);
    void showPanel(Page page);
    void showSlots();
    void readSlots();
    void setWindowMode(WindowMode mode);
    void chooseSlot(const SlotPanel& slot);
    void load(const SlotPanel& slot);
    void askName();
    void askToCopy();
    void askToErase();
    void createGame(const std::string& gender);
    // Tells of a failure, and shows what is on disk now.
    void finishFileWork(const std::string& attempt, const FileError& error);
    void drawGear(Canvas& canvas) const;
    void drawPanel(Canvas& canvas) const;

    Context& context_;
    // Refers to the context's state, so a change made here is seen by whoever uses the context.
    GameState& state_;
    Page page_ = Page::main;
    PanelFade fade_;
    SlotMode filemod_ = SlotMode::play;
    std::string filecopy_;  // the slot chosen to be copied
    // Filled by readSlots(), and empty until the slots page is first shown.
    std::vector<SlotPanel> slots_;
    // Left empty when not on a PC, so that no button warms there.
    std::optional<Point> pointer_;
    int age_ = 0;
};

}  // namespace furrow
