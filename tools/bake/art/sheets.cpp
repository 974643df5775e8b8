#include "sheets.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace bake {
namespace {

constexpr int sheetWidth = 400, sheetZoom = 4, gap = 2;
constexpr Rgba sheetColour{118, 142, 128, 255}, cellColour{134, 160, 140, 255};

Image contactSheet(const std::vector<const Sprite*>& sprites) {
    struct Cell {
        const Image* frame;
        int x, y;
    };
    std::vector<Cell> cells;
    int x = gap, y = gap, bottom = 0;
    for (const Sprite* sprite : sprites) {
        for (const Image& frame : sprite->frames) {
            if (x > gap && x + frame.width() > sheetWidth) {
                x = gap;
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
        sheet.draw(Image(cell.frame->width(), cell.frame->height(), cellColour), cell.x, cell.y);
        sheet.draw(*cell.frame, cell.x, cell.y);
    }
    return sheet.enlarged(sheetZoom);
}

}  // namespace

void writeSprites(const Library& library, const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    std::ofstream index(out / "sprites.txt");
    for (const Sprite& sprite : library.sprites()) {
        const int width = sprite.frames[0].width(), height = sprite.frames[0].height();
        Image strip(width * static_cast<int>(sprite.frames.size()), height);
        int x = 0;
        for (const Image& frame : sprite.frames) strip.draw(frame, std::exchange(x, x + width), 0);
        strip.save(out / (sprite.name + ".png"));
        index << sprite.name << ' ' << sprite.frames.size() << ' ' << width << ' ' << height << ' '
              << sprite.originX << ' ' << sprite.originY << ' ' << sprite.scaleX << ' ' << sprite.scaleY
              << ' ' << sprite.slice << '\n';
    }
    if (!index.flush()) throw std::runtime_error((out / "sprites.txt").string() + ": cannot be written");
}

void writeContactSheets(const Library& library, const std::filesystem::path& out) {
    std::map<std::filesystem::path, std::vector<const Sprite*>> byFile;
    for (const Sprite& sprite : library.sprites()) byFile[sprite.file].push_back(&sprite);
    for (const auto& [file, sprites] : byFile)
        contactSheet(sprites).save(
            out / (file.parent_path().filename().string() + "_" + file.stem().string() + ".png"));
}

}  // namespace bake
