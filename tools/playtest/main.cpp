// The real game with no window, driven by lines on standard input. See docs/playtest.md.
#include <iostream>
#include <limits>

#include "commands.h"
#include "driver/temporary_folder.h"
#include "runtime/disk_files.h"

namespace furrow {
namespace {

// Reads the options, then answers each input line with one output line until the input ends.
// Options come in pairs, and a missing last value counts as empty, which none of the three
// accepts.
void serve(const std::vector<std::string>& arguments) {
    DriverOptions options;
    std::filesystem::path folder;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& option = arguments[i];
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (option == "--seed")
            options.seed =
                static_cast<std::uint32_t>(wholeNumber(value, 0, std::numeric_limits<std::uint32_t>::max()));
        else if (option == "--dir" && !value.empty())
            folder = value;
        else if (option == "--flavour" && (value == "PC" || value == "Android"))
            options.flavour = value;
        else
            throw std::runtime_error("the options are [--seed N] [--dir DIR] [--flavour PC|Android]");
    }
    // Declared before the files and the commands so that it is destroyed after them. The folder is
    // made only when --dir was not given.
    std::optional<TemporaryFolder> temporary;
    DiskFiles files(folder.empty() ? temporary.emplace().path() : folder);
    options.files = &files;

    Commands commands(options);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // The reply stays on a single line, bytes that are not valid UTF-8 are replaced instead of
        // throwing, and endl flushes so that a waiting program gets its answer at once.
        std::cout << commands.answer(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace
}  // namespace furrow

int main(int argc, char** argv) {
    try {
        // Only errors outside the commands, such as a bad option, arrive here and end the program.
        furrow::serve({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
