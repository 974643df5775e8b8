// The game's files in one folder on disk. Failures are also reported on standard error.
#pragma once

#include <filesystem>

#include "runtime/ports.h"

namespace furrow {

class DiskFiles : public Files {
public:
    explicit DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(const std::string& name) override;
    FileError write(const std::string& name, const std::string& content) override;
    FileError remove(const std::string& name) override;

private:
    FileError report(const std::string& action, const std::string& name, const std::string& reason) const;

    std::filesystem::path folder_;
};

}  // namespace furrow
