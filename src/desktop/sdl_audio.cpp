/*
 * Keeps each sound effect once loaded, holds one music track at a time, and moves the music's gain
 * along a straight ramp as advance() is told of time. Until open() succeeds nothing is loaded or
 * played, but the ramp still runs.
 */
#include "desktop/sdl_audio.h"

#include <cmath>

namespace furrow {
namespace {

constexpr int sampleRate = 44100;  // as baked: a resampler in the mixer would leave a seam in every loop
constexpr int stereo = 2, bufferSamples = 1024;
constexpr int anyChannel = -1, forever = -1;

}  // namespace

SdlAudio::~SdlAudio() {
    // Members would otherwise be freed after this body, when the mixer is already closed.
    music_.reset();
    sounds_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::open() {
    open_ = Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferSamples, nullptr, 0) == 0;
}

void SdlAudio::advance(double milliseconds) {
    // From 1 towards 0 with 100 ms left, 25 ms give 0.75, and the next 25 are a third of the
    // remaining 75 and give 0.5.
    gain_ = milliseconds >= rampLeft_ ? targetGain_ : std::lerp(gain_, targetGain_, milliseconds / rampLeft_);
    rampLeft_ = std::fdim(rampLeft_, milliseconds);
    if (open_) Mix_VolumeMusic(static_cast<int>(std::lround(gain_ * MIX_MAX_VOLUME)));
}

void SdlAudio::play(std::string_view sound) {
    if (!open_) return;
    const std::string file = folder_ / (std::string(sound) + ".ogg");
    auto& chunk = sounds_[file];
    if (!chunk) chunk.reset(required(Mix_LoadWAV(file.c_str()), "cannot read " + file));
    Mix_PlayChannel(anyChannel, chunk.get(), 0);
}

void SdlAudio::playMusic(int track) {
    if (!open_ || track == track_) return;
    track_ = track;
    music_.reset();
    if (track < 0) return;
    const std::string file = folder_ / ("music_" + std::to_string(track) + ".ogg");
    music_.reset(required(Mix_LoadMUS(file.c_str()), "cannot read " + file));
    Mix_PlayMusic(music_.get(), forever);
}

void SdlAudio::rampMusic(double gain, int milliseconds) {
    targetGain_ = gain;
    rampLeft_ = milliseconds;
    // Lets a ramp of no length take effect at once.
    advance(0);
}

}  // namespace furrow
