// What the game asks of the machine: a picture, sound, a window and a folder for its files.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/geometry.h"

namespace furrow {

constexpr Point viewSize{480, 320};  // room pixels
constexpr Point guiSize{600, 400};   // both are stretched over the same area

struct Colour {
    std::uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Colour&) const = default;
};

namespace colours {
constexpr Colour white{}, black{0, 0, 0}, grey{128, 128, 128}, text{128, 64, 64};
constexpr Colour red{255, 0, 0}, green{0, 255, 0}, darkGreen{0, 128, 0}, cyan{0, 255, 255};
}  // namespace colours

struct SpriteStyle {
    double scaleX = 1, scaleY = 1;
    Colour tint = colours::white;  // multiplies
    double alpha = 1;
    bool mirrored = false;  // about the middle of the tile whose corner is the position
};

enum class Font { fnt_text, fnt_time, fnt_calendar };

struct TextStyle {
    Font font = Font::fnt_text;
    Colour colour = colours::text;
    double alpha = 1;
    bool centred = false;  // each line, on the position's x
    int wrapWidth = 0;     // 0 never wraps
    int linePitch = 25;
};

struct Light {
    Point centre;
    int radius = 0;
    float strength = 1;  // as a share of a lamp's
};

// A frame is drawn in two passes: the room, if there is one, and then the GUI layer.
class Canvas {
public:
    virtual ~Canvas() = default;

    // From here on positions are room pixels. Starts with the room's ground picture.
    virtual void beginRoom(std::string_view ground, Point viewCorner) = 0;
    // Lays the night over what the room pass has drawn so far, leaving pools of light.
    virtual void darken(double alpha, std::span<const Light> lights) = 0;
    // From here on positions are on the GUI layer.
    virtual void beginGui() = 0;

    virtual void sprite(std::string_view name, int frame, Point at, const SpriteStyle& style = {}) = 0;
    // GUI layer only. UTF-8 with lines parted by CR LF; y is the top of the first line.
    virtual void text(std::string_view text, Point at, const TextStyle& style = {}) = 0;
    virtual int textWidth(std::string_view text, Font font) = 0;
    virtual void fill(Rect area, Colour colour, double alpha) = 0;
};

// On its own this is silence, which is what a machine without a sound device gets.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(std::string_view /*sound*/) {}
    // Loops that track, unless it is playing already. A track below 0 stops the music.
    virtual void playMusic(int /*track*/) {}
    virtual void rampMusic(double /*gain*/, int /*milliseconds*/) {}
};

enum class WindowMode { win480x320, win600x400, win960x640, win1200x800, fullBorders, fullStretch };

class Window {
public:
    virtual ~Window() = default;

    virtual void setMode(WindowMode /*mode*/) {}
};

// Why a file operation failed, or nothing when it worked.
using FileError = std::optional<std::string>;

class Files {
public:
    virtual ~Files() = default;

    virtual std::optional<std::string> read(const std::string& name) = 0;
    // Either the old or the new content is whole afterwards, whatever happens.
    [[nodiscard]] virtual FileError write(const std::string& name, const std::string& content) = 0;
    [[nodiscard]] virtual FileError remove(const std::string& name) = 0;
};

}  // namespace furrow
