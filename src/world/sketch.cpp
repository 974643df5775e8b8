#include "world/sketch.h"

#include <algorithm>

namespace furrow {
namespace {

// A figure's picture has a little air around the body; a tree that only grazes that air hides nobody.
constexpr int figureMargin = 4;
// What hides someone is what covers their head and shoulders, the upper half of the body: a counter or a
// fence in front of their legs hides nobody, nor does a roof whose picture, with the air around its gable,
// reaches only their feet. A thing starts to turn see-through once it covers a quarter of that, and is as
// clear as it gets at three quarters.
constexpr double startsToHide = 0.25, hidesFully = 0.75;
// It also clears as they step behind it, over this many pixels, so that it fades over a few steps.
constexpr int fadingDepth = tileSize / 2;

Rect body(Rect picture) {
    return {picture.x + figureMargin, picture.y + figureMargin, picture.w - 2 * figureMargin,
            picture.h - 2 * figureMargin};
}

Rect upperHalf(Rect figure) {
    return {figure.x, figure.y, figure.w, figure.h / 2};
}

double coveredShare(Rect cover, Rect head) {
    const int w = std::min(cover.x + cover.w, head.x + head.w) - std::max(cover.x, head.x);
    const int h = std::min(cover.y + cover.h, head.y + head.h) - std::max(cover.y, head.y);
    return w > 0 && h > 0 ? static_cast<double>(w * h) / (head.w * head.h) : 0;
}

double ramp(double value, double from, double to) {
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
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
    std::vector<const Mark*> kept;
    std::vector<Rect> heads;
    for (Mark& mark : marks_) {
        const Rect covers = shapes_.place(mark.sprite, mark.at, mark.style);
        if (mark.kept) {
            kept.push_back(&mark);
            heads.push_back(upperHalf(body(covers)));
            continue;
        }
        if (mark.figure) continue;
        double hiding = 0;
        for (std::size_t each = 0; each < kept.size(); ++each) {
            // Whatever hangs overhead is always in front.
            const int depth = mark.plane == kept[each]->plane ? mark.level - kept[each]->level : fadingDepth;
            hiding = std::max(hiding, ramp(coveredShare(covers, heads[each]), startsToHide, hidesFully) *
                                          ramp(depth, 0, fadingDepth));
        }
        mark.style.alpha *= 1 - (1 - seeThroughAlpha) * hiding;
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
