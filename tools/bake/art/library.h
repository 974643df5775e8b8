// Everything that the .art files declare: pictures, sprites and kinds of ground.
#pragma once

#include <array>
#include <optional>

#include "palette.h"

namespace bake {

constexpr int tileSize = 16;   // art pixels
constexpr int gamePixels = 2;  // to an art pixel
enum Season : std::size_t { Spring, Summer, Fall, Winter };
constexpr std::array<const char*, 4> seasonNames{"spring", "summer", "fall", "winter"};

// A declaration and the lines under it.
struct Block {
    Line head;
    std::vector<Line> body;
    std::map<char, std::string> key;  // the colour of each letter, as it stood at the head
    std::filesystem::path file;
};

struct Sprite {
    std::string name;
    std::filesystem::path file;
    std::vector<Image> frames;
    int originX = 0, originY = 0;
    double scaleX = gamePixels, scaleY = gamePixels;
    int slice = 0;

    // What a room needs to know to place it.
    std::array<int, 4> seasons{};
    std::vector<Box> solid;
    std::string plane = "standing";
    bool connects = false;
    bool clears = false;  // a crown, a lamp post, a roof: it clears wherever it lies over someone
    int pace = 0;         // steps to a frame
    int loop = 0;         // frames to a loop
    std::string lit;
    std::optional<std::array<int, 3>> glow;  // x, y, radius
};

class Library {
public:
    Library(Palette palette, const std::vector<SourceFile>& sources);

    const Palette& palette() const { return palette_; }
    // Painted when first asked for, so pictures may be declared in any order.
    const Image& picture(const std::string& name, const Line& user);
    const std::vector<Sprite>& sprites() const { return sprites_; }
    const Sprite* sprite(const std::string& name) const;
    const std::map<std::string, Block>& terrains() const { return terrains_; }

private:
    void declare(const SourceFile& source, std::vector<Block>& spriteBlocks);
    Sprite readSprite(const Block& block);
    void describe(Sprite& sprite, const Line& line);

    Palette palette_;
    std::map<std::string, Block> pictures_, terrains_;
    std::map<std::string, std::optional<Image>> painted_;
    std::vector<Sprite> sprites_;
};

// Reads "a=leaf0 b=leaf1" into the key.
void extendKey(std::map<char, std::string>& key, const Line& line);

}  // namespace bake
