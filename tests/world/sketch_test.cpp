// What is drawn over someone who must stay in sight turns see-through by the paint that it lays over them,
// together, and not by the rectangles of the pictures.
#include "world/sketch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace furrow {
namespace {

// A figure of 16 × 28 art pixels drawn at twice their size, and covers of its size whose masks, in squares of
// 4 art pixels (a hex digit for each row of four, seven rows), paint only some of it.
constexpr const char* index = R"(figure 1 16 28 0 12 2 2 0 4 4 7 fffffff
air 1 16 28 0 12 2 2 0 4 4 7 0000000
shins 1 16 28 0 12 2 2 0 4 4 7 00000ff
chin 1 16 28 0 12 2 2 0 4 4 7 00fffff
neck 1 16 28 0 12 2 2 0 4 4 7 000ffff
left 1 16 28 0 12 2 2 0 4 4 7 cccc000
right 1 16 28 0 12 2 2 0 4 4 7 3333000
)";

std::filesystem::path writtenIndex() {
    const auto file =
        std::filesystem::temp_directory_path() / ("sketch_" + std::to_string(getpid()) + ".txt");
    std::ofstream(file) << index;
    return file;
}

class Alphas : public Canvas {
public:
    void beginRoom(std::string_view, Point) override {}
    void darken(double, std::span<const Light>) override {}
    void beginGui() override {}
    void sprite(std::string_view name, int, Point, const SpriteStyle& style) override {
        alphas[std::string(name)] = style.alpha;
    }
    void text(std::string_view, Point, const TextStyle&) override {}
    int textWidth(std::string_view, Font) override { return 0; }
    void fill(Rect, Colour, double) override {}

    std::map<std::string, double> alphas;
};

class SketchTest : public testing::Test {
protected:
    ~SketchTest() override { std::filesystem::remove(file); }

    // The figure, with the covers hanging right in front of it.
    std::map<std::string, double> drawn(std::initializer_list<const char*> covers,
                                        bool clears = false) const {
        Sketch sketch({0, 0}, shapes);
        sketch.add(Plane::standing, "figure", 0, {tileSize, tileSize});
        sketch.markFigure();
        sketch.keepInSight();
        for (const char* cover : covers) {
            sketch.add(Plane::overhead, cover, 0, {tileSize, tileSize});
            if (clears) sketch.markClears();
        }
        Alphas canvas;
        sketch.draw(canvas, 0);
        return canvas.alphas;
    }

    const std::filesystem::path file = writtenIndex();
    const SpriteShapes shapes{file};
};

TEST_F(SketchTest, WhatPaintsOverTheHeadOrMostOfTheBodyTurnsSeeThrough) {
    enum Shows { solid, partly, clear };
    const struct {
        std::initializer_list<const char*> covers;
        Shows shows;
    } cases[] = {
        {{"air"}, solid},            // only a picture's empty corner lies over them
        {{"shins"}, solid},          // a fence in front of the legs
        {{"chin"}, clear},           // all but the head
        {{"neck"}, clear},           // a cart's crates up to the chin: the head is two fifths of a figure
        {{"left"}, partly},          // half the head
        {{"left", "right"}, clear},  // two halves, together
    };
    for (const auto& [covers, shows] : cases) {
        const auto alphas = drawn(covers);
        for (const char* cover : covers) {
            const double alpha = alphas.at(cover);
            if (shows == partly)
                EXPECT_TRUE(alpha > seeThroughAlpha && alpha < 1) << cover << ' ' << alpha;
            else
                EXPECT_DOUBLE_EQ(alpha, shows == solid ? 1 : seeThroughAlpha) << cover;
        }
        EXPECT_DOUBLE_EQ(alphas.at("figure"), 1);
    }
}

TEST_F(SketchTest, WhatIsMarkedToClearDoesSoWhereverItPaintsOverThem) {
    EXPECT_DOUBLE_EQ(drawn({"shins"}, true).at("shins"), seeThroughAlpha) << "the hem over the legs";
    EXPECT_DOUBLE_EQ(drawn({"air"}, true).at("air"), 1) << "only the picture's empty corner";
    const auto both = drawn({"shins", "air"}, true);
    EXPECT_DOUBLE_EQ(both.at("shins"), seeThroughAlpha);
    EXPECT_DOUBLE_EQ(both.at("air"), 1) << "what paints nothing over them stays as it is";
}

}  // namespace
}  // namespace furrow
