#include "world/sketch.h"

#include <algorithm>

namespace furrow {
namespace {

// A figure's picture has a little air around the body; a tree that only grazes that air hides nobody.
constexpr int figureMargin = 4;
// Pictures are judged by their frames, which have air around them too: a roof whose corner overlaps only
// someone's feet, where the gable leaves a gap, hides nobody. What covers this share of a body hides it.
constexpr int hidingShare = 4;  // one in

Rect body(Rect picture) {
    return {picture.x + figureMargin, picture.y + figureMargin, picture.w - 2 * figureMargin,
            picture.h - 2 * figureMargin};
}

bool hides(Rect cover, Rect figure) {
    const int w = std::min(cover.x + cover.w, figure.x + figure.w) - std::max(cover.x, figure.x);
    const int h = std::min(cover.y + cover.h, figure.y + figure.h) - std::max(cover.y, figure.y);
    return w > 0 && h > 0 && w * h * hidingShare >= figure.w * figure.h;
}

}  // namespace

void Sketch::add(Plane plane, std::string sprite, int frame, Point at, const SpriteStyle& style) {
    marks_.push_back({plane, std::move(sprite), frame, at, style, at.y});
}

void Sketch::draw(Canvas& canvas, double darkness) {
    std::ranges::stable_sort(marks_, {}, [](const Mark& mark) { return std::pair{mark.plane, mark.level}; });
    clearKeptMarks();
    const auto drawMarks = [&](bool shining) {
        for (const Mark& mark : marks_)
            if ((mark.plane == Plane::shining) == shining)
                canvas.sprite(mark.sprite, mark.frame, mark.at, mark.style);
    };
    drawMarks(false);
    if (darkness > 0) canvas.darken(darkness, lights_);
    drawMarks(true);
}

void Sketch::clearKeptMarks() {
    std::vector<Rect> kept;
    for (Mark& mark : marks_) {
        const Rect covers = shapes_.place(mark.sprite, mark.at, mark.style);
        if (mark.kept)
            kept.push_back(body(covers));
        else if (!mark.figure &&
                 std::ranges::any_of(kept, [&](Rect figure) { return hides(covers, figure); }))
            mark.style.alpha *= seeThroughAlpha;
    }
}

std::vector<Rect> Sketch::figuresInView() const {
    std::vector<Rect> figures;
    for (const Mark& mark : marks_) {
        if (!mark.figure) continue;
        const Rect seen = body(shapes_.place(mark.sprite, mark.at, mark.style));
        figures.push_back({seen.x - view_.x, seen.y - view_.y, seen.w, seen.h});
    }
    return figures;
}

}  // namespace furrow
