/*
 * Runs one screen at a time. A step gives the gathered input to the current screen and then serves
 * any room left in context_.nextRoom. As the swap waits until the screen's own step has returned,
 * no screen is destroyed while that step is still running.
 */
#include "app/game.h"

#include <utility>

#include "interface/hud.h"
#include "interface/play_screen.h"
#include "interface/title_screen.h"

namespace furrow {

Game::Game(const Layouts& layouts, Ports ports, std::uint32_t seed, const std::string& flavour)
    : context_{layouts, ports.audio, ports.window, ports.files, Random(seed)} {
    // Set before the first screen is built, as that screen is handed this context.
    context_.state.game_version = flavour;
    enter(rm_logo);
}

// Defined here because deleting a Screen needs its full type, which the header only declares.
Game::~Game() = default;

void Game::step() {
    screen_->step(input_.take());
    changeRoom();
}

void Game::draw(Canvas& canvas) const {
    screen_->draw(canvas);
}

bool Game::wantsText() const {
    const auto* titleScreen = dynamic_cast<const TitleScreen*>(screen_.get());
    return titleScreen && titleScreen->dialog && titleScreen->dialog->kind == Dialog::Kind::nameEntry;
}

void Game::enter(RoomId room) {
    context_.nextRoom = room;
    changeRoom();
}

// The farmhouse may hand the player straight on to the farm, with no step in between.
void Game::changeRoom() {
    // The request is cleared before the new screen is built, so one made by its constructor
    // survives for the next turn of the loop. The old screen lives until the new one is complete.
    while (const auto next = std::exchange(context_.nextRoom, std::nullopt)) {
        room_ = *next;
        if (room_ == rm_logo)
            screen_ = std::make_unique<LogoScreen>(context_);
        else if (room_ == rm_title)
            screen_ = std::make_unique<TitleScreen>(context_);
        else
            screen_ = std::make_unique<PlayScreen>(context_, room_);
        input_.setScreenKeys(play() ? screenKeys(context_.state) : std::vector<ScreenKey>{});
    }
}

PlayScreen* Game::play() {
    // changeRoom builds a PlayScreen for rooms past rm_title, which is what makes the cast valid.
    return room_ > rm_title ? static_cast<PlayScreen*>(screen_.get()) : nullptr;
}

TitleScreen* Game::title() {
    return room_ == rm_title ? static_cast<TitleScreen*>(screen_.get()) : nullptr;
}

}  // namespace furrow
