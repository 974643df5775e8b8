// What one frame of the game draws, as lists that a test can search.
#pragma once

#include <algorithm>

#include "driver/driver.h"
#include "runtime/text.h"

namespace furrow {

class Drawing : private Canvas {
public:
    struct Sprite {
        std::string name;
        int frame;
        Point at;
        SpriteStyle style;
    };

    explicit Drawing(const Driver& driver) { driver.game.draw(*this); }

    bool says(std::string_view words) const { return std::ranges::count(texts, words) > 0; }
    std::vector<int> framesOf(std::string_view name) const {
        std::vector<int> frames;
        for (const Sprite& each : sprites)
            if (each.name == name) frames.push_back(each.frame);
        return frames;
    }

    std::vector<std::string> texts;
    std::vector<double> textAlphas;  // of each text, in the same order
    std::vector<Sprite> sprites;

private:
    void beginRoom(std::string_view, Point) override {}
    void darken(double, std::span<const Light>) override {}
    void beginGui() override {}
    void sprite(std::string_view name, int frame, Point at, const SpriteStyle& style) override {
        sprites.push_back({std::string(name), frame, at, style});
    }
    void text(std::string_view words, Point, const TextStyle& style) override {
        texts.emplace_back(words);
        textAlphas.push_back(style.alpha);
    }
    // Wide enough for a test to tell a long text from a short one.
    int textWidth(std::string_view words, Font) override { return 10 * characterCount(words); }
    void fill(Rect, Colour, double) override {}
};

}  // namespace furrow
