/*
 * Makes and loads SDL's pictures as owning pointers, and turns failures to create them into
 * exceptions. Loaded surfaces are converted to the one pixel format, which lets pixelRow() read
 * them and textureOf() upload them as they are.
 */
#include "desktop/sdl.h"

#include <SDL_image.h>

#include <stdexcept>

namespace furrow {

// Must follow the failed call directly, as SDL keeps only its latest error.
void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

Surface newSurface(int width, int height) {
    return Surface(
        required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat), "cannot make a picture"));
}

Surface loadPicture(const std::filesystem::path& file) {
    const std::string failure = "cannot read " + file.string();
    Surface picture(required(IMG_Load(file.c_str()), failure));
    return Surface(required(SDL_ConvertSurfaceFormat(picture.get(), pixelFormat, 0), failure));
}

Texture newTexture(SDL_Renderer& renderer, Uint32 format, SDL_TextureAccess access, int width, int height) {
    Texture texture(
        required(SDL_CreateTexture(&renderer, format, access, width, height), "cannot make a texture"));
    // Keeps enlarged pixels sharp. A caller that wants smoothing sets it afterwards.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return texture;
}

Texture textureOf(SDL_Renderer& renderer, const SDL_Surface& surface) {
    Texture texture = newTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h);
    SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
    return texture;
}

}  // namespace furrow
