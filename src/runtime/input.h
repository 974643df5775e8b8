// Collects keys, clicks and touches between steps, and hands them to the game one step at a time.
#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace furrow {

// X and Z also press Space and Shift. Escape and Backspace serve only the title's dialogs.
enum class Key { Left, Right, Up, Down, Space, Shift, Enter, F4, Escape, Backspace, X, Z, count };

using KeySet = std::bitset<static_cast<std::size_t>(Key::count)>;

// A rectangle of the GUI layer that acts as a key while it is touched.
struct ScreenKey {
    Rect area;
    Key key;
};

// The input of one step. A tap shorter than a step is pressed, held and released in the same one.
struct InputFrame {
    bool held(Key key) const { return down[static_cast<std::size_t>(key)]; }
    bool pressed(Key key) const { return presses[static_cast<std::size_t>(key)]; }
    bool released(Key key) const { return releases[static_cast<std::size_t>(key)]; }

    KeySet down, presses, releases;
    std::optional<Direction> arrow;  // of the arrow keys held, the one pressed last
    std::optional<Point> click;      // on the GUI layer
    std::optional<Point> pointer;
    std::string typed;
};

class Input {
public:
    void keyDown(Key key);
    void keyUp(Key key);
    void type(std::string_view text) { frame_.typed += text; }

    // Each finger, and the mouse, has an id of its own.
    void pointerDown(long id, Point at);
    void pointerMoved(long id, Point at);
    void pointerUp(long id);

    void releaseAll();
    void setScreenKeys(std::vector<ScreenKey> keys);

    InputFrame take();

private:
    void refresh();

    KeySet keyboard_, down_;
    std::map<long, Point> touches_;
    std::vector<ScreenKey> screenKeys_;
    std::vector<Key> pressOrder_;
    InputFrame frame_;
};

}  // namespace furrow
