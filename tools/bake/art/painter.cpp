/*
 * Paints one picture by running the lines of its block from top to bottom on a single image. run()
 * finds the method for a command in a table, and plot() is the common way to a pixel: it minds the
 * clip, blends, and erases with clear ink. Order matters, since the key, the clip and the image
 * itself carry over from line to line. Commands that use another picture ask the library, which
 * may start a second painter before this one goes on.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace bake {
namespace {

// Alpha 64 of 255 lets about three quarters of the ground show through.
constexpr Rgba shadowColour{43, 29, 46, 64};
constexpr int toDarkest = -9;  // more steps than any ramp has

// Measures from pixel centres, scaled so that the box runs from -1 to 1. In a 4 by 4 box the
// corner pixel is at (-0.75, -0.75), where the sum is 1.125, so just the four corners are left
// out.
bool inEllipse(Box box, int x, int y) {
    const double u = (x + 0.5 - box.x) / box.w * 2 - 1, v = (y + 0.5 - box.y) / box.h * 2 - 1;
    return u * u + v * v <= 1;
}

// Where a stretched nine-patch takes the pixel at `position` from: ends kept, middle repeated.
int patchSource(int position, int size, int sourceSize, int corner) {
    // With size 10, sourceSize 7 and corner 2, positions 0 and 1 stay, 8 and 9 take 5 and 6, and 2
    // to 7 take 2 3 4 2 3 4.
    if (position < corner) return position;
    if (position >= size - corner) return sourceSize - (size - position);
    // The max avoids a remainder by zero when the two corners use up the whole source.
    return corner + (position - corner) % std::max(sourceSize - 2 * corner, 1);
}

class Painter {
public:
    Painter(const Block& block, Library& library) : library_(library), key_(block.key) {
        const Line& head = block.head;
        // Words 2 and 3 are the size. Without them the image stays 0 by 0, and plotting has no
        // effect, until the first stamp gives it one.
        if (head.words.size() > 3) {
            if (head.number(2) < 1 || head.number(3) < 1) head.fail("a picture needs a size");
            image_ = Image(head.number(2), head.number(3));
        }
        // The head is passed as the stamp's own line, so words such as "mirror" or "flip" on it
        // work as they do on a grid.
        if (!head.rows.empty()) stamp(pixelRows(head), 0, 0, head);
        for (const Line& line : block.body) run(line);
        if (image_.width() == 0) head.fail("the picture is empty");
    }

    // Moves the image out, so it can be called once.
    Image result() { return std::move(image_); }

private:
    void run(const Line& line) {
        using Command = void (Painter::*)(const Line&);
        // Static, so the table is built once and shared by the painters.
        static const std::map<std::string, Command> commands{
            {"key", &Painter::key},         {"grid", &Painter::grid},       {"put", &Painter::put},
            {"rect", &Painter::rect},       {"box", &Painter::box},         {"ellipse", &Painter::ellipse},
            {"line", &Painter::polyline},   {"poly", &Painter::polygon},    {"dots", &Painter::dots},
            {"tile", &Painter::tile},       {"nine", &Painter::nine},       {"text", &Painter::text},
            {"speckle", &Painter::speckle}, {"dither", &Painter::dither},   {"ball", &Painter::ball},
            {"foliage", &Painter::foliage}, {"outline", &Painter::outline}, {"shadow", &Painter::shadow},
            {"shade", &Painter::shade},     {"snow", &Painter::snow},       {"recolour", &Painter::recolour},
            {"clip", &Painter::clip},
        };
        const auto command = commands.find(line.command());
        if (command == commands.end()) line.fail("no such drawing command");
        (this->*command->second)(line);
    }

    Rgba colour(const Line& line, std::size_t index) const {
        return library_.palette().colour(line.word(index), line);
    }

    bool open(int x, int y) const { return !clip_ || clip_->at(x, y).a != 0; }

    // A clear colour erases.
    void plot(int x, int y, Rgba ink) {
        // Clear ink is set directly, since over() would return the pixel below and erase nothing.
        if (open(x, y)) image_.set(x, y, ink.a == 0 ? ink : over(ink, image_.at(x, y)));
    }

    void plotWhere(Box area, Rgba ink, const std::function<bool(int, int)>& wanted) {
        forEach(area, [&](int x, int y) {
            if (wanted(x, y)) plot(x, y, ink);
        });
    }

    Image pixelRows(const Line& line) const {
        // The longest row sets the width; shorter ones stay clear at their right end.
        std::size_t width = 0;
        for (const std::string& row : line.rows) width = std::max(width, row.size());
        Image rows(static_cast<int>(width) * (line.has("mirror") ? 2 : 1),
                   static_cast<int>(line.rows.size()));
        int y = 0;
        for (const std::string& row : line.rows) {
            int x = 0;
            for (const char letter : row) {
                if (letter != '.' && !key_.contains(letter))
                    line.fail(std::string("no key for '") + letter + "' in row " + row);
                if (letter != '.') rows.set(x, y, library_.palette().colour(key_.at(letter), line));
                ++x;
            }
            ++y;
        }
        // The rows fill the left half and their mirror image the right: "ab" becomes "abba".
        // mirrored() returns a separate picture, so drawing does not disturb what is being read.
        if (line.has("mirror")) rows.draw(rows.mirrored(), 0, 0);
        return rows;
    }

    Image transformed(Image source, const Line& line) const {
        // Words apply in the order they stand, so "flip turn" and "turn flip" differ. Swapping
        // colours comes last.
        for (const std::string& word : line.words) {
            if (word == "flip") source = source.mirrored();
            // Half a turn reverses both axes and the mirroring restores the horizontal one, which
            // leaves the picture upside down.
            if (word == "flipv") source = source.turned().turned().mirrored();
            if (word == "turn") source = source.turned();
        }
        return recoloured(std::move(source), library_.palette().swaps(line));
    }

    // A picture declared without a size takes that of the first thing put on it.
    void stamp(const Image& original, int left, int top, const Line& line) {
        const Image source = transformed(original, line);
        // The offset counts towards the size: a 10 by 6 picture put at 2, 3 makes an image of 12
        // by 9.
        if (image_.width() == 0) image_ = Image(left + source.width(), top + source.height());
        const bool under = line.has("under"), erase = line.has("erase");
        forEach({left, top, source.width(), source.height()}, [&](int x, int y) {
            const Rgba ink = source.at(x - left, y - top);
            // Without this, the clear parts of the source would erase what is there, as plot()
            // takes clear ink for an eraser.
            if (ink.a == 0) return;
            // "under" swaps the roles: what is already painted lies on top, and the new ink shows
            // where that is clear or half clear.
            if (under)
                image_.set(x, y, over(image_.at(x, y), ink));
            else
                plot(x, y, erase ? Rgba{} : ink);
        });
    }

    // The reference stays good while more pictures are painted, because the library keeps them in
    // a std::map.
    const Image& named(const Line& line) { return library_.picture(line.word(1), line); }

    // Changes this painter's own copy, from this line on.
    void key(const Line& line) { extendKey(key_, line); }
    void grid(const Line& line) { stamp(pixelRows(line), line.number(1), line.number(2), line); }
    void put(const Line& line) { stamp(named(line), line.number(2), line.number(3), line); }

    void rect(const Line& line) {
        plotWhere(line.box(1), colour(line, 5), [](int, int) { return true; });
    }

    void box(const Line& line) {
        const Box b = line.box(1);
        plotWhere(b, colour(line, 5), [&](int x, int y) {
            return x == b.x || y == b.y || x == b.x + b.w - 1 || y == b.y + b.h - 1;
        });
    }

    void ellipse(const Line& line) {
        const Box area = line.box(1);
        plotWhere(area, colour(line, 5), [&](int x, int y) { return inEllipse(area, x, y); });
    }

    static std::vector<std::pair<int, int>> points(const Line& line) {
        std::vector<std::pair<int, int>> result;
        // Word 1 is the colour; the coordinates follow in pairs.
        for (std::size_t i = 2; i < line.words.size(); i += 2)
            result.emplace_back(line.number(i), line.number(i + 1));
        return result;
    }

    void dots(const Line& line) {
        for (const auto& [x, y] : points(line)) plot(x, y, colour(line, 1));
    }

    void polyline(const Line& line) {
        const auto corners = points(line);
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const auto [x, y] = corners[i - 1];
            const int dx = corners[i].first - x, dy = corners[i].second - y;
            // One step to a pixel along the longer side leaves no gaps: from (0, 0) to (4, 2) it
            // plots (0, 0), (1, 1), (2, 1), (3, 2), (4, 2). The 1 avoids dividing by zero when a
            // point is repeated.
            const int length = std::max({std::abs(dx), std::abs(dy), 1});
            const auto part = [&](int d, int k) {
                return static_cast<int>(std::lround(1.0 * d * k / length));
            };
            // Later stretches skip their first point, which the one before has painted; a
            // half-clear ink would show darker there.
            for (int k = i == 1 ? 0 : 1; k <= length; ++k)
                plot(x + part(dx, k), y + part(dy, k), colour(line, 1));
        }
    }

    void polygon(const Line& line) {
        const auto corners = points(line);
        plotWhere(image_.bounds(), colour(line, 1), [&](int x, int y) {
            bool inside = false;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const auto [x0, y0] = corners[i];
                const auto [x1, y1] = corners[(i + 1) % corners.size()];
                // Counts the edges to the right of the pixel's centre; an odd number means inside.
                // The first test also rules out level edges, so y1 - y0 is not zero. Corners (0,
                // 0), (4, 0), (4, 4), (0, 4) fill x and y from 0 to 3.
                if ((y0 > y) != (y1 > y) && x + 0.5 < x0 + (y + 0.5 - y0) * (x1 - x0) / (y1 - y0))
                    inside = !inside;
            }
            return inside;
        });
    }

    void tile(const Line& line) {
        const Box area = line.box(2);
        const Image& pattern = named(line);
        Image filled(area.w, area.h);
        // The pattern starts at the corner of the box, not of the picture. Going through stamp()
        // lets flips, turns and colour swaps act on the filled area as a whole.
        forEach(filled.bounds(), [&](int x, int y) { filled.set(x, y, pattern.tiled(x, y)); });
        stamp(filled, area.x, area.y, line);
    }

    void nine(const Line& line) {
        const Box area = line.box(2);
        const int corner = line.number(6);
        const Image& patch = named(line);
        Image filled(area.w, area.h);
        forEach(filled.bounds(), [&](int x, int y) {
            filled.set(x, y,
                       patch.at(patchSource(x, area.w, patch.width(), corner),
                                patchSource(y, area.h, patch.height(), corner)));
        });
        stamp(filled, area.x, area.y, line);
    }

    // Each letter is the picture FONT_letter; an underscore is a blank.
    void text(const Line& line) {
        int x = line.number(2);
        for (const char letter : line.word(4)) {
            const Image& glyph = library_.picture(line.word(1) + '_' + letter, line);
            stamp(glyph, x, line.number(3), line);
            // Letters may differ in width; one clear column parts them.
            x += glyph.width() + 1;
        }
    }

    void speckle(const Line& line) {
        const double share = line.fraction(6) / 100;
        const int seed = line.numberOr(7, 0);
        // The noise depends on the place in the picture, so with one seed a larger share keeps the
        // points of a smaller one and adds more.
        plotWhere(line.box(1), colour(line, 5), [&](int x, int y) { return whiteNoise(x, y, seed) < share; });
    }

    void dither(const Line& line) {
        // Counted from the picture's origin, not the box's, so that neighbouring boxes continue
        // one checkerboard.
        plotWhere(line.box(1), colour(line, 5), [](int x, int y) { return (x + y) % 2 == 0; });
    }

    // How much light a rounded thing filling the box gets at a point, from 0 to 1.
    static double light(Box area, int x, int y) {
        // The light is brightest 32% across and 25% down, and gone at 0.8 of the box's size from
        // there. The centre gets about 0.61.
        const double u = (x + 0.5 - area.x) / area.w - 0.32, v = (y + 0.5 - area.y) / area.h - 0.25;
        return std::clamp(1 - std::hypot(u, v) * 1.25, 0.0, 1.0);
    }

    // The darkest shade of a long ramp is kept for the outline.
    static Rgba shadeFor(const std::vector<Rgba>& ramp, double brightness) {
        // Ramps run from dark to light. Of five shades, four are used: brightness 0.61 gives 2.44,
        // so 2, which is ramp[3]. The clamp catches a brightness of 1 and the values beyond 0 and
        // 1 that foliage can produce.
        const int first = ramp.size() > 3 ? 1 : 0, count = static_cast<int>(ramp.size()) - first;
        return ramp[static_cast<std::size_t>(first +
                                             std::clamp(static_cast<int>(brightness * count), 0, count - 1))];
    }

    void ball(const Line& line) {
        const Box area = line.box(1);
        const auto ramp = library_.palette().ramp(line.word(5), line);
        forEach(area, [&](int x, int y) {
            if (inEllipse(area, x, y)) plot(x, y, shadeFor(ramp, light(area, x, y)));
        });
    }

    // A crown of overlapping leaf clumps, each lit on its own and by its place in the whole.
    void foliage(const Line& line) {
        const Box crown = line.box(1);
        const auto ramp = library_.palette().ramp(line.word(5), line);
        // A size of at least 3 keeps the pitch at 1 or more, and the divisions below need that.
        // The usual size of 9 gives a pitch of 5, so clumps overlap.
        const int seed = line.numberOr(6, 0), size = std::max(line.numberOr(7, 9), 3), pitch = size * 3 / 5;
        const Box centres{crown.x + size / 3, crown.y + size / 3, crown.w - size * 2 / 3,
                          crown.h - size * 2 / 3};
        forEach({0, 0, crown.w / pitch + 1, crown.h / pitch + 1}, [&](int column, int row) {
            const auto jitter = [&](int salt) {
                // Noise below 1 gives -1, 0 or 1; the salt makes the shifts of one clump
                // independent.
                return static_cast<int>(whiteNoise(column, row, seed + salt) * 3) - 1;
            };
            // Odd rows move half a pitch sideways, like bricks.
            const int cx = crown.x + column * pitch + row % 2 * pitch / 2 + jitter(0);
            // Row 0 is at the bottom and is painted first, so higher clumps overlap the lower
            // ones.
            const int cy = crown.y + crown.h - row * pitch + jitter(1);
            if (!inEllipse(centres, cx, cy)) return;
            const Box clump{cx - size / 2, cy - size / 2, size + jitter(2), size - 1};
            forEach(clump, [&](int x, int y) {
                // Halving x makes the grain two pixels wide; it changes the brightness by at most
                // 0.08.
                const double grain = (whiteNoise(x / 2, y, seed) - 0.5) * 0.16;
                const double brightness = light(crown, x, y) * 0.62 + light(clump, x, y) * 0.5 - 0.1 + grain;
                if (inEllipse(clump, x, y)) plot(x, y, shadeFor(ramp, brightness));
            });
        });
    }

    // Without a colour, each outline pixel is the darkest shade of what it touches.
    void outline(const Line& line) {
        // Neighbours are read from a copy; otherwise fresh outline pixels would count as part of
        // the shape and the outline would spread.
        const Image before = image_;
        forEach(image_.bounds(), [&](int x, int y) {
            if (before.opaque(x, y)) return;
            // The first opaque neighbour decides, so the one above wins over those below, left and
            // right.
            for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
                if (!before.opaque(x + dx, y + dy)) continue;
                const Rgba touched = before.at(x + dx, y + dy);
                plot(x, y,
                     line.words.size() > 1 ? colour(line, 1) : library_.palette().shaded(touched, toDarkest));
                return;
            }
        });
    }

    void shadow(const Line& line) {
        const Box area = line.box(1);
        const bool square = line.has("square");
        forEach(area, [&](int x, int y) {
            // Fills clear pixels alone, so the shadow falls behind what is drawn, and overlapping
            // shadows do not get darker.
            if (image_.at(x, y).a == 0 && (square || inEllipse(area, x, y))) image_.set(x, y, shadowColour);
        });
    }

    void shade(const Line& line) {
        const int steps = line.number(5);
        forEach(line.box(1), [&](int x, int y) {
            // Half-clear pixels, such as shadows, keep their colour.
            if (open(x, y) && image_.opaque(x, y))
                image_.set(x, y, library_.palette().shaded(image_.at(x, y), steps));
        });
    }

    // Lays snow on every upward edge.
    void snow(const Line& line) {
        // The palette must have a ramp "snow" of at least three shades.
        const auto ramp = library_.palette().ramp("snow", line);
        const Image before = image_;
        const int thickness = line.number(1);
        forEach(image_.bounds(), [&](int x, int top) {
            // The pixel above row 0 reads as clear, so a shape that touches the top of the picture
            // gets snow too.
            if (!before.opaque(x, top) || before.opaque(x, top - 1)) return;
            // The noise is stretched threefold along x, so the depth changes gently. Thickness 1
            // gives a depth of 1 or 2, which is two or three pixels.
            const int depth =
                thickness + static_cast<int>(smoothNoise(x / 3.0, 0, thickness) * (thickness + 3) / 2);
            // Shade 0 is the top, 1 the lower rim and 2 what lies between. The snow stops where
            // the shape ends.
            for (int k = 0; k <= depth && before.opaque(x, top + k); ++k)
                plot(x, top + k, ramp[k == 0 ? 0 : k == depth ? 1 : 2]);
        });
    }

    void recolour(const Line& line) {
        const Image swapped = recoloured(image_, library_.palette().swaps(line));
        forEach(image_.bounds(), [&](int x, int y) {
            if (open(x, y)) image_.set(x, y, swapped.at(x, y));
        });
    }

    // From here on, paints only where the picture now has these colours or ramps ("drawn": any).
    void clip(const Line& line) {
        clip_.reset();
        if (line.word(1) == "off") return;
        // A snapshot: later painting does not change it, and a new clip replaces the old one
        // instead of narrowing it.
        clip_ = image_;
        if (line.word(1) == "drawn") return;
        std::vector<Rgba> wanted;
        for (const std::string& word : line.from(1).words)
            std::ranges::copy(library_.palette().ramp(word, line), std::back_inserter(wanted));
        forEach(image_.bounds(), [&](int x, int y) {
            // Compares alpha as well, so a half-clear pixel does not match the opaque shade.
            if (std::ranges::find(wanted, image_.at(x, y)) == wanted.end()) clip_->set(x, y, {});
        });
    }

    Library& library_;
    std::map<char, std::string> key_;
    Image image_;
    // Open where its pixels are not clear; without a value, the whole picture is open.
    std::optional<Image> clip_;
};

}  // namespace

Image paint(const Block& block, Library& library) {
    // The painter lives for this one call, so neither key nor clip passes from one picture to
    // another.
    return Painter(block, library).result();
}

}  // namespace bake
