/*
 * Builds a sound effect by adding up the layers of a TOML recipe. Each layer is checked and given
 * its defaults, then synthesised sample by sample as overtones or filtered noise and added to a
 * shared clip. One random generator runs through all layers, so their order affects the noise.
 * Only the finished sum is scaled to the recipe's peak.
 */
#include "effect.h"

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

namespace bake::audio {
namespace {

using std::numbers::pi;

// An overtone of a pitched voice. High ones die sooner, which is what makes a note sound struck.
struct Partial {
    double ratio;
    double gain;
    // Counted over the layer's length, not in seconds: with a damping of 10, a partial is down to
    // e^-2, about 0.14, after a fifth of the layer.
    double damping;
};

struct Voice {
    std::string_view name;
    std::vector<Partial> partials;  // none: filtered noise
};

const std::array<Voice, 5> voices{{
    {"sine", {{1, 1, 0}}},
    {"wood", {{1, 1, 0}, {3.93, 0.25, 10}}},
    {"bell", {{1, 1, 0}, {2, 0.3, 2}, {3.01, 0.12, 5}, {4.2, 0.06, 9}}},
    {"metal", {{1, 1, 0}, {1.48, 0.6, 2}, {2.32, 0.45, 4}, {3.17, 0.25, 7}}},
    {"noise", {}},
}};

// Times are in seconds. The pitch glides from hz to to, and pan runs from -1 for left to 1 for
// right.
struct Layer {
    const Voice* voice;
    double at, length, attack, hz, to, q, gain, pan;
};

[[noreturn]] void fail(const toml::node& where, const std::string& fault) {
    throw std::runtime_error("line " + std::to_string(where.source().begin.line) + ": " + fault);
}

// The fallback serves only an absent key; a value that is no number fails. Both limits are
// allowed, and the fallback must lie within them too.
double number(const toml::table& table, const std::string& key, double low, double high,
              std::optional<double> fallback = {}) {
    const auto value = table.contains(key) ? table[key].value<double>() : fallback;
    if (!value || *value < low || *value > high) {
        fail(table, "'" + key + "' is missing or out of range");
    }
    return *value;
}

Layer readLayer(const toml::node& node) {
    if (!node.is_table()) {
        fail(node, "a layer must be a table");
    }
    const toml::table& table = *node.as_table();
    const auto voice = std::ranges::find(voices, table["voice"].value_or(std::string_view{}), &Voice::name);
    if (voice == voices.end()) {
        fail(table, "unknown voice");
    }
    // Read ahead of the rest because it limits the attack. The shortest length, 0.005, allows
    // 0.0045, which still leaves room for the default of 0.002.
    const double length = number(table, "length", 0.005, 2);
    // Also the default for the final pitch, so a layer without one keeps its pitch.
    const double hz = number(table, "hz", 20, 5000);
    return {.voice = &*voice,
            .at = number(table, "at", 0, 2, 0),
            .length = length,
            .attack = number(table, "attack", 0.0005, length * 0.9, 0.002),
            .hz = hz,
            .to = number(table, "to", 20, 5000, hz),
            .q = number(table, "q", 0.3, 20, 1),
            .gain = number(table, "gain", 0.01, 10, 1),
            .pan = number(table, "pan", -1, 1, 0)};
}

// Swells over the attack, then dies away to exactly nothing, so that no layer ends in a click.
double envelope(const Layer& layer, double time) {
    if (time < layer.attack) {
        return std::pow(std::sin(pi / 2 * time / layer.attack), 2);
    }
    // The exponential alone would stop at about 0.05; the second factor takes it to zero. Halfway
    // down the level is about 0.11. The attack stays below the length, so the divisor is never
    // zero.
    const double fallen = (time - layer.attack) / (layer.length - layer.attack);
    return std::exp(-3 * fallen) * (1 - fallen);
}

// White noise through a band-pass filter that can be swept, about as loud at any pitch and width.
class Hiss {
public:
    // The filter remembers its last state between calls, so every layer needs a Hiss of its own,
    // fed sample by sample in order.
    double next(std::mt19937& random, double hz, double q) {
        const double white = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        const double g = std::tan(pi * hz / sampleRate);
        const double band = (band_ + g * (white - low_)) / (1 + g * (g + 1 / q));
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        // The power let through grows with g * q, so dividing by the root evens out the loudness.
        return band / std::sqrt(g * q);
    }

private:
    double band_ = 0;
    double low_ = 0;
};

void mix(Clip& clip, const Layer& layer, std::mt19937& random) {
    const std::size_t start = framesIn(layer.at);
    const std::size_t frames = framesIn(layer.length);
    // The clip only ever grows, and new samples start at zero, so layers may overlap or leave
    // gaps.
    clip.samples.resize(std::max(clip.frames(), start + frames) * channels);

    // Equal power at any pan: the middle gives both sides about 0.71, and -1 gives the left
    // everything.
    const double angle = (layer.pan + 1) * pi / 4;
    Hiss hiss;
    double phase = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / sampleRate;
        const double progress = time / layer.length;
        // Glides by equal ratios: from 200 to 800 Hz it passes 400 halfway.
        const double hz = layer.hz * std::pow(layer.to / layer.hz, progress);
        // The phase is summed up because the pitch changes; multiplying the time by the current
        // pitch would bend the glide.
        phase += 2 * pi * hz / sampleRate;

        double value = layer.voice->partials.empty() ? hiss.next(random, hz, layer.q) : 0;
        for (const Partial& partial : layer.voice->partials) {
            value += partial.gain * std::exp(-partial.damping * progress) * std::sin(phase * partial.ratio);
        }
        value *= layer.gain * envelope(layer, time);
        clip.samples[(start + frame) * channels] += static_cast<float>(value * std::cos(angle));
        clip.samples[(start + frame) * channels + 1] += static_cast<float>(value * std::sin(angle));
    }
}

}  // namespace

Clip makeEffect(const std::filesystem::path& recipes, std::string_view name) {
    const toml::parse_result book = toml::parse_file(recipes.string());
    const toml::array* layers = book[name]["layers"].as_array();
    if (layers == nullptr || layers->empty()) {
        throw std::runtime_error("no layers for " + std::string(name));
    }
    Clip clip;
    std::mt19937 random;  // the default seed: every bake sounds the same
    for (const toml::node& layer : *layers) {
        mix(clip, readLayer(layer), random);
    }
    // Layer gains therefore matter only relative to each other. With a sum peaking at 2 and a
    // wanted -20 dB, the factor is 0.1 / 2 = 0.05.
    clip.amplify(fromDecibels(number(*book[name].as_table(), "peak", -60, -1)) / clip.peak());
    return clip;
}

}  // namespace bake::audio
