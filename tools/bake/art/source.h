// Reads .art files into lines of words, with every `define` and `for` expanded.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "image.h"

namespace bake {

struct Line {
    std::string place;  // "file:line", for messages
    std::vector<std::string> words;
    std::vector<std::string> rows;  // the pixel rows that follow it

    const std::string& command() const { return words.front(); }
    const std::string& word(std::size_t index) const;
    // Whole numbers may be written as sums and products without blanks, such as 32-4*2.
    int number(std::size_t index) const;
    int numberOr(std::size_t index, int fallback) const;
    double fraction(std::size_t index) const;
    Box box(std::size_t index) const;
    bool has(const std::string& flag) const;
    // The same line from the given word on.
    Line from(std::size_t index) const;
    [[noreturn]] void fail(const std::string& why) const;
};

struct SourceFile {
    std::filesystem::path path;
    std::vector<Line> lines;
};

std::vector<SourceFile> readSources(const std::vector<std::filesystem::path>& files);

}  // namespace bake
