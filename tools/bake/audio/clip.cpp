/*
 * Moves stereo sound between memory and files through libsndfile, and measures and scales it in
 * between. Reading and writing share one way to open a file, which turns a failure into an
 * exception and closes the file on every way out.
 */
#include "clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake::audio {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// For reading, info is filled in here; for writing, the caller must have set it. With no handle to
// ask, the reason for a failure comes from sf_strerror(nullptr).
SoundFile open(const std::filesystem::path& path, int mode, SF_INFO& info) {
    SoundFile file(sf_open(path.string().c_str(), mode, &info), sf_close);
    if (!file) {
        throw std::runtime_error(path.string() + ": " + sf_strerror(nullptr));
    }
    return file;
}

}  // namespace

double Clip::peak() const {
    float highest = 0;
    for (const float sample : samples) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

// Needs at least one sample, or it would divide zero by zero.
double Clip::rms() const {
    double energy = 0;
    for (const double sample : samples) {
        energy += sample * sample;
    }
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

// The gain is a plain factor, not decibels, and nothing is clipped.
void Clip::amplify(double gain) {
    for (float& sample : samples) {
        sample *= static_cast<float>(gain);
    }
}

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

// For amplitudes, not power: -20 gives 0.1 and 0 gives 1.
double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

Clip readClip(const std::filesystem::path& path) {
    SF_INFO info{};
    const SoundFile file = open(path, SFM_READ, info);
    if (info.samplerate != sampleRate || info.channels != static_cast<int>(channels)) {
        throw std::runtime_error(path.string() + ": not 44100 Hz stereo");
    }
    Clip clip{std::vector<float>(static_cast<std::size_t>(info.frames) * channels)};
    // Counts frames, not samples; one frame fills two floats.
    if (sf_readf_float(file.get(), clip.samples.data(), info.frames) != info.frames) {
        throw std::runtime_error(path.string() + ": cut short");
    }
    return clip;
}

void writeOgg(const Clip& clip, const std::filesystem::path& path) {
    // Made absolute first, since a bare file name has no parent directory to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = static_cast<int>(channels);
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    const SoundFile file = open(path, SFM_WRITE, info);
    double quality = 0.6;
    // The quality has to be set before the first write.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The Vorbis encoder copies each write onto the stack, which a whole tune would overflow.
    constexpr std::size_t block = 4096;
    // 10000 frames go out as 4096, 4096 and 1808.
    for (std::size_t frame = 0; frame < clip.frames(); frame += block) {
        const auto count = static_cast<sf_count_t>(std::min(block, clip.frames() - frame));
        if (sf_writef_float(file.get(), &clip.samples[frame * channels], count) != count) {
            throw std::runtime_error(path.string() + ": " + sf_strerror(file.get()));
        }
    }
}

}  // namespace bake::audio
