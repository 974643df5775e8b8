// bake-audio: writes one of the game's OGG files, a looping tune or a sound effect.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "effect.h"
#include "midi.h"
#include "tune.h"

// Returns 2 for a wrong call, 1 when the work fails and 0 on success.
int main(int argc, char** argv) {
    using namespace bake::audio;

    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 4 || (args[0] != "tune" && args[0] != "effect")) {
        std::cerr << "usage: bake-audio tune SCORE.mid PERFORMANCE.wav OUT.ogg\n"
                     "       bake-audio effect RECIPES.toml NAME OUT.ogg\n";
        return 2;
    }
    try {
        const Clip clip = args[0] == "tune" ? makeLoop(readClip(args[2]), loopSeconds(args[1]))
                                            : makeEffect(args[1], args[2]);
        // The clip is complete before the output is opened, so faulty input leaves an existing
        // file untouched.
        writeOgg(clip, args[3]);
    } catch (const std::exception& error) {
        // Names the score or recipe file, even if the fault lies in another file.
        std::cerr << args[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
