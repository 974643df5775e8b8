/*
 * Opens a hidden window with its renderer, switches it between modes, and finds the picture's
 * place in it. pictureWithin() is the one rule for that place: pictureArea() applies it to the
 * renderer's output for drawing, and toGui() to the window's size for the pointer, so the two
 * agree even where their pixels differ.
 */
#include "desktop/sdl_window.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/resample.h"

namespace furrow {
namespace {

constexpr std::array<Point, 4> windowSizes{{{480, 320}, {600, 400}, {960, 640}, {1200, 800}}};
constexpr int iconSize = 128;

}  // namespace

SdlWindow::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

SdlWindow::SdlWindow(const std::filesystem::path& dataFolder)
    : window_(required(SDL_CreateWindow("Furrow & Ledger", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        guiSize.x, guiSize.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI),
                       "cannot open a window")),
      renderer_(required(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE),
                         "cannot draw in the window")) {
    const Surface icon = loadPicture(dataFolder / "sprites/spr_window_icon.png");
    SDL_SetWindowIcon(window_.get(),
                      resample(*icon, cut(0, icon->w, iconSize), cut(0, icon->h, iconSize)).get());
}

void SdlWindow::setMode(WindowMode mode) {
    SDL_Window* window = window_.get();
    // Relies on the order of the modes: the full ones come last, and the others index windowSizes.
    const bool full = mode >= WindowMode::fullBorders, wasFull = mode_ >= WindowMode::fullBorders;
    mode_ = mode;
    // Two full modes differ only in how pictureWithin() reads mode_, which is already stored, so
    // the window itself can stay.
    if (full && wasFull) return;

    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect screen{};
    SDL_GetDisplayBounds(display, &screen);
    // Full screen is a request to the window manager. Taking the screen's size first works without one too.
    const Point size = full ? Point{screen.w, screen.h} : windowSizes[static_cast<std::size_t>(mode)];
    // Full screen is left first, so that the new size applies to an ordinary window.
    if (wasFull) SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, size.x, size.y);
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_SetWindowPosition(window, centred, centred);
    if (full) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Rect SdlWindow::pictureArea() const {
    Point output;
    SDL_GetRendererOutputSize(renderer_.get(), &output.x, &output.y);
    return pictureWithin(output);
}

Point SdlWindow::size() const {
    Point size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

Point SdlWindow::toGui(Point inWindow) const {
    const Rect area = pictureWithin(size());
    const auto along = [](int offset, int length, int guiLength) {
        // Takes the middle of the pointer's pixel. With 600 pixels for 300, offset 599 gives 299,
        // and -1 gives -1, where truncation would put it at 0 inside the layer.
        return static_cast<int>(std::floor((offset + 0.5) * guiLength / length));
    };
    return {along(inWindow.x - area.x, area.w, guiSize.x), along(inWindow.y - area.y, area.h, guiSize.y)};
}

Rect SdlWindow::pictureWithin(Point size) const {
    if (mode_ == WindowMode::fullStretch) return {0, 0, size.x, size.y};
    // One side fills the window and the other follows the layer's shape. For a layer of 3:2, a
    // window of 1000 by 600 gives 900 by 600.
    const int width = std::clamp(size.y * guiSize.x / guiSize.y, 1, size.x);
    const int height = std::clamp(size.x * guiSize.y / guiSize.x, 1, size.y);
    // An odd bar is rounded up at the left or top, so a single spare pixel gives an offset of 1.
    // SdlCanvas looks only at these offsets to see whether there are bars to clear.
    return {(size.x - width + 1) / 2, (size.y - height + 1) / 2, width, height};
}

}  // namespace furrow
