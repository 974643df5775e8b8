/*
 * Draws through Canvas into an off-screen Snapshot and judges the result by its pixels. The
 * fixture paints its own small pictures and sprite table into a temporary folder, in pure colours,
 * so that boxOf can find a part of a drawing by colour and return its bounds. Tests compare those
 * bounds with sums done by hand, or read single pixels where light and darkness matter. The
 * picture's size is chosen for each shot, which is how scaling is tested.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "desktop/folders.h"
#include "desktop/sdl.h"
#include "desktop/snapshot.h"
#include "driver/temporary_folder.h"

namespace furrow {
namespace {

namespace fs = std::filesystem;

// A white ground; a sprite of two frames with a red left edge; and a green panel with a red border.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() {
        fs::create_directories(data / "sprites");
        fs::create_directories(data / "rooms");
        // Only the fonts come from the real data folder, by a link; sprites and rooms are made
        // here, so a change to the game's own art cannot move the expected numbers.
        fs::create_directory_symlink(dataFolder() / "fonts", data / "fonts");
        std::ofstream(data / "sprites/sprites.txt") << "post 2 4 4 1 0 2 2 0\npanel 1 20 20 0 0 2 2 2\n";
        paint("rooms/lawn.png", {400, 300}, {0, 0, 400, 300}, 0xFFFFFFFF);
        // The green starts at x = 1 and runs through both frames, so the red column belongs to
        // frame 0 alone, one art pixel wide and four high.
        paint("sprites/post.png", {8, 4}, {1, 0, 7, 4}, 0xFF00FF00);
        paint("sprites/panel.png", {20, 20}, {2, 2, 16, 16}, 0xFF00FF00);
    }

    // Red goes over the whole picture first and the inner rectangle on top, so what stays red is
    // the border. A rectangle as large as the picture leaves none, as for the lawn.
    void paint(const std::string& file, Point size, SDL_Rect inner, Uint32 colour) const {
        const Surface picture = newSurface(size.x, size.y);
        SDL_FillRect(picture.get(), nullptr, 0xFFFF0000);
        SDL_FillRect(picture.get(), &inner, colour);
        IMG_SavePNG(picture.get(), (data / file).c_str());
    }

    // The box around every pixel of that colour, as left, top, width and height.
    std::array<int, 4> boxOf(Colour colour, Point size, const std::function<void(Canvas&)>& draw) const {
        Snapshot shot(data, size);
        shot.take(draw);
        // SDL_UnionRect takes the other rectangle when one is empty, so the first match sets the
        // box and the corner at 0, 0 is not drawn in. If no pixel matches, all four numbers are 0.
        SDL_Rect box{};
        for (SDL_Rect pixel{0, 0, 1, 1}; pixel.y < size.y; ++pixel.y)
            for (pixel.x = 0; pixel.x < size.x; ++pixel.x)
                if (shot.pixel({pixel.x, pixel.y}) == colour) SDL_UnionRect(&box, &pixel, &box);
        return {box.x, box.y, box.w, box.h};
    }

    // Must be declared before data, which is initialised from its path.
    TemporaryFolder temporary;
    const fs::path data = temporary.path();
};

TEST_F(CanvasTest, RoomSpritesLandOnWholeArtPixels) {
    struct Case {
        const char* what;
        Point at, view;
        bool mirrored;
        std::array<int, 4> edge;
    };
    // An art pixel covers 2 by 2 view pixels and the post's origin is one art pixel in, so at 64
    // its edge begins at 64 - 2 = 62 and measures 2 by 8. Mirroring turns it about x = 80, half a
    // 32-pixel tile further on, so 62 to 64 becomes 96 to 98. With the view at 68 the top lands at
    // -4, and 4 of the 8 rows remain.
    for (const Case& c : {
             Case{"by its origin", {64, 64}, {0, 0}, false, {62, 64, 2, 8}},
             Case{"an odd pixel rounds up", {64, 65}, {0, 0}, false, {62, 66, 2, 8}},
             Case{"still, while the view follows", {165, 65}, {101, 1}, false, {62, 64, 2, 8}},
             Case{"mirrored about its tile", {64, 64}, {0, 0}, true, {96, 64, 2, 8}},
             Case{"half out of view", {64, 64}, {0, 68}, false, {62, 0, 2, 4}},
             Case{"with the view past the room's corner", {24, 44}, {-40, -20}, false, {62, 64, 2, 8}},
         }) {
        const auto draw = [&](Canvas& canvas) {
            canvas.beginRoom("lawn", c.view);
            canvas.sprite("post", 0, c.at, {.mirrored = c.mirrored});
        };
        EXPECT_EQ(boxOf(colours::red, viewSize, draw), c.edge) << c.what;
    }
}

TEST_F(CanvasTest, ASlicedSpriteKeepsItsBorder) {
    const auto draw = [](Canvas& canvas) {
        canvas.beginGui();
        canvas.sprite("panel", 0, {10, 10}, {.scaleX = 3, .scaleY = 0.5});
    };
    // Here an art pixel is 4 output pixels. The panel is 20 * 3 * 4 = 240 wide and 20 * 0.5 * 4 =
    // 40 high, but its border of 2 stays 8 on each side, unscaled: 240 - 16 = 224 and 40 - 16 = 24
    // remain green.
    EXPECT_EQ(boxOf(colours::red, guiSize * 2, draw), (std::array{20, 20, 240, 40}));
    EXPECT_EQ(boxOf(colours::green, guiSize * 2, draw), (std::array{28, 28, 224, 24}));
}

// A view whose corner lies past the room's shows black beyond the ground, by day and by night.
TEST_F(CanvasTest, AViewPastTheRoomsEdgeShowsBlackBeyondIt) {
    const auto ground = [](Canvas& canvas) { canvas.beginRoom("lawn", {-40, -20}); };
    // The ground begins at 40, 20 and runs on to the view's far edges, leaving 480 - 40 = 440 by
    // 320 - 20 = 300.
    EXPECT_EQ(boxOf(colours::white, viewSize, ground), (std::array{40, 20, 440, 300}));
    Snapshot shot(data, viewSize);
    shot.take([&](Canvas& canvas) {
        ground(canvas);
        canvas.darken(0.6, std::array{Light{{0, 0}, 60}});
    });
    // Column 39 and row 19 are the last before the ground, where the night's tint must not show.
    EXPECT_EQ(shot.pixel({39, 200}), colours::black);
    EXPECT_EQ(shot.pixel({200, 19}), colours::black);
    EXPECT_NE(shot.pixel({40, 20}), colours::black);
}

TEST_F(CanvasTest, NightIsBlueAndLamplightWarm) {
    Snapshot shot(data, viewSize);
    shot.take([](Canvas& canvas) {
        canvas.beginRoom("lawn", {100, 100});
        // Lights are placed in the room, so with the view at 100, 100 the first falls on pixel
        // 100, 100. The second has its centre outside the view, at -10, 400, and must not disturb
        // the pixels read here.
        canvas.darken(0.6, std::array{Light{{200, 200}, 60}, Light{{90, 500}, 200}});
    });
    // The dark pixel is 62 from the lamp, just past its 60, and must equal the far corner: beyond
    // the lamps the darkness is even.
    const Colour lit = shot.pixel({100, 100}), dark = shot.pixel({162, 100});
    EXPECT_GT(lit.r, lit.b);
    EXPECT_GT(dark.b, dark.r);
    EXPECT_GT(lit.g, dark.g + 80);
    EXPECT_EQ(dark, shot.pixel({479, 0}));
}

TEST_F(CanvasTest, LabelsAreCentredOnTheirButtonsAtEverySize) {
    for (const Point size : {Point{960, 640}, Point{1200, 800}, Point{1920, 800}}) {
        for (const auto& [font, offset] : {std::pair{Font::fnt_text, 19}, {Font::fnt_time, 13}}) {
            const TextStyle style{.font = font, .colour = colours::green, .centred = true};
            // The offset lifts the text so that its capitals, which have no descenders, centre on
            // y = 200, the middle of the 600 by 400 interface. The widest size has other
            // proportions, and the label must still be in the middle of the picture.
            const Point at{300, 200 - offset};
            const auto [x, y, w, h] = boxOf(colours::green, size, [&](Canvas& canvas) {
                canvas.beginGui();

                canvas.text("HIGH", at, style);
            });
            EXPECT_NEAR(x + w / 2.0, size.x / 2.0, 3);
            EXPECT_NEAR(y + h / 2.0, size.y / 2.0, 4);
        }
    }
}

TEST_F(CanvasTest, TextWrapsBetweenWordsAsMeasured) {
    const auto box = [&](const char* text, bool wrap) {
        return boxOf(colours::green, guiSize * 2, [&](Canvas& canvas) {
            canvas.beginGui();
            // Measured with its line break, the text gives the width of "Sow in" and a pixel to
            // spare, so "rows" has to go to the next line. If measuring and drawing disagreed, the
            // two boxes would differ.
            const int width = canvas.textWidth("Sow in\r\na", Font::fnt_text) + 1;
            canvas.text(text, {20, 20}, {.colour = colours::green, .wrapWidth = wrap ? width : 0});
        });
    };
    EXPECT_EQ(box("Sow in rows everywhere", true), box("Sow in\r\nrows\r\neverywhere", false));
}

// At x = -500 nothing of the sprite can be seen, so an early exit for hidden sprites must come
// after the checks. The post has frames 0 and 1, so 2 and -1 are the nearest wrong ones. The last
// draw shows that the same snapshot still works after the errors.
TEST_F(CanvasTest, WhatIsMissingIsAnErrorEvenOutOfView) {
    Snapshot shot(data, viewSize);
    const auto draw = [&](const char* ground, const char* sprite, int frame) {
        shot.take([&](Canvas& canvas) {
            canvas.beginRoom(ground, {});
            canvas.sprite(sprite, frame, {-500, 0});
        });
    };
    EXPECT_THROW(draw("moon", "post", 0), std::runtime_error);
    EXPECT_THROW(draw("lawn", "ghost", 0), std::runtime_error);
    EXPECT_THROW(draw("lawn", "post", 2), std::runtime_error);
    EXPECT_THROW(draw("lawn", "post", -1), std::runtime_error);
    draw("lawn", "post", 1);
    EXPECT_EQ(shot.pixel({479, 319}), colours::white);
}

}  // namespace
}  // namespace furrow
