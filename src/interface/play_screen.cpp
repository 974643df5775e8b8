#include "interface/play_screen.h"

#include <utility>

#include "interface/hud.h"
#include "roomentry/entry.h"
#include "scenes/director.h"

namespace furrow {

PlayScreen::PlayScreen(Context& context, RoomId room)
    : world(context, *this, room), pauseMenu(world, menuFade), shopScreen(world, menuFade) {
    enterRoom(world);
}

void PlayScreen::step(const InputFrame& input) {
    world.runTimers();
    if (world.context.nextRoom) return;
    if (world.control.director.fires()) direct(world);
    if (textbox) textbox->runTimers();
    if (world.playerFree() && std::exchange(world.context.saveFailed, false))
        world.openBox(
            BoxRequest::notice("The game could not be saved last night.\r\nYour previous save is unharmed."));

    if (world.state.onPC()) pointer_ = input.pointer;
    world.handleKeys(input);
    pauseMenu.handleKeys(input);
    shopScreen.handleKeys(input);
    if (textbox) textbox->handleInput(input);

    if (textbox) textbox->step();
    if (textbox && textbox->gone()) closeBox();
    if (menuFade.step()) {
        closeMenus();
        world.freePlayer();
    }
    world.step(input);
}

void PlayScreen::closeBox() {
    const bool opensShop = textbox->box.opensShop;
    const bool endsDay = textbox->box.event && textbox->box.sub == sub::dayEnd;
    textbox.reset();
    if (pauseMenu.menu == PauseMenu::Page::quit) pauseMenu.menu = PauseMenu::Page::main;
    if (opensShop) shopScreen.open();
    if (endsDay) world.control.fadeToNight();
    world.freePlayer();
}

bool PlayScreen::menuOpen() const {
    return pauseMenu.menu != PauseMenu::Page::closed || shopScreen.shop != ShopScreen::Page::closed;
}

void PlayScreen::closeMenus() {
    pauseMenu.menu = PauseMenu::Page::closed;
    shopScreen.shop = ShopScreen::Page::closed;
    menuFade = {};
}

std::vector<Button> PlayScreen::buttons() const {
    return textbox ? textbox->buttons() : std::vector<Button>{};
}

// The pad shares its corner with text: it is faint over a menu, and gone where it has nothing to move.
double PlayScreen::padAlpha() const {
    if (textbox || pauseMenu.menu == PauseMenu::Page::status) return 0;
    return keyAlpha * (1 - menuFade.alpha() / 2);
}

void PlayScreen::draw(Canvas& canvas) const {
    world.draw(canvas);
    canvas.beginGui();
    shopScreen.draw(canvas);
    pauseMenu.draw(canvas);
    if (!world.state.onPC()) drawDirectionPad(canvas, padAlpha());
    drawHud(canvas, world.state);
    if (textbox) textbox->draw(canvas, pointer_);
    if (world.control.darkness > 0)
        canvas.fill({0, 0, guiSize.x, guiSize.y}, colours::black, world.control.fadeAlpha());
}

}  // namespace furrow
