/*
 * Blends, copies and saves pictures, and makes repeatable noise. Pixel loops go through at and
 * set, which read clear and write nothing outside the picture, so they need no clipping of their
 * own. Mirroring, turning and enlarging return a new picture and leave the source as it was.
 */
#include "image.h"

#include <png.h>

#include <cmath>
#include <stdexcept>

namespace bake {

Rgba over(Rgba top, Rgba bottom) {
    if (top.a == 255 || bottom.a == 0) return top;
    if (top.a == 0) return bottom;
    // Alpha 64 over an opaque pixel gives through = 191 and alpha = 255, so an opaque ground stays
    // opaque. The early returns keep alpha above zero for the division.
    const int through = bottom.a * (255 - top.a) / 255;
    const int alpha = top.a + through;
    const auto mix = [&](int t, int b) {
        return static_cast<std::uint8_t>((t * top.a + b * through) / alpha);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<std::uint8_t>(alpha)};
}

Image::Image(int width, int height, Rgba colour)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), colour) {}

void Image::set(int x, int y, Rgba colour) {
    if (contains(x, y)) pixels_[index(x, y)] = colour;
}

Rgba Image::tiled(int x, int y) const {
    // In C++ the remainder of a negative number is negative, hence the added width: at width 16, x
    // = -1 gives -1, then 15.
    return at((x % width_ + width_) % width_, (y % height_ + height_) % height_);
}

void Image::draw(const Image& other, int x, int y) {
    forEach(other.bounds(), [&](int u, int v) { blend(x + u, y + v, other.at(u, v)); });
}

Image Image::mirrored() const {
    Image result(width_, height_);
    forEach(bounds(), [&](int x, int y) { result.set(width_ - 1 - x, y, at(x, y)); });
    return result;
}

Image Image::turned() const {
    Image result(height_, width_);
    forEach(bounds(), [&](int x, int y) { result.set(height_ - 1 - y, x, at(x, y)); });
    return result;
}

Image Image::enlarged(int factor) const {
    Image result(width_ * factor, height_ * factor);
    forEach(result.bounds(), [&](int x, int y) { result.set(x, y, at(x / factor, y / factor)); });
    return result;
}

void Image::save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Row stride 0 tells libpng that the rows are packed without gaps, as they are in pixels_.
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels_.data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": " + png.message);
}

double whiteNoise(int x, int y, int seed) {
    // Unsigned, because overflow must wrap here; signed overflow would be undefined.
    auto h = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U +
             static_cast<std::uint32_t>(seed) * 2246822519U;
    h = (h ^ h >> 15) * 2654435761U;
    h = (h ^ h >> 13) * 1274126177U;
    return (h ^ h >> 16) / 4294967296.0;
}

double smoothNoise(double x, double y, int seed) {
    // floor, not a plain cast, which would round -0.5 to 0 and break the pattern at the axes.
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const auto along = [&](int row) {
        return std::lerp(whiteNoise(left, row, seed), whiteNoise(left + 1, row, seed), ease(x - left));
    };
    return std::lerp(along(top), along(top + 1), ease(y - top));
}

}  // namespace bake
