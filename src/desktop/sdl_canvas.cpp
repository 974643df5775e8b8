/*
 * Draws a frame in two passes. The room goes into a small texture of art pixels, where night can
 * darken it, and beginGui() enlarges that onto the output before the GUI is drawn over it.
 * beginFrame() must come first, as the GUI's scale follows from its area. After that the current
 * pass decides the scale, origin and bounds by which sprites and fills are placed.
 */
#include "desktop/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "desktop/nightfall.h"

namespace furrow {
namespace {

constexpr int artPixel = 2;  // room pixels
constexpr Point artView{viewSize.x / artPixel, viewSize.y / artPixel};

// Halves go up on both sides of zero, so a move of one room pixel off the grid always shows. The nudge
// covers scales that were rounded when they were baked.
int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.501));
}

// Room positions 3 and -3 become 2 and -1, since both halves go up.
Point inArtPixels(Point room) {
    return {nearest(static_cast<double>(room.x) / artPixel), nearest(static_cast<double>(room.y) / artPixel)};
}

Uint8 opacity(double alpha) {
    return static_cast<Uint8>(nearest(std::clamp(alpha, 0.0, 1.0) * SDL_ALPHA_OPAQUE));
}

SDL_Rect sdlRect(Rect r) {
    return {r.x, r.y, r.w, r.h};
}

Point sizeOf(const Texture& texture) {
    Point size;
    if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &size.x, &size.y);
    return size;
}

// Without alpha, like a window, so that the software renderer copies it with no conversion.
Texture newTarget(SDL_Renderer& renderer, Point size) {
    return newTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, const std::filesystem::path& dataFolder)
    : renderer_(renderer),
      groundFolder_(dataFolder / "rooms"),
      sprites_(renderer, dataFolder / "sprites"),
      lettering_(renderer, dataFolder / "fonts/Dosis-Bold.otf"),
      room_(newTarget(renderer, artView)),
      night_(newTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_STREAMING, artView.x, artView.y)),
      nightMask_(newSurface(artView.x, artView.y)) {
    // Multiplies the room by the mask, so white leaves a pixel as it was and darker shades dim it.
    SDL_SetTextureBlendMode(night_.get(), SDL_BLENDMODE_MOD);
}

void SdlCanvas::beginFrame(Rect area) {
    area_ = area;
    // Reset before zoom() is asked, which would otherwise give the room's scale to the lettering
    // if the last pass was the room.
    pass_ = Pass::none;
    lettering_.setZoom(zoom());
}

void SdlCanvas::endFrame() {
    // A frame that never began the GUI still has its room waiting in the texture, and this brings
    // it to the output. Otherwise it does nothing.
    beginGui();
    sprites_.forgetIdle();
    SDL_RenderPresent(&renderer_);
}

void SdlCanvas::beginRoom(std::string_view ground, Point viewCorner) {
    if (ground != groundName_) {
        ground_ = textureOf(renderer_, *loadPicture(groundFolder_ / (std::string(ground) + ".png")));
        // Stored only after the picture has loaded, so a ground that failed is tried again.
        groundName_ = ground;
    }
    pass_ = Pass::room;
    corner_ = inArtPixels(viewCorner);
    SDL_SetRenderTarget(&renderer_, room_.get());
    clear();
    const Point size = sizeOf(ground_);
    const SDL_Rect place{-corner_.x, -corner_.y, size.x, size.y};
    SDL_RenderCopy(&renderer_, ground_.get(), nullptr, &place);
}

void SdlCanvas::darken(double alpha, std::span<const Light> lights) {
    if (alpha <= 0) return;
    std::vector<Light> pools;
    for (const Light& light : lights)
        pools.push_back({inArtPixels(light.centre), light.radius / artPixel, light.strength});
    paintNight(*nightMask_, corner_, std::min(alpha, 1.0), pools);
    SDL_UpdateTexture(night_.get(), nullptr, nightMask_->pixels, nightMask_->pitch);
    // Covers the whole room texture, so it darkens what has been drawn so far and leaves later
    // sprites at full brightness.
    SDL_RenderCopy(&renderer_, night_.get(), nullptr, nullptr);
}

