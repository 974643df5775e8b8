#include "runtime/layout.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace furrow {
namespace {

std::optional<Placement> readPlacement(const std::string& line) {
    std::istringstream words(line);
    Placement thing;
    if (!(words >> thing.kind >> thing.at.x >> thing.at.y)) return std::nullopt;
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        thing.values[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return thing;
}

}  // namespace

std::string_view Placement::text(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string_view("") : found->second;
}

int Placement::number(std::string_view key) const {
    const std::string_view digits = text(key);
    int value = 0;
    std::from_chars(digits.begin(), digits.end(), value);
    return value;
}

Layout Layout::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    Layout layout;
    Point size;
    Rect inside;
    if (in >> size.x >> size.y >> layout.seasonal >> inside.x >> inside.y >> inside.w >> inside.h) {
        layout.walls = Grid(size.x, size.y);
        layout.inside = {inside.x * tileSize, inside.y * tileSize, inside.w * tileSize, inside.h * tileSize};
    }
    std::string line;
    for (int row = 0; row < size.y && in >> line; ++row) {
        int column = 0;
        for (const char tile : line) layout.walls.set({column++, row}, tile == '#');
    }
    if (!in) throw std::runtime_error("cannot read " + file.string());
    while (std::getline(in, line))
        if (auto thing = readPlacement(line)) layout.things.push_back(std::move(*thing));
    return layout;
}

}  // namespace furrow
