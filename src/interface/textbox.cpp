/*
 * Plays a conversation or an event's text through a box that goes from fading in to shown, then
 * fades out or vanishes. A timer turns the pages: a click or the space bar arms it, and when it
 * fires runTimers() either completes the page being typed or fetches the next with advance().
 * Pages come from talk() or eventText(), which work on the shared `box`, as does a chosen answer.
 * step() moves the fade and types one character at a time, and an ending other than none starts
 * the way out.
 */
#include "interface/textbox.h"

#include <algorithm>

#include "conversations/talk.h"
#include "eventtext/event_text.h"
#include "game/payment.h"
#include "interface/hud.h"
#include "runtime/text.h"
#include "world/world.h"

namespace furrow {
namespace {

constexpr int pauseAfterText = 12;
constexpr int emptyMeterFrame = 3;
constexpr Point boxCorner{0, 273};
constexpr double boxScale = 1.1;
constexpr int textMargin = 15, marginBesidePad = 112;

// Answers are laid out on the room's view, but drawn on the GUI layer, out of the night's reach.
constexpr double viewToGui = static_cast<double>(guiSize.x) / viewSize.x;
// A question that has lost its upper answer leaves the lower one where it was.
const std::array<std::vector<int>, 3> answerRows{{{160}, {80, 160}, {70, 130, 190}}};
constexpr int paymentRow = 130;

// The view's pixels are larger than the GUI layer's; a part of one that is covered rounds out.
Rect inViewPixels(Rect gui) {
    // Near edges round down and far ones up, which relies on coordinates of zero or more. With two
    // view pixels to three of the layer, a near edge at 10 becomes 6 and a far one at 20 becomes
    // 14.
    const auto low = [](int at, int view, int layer) { return at * view / layer; };
    const auto high = [](int at, int view, int layer) { return (at * view + layer - 1) / layer; };
    const int left = low(gui.x, viewSize.x, guiSize.x), top = low(gui.y, viewSize.y, guiSize.y);
    return {left, top, high(gui.x + gui.w, viewSize.x, guiSize.x) - left,
            high(gui.y + gui.h, viewSize.y, guiSize.y) - top};
}

// The view above the box, less the read-outs and the answers.
OpenView besideTheBox(const std::vector<Button>& answers) {
    OpenView open{boxCorner.y * viewSize.y / guiSize.y, {inViewPixels(readoutsArea)}};
    for (const Button& answer : answers) open.covered.push_back(inViewPixels(answer.box()));
    return open;
}

std::optional<int> friendshipOf(const GameState& state, std::string_view speaker) {
    // A villager who is no candidate falls through to the animals, and a name that matches neither
    // has no friendship to show.
    if (const auto villager = villagerNamed(speaker); villager && isCandidate(*villager))
        return state.FP[*villager];
    if (const auto id = AnimalId::named(speaker)) return animal(state, *id).friendship;
    return std::nullopt;
}

}  // namespace

TextBox::TextBox(World& world, const BoxRequest& request)
    : box{request}, world_(world), advance_(world.steps) {
    // The quit prompt takes the menu's place at once.
    if (box.event && box.sub == sub::quitPrompt) percent_ = 100;
}

void TextBox::runTimers() {
    if (!advance_.fires() || !active()) return;
    // `pos` and `len` both start at -1, which counts as not typing, so the first firing goes
    // straight to advance() and fetches a page.
    if (typing())
        pos = len;
    else
        advance();
}

void TextBox::advance() {
    ++box.textnum;
    if (box.event)
        eventText().show(box, world_);
    else
        talk(box, world_);
    // Counted after the new page is written, with `pos` back at 0 so that it is typed from its
    // start. The answers may be new as well, so the view is moved after this.
    len = characterCount(box.text);
    pos = 0;
    // Whoever speaks, in a scene or over the fence, is not left under the box, the read-outs or the answers.
    if (box.ending == Box::Ending::none) world_.bringIntoSight(inSight(), besideTheBox(buttons()));
    if (box.ending == Box::Ending::none) return;
    end();
    if (box.event) world_.control.director.arm(pauseAfterText);
}

std::vector<const Figure*> TextBox::inSight() const {
    std::vector<const Figure*> figures;
    if (const Figure* figure = speaker()) figures.push_back(figure);
    const Figure* player = world_.player ? &*world_.player : nullptr;
    // Whoever answers a question, and whoever a page without a speaker tells about, is the player.
    const bool aboutThePlayer = !box.answers.empty() || box.name.empty();
    if (aboutThePlayer && player && std::ranges::count(figures, player) == 0) figures.push_back(player);
    return figures;
}

const Figure* TextBox::speaker() const {
    if (box.name.empty()) return nullptr;
    if (box.plainName) return box.name == world_.state.name && world_.player ? &*world_.player : nullptr;
    const auto found = std::ranges::find(world_.walkers, box.name, &Walker::name);
    return found == world_.walkers.end() ? nullptr : &*found;
}

// `vanish` skips the fade. The cleared text takes the speaker's plate with it, since draw() shows
// that only beside a text.
void TextBox::end() {
    phase_ = box.ending == Box::Ending::vanish ? Phase::gone : Phase::fadingOut;
    box.text.clear();
}

void TextBox::handleInput(const InputFrame& input) {
    if (box.paydebt >= 0) adjustPayment(input);
    if (input.click && !typing()) answer(*input.click);
    // While answers are offered, a click does not turn the page; it has to land on one of them.
    if (box.answers.empty() && (input.click || (input.pressed(Key::Space) && world_.state.onPC())))
        advance_.arm(1);
}

void TextBox::answer(Point click) {
    const std::vector<Button> shown = buttons();
    const Button* button = buttonAt(shown, click);
    if (!button) return;
    world_.context.audio.play("snd_cursor");
    // buttons() keeps the order of `box.answers`, so the button's place in `shown` is the answer's
    // index. `shown` must outlive `button`, which points into it.
    box.answers[static_cast<std::size_t>(button - shown.data())]->choose(box, world_);
    if (box.ending != Box::Ending::none) end();
}

void TextBox::adjustPayment(const InputFrame& input) {
    const int before = box.paydebt;
    if (input.pressed(Key::Right)) box.paydebt = raisedPayment(world_.state, box.paydebt);
    if (input.pressed(Key::Left)) box.paydebt = loweredPayment(world_.state, box.paydebt);
    if (box.paydebt != before) world_.context.audio.play("snd_cursor");
}

void TextBox::step() {
    // From 0 in steps of 8 it reaches 104 on the thirteenth step, and the box is shown; draw()
    // clamps the excess.
    if (phase_ == Phase::fadingIn) percent_ += fadePercentPerStep;
    if (phase_ == Phase::fadingOut) percent_ -= fadePercentPerStep;
    if (phase_ == Phase::fadingIn && percent_ >= 100) {
        phase_ = Phase::shown;
        advance_.arm(1);
    } else if (phase_ == Phase::fadingOut && percent_ <= 0) {
        phase_ = Phase::gone;
    }
    if (active() && typing()) ++pos;
}

std::vector<Button> TextBox::buttons() const {
    std::vector<Button> result;
    for (const Answer* choice : box.answers) {
        // The row is picked by the count and then by the place: two answers stand at 80 and 160, a
        // single one at 160. More than three make at() throw, unless a payment puts them on its
        // own row.
        const int y = box.paydebt >= 0 ? paymentRow : answerRows.at(box.answers.size() - 1)[result.size()];
        result.push_back({choice->labelIn(box),
                          {guiSize.x / 2, static_cast<int>(y * viewToGui)},
                          1.5 * viewToGui,
                          0.8 * viewToGui});
    }
    return result;
}

void TextBox::draw(Canvas& canvas, std::optional<Point> pointer) const {
    const double alpha = std::clamp(percent_, 0, 100) / 100.0;
    drawFitted(canvas, buttons(), pointer);
    canvas.sprite("spr_message", 0, boxCorner, scaled(boxScale, alpha));
    const bool padShown = box.paydebt >= 0 && !world_.state.onPC();
    canvas.text(firstCharacters(box.text, pos), {padShown ? marginBesidePad : textMargin, 304},
                {.wrapWidth = guiSize.x});
    if (!box.text.empty() && !box.name.empty()) drawSpeaker(canvas);
    drawItemIcon(canvas, box.temp, {480, 300}, scaled(1, alpha));
    // No mark before the first page, when `pos` is -1, nor while a question waits for its answer.
    if (active() && pos > 0 && !typing() && box.answers.empty()) {
        const int bob = static_cast<int>(world_.steps.now / 10 % 2) * 2;
        canvas.sprite("spr_more", 0, {572, 376 + bob});
    }
    if (padShown) drawDirectionPad(canvas, 1);
}

void TextBox::drawSpeaker(Canvas& canvas) const {
    canvas.sprite("spr_name_plate", 0, boxCorner, scaled(boxScale));
    // A plain name is shown as it stands, so one that happens to match a kind or a villager gets
    // neither the species' name nor a heart.
    const auto kind = box.plainName ? std::nullopt : kindNamedBy(box.name);
    canvas.text(kind ? species(*kind).name : box.name, {139, 271},
                {.colour = colours::white, .centred = true});
    if (const auto points = box.plainName ? std::nullopt : friendshipOf(world_.state, box.name))
        canvas.sprite("spr_heart", emptyMeterFrame + heartLevel(*points), {255, 276});
}

}  // namespace furrow
