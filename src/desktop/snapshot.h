// Draws frames into memory, with no window and no display.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/ports.h"

namespace furrow {

// Failures throw std::runtime_error.
class Snapshot {
public:
    Snapshot(const std::filesystem::path& dataFolder, Point size);
    ~Snapshot();

    void take(const std::function<void(Canvas&)>& draw);
    Colour pixel(Point at) const;
    void savePng(const std::filesystem::path& file) const;

private:
    struct Parts;  // keeps SDL out of the tools and the tests
    std::unique_ptr<Parts> parts_;
};

}  // namespace furrow
