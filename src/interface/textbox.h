// The one dialogue box: it fades in, types its pages, offers their answers, and fades out.
#pragma once

#include "eventtext/page.h"
#include "interface/widgets.h"
#include "runtime/timer.h"

namespace furrow {

class TextBox {
public:
    TextBox(World& world, const BoxRequest& request);

    void runTimers();
    void handleInput(const InputFrame& input);
    void step();
    void draw(Canvas& canvas, std::optional<Point> pointer) const;

    std::vector<Button> buttons() const;
    bool active() const { return phase_ == Phase::shown; }
    // Whoever the page names, if they are in the room.
    const Figure* speaker() const;
    // Whoever the view should show: the speaker, and the player on a question or on a page that nobody
    // speaks.
    std::vector<const Figure*> inSight() const;
    bool typing() const { return pos < len; }
    // It has faded out, or an answer has removed it.
    bool gone() const { return phase_ == Phase::gone; }

    Box box;
    int pos = -1, len = -1;  // the characters typed, and those of the page

private:
    enum class Phase { fadingIn, shown, fadingOut, gone };

    void advance();
    void answer(Point click);
    void adjustPayment(const InputFrame& input);
    void end();
    void drawSpeaker(Canvas& canvas) const;

    World& world_;
    Phase phase_ = Phase::fadingIn;
    int percent_ = 0;
    Timer advance_;
};

}  // namespace furrow