void SdlCanvas::beginGui() {
    if (pass_ == Pass::gui) return;
    // Comes before the target is set to the output, because enlargedRoom() may set a target of its
    // own. It also needs the old pass, to know whether there is a room at all.
    SDL_Texture* room = pass_ == Pass::room ? &enlargedRoom() : nullptr;
    pass_ = Pass::gui;
    SDL_SetRenderTarget(&renderer_, nullptr);
    // Without a room or with bars, parts of the output would keep old pixels. A room that fills
    // the output overwrites them all.
    if (!room || area_.x > 0 || area_.y > 0) clear();
    const SDL_Rect viewport = sdlRect(area_);
    // Moves the origin to the picture's corner, so GUI positions need no offset for the bars.
    SDL_RenderSetViewport(&renderer_, &viewport);
    if (room) SDL_RenderCopy(&renderer_, room, nullptr, nullptr);
}

// Only a whole factor keeps all pixels equal. Any other size is fitted smoothly from the next one up.
SDL_Texture& SdlCanvas::enlargedRoom() {
    // With a step of 300, a size of 1000 goes up to 1200, and 900 stays. If both sides stay, the
    // room's own texture serves and the second one is dropped.
    const auto roundUp = [](int size, int step) { return (size + step - 1) / step * step; };
    const Point size{roundUp(area_.w, artView.x), roundUp(area_.h, artView.y)};
    if (size == Point{area_.w, area_.h}) {
        enlarged_.reset();
        return *room_;
    }
    if (sizeOf(enlarged_) != size) {
        enlarged_ = newTarget(renderer_, size);
        SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(&renderer_, enlarged_.get());
    // This first copy enlarges by whole factors with sharp pixels. The linear scaling set above
    // applies when beginGui() shrinks the result to the area.
    SDL_RenderCopy(&renderer_, room_.get(), nullptr, nullptr);
    return *enlarged_;
}

void SdlCanvas::sprite(std::string_view name, int frame, Point at, const SpriteStyle& style) {
    const Sprite& art = sprites_.find(name, frame);
    const auto [left, top, width, height] = art.placed(at, style);
    const Rect place = project(left, top, width, height);
    const Point bounds = pass_ == Pass::room ? artView : Point{area_.w, area_.h};
    // Tested before a picture is asked for, so a sprite that cannot be seen needs none.
    if (place.w <= 0 || place.h <= 0 || style.alpha <= 0 || !place.overlaps({0, 0, bounds.x, bounds.y}))
        return;

    const auto& picture = sprites_.picture({&art, frame, {place.w, place.h}, zoom(), style.mirrored});
    SDL_Texture* texture = picture.texture.get();
    // A picture with no clear pixels at full alpha replaces what lies below, so blending can be
    // left out.
    const bool covers = picture.opaque && style.alpha >= 1;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, style.tint.r, style.tint.g, style.tint.b);
    SDL_SetTextureAlphaMod(texture, opacity(style.alpha));
    const SDL_Rect target = sdlRect(place);
    SDL_RenderCopy(&renderer_, texture, nullptr, &target);
}

void SdlCanvas::text(std::string_view text, Point at, const TextStyle& style) {
    if (style.alpha > 0) lettering_.draw(text, at, style);
}

void SdlCanvas::fill(Rect area, Colour colour, double alpha) {
    const SDL_Rect target = sdlRect(project(area.x, area.y, area.w, area.h));
    if (alpha <= 0 || SDL_RectEmpty(&target)) return;
    SDL_SetRenderDrawBlendMode(&renderer_, alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, opacity(alpha));
    SDL_RenderFillRect(&renderer_, &target);
}

Zoom SdlCanvas::zoom() const {
    if (pass_ == Pass::room) return {1.0 / artPixel, 1.0 / artPixel};
    // The two factors differ when the picture is stretched out of proportion.
    return {static_cast<double>(area_.w) / guiSize.x, static_cast<double>(area_.h) / guiSize.y};
}

Rect SdlCanvas::project(double left, double top, double width, double height) const {
    const Zoom by = zoom();
    // Rounds both edges rather than the size, so neighbours meet without a gap. In the room, boxes
    // 3 wide at 0 and 3 have edges at 0, 2 and 3, and so widths of 2 and 1.
    const Point from{nearest(left * by.x), nearest(top * by.y)};
    const Point size = Point{nearest((left + width) * by.x), nearest((top + height) * by.y)} - from;
    // The corner is already rounded and is taken off last, so things at rest keep their place on
    // the ground as the view moves.
    const Point place = pass_ == Pass::room ? from - corner_ : from;
    return {place.x, place.y, size.x, size.y};
}

void SdlCanvas::clear() {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
}

}  // namespace furrow
