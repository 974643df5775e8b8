/*
 * Looks for the game's data relative to the executable, not to the current folder, and takes the
 * place for saves from the environment.
 */
#include "desktop/folders.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace furrow {

std::filesystem::path dataFolder() {
    constexpr std::array parts{"audio", "fonts", "rooms", "sprites"};
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path beside = home / "data";
    const std::filesystem::path installed = (home / FURROW_INSTALLED_DATA).lexically_normal();
    // The folder beside the executable wins if both will do. One that lacks any of the four parts
    // is passed over.
    for (const std::filesystem::path& folder : {beside, installed})
        if (std::ranges::all_of(parts, [&](const char* part) { return is_directory(folder / part); }))
            return folder;
    throw std::runtime_error("the game's data is missing: it should be in " + beside.string() + " or " +
                             installed.string());
}

std::filesystem::path saveFolder() {
    // A relative or empty XDG_DATA_HOME is treated as if it weren't set, and HOME is tried
    // instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "furrow";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/furrow";
    throw std::runtime_error("there is nowhere to keep saves: set HOME or XDG_DATA_HOME");
}

}  // namespace furrow
