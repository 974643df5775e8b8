// The game's window in its six modes, and where in it the picture lies.
#pragma once

#include "desktop/sdl.h"
#include "runtime/ports.h"

namespace furrow {

class SdlWindow : public Window {
public:
    // Hidden until show(), so that it first appears in the stored mode. Throws std::runtime_error when
    // there is no display.
    explicit SdlWindow(const std::filesystem::path& dataFolder);

    void setMode(WindowMode mode) override;
    void show() { SDL_ShowWindow(window_.get()); }
    bool minimised() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0; }

    SDL_Renderer& renderer() { return *renderer_; }
    // In the renderer's pixels, of which a dense screen has more than the pointer's.
    Rect pictureArea() const;
    Point size() const;
    // From the pointer's pixels. On the black bars the result lies outside the layer.
    Point toGui(Point inWindow) const;

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Rect pictureWithin(Point size) const;

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    WindowMode mode_ = WindowMode::win600x400;
};

}  // namespace furrow
