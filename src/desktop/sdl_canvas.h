// Draws the game's frames with any SDL renderer: the room in art pixels, enlarged once, and the GUI layer
// straight at the output's resolution.
#pragma once

#include "desktop/lettering.h"
#include "desktop/sprites.h"
#include "runtime/ports.h"

namespace furrow {

// Whatever is missing from the data folder, a sprite's frame included, throws std::runtime_error.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer& renderer, const std::filesystem::path& dataFolder);

    // The frame fills `area` of the output, and the rest is black.
    void beginFrame(Rect area);
    void endFrame();

    void beginRoom(std::string_view ground, Point viewCorner) override;
    void darken(double alpha, std::span<const Light> lights) override;
    void beginGui() override;
    void sprite(std::string_view name, int frame, Point at, const SpriteStyle& style = {}) override;
    void text(std::string_view text, Point at, const TextStyle& style = {}) override;
    int textWidth(std::string_view text, Font font) override { return lettering_.width(text, font); }
    void fill(Rect area, Colour colour, double alpha) override;

private:
    enum class Pass { none, room, gui };

    Zoom zoom() const;
    // The pixels of the present target that a box of game pixels covers.
    Rect project(double left, double top, double width, double height) const;
    void clear();
    SDL_Texture& enlargedRoom();

    SDL_Renderer& renderer_;
    std::filesystem::path groundFolder_;
    Sprites sprites_;
    Lettering lettering_;
    Texture room_, enlarged_, ground_, night_;
    Surface nightMask_;
    std::string groundName_;
    Rect area_;
    Point corner_;  // of the view, in art pixels
    Pass pass_ = Pass::none;
};

}  // namespace furrow
