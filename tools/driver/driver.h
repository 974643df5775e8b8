// The real game with no window, worked by keys and clicks. The tests and the tools all play through this.
#pragma once

#include <map>

#include "app/game.h"
#include "interface/play_screen.h"
#include "interface/title_screen.h"

namespace furrow {

// Where this build keeps its baked data, and the layouts read from there.
std::filesystem::path bakedData();
const Layouts& bakedLayouts();

class MemoryFiles : public Files {
public:
    std::optional<std::string> read(const std::string& name) override;
    FileError write(const std::string& name, const std::string& content) override;
    FileError remove(const std::string& name) override;

    std::map<std::string, std::string> contents;
    FileError failure;  // while set, nothing can be written or removed
};

struct RecordedAudio : Audio {
    void play(std::string_view sound) override { lastSound = sound; }
    void playMusic(int number) override { track = number; }
    void rampMusic(double target, int) override { gain = target; }

    std::string lastSound;
    int track = -1;
    double gain = 0;
};

struct RecordedWindow : Window {
    void setMode(WindowMode newMode) override { mode = newMode; }

    std::optional<WindowMode> mode;
};

struct DriverOptions {
    std::uint32_t seed = 1;
    std::string flavour = "PC";
    Files* files = nullptr;  // the driver's own `memory` unless given
};

// What cannot be done, such as choosing a button that is not there, throws std::runtime_error.
class Driver {
public:
    explicit Driver(const DriverOptions& options = {});

    GameState& state() { return game.context().state; }
    PlayScreen& play();
    World& world() { return play().world; }
    TextBox* textbox();
    // The open box's page has been typed out, and waits for the player.
    bool pageTyped();
    bool free() { return state().freeze == Gate::free; }
    Walker& walker(const std::string& name);
    std::vector<std::string> buttonLabels() const;

    void step(int count = 1);
    void down(Key key) { game.input().keyDown(key); }
    void up(Key key) { game.input().keyUp(key); }
    // These are down for a step and then up for a step.
    void press(Key key);
    void click(Point at);
    void choose(const std::string& label);
    void answerDialog(bool yes, const std::optional<std::string>& text = {});

    // Steps until the condition holds.
    void waitUntil(const std::function<bool()>& done, int mostSteps = 3000);
    void waitUntilFree();
    // Clicks through the open box until it is gone or asks something. Returns the pages read.
    std::vector<std::string> read();

    // Shortcuts that no player has. None runs a step.
    void enter(RoomId room, Point at);
    void openBox(int sub);
    void talk(const std::string& name, bool gift = false);
    // A game in slot 1 with the story events seen, not yet in any room.
    void skipIntroduction();

    MemoryFiles memory;
    RecordedAudio audio;
    RecordedWindow window;
    Game game;
};

// Somewhere that a click turns a page without touching a button or an on-screen key.
constexpr Point blankSpot{300, 380};

}  // namespace furrow
