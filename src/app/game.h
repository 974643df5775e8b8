// The whole game as a deterministic simulation: the same seed and the same input give the same game.
#pragma once

#include <memory>

#include "game/context.h"
#include "runtime/input.h"

namespace furrow {

class Screen;
class PlayScreen;
class TitleScreen;

struct Ports {
    Audio& audio;
    Window& window;
    Files& files;
};

class Game {
public:
    // Starts in rm_logo. `flavour` is "PC" or "Android".
    Game(const Layouts& layouts, Ports ports, std::uint32_t seed, const std::string& flavour);
    ~Game();

    Input& input() { return input_; }
    // One thirtieth of a second.
    void step();
    void draw(Canvas& canvas) const;
    bool quit() const { return context_.quit; }
    // True while the name entry is open.
    bool wantsText() const;

    // For tests and tools.
    void enter(RoomId room);
    RoomId room() const { return room_; }
    Context& context() { return context_; }
    PlayScreen* play();
    TitleScreen* title();
    const Screen& screen() const { return *screen_; }

private:
    void changeRoom();

    Context context_;
    Input input_;
    RoomId room_ = rm_logo;
    std::unique_ptr<Screen> screen_;
};

}  // namespace furrow
