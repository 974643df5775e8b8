// Reads just enough of abc2midi's output to tell how long a tune is.
#pragma once

#include <filesystem>

namespace bake::audio {

// The time from the first beat to the last bar line. Throws if the voices differ in length or the
// tempo changes, since neither would loop.
double loopSeconds(const std::filesystem::path& midiFile);

}  // namespace bake::audio
