// A stretch of stereo sound in memory, and its way to and from files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace bake::audio {

constexpr int sampleRate = 44100;
constexpr std::size_t channels = 2;

struct Clip {
    std::vector<float> samples;  // left and right in turn; full scale is 1

    [[nodiscard]] std::size_t frames() const { return samples.size() / channels; }
    [[nodiscard]] double peak() const;
    [[nodiscard]] double rms() const;
    void amplify(double gain);
};

std::size_t framesIn(double seconds);
double fromDecibels(double decibels);

Clip readClip(const std::filesystem::path& path);
void writeOgg(const Clip& clip, const std::filesystem::path& path);

}  // namespace bake::audio
