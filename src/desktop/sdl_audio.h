// Sound effects and looping music through SDL_mixer. Without a sound device it stays silent.
#pragma once

#include <SDL_mixer.h>

#include <map>

#include "desktop/sdl.h"
#include "runtime/ports.h"

namespace furrow {

// A sound that cannot be read throws std::runtime_error.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(const std::filesystem::path& dataFolder) : folder_(dataFolder / "audio") {}
    ~SdlAudio() override;

    // Finding a device can take a while, so this waits until there is something to look at.
    void open();
    // Moves the ramp on by that much time.
    void advance(double milliseconds);

    void play(std::string_view sound) override;
    void playMusic(int track) override;
    void rampMusic(double gain, int milliseconds) override;

private:
    std::filesystem::path folder_;
    bool open_ = false;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> sounds_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    int track_ = -1;
    double gain_ = 1, targetGain_ = 1, rampLeft_ = 0;
};

}  // namespace furrow
