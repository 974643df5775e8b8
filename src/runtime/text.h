// UTF-8 text counted in characters, and numbers as people write them.
#pragma once

#include <string>
#include <string_view>

namespace furrow {

constexpr const char* lineBreak = "\r\n";

int characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, int count);
// Without control characters and without bytes that are not valid UTF-8.
std::string printable(std::string_view text);
std::u32string codePoints(std::string_view text);

// The shortest plain form that reads back as the same value: "500000", "2.05".
std::string numberText(double value);
std::string twoDigits(int value);

}  // namespace furrow
