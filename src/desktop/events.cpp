/*
 * Takes events from SDL's queue one at a time and passes them on to `Input` as keys, pointers or
 * text, until the queue is empty or an event has to be the last of its step. `onEvent` picks the
 * handler, and `onButton` and `onFinger` share `onPointerDown`, so a click and a touch differ only
 * in their id. Whatever is left stays queued for the next call.
 */
#include "desktop/events.h"

namespace furrow {
namespace {

constexpr long mouse = -1;  // among the fingers

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_F4: return Key::F4;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_x: return Key::X;
        case SDLK_z: return Key::Z;
        default: return std::nullopt;
    }
}

// Each of these returns whether the event must be the last of its step. A step holds one click and one
// Backspace, so after a stall the next ones wait their turn and none is lost.

bool onKey(const SDL_KeyboardEvent& event, Input& input) {
    const auto key = keyOf(event.keysym.sym);
    if (!key || (event.repeat && key != Key::Backspace)) return false;
    if (event.type == SDL_KEYUP) {
        // Both Shift keys are one `Key`, so letting go of one mustn't release it while the
        // modifiers show that the other is still down.
        const bool otherShiftHeld = key == Key::Shift && (event.keysym.mod & KMOD_SHIFT) != 0;
        if (!otherShiftHeld) input.keyUp(*key);
        return false;
    }
    // A repeat comes without a release, so one is sent first, and each repeat of Backspace is a
    // press of its own.
    if (event.repeat) input.keyUp(*key);
    input.keyDown(*key);
    return key == Key::Backspace;
}

bool onPointerDown(long id, Point at, Input& input) {
    // A press outside the picture is dropped and doesn't end the step. Moves and releases aren't
    // checked, so a drag that leaves the picture can still end.
    if (!Rect{0, 0, guiSize.x, guiSize.y}.contains(at)) return false;
    input.pointerDown(id, at);
    return true;
}

bool onFinger(const SDL_TouchFingerEvent& event, const SdlWindow& window, Input& input) {
    // SDL gives a finger's place as a share of the window: 0.25 of a width of 800 is 200.
    const auto along = [](float share, int length) {
        return static_cast<int>(share * static_cast<float>(length));
    };
    const Point at = window.toGui({along(event.x, window.size().x), along(event.y, window.size().y)});
    if (event.type == SDL_FINGERDOWN) return onPointerDown(event.fingerId, at, input);
    if (event.type == SDL_FINGERMOTION) input.pointerMoved(event.fingerId, at);
    if (event.type == SDL_FINGERUP) input.pointerUp(event.fingerId);
    return false;
}

bool onButton(const SDL_MouseButtonEvent& event, const SdlWindow& window, Input& input) {
    // SDL can report a touch as a mouse event too. Without this check it would press twice, once
    // as a finger and once as the mouse.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return false;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        return onPointerDown(mouse, window.toGui({event.x, event.y}), input);
    input.pointerUp(mouse);
    return false;
}

bool onEvent(const SDL_Event& event, const SdlWindow& window, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return onKey(event.key, input);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onButton(event.button, window, input);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event.tfinger, window, input);
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.pointerMoved(mouse, window.toGui({event.motion.x, event.motion.y}));
            return false;
        case SDL_TEXTINPUT: input.type(event.text.text); return true;  // keeps its order with Backspace
        case SDL_WINDOWEVENT:
            // A key let go while another window has the focus isn't reported here, and would
            // otherwise seem to be held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.releaseAll();
            return false;
        default: return false;
    }
}

}  // namespace

bool pollEvents(const SdlWindow& window, Input& input) {
    // `SDL_PeepEvents` doesn't gather new events itself, so this has to come first.
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        if (event.type == SDL_QUIT) return false;
        if (onEvent(event, window, input)) break;
    }
    return true;
}

void acceptText(bool wanted) {
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace furrow
