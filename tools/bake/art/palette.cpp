/*
 * Keeps named colours in ramps and answers what a colour word, a ramp or a swap means. Both load()
 * and addRamp() store through add(), which keeps three tables in step: shades by ramp, colours by
 * name, and the place in a ramp by colour value. shaded() uses the last of these to find its way
 * from a bare pixel back to its ramp.
 */
#include "palette.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

std::uint8_t channel(unsigned long value) {
    // Keeps the low eight bits, which lets colour() pass shifted values without a mask: #102030
    // shifted by 8 is 0x1020, which gives 0x20.
    return static_cast<std::uint8_t>(value);
}

bool isHexColour(const std::string& word) {
    return word.size() == 7 && word[0] == '#' &&
           word.find_first_not_of("0123456789abcdefABCDEF", 1) == word.npos;
}

}  // namespace

void Palette::load(const std::filesystem::path& gimpPalette) {
    std::ifstream in(gimpPalette);
    if (!in) throw std::runtime_error(gimpPalette.string() + ": cannot be read");
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        unsigned r = 0, g = 0, b = 0;
        std::string name;
        // Lines that do not begin with three numbers and a name, such as the header and comments,
        // are passed over.
        if (!(std::istringstream(text) >> r >> g >> b >> name)) continue;
        const Line line{gimpPalette.string() + ":" + std::to_string(number), {name}, {}};
        if (colours_.contains(name)) line.fail("this colour exists already: is the palette given twice?");
        const std::string ramp = name.substr(0, name.size() - 1);
        add(ramp, {channel(r), channel(g), channel(b), 255});
        // add() numbers the shades itself, so the name must come out as written. If leaf2 follows
        // leaf0, it is stored as leaf1, leaf2 is missing and the file is refused.
        if (!colours_.contains(name)) line.fail("the colours of a ramp are numbered in order from 0");
    }
}

void Palette::addRamp(const Line& line) {
    if (ramps_.contains(line.word(1))) line.fail("this ramp exists already");
    for (std::size_t i = 2; i < line.words.size(); ++i) add(line.word(1), colour(line.words[i], line));
}

void Palette::add(const std::string& ramp, Rgba colour) {
    const int step = static_cast<int>(ramps_[ramp].size());
    ramps_[ramp].push_back(colour);
    colours_[ramp + std::to_string(step)] = colour;
    // emplace leaves an existing entry alone, so a colour shared by two ramps is shaded along the
    // one that had it first.
    places_.emplace(colour.rgb(), std::pair{ramp, step});
}

Rgba Palette::colour(const std::string& word, const Line& line) const {
    if (word == "none") return {};
    // The part after @ is a percentage of opacity: leaf2@50 is leaf2 with alpha 50 * 255 / 100 =
    // 127.
    if (const auto at = word.find('@'); at != word.npos) {
        Rgba result = colour(word.substr(0, at), line);
        result.a =
            static_cast<std::uint8_t>(Line{line.place, {word.substr(at + 1)}, {}}.number(0) * 255 / 100);
        return result;
    }
    if (isHexColour(word)) {
        const unsigned long value = std::stoul(word.substr(1), nullptr, 16);
        return {channel(value >> 16), channel(value >> 8), channel(value), 255};
    }
    if (!colours_.contains(word)) line.fail("no such colour: " + word);
    return colours_.at(word);
}

std::vector<Rgba> Palette::ramp(const std::string& word, const Line& line) const {
    // A word that names no ramp is read as a colour and gives a ramp of one shade.
    return ramps_.contains(word) ? ramps_.at(word) : std::vector{colour(word, line)};
}

ColourMap Palette::swaps(const Line& line) const {
    ColourMap map;
    for (const std::string& word : line.words) {
        const auto arrow = word.find('>');
        if (arrow == word.npos) continue;
        const auto from = ramp(word.substr(0, arrow), line), to = ramp(word.substr(arrow + 1), line);
        // Shades pair up by step, and a shorter target repeats its last: five onto three gives 0 1
        // 2 2 2. The key leaves out alpha.
        for (std::size_t i = 0; i < from.size(); ++i) map[from[i].rgb()] = to[std::min(i, to.size() - 1)];
    }
    return map;
}

Rgba Palette::shaded(Rgba colour, int steps) const {
    Rgba result = colour;
    if (const auto place = places_.find(colour.rgb()); place != places_.end()) {
        const auto& shades = ramps_.at(place->second.first);
        // Stops at the ends of the ramp: step 2 with -9 steps gives 0.
        const int step = std::clamp(place->second.second + steps, 0, static_cast<int>(shades.size()) - 1);
        result = shades[static_cast<std::size_t>(step)];
    } else {
        // A colour outside the ramps is tinted dark or light instead, by 55 a step: 110 for two,
        // and 190 from four on.
        const auto strength = static_cast<std::uint8_t>(std::min(std::abs(steps) * 55, 190));
        result = over(steps < 0 ? Rgba{43, 29, 46, strength} : Rgba{255, 249, 230, strength}, colour);
    }
    // Both branches can bring another alpha, and shading must not change how clear a pixel is.
    result.a = colour.a;
    return result;
}

Image recoloured(Image image, const ColourMap& swaps) {
    forEach(image.bounds(), [&](int x, int y) {
        const Rgba old = image.at(x, y);
        const auto swap = swaps.find(old.rgb());
        if (old.a == 0 || swap == swaps.end()) return;
        Rgba colour = swap->second;
        // Multiplies the two alphas, so a pixel of alpha 64 stays at 64 under an opaque target,
        // and the target "none" clears it.
        colour.a = static_cast<std::uint8_t>(colour.a * old.a / 255);
        image.set(x, y, colour);
    });
    return image;
}

}  // namespace bake
