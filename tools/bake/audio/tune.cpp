#include "tune.h"

#include <algorithm>
#include <stdexcept>

namespace bake::audio {
namespace {

constexpr double loudnessDb = -18.5;
constexpr double ceilingDb = -1.0;  // Vorbis overshoots a little

// Whatever still rings after the last bar line sounds under the first bar, as it would in a room.
Clip fold(const Clip& performance, std::size_t frames) {
    if (frames == 0 || performance.frames() <= frames) {
        throw std::runtime_error("the performance stops before the last bar line");
    }
    Clip loop{std::vector<float>(frames * channels)};
    for (std::size_t i = 0; i < performance.samples.size(); ++i) {
        loop.samples[i % loop.samples.size()] += performance.samples[i];
    }
    return loop;
}

}  // namespace

Clip makeLoop(const Clip& performance, double seconds) {
    Clip loop = fold(performance, framesIn(seconds));
    if (loop.peak() < fromDecibels(-60)) {
        throw std::runtime_error("the performance is silent");
    }
    loop.amplify(std::min(fromDecibels(loudnessDb) / loop.rms(), fromDecibels(ceilingDb) / loop.peak()));
    return loop;
}

}  // namespace bake::audio
