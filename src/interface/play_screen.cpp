/*
 * Joins the room, the pause menu, the shop and the text box into one screen. Each step runs the
 * timers first, then hands the input to the world, the menus and the text box in that order, and
 * afterwards advances the box, the menu fade and the world. The two menus share one fade, and its
 * end closes both and frees the player. Drawing goes from the room up to the text box, with the
 * darkness over everything.
 */
#include "interface/play_screen.h"

#include <utility>

#include "interface/hud.h"
#include "roomentry/entry.h"
#include "scenes/director.h"

namespace furrow {
namespace {

// On a touch screen the menu and the shops stand this far to the right, clear of the pad.
constexpr Point besidePad{68, 0};

// Draws on another canvas, with everything moved by the same amount.
class ShiftedCanvas : public Canvas {
public:
    ShiftedCanvas(Canvas& canvas, Point shift) : canvas_(canvas), shift_(shift) {}

    void beginRoom(std::string_view ground, Point viewCorner) override {
        canvas_.beginRoom(ground, viewCorner);
    }
    void darken(double alpha, std::span<const Light> lights) override { canvas_.darken(alpha, lights); }
    void beginGui() override { canvas_.beginGui(); }
    void sprite(std::string_view name, int frame, Point at, const SpriteStyle& style) override {
        canvas_.sprite(name, frame, at + shift_, style);
    }
    void text(std::string_view text, Point at, const TextStyle& style) override {
        canvas_.text(text, at + shift_, style);
    }
    int textWidth(std::string_view text, Font font) override { return canvas_.textWidth(text, font); }
    void fill(Rect area, Colour colour, double alpha) override {
        canvas_.fill({area.x + shift_.x, area.y + shift_.y, area.w, area.h}, colour, alpha);
    }

private:
    Canvas& canvas_;
    Point shift_;
};

}  // namespace

PlayScreen::PlayScreen(Context& context, RoomId room)
    : world(context, *this, room), pauseMenu(world, menuFade), shopScreen(world, menuFade) {
    // Runs in the body because the world can call back through Host, which needs the menus and the
    // text box already constructed.
    enterRoom(world);
}

void PlayScreen::step(const InputFrame& input) {
    world.runTimers();
    // A room change is pending, so the rest of the step is skipped.
    if (world.context.nextRoom) return;
    if (world.control.director.fires()) direct(world);
    if (textbox) textbox->runTimers();
    // The flag is cleared just when the player is free; until then it stays set and the notice
    // waits.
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
    // Both answers are read before the reset destroys the box they come from.
    const bool opensShop = textbox->box.checkStore;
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
    // Assigned in place, because both menus hold a reference to this fade.
    menuFade = {};
}

std::vector<Button> PlayScreen::buttons() const {
    return textbox ? textbox->buttons() : std::vector<Button>{};
}

void PlayScreen::draw(Canvas& canvas) const {
    const std::vector<Rect> figures = world.draw(canvas, textbox ? textbox->box.name : "");
    canvas.beginGui();
    const bool touch = !world.state.onPC();
    if (touch && !textbox) drawDirectionPad(canvas, keyAlpha);
    ShiftedCanvas panels(canvas, touch ? besidePad : Point{});
    shopScreen.draw(panels);
    pauseMenu.draw(panels);
    // The HUD goes on the unshifted canvas, since its on-screen keys must stay over their touch
    // areas.
    drawHud(canvas, world.state, figures);
    if (textbox) textbox->draw(canvas, pointer_);
    if (world.control.darkness > 0)
        canvas.fill({0, 0, guiSize.x, guiSize.y}, colours::black, world.control.a1());
}

}  // namespace furrow
