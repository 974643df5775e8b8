// Whoever speaks on a page of a scene can be seen speaking: inside the room's view, and nothing of the
// interface, neither the text box nor the read-outs nor the answers, drawn over them. On a question that
// nobody asks aloud, the player who answers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "desktop/snapshot.h"
#include "driver/rehearsal.h"
#include "eventtext/event_text.h"

namespace furrow {
namespace {

// Nothing on the interface is drawn in it.
constexpr Colour unused{255, 0, 255};

// Passes on only the interface's layer of a frame, laid over a colour of its own.
class InterfaceOnly : public Canvas {
public:
    explicit InterfaceOnly(Canvas& canvas) : canvas_(canvas) {}

    void beginRoom(std::string_view, Point) override { inRoom_ = true; }
    void darken(double, std::span<const Light>) override {}
    void beginGui() override {
        canvas_.beginGui();
        if (inRoom_ || !laid_) canvas_.fill({0, 0, guiSize.x, guiSize.y}, unused, 1);
        inRoom_ = false;
        laid_ = true;
    }
    void sprite(std::string_view name, int frame, Point at, const SpriteStyle& style) override {
        if (!inRoom_) canvas_.sprite(name, frame, at, style);
    }
    void text(std::string_view words, Point at, const TextStyle& style) override {
        if (!inRoom_) canvas_.text(words, at, style);
    }
    int textWidth(std::string_view words, Font font) override { return canvas_.textWidth(words, font); }
    void fill(Rect area, Colour colour, double alpha) override {
        if (!inRoom_) canvas_.fill(area, colour, alpha);
    }

private:
    Canvas& canvas_;
    bool inRoom_ = false, laid_ = false;
};

std::ostream& operator<<(std::ostream& out, Rect r) {
    return out << '(' << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ')';
}

// On the interface's layer, where the whole view is shown.
Rect onTheInterface(Rect inRoom, Point viewCorner) {
    const auto scale = [](int length, int from, int to) { return length * to / from; };
    return {scale(inRoom.x - viewCorner.x, viewSize.x, guiSize.x),
            scale(inRoom.y - viewCorner.y, viewSize.y, guiSize.y), scale(inRoom.w, viewSize.x, guiSize.x),
            scale(inRoom.h, viewSize.y, guiSize.y)};
}

// How many of the area's points the interface draws over.
int coveredPoints(Snapshot& shot, Driver& driver, Rect area) {
    shot.take([&](Canvas& canvas) {
        InterfaceOnly interfaceOnly(canvas);
        driver.game.draw(interfaceOnly);
    });
    int covered = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) covered += shot.pixel({x, y}) != unused;
    return covered;
}

void expectSpeakerSeen(Snapshot& shot, Driver& driver, int scene) {
    const std::vector<const Figure*> shown = driver.textbox()->inSight();
    if (shown.empty()) return;
    const Figure* speaker = shown.front();
    const Box& box = driver.textbox()->box;
    const Point corner = driver.world().viewCorner();
    const Rect figure = speaker->body();
    const Rect view{corner.x, corner.y, viewSize.x, viewSize.y};
    const bool inView = view.contains({figure.x, figure.y}) &&
                        view.contains({figure.x + figure.w - 1, figure.y + figure.h - 1});
    const int covered = inView ? coveredPoints(shot, driver, onTheInterface(figure, corner)) : 0;
    std::ostringstream where;
    where << "scene " << scene << ", sub " << box.sub << ", page " << box.textnum << ": " << box.name
          << " at " << figure;
    if (inView)
        where << " is under the interface by " << covered << " points";
    else
        where << " is out of the view " << view;

    EXPECT_TRUE(inView && covered == 0) << where.str();
}

TEST(Speakers, StandInSightOnEveryPageOfEveryScene) {
    Snapshot shot(bakedData(), guiSize);
    for (int number = 0; number < scene::count; ++number) {
        const auto onPage = [&](Driver& driver, bool) { expectSpeakerSeen(shot, driver, number); };
        EXPECT_NO_THROW(rehearse(number, {onPage}));
    }
}

}  // namespace
}  // namespace furrow
