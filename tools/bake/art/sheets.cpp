/*
 * Packs the library's sprites into pictures of two sorts. For the game, each sprite becomes a
 * strip of equal frames with a line in sprites.txt that tells how to cut and place it and which
 * parts of it have paint. For people, the frames of each source file are laid out in rows on one
 * enlarged sheet.
 */
#include "sheets.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>

namespace bake {
namespace {

// Width and gap are in art pixels, before the sheet is enlarged.
constexpr int sheetWidth = 400, sheetZoom = 4, gap = 2;
constexpr Rgba sheetColour{118, 142, 128, 255}, cellColour{134, 160, 140, 255};

Image contactSheet(const std::vector<const Sprite*>& sprites) {
    struct Cell {
        const Image* frame;
        int x, y;
    };
    // Places are worked out before anything is drawn, because the height of the sheet is known
    // only at the end.
    std::vector<Cell> cells;
    int x = gap, y = gap, bottom = 0;
    for (const Sprite* sprite : sprites) {
        for (const Image& frame : sprite->frames) {
            // Frames 150 wide go to x = 2 and 153; a third at 304 would end at 454, past 400, so
            // it starts a new row. The test for x > gap keeps a frame wider than the sheet from
            // leaving an empty row above itself.
            if (x > gap && x + frame.width() > sheetWidth) {
                x = gap;
                // `bottom` is the lowest edge so far, so a new row clears even the tallest frame
                // above it.
                y = bottom + gap;
            }
            cells.push_back({&frame, x, y});
            x += frame.width() + 1;
            bottom = std::max(bottom, y + frame.height());
        }
        x += gap;
    }
    Image sheet(sheetWidth, bottom + gap, sheetColour);
    for (const Cell& cell : cells) {
        // The patch behind each frame shows its full size, with its transparent edges.
        sheet.draw(Image(cell.frame->width(), cell.frame->height(), cellColour), cell.x, cell.y);
        sheet.draw(*cell.frame, cell.x, cell.y);
    }
    return sheet.enlarged(sheetZoom);
}

// The squares of art pixels, this many a side, in which the game asks whether a sprite has paint.
constexpr int maskCell = 4;
// Paint that a figure behind it would be hidden by; a soft shadow is not.
constexpr std::uint8_t hidingAlpha = 128;

// The squares with paint in any frame, row by row, as hex digits of four squares each.
std::string paintedMask(const Sprite& sprite, int columns, int rows) {
    // The grid is counted from the first frame, so no frame may be larger than that one.
    std::vector<bool> painted(static_cast<std::size_t>(columns * rows));
    for (const Image& frame : sprite.frames)
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.at(x, y).a >= hidingAlpha)
                    painted[static_cast<std::size_t>((y / maskCell) * columns + x / maskCell)] = true;
    std::string hex;
    for (std::size_t first = 0; first < painted.size(); first += 4) {
        int digit = 0;
        // The leftmost square is the highest bit: painted, empty, empty, painted gives 8 + 1 = 9.
        // Digits run on from one row to the next, so with 6 columns the second digit holds the
        // last two squares of row 0 and the first two of row 1. Squares past the end count as
        // empty.
        for (std::size_t bit = 0; bit < 4; ++bit)
            if (first + bit < painted.size() && painted[first + bit]) digit |= 8 >> bit;
        hex += "0123456789abcdef"[digit];
    }
    return hex;
}

}  // namespace

void writeSprites(const Library& library, const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    std::ofstream index(out / "sprites.txt");
    for (const Sprite& sprite : library.sprites()) {
        const int width = sprite.frames[0].width(), height = sprite.frames[0].height();
        Image strip(width * static_cast<int>(sprite.frames.size()), height);
        int x = 0;
        // std::exchange hands over the old x and moves it on, so frames 16 wide land at 0, 16 and
        // 32.
        for (const Image& frame : sprite.frames) strip.draw(frame, std::exchange(x, x + width), 0);
        strip.save(out / (sprite.name + ".png"));
        index << sprite.name << ' ' << sprite.frames.size() << ' ' << width << ' ' << height << ' '
              << sprite.originX << ' ' << sprite.originY << ' ' << sprite.scaleX << ' ' << sprite.scaleY
              << ' ' << sprite.slice;
        // Rounded up, so that a strip narrower than a square still gets one: a width of 17 makes 5
        // columns.
        const int columns = (width + maskCell - 1) / maskCell, rows = (height + maskCell - 1) / maskCell;
        index << ' ' << maskCell << ' ' << columns << ' ' << rows << ' ' << paintedMask(sprite, columns, rows)
              << '\n';
    }
    if (!index.flush()) throw std::runtime_error((out / "sprites.txt").string() + ": cannot be written");
}

void writeContactSheets(const Library& library, const std::filesystem::path& out) {
    std::map<std::filesystem::path, std::vector<const Sprite*>> byFile;
    for (const Sprite& sprite : library.sprites()) byFile[sprite.file].push_back(&sprite);
    // The folder is part of the name, which keeps files of the same name in different folders
    // apart: trees/oak.txt becomes trees_oak.png.
    for (const auto& [file, sprites] : byFile)
        contactSheet(sprites).save(
            out / (file.parent_path().filename().string() + "_" + file.stem().string() + ".png"));
}

}  // namespace bake
