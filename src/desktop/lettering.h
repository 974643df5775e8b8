// Measures text on the GUI layer, and draws it from glyphs cached at the window's resolution.
#pragma once

#include <SDL_ttf.h>

#include <tuple>
#include <vector>

#include "desktop/sprites.h"
#include "runtime/ports.h"

namespace furrow {

class Lettering {
public:
    // Throws std::runtime_error when the font cannot be read.
    Lettering(SDL_Renderer& renderer, const std::filesystem::path& fontFile);

    void setZoom(Zoom zoom);
    void draw(std::string_view text, Point at, const TextStyle& style);
    // Of the longest line. The same at every zoom, so lines break alike in every window.
    int width(std::string_view text, Font font);

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    struct Glyph {
        Texture texture;  // none for a blank
        SDL_Rect area{};  // from the pen's place on the baseline
    };

    std::vector<std::u32string> lines(std::string_view text, Font font, int wrapWidth);
    double advance(std::u32string_view letters, Font font);
    char32_t shown(char32_t letter) const;
    const Glyph& glyph(char32_t letter, Font font, int phase);
    Glyph render(char32_t letter, Font font, int phase);

    Library library_;
    SDL_Renderer& renderer_;
    Owned<TTF_Font, TTF_CloseFont> ruler_, face_;
    Zoom zoom_;
    std::map<char32_t, int> advances_;
    std::map<std::tuple<char32_t, Font, int>, Glyph> glyphs_;
};

}  // namespace furrow
