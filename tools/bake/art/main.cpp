// bake-art OUT [--previews DIR] SOURCE...
// Turns the palette (.gpl), the pictures (.art) and the rooms (.toml) into what the game loads.
// A source is a file, or a folder to search.
#include <algorithm>
#include <future>
#include <iostream>

#include "room.h"
#include "sheets.h"

namespace {

namespace fs = std::filesystem;

// Files of another type are dropped in silence, so the same source list can be searched once for
// each type. Sorting matters because a folder is listed in no fixed order, while colours and ramps
// must be declared before they are used.
std::vector<fs::path> filesOfType(const std::vector<fs::path>& sources, const std::string& extension) {
    std::vector<fs::path> files;
    for (const fs::path& source : sources) {
        if (fs::is_directory(source))
            std::ranges::copy(fs::recursive_directory_iterator(source), std::back_inserter(files));
        else
            files.push_back(source);
    }
    std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
    std::ranges::sort(files);
    return files;
}

void bakeAll(const std::vector<fs::path>& sources, const fs::path& out, const fs::path& previews) {
    bake::Palette palette;
    for (const fs::path& file : filesOfType(sources, ".gpl")) palette.load(file);
    bake::Library library(palette, bake::readSources(filesOfType(sources, ".art")));
    bake::writeSprites(library, out / "sprites");
    if (!previews.empty()) bake::writeContactSheets(library, previews);

    bake::Terrains terrains;
    // The terrains are complete before the first room starts, as the rooms share them by
    // reference.
    for (const auto& [name, block] : library.terrains()) terrains.try_emplace(name, block, library);
    std::vector<std::future<void>> rooms;
    for (const fs::path& file : filesOfType(sources, ".toml"))
        rooms.push_back(std::async(std::launch::async, [&, file] {
            bake::bakeRoom(bake::readRoom(file, library, terrains), out / "rooms", previews);
        }));
    // get() rethrows the failure of a room, the first in file order. The other futures then wait
    // for their tasks as they are destroyed, which happens before the terrains and the library go.
    for (auto& room : rooms) room.get();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> sources(argv + 1, argv + argc);
    fs::path previews;
    // The option is recognised directly after OUT. Erasing its two words leaves OUT at 0 and the
    // sources from 1 on.
    if (sources.size() > 2 && sources[1] == "--previews") {
        previews = sources[2];
        sources.erase(sources.begin() + 1, sources.begin() + 3);
    }
    if (sources.size() < 2) {
        std::cerr << "usage: bake-art OUT [--previews DIR] SOURCE...\n";
        return 2;
    }
    try {
        bakeAll({sources.begin() + 1, sources.end()}, sources[0], previews);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
