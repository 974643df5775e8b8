#include "runtime/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace furrow {
namespace {

constexpr char32_t invalid = 0xFFFD;

bool continues(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Takes one character off the front, or one byte that starts none.
char32_t takeCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 5> lowest{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    text.remove_prefix(1);
    if (size == 1) return lead < 0x80 ? lead : invalid;
    char32_t value = lead & (0xFFU >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if (text.empty() || !continues(text.front())) return invalid;
        value = value << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < lowest[size] || value > 0x10FFFF || surrogate ? invalid : value;
}

}  // namespace

int characterCount(std::string_view text) {
    return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, continues));
}

std::string_view firstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string printable(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const char* start = text.data();
        const char32_t character = takeCharacter(text);
        const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
        if (!control && character != invalid) result.append(start, text.data());
    }
    return result;
}

std::u32string codePoints(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += takeCharacter(text);
    return result;
}

std::string numberText(double value) {
    std::array<char, 400> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

std::string twoDigits(int value) {
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

}  // namespace furrow
