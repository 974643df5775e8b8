/*
 * Lets an SdlCanvas draw through a software renderer into a surface in memory. take() runs one
 * whole frame, and pixel() and savePng() then read that surface, so they show the latest frame
 * taken.
 */
#include "desktop/snapshot.h"

#include <SDL_image.h>

#include "desktop/sdl_canvas.h"

namespace furrow {

// Each member draws on the one before it, so their order matters: the canvas goes first on
// destruction and the surface last.
struct Snapshot::Parts {
    Parts(const std::filesystem::path& dataFolder, Point size)
        : surface(required(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888),
                           "cannot make a picture")),
          renderer(required(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw")),
          canvas(*renderer, dataFolder) {}

    Surface surface;
    Renderer renderer;
    SdlCanvas canvas;
};

Snapshot::Snapshot(const std::filesystem::path& dataFolder, Point size)
    : parts_(std::make_unique<Parts>(dataFolder, size)) {}

Snapshot::~Snapshot() = default;

void Snapshot::take(const std::function<void(Canvas&)>& draw) {
    parts_->canvas.beginFrame({0, 0, parts_->surface->w, parts_->surface->h});
    draw(parts_->canvas);
    parts_->canvas.endFrame();
}

Colour Snapshot::pixel(Point at) const {
    Colour colour;
    // `at` must lie within the surface. RGB888 still takes four bytes a pixel, as pixelRow()
    // expects.
    SDL_GetRGB(pixelRow(*parts_->surface, at.y)[at.x], parts_->surface->format, &colour.r, &colour.g,
               &colour.b);
    return colour;
}

void Snapshot::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(parts_->surface.get(), file.c_str()) != 0) fail("cannot write " + file.string());
}

}  // namespace furrow
