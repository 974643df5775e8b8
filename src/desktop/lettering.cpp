/*
 * Lays text out in GUI units and draws it in window pixels, glyph by glyph. `lines` and `width`
 * measure through `advance`, which scales down the widths of the big `ruler_`, so line breaks
 * don't change with the zoom. `draw` places each letter and gets its texture from `glyph`, which
 * calls `render` the first time and then keeps the result until the zoom changes.
 */
#include "desktop/lettering.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/resample.h"
#include "runtime/text.h"

namespace furrow {
namespace {

struct Metrics {
    int size;
    int baseline;  // below the top of the line; chosen so that labels sit in the middle of their buttons
};

constexpr Metrics metricsOf(Font font) {
    constexpr std::array<Metrics, 3> metrics{{{21, 25}, {17, 18}, {15, 16}}};
    return metrics[static_cast<std::size_t>(font)];
}

constexpr int rulerSize = 1000;  // so large that whole pixels measure exactly enough
constexpr int phases = 4;        // a glyph starts on a quarter pixel, which keeps small text evenly spaced
constexpr int plainDpi = 72;     // at which a point is a pixel

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Lettering::Lettering(SDL_Renderer& renderer, const std::filesystem::path& fontFile) : renderer_(renderer) {
    // The same file is opened twice because `render` keeps resizing `face_`, while `ruler_` must
    // stay at `rulerSize` for the stored advances to be right.
    for (auto* font : {&ruler_, &face_})
        font->reset(required(TTF_OpenFont(fontFile.c_str(), rulerSize), "cannot read " + fontFile.string()));
    TTF_SetFontHinting(face_.get(), TTF_HINTING_LIGHT);
}

void Lettering::setZoom(Zoom zoom) {
    // The textures are made for one zoom. The advances don't depend on it and are kept.
    if (zoom != zoom_) glyphs_.clear();
    zoom_ = zoom;
}

void Lettering::draw(std::string_view text, Point at, const TextStyle& style) {
    const auto alpha = static_cast<Uint8>(rounded(std::clamp(style.alpha, 0.0, 1.0) * SDL_ALPHA_OPAQUE));
    int baseline = at.y + metricsOf(style.font).baseline;
    for (const std::u32string& line : lines(text, style.font, style.wrapWidth)) {
        double pen = at.x - (style.centred ? advance(line, style.font) / 2 : 0);
        for (const char32_t& letter : line) {
            // Counted in quarter pixels: at zoom 1, a pen at 10.3 gives 41, which is pixel 10 and
            // phase 1. Adding `phases` keeps the phase from 0 to 3 left of the edge too, where -3
            // gives pixel -1 and phase 1.
            const int place = rounded(pen * zoom_.x * phases), phase = (place % phases + phases) % phases;
            pen += advance({&letter, 1}, style.font);
            const auto& [texture, area] = glyph(letter, style.font, phase);
            if (!texture) continue;
            const SDL_Rect target{(place - phase) / phases + area.x, rounded(baseline * zoom_.y) + area.y,
                                  area.w, area.h};
            // The glyphs are rendered in white, so one texture can take on any colour.
            SDL_SetTextureColorMod(texture.get(), style.colour.r, style.colour.g, style.colour.b);
            SDL_SetTextureAlphaMod(texture.get(), alpha);
            SDL_RenderCopy(&renderer_, texture.get(), nullptr, &target);
        }
        baseline += style.linePitch;
    }
}

int Lettering::width(std::string_view text, Font font) {
    double widest = 0;
    for (const std::u32string& line : lines(text, font, 0)) widest = std::max(widest, advance(line, font));
    return rounded(widest);
}

std::vector<std::u32string> Lettering::lines(std::string_view text, Font font, int wrapWidth) {
    std::vector<std::u32string> result(1);
    for (const char32_t letter : codePoints(text)) {
        if (letter == '\n') result.emplace_back();
        if (letter == '\n' || letter == '\r') continue;
        std::u32string& line = result.back();
        line += letter;
        // A space never starts a new line, and a word that is too wide by itself is left whole.
        // Otherwise the word in progress moves down: if "red bar" is too wide, it becomes "red"
        // and "bar", and the blank between them goes.
        if (wrapWidth == 0 || letter == ' ' || advance(line, font) <= wrapWidth) continue;
        const std::size_t blank = line.rfind(' ');
        if (blank == std::u32string::npos) continue;
        std::u32string word = line.substr(blank + 1);
        line.erase(blank);
        result.push_back(std::move(word));
    }
    return result;
}

// Advances are stored by letter alone and serve all the fonts: 500 on the ruler is 10.5 at size
// 21.
double Lettering::advance(std::u32string_view letters, Font font) {
    double total = 0;
    for (const char32_t letter : letters) {
        const auto [entry, fresh] = advances_.try_emplace(letter);
        if (fresh)
            TTF_GlyphMetrics32(ruler_.get(), shown(letter), nullptr, nullptr, nullptr, nullptr,
                               &entry->second);
        total += entry->second;
    }
    return total * metricsOf(font).size / rulerSize;
}

char32_t Lettering::shown(char32_t letter) const {
    return TTF_GlyphIsProvided32(ruler_.get(), letter) ? letter : '?';
}

const Lettering::Glyph& Lettering::glyph(char32_t letter, Font font, int phase) {
    const auto [entry, fresh] = glyphs_.try_emplace({letter, font, phase});
    if (fresh) entry->second = render(shown(letter), font, phase);
    return entry->second;
}

// Drawn `phases` times too wide, and then narrowed.
Lettering::Glyph Lettering::render(char32_t letter, Font font, int phase) {
    TTF_Font* face = face_.get();
    TTF_SetFontSizeDPI(face, metricsOf(font).size, rounded(plainDpi * zoom_.x * phases),
                       rounded(plainDpi * zoom_.y));
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(face, letter, &left, &right, &bottom, &top, nullptr);
    if (right <= left || top <= bottom) return {};
    const Surface wide(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}));
    if (!wide) return {};

    const Point pen{std::max(0, -left), std::max(top, TTF_FontAscent(face))};  // within `wide`
    // The whole pixels left of the pen, rounded up. With `pen.x` 5, phase 3 and `right` 30, this
    // is 2 and the width is 2 + 8 + 1 = 11. The cut starts at 5 - 8 - 3 = -6, which puts the pen
    // 11 quarter pixels in: two whole pixels and the phase.
    const int before = (pen.x + phases - 1) / phases;
    const SDL_Rect area{-before, -top, before + (right + phase) / phases + 1, top - bottom};
    const Surface narrow = resample(*wide, cut(pen.x - before * phases - phase, area.w * phases, area.w),
                                    cut(pen.y - top, area.h, area.h));
    Texture texture = textureOf(renderer_, *narrow);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return {std::move(texture), area};
}

}  // namespace furrow
