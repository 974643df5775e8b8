// A room in play, with everything that lies over it: the HUD, the menus and the text box.
#pragma once

#include "interface/pause_menu.h"
#include "interface/shop_screen.h"
#include "interface/textbox.h"

namespace furrow {

class PlayScreen : public Screen, private Host {
public:
    PlayScreen(Context& context, RoomId room);

    void step(const InputFrame& input) override;
    void draw(Canvas& canvas) const override;
    std::vector<Button> buttons() const override;

    World world;
    PanelFade menuFade;  // the pause menu and the shop are never open together
    PauseMenu pauseMenu;
    ShopScreen shopScreen;
    std::optional<TextBox> textbox;

private:
    void openBox(const BoxRequest& request) override { textbox.emplace(world, request); }
    bool boxOpen() const override { return textbox.has_value(); }
    bool menuOpen() const override;
    void closeMenus() override;

    void closeBox();

    std::optional<Point> pointer_;
};

}  // namespace furrow
