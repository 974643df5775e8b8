#include "world/sketch.h"

#include <algorithm>

namespace furrow {
namespace {

// A figure's picture has a little air around the body; a tree that only grazes that air hides nobody.
constexpr int figureMargin = 4;
// What hides someone is what paints over their head and shoulders, the upper half of the body: a counter or
// a fence in front of their legs hides nobody. What stands in front turns see-through once, together, it
// covers a quarter of that, and is as clear as it gets at three quarters. So does what leaves no more than
// the head in sight, a crown or a stack of crates up to the chin: most of what lies below the head, which
// is two fifths of these figures.
constexpr double startsToHide = 0.25, hidesFully = 0.75;
constexpr double belowStartsToHide = 0.6, belowHidesFully = 0.8;
// A tree's crown, a lamp post, a roof or a string of flags is no counter: what is marked to clear does so as
// soon as it lies over the feet, and fully by the knees.
constexpr double clearsStartsToHide = 0.05, clearsHidesFully = 0.12;
constexpr int headFifths = 2;
// Paint is looked for at points this far apart.
constexpr int sampleStep = 2;
// It also clears as they step behind it, over this many pixels, so that it fades over a few steps.
constexpr int fadingDepth = tileSize / 2;

Rect body(Rect picture) {
    return {picture.x + figureMargin, picture.y + figureMargin, picture.w - 2 * figureMargin,
            picture.h - 2 * figureMargin};
}

// The middle of the body, for what clears at the least touch: a house's eave that only grazes a shoulder as
// they walk past its side is not in front of them.
Rect core(Rect figure) {
    const int side = figure.w / 4;
    return {figure.x + side, figure.y, figure.w - 2 * side, figure.h};
}

Rect upperHalf(Rect figure) {
    return {figure.x, figure.y, figure.w, figure.h / 2};
}

Rect belowTheHead(Rect figure) {
    const int head = figure.h * headFifths / 5;
    return {figure.x, figure.y + head, figure.w, figure.h - head};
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

double Sketch::paintedShare(Rect area, const std::vector<const Mark*>& over) const {
    int points = 0, painted = 0;
    for (int y = area.y; y < area.y + area.h; y += sampleStep)
        for (int x = area.x; x < area.x + area.w; x += sampleStep, ++points)
            painted += std::ranges::any_of(over, [&](const Mark* mark) {
                return shapes_.paints(mark->sprite, mark->at, mark->style, {x, y});
            });
    return points > 0 ? static_cast<double>(painted) / points : 0;
}

void Sketch::clearKeptMarks() {
    std::vector<double> hiding(marks_.size(), 0);
    for (std::size_t each = 0; each < marks_.size(); ++each) {
        const Mark& kept = marks_[each];
        if (!kept.kept) continue;
        const Rect whole = body(shapes_.place(kept.sprite, kept.at, kept.style)), head = upperHalf(whole);
        // What is drawn over them: whatever hangs overhead, and what stands further down the room. Only what
        // paints over the body counts, so that a house whose picture merely frames them stays as it is.
        std::vector<std::size_t> indices;
        std::vector<const Mark*> over, clearing;
        for (std::size_t later = each + 1; later < marks_.size(); ++later) {
            const Mark& mark = marks_[later];
            const bool inFront = mark.plane != kept.plane || mark.level > kept.level;
            if (mark.figure || !inFront || !shapes_.place(mark.sprite, mark.at, mark.style).overlaps(whole) ||
                paintedShare(whole, {&mark}) == 0)
                continue;
            indices.push_back(later);
            over.push_back(&mark);
            if (mark.clears) clearing.push_back(&mark);
        }
        const double hidden =
            std::max({ramp(paintedShare(head, over), startsToHide, hidesFully),
                      ramp(paintedShare(belowTheHead(whole), over), belowStartsToHide, belowHidesFully),
                      ramp(paintedShare(core(whole), clearing), clearsStartsToHide, clearsHidesFully)});
        for (const std::size_t later : indices) {
            const Mark& mark = marks_[later];
            // It also clears as they step behind it.
            const int depth = mark.plane == kept.plane ? mark.level - kept.level : fadingDepth;
            hiding[later] = std::max(hiding[later], hidden * ramp(depth, 0, fadingDepth));
        }
    }
    for (std::size_t each = 0; each < marks_.size(); ++each)
        marks_[each].style.alpha *= 1 - (1 - seeThroughAlpha) * hiding[each];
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
