// Named colours, arranged in ramps from dark to light (leaf0, leaf1, ...).
#pragma once

#include <map>

#include "source.h"

namespace bake {

using ColourMap = std::map<std::uint32_t, Rgba>;

class Palette {
public:
    void load(const std::filesystem::path& gimpPalette);
    void addRamp(const Line& line);

    // "leaf2", "#7ab64c" or "none", with an optional opacity in percent: "ink0@30".
    Rgba colour(const std::string& word, const Line& line) const;
    // A ramp by its name, or a single colour as a ramp of one.
    std::vector<Rgba> ramp(const std::string& word, const Line& line) const;
    // Every "from>to" of the line; each side is a ramp or a colour.
    ColourMap swaps(const Line& line) const;
    // The colour some steps lighter (or, below 0, darker) on its own ramp.
    Rgba shaded(Rgba colour, int steps) const;

private:
    void add(const std::string& ramp, Rgba colour);

    std::map<std::string, std::vector<Rgba>> ramps_;
    std::map<std::string, Rgba> colours_;
    std::map<std::uint32_t, std::pair<std::string, int>> places_;
};

Image recoloured(Image image, const ColourMap& swaps);

}  // namespace bake
