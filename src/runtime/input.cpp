#include "runtime/input.h"

#include <array>

namespace furrow {
namespace {

constexpr std::array<Direction, 4> arrowDirections{West, East, North, South};

std::size_t bit(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

void Input::keyDown(Key key) {
    keyboard_.set(bit(key));
    refresh();
}

void Input::keyUp(Key key) {
    keyboard_.reset(bit(key));
    refresh();
}

void Input::pointerDown(long id, Point at) {
    touches_[id] = at;
    frame_.click = at;
    pointerMoved(id, at);
}

void Input::pointerMoved(long id, Point at) {
    frame_.pointer = at;
    if (touches_.contains(id)) touches_[id] = at;
    refresh();
}

void Input::pointerUp(long id) {
    touches_.erase(id);
    refresh();
}

void Input::releaseAll() {
    keyboard_.reset();
    touches_.clear();
    refresh();
}

void Input::setScreenKeys(std::vector<ScreenKey> keys) {
    screenKeys_ = std::move(keys);
    refresh();
}

void Input::refresh() {
    KeySet now = keyboard_;
    if (now[bit(Key::X)]) now.set(bit(Key::Space));
    if (now[bit(Key::Z)]) now.set(bit(Key::Shift));
    for (const auto& [id, at] : touches_)
        for (const ScreenKey& screenKey : screenKeys_)
            if (screenKey.area.contains(at)) now.set(bit(screenKey.key));

    const KeySet fresh = now & ~down_;
    frame_.presses |= fresh;
    frame_.releases |= down_ & ~now;
    down_ = now;
    for (const Key arrow : {Key::Left, Key::Right, Key::Up, Key::Down}) {
        if (!fresh[bit(arrow)]) continue;
        std::erase(pressOrder_, arrow);
        pressOrder_.push_back(arrow);
    }
}

InputFrame Input::take() {
    InputFrame frame = std::move(frame_);
    frame_ = {};
    frame_.pointer = frame.pointer;
    frame.down = down_ | frame.presses;
    for (const Key arrow : pressOrder_)
        if (frame.held(arrow)) frame.arrow = arrowDirections[bit(arrow)];
    return frame;
}

}  // namespace furrow
