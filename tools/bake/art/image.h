// A picture in memory, and the few things that every painter does with one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
    std::uint32_t rgb() const { return static_cast<std::uint32_t>(r << 16 | g << 8 | b); }
};

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

// Calls visit(x, y) for every point of the box, row by row.
template <class Visit>
void forEach(Box box, Visit visit) {
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) visit(x, y);
}

Rgba over(Rgba top, Rgba bottom);

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba colour = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Box bounds() const { return {0, 0, width_, height_}; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Outside the picture, reading gives a clear pixel and writing does nothing.
    Rgba at(int x, int y) const { return contains(x, y) ? pixels_[index(x, y)] : Rgba{}; }
    void set(int x, int y, Rgba colour);
    void blend(int x, int y, Rgba colour) { set(x, y, over(colour, at(x, y))); }

    // The pixel of this picture repeated without end in every direction.
    Rgba tiled(int x, int y) const;
    bool opaque(int x, int y) const { return at(x, y).a == 255; }

    void draw(const Image& other, int x, int y);
    Image mirrored() const;
    Image turned() const;  // a quarter, clockwise
    Image enlarged(int factor) const;
    void save(const std::filesystem::path& file) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};

// Seeded noise from 0 up to 1: the same on every machine, so a bake is reproducible.
double whiteNoise(int x, int y, int seed);
double smoothNoise(double x, double y, int seed);

}  // namespace bake
