// Synthesises a sound effect from its recipe; data/sounds/sounds.toml explains the keys.
#pragma once

#include <filesystem>
#include <string_view>

#include "clip.h"

namespace bake::audio {

Clip makeEffect(const std::filesystem::path& recipes, std::string_view name);

}  // namespace bake::audio
