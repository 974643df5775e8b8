// Owning pointers to SDL's objects, and its failures as exceptions.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace furrow {

template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// Throws std::runtime_error with `what` and SDL's own reason.
[[noreturn]] void fail(const std::string& what);

template <class T>
T* required(T* object, const std::string& what) {
    if (!object) fail(what);
    return object;
}

// Every surface of ours has this format.
constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ARGB8888;

constexpr Uint32 packed(int alpha, int red, int green, int blue) {
    return static_cast<Uint32>(alpha << 24 | red << 16 | green << 8 | blue);
}

inline Uint32* pixelRow(const SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + y * (surface.pitch / 4);
}

Surface newSurface(int width, int height);
Surface loadPicture(const std::filesystem::path& file);
Texture newTexture(SDL_Renderer& renderer, Uint32 format, SDL_TextureAccess access, int width, int height);
Texture textureOf(SDL_Renderer& renderer, const SDL_Surface& surface);

}  // namespace furrow
