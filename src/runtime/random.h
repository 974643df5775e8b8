// The game's only source of chance. A seed means the same game with any standard library.
#pragma once

#include <cstdint>
#include <random>

namespace furrow {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // A uniform whole number from 0 to `highest` inclusive.
    int upTo(int highest) {
        const auto count = static_cast<std::uint64_t>(highest) + 1;
        const std::uint64_t fair = (std::uint64_t{1} << 32) / count * count;
        std::uint64_t drawn = engine_();
        while (drawn >= fair) drawn = engine_();
        return static_cast<int>(drawn % count);
    }

    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), upTo(static_cast<int>(std::size(list)) - 1));
    }

private:
    std::mt19937 engine_;
};

}  // namespace furrow
