/*
 * Keeps named files in one folder and reports each failure on the error stream. A write goes to a
 * draft that is synced and then renamed over the old file, so a failure before the rename leaves
 * the old content in place. Writing and deleting return the reason for a failure, or nothing on
 * success.
 */
#include "runtime/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

namespace furrow {
namespace {

// A full save is some 12 kB. Anything far larger is damage, and is not worth waiting for.
constexpr std::uintmax_t largestFile = 1 << 20;

// A single write may take only part of the data, so the rest is offered again; an interrupted call
// is repeated too.
bool writeAll(int file, std::string_view rest) {
    while (!rest.empty()) {
        const ssize_t written = ::write(file, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Returns the error number, or 0.
int writeSynced(const std::filesystem::path& path, const std::string& content) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return errno;
    // The error is saved before close, which may change errno.
    const int error = writeAll(file, content) && ::fsync(file) == 0 ? 0 : errno;
    const bool closed = ::close(file) == 0;
    if (error != 0) return error;
    return closed ? 0 : errno;
}

// Makes a rename survive a power cut, where the file system can.
void syncFolder(const std::filesystem::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

std::optional<std::string> DiskFiles::read(const std::string& name) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(folder_ / name, error);
    // A missing file is an ordinary answer and is not reported; other failures are, though both
    // return nothing.
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (error) {
        report("read", name, error.message());
        return std::nullopt;
    }
    // An empty file gives an empty string, not a failure. Beyond the limit, only the first 1 MiB
    // is read.
    std::string content(std::min(size, largestFile), '\0');
    if (std::ifstream(folder_ / name, std::ios::binary).read(content.data(), std::ssize(content)))
        return content;
    report("read", name, std::strerror(errno));
    return std::nullopt;
}

FileError DiskFiles::write(const std::string& name, const std::string& content) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return report("write", name, error.message());

    // The draft lies in the same folder because a rename cannot cross file systems.
    const std::filesystem::path draft = folder_ / (name + ".tmp");
    error.assign(writeSynced(draft, content), std::generic_category());
    if (!error) std::filesystem::rename(draft, folder_ / name, error);
    if (error) {
        ::unlink(draft.c_str());
        return report("write", name, error.message());
    }
    syncFolder(folder_);
    return std::nullopt;
}

FileError DiskFiles::remove(const std::string& name) {
    std::error_code error;
    // Removing a file that does not exist sets no error, and so counts as success.
    std::filesystem::remove(folder_ / name, error);
    if (error) return report("delete", name, error.message());
    syncFolder(folder_);
    return std::nullopt;
}

FileError DiskFiles::report(const std::string& action, const std::string& name,
                            const std::string& reason) const {
    std::cerr << "furrow: cannot " << action << ' ' << (folder_ / name).string() << ": " << reason << '\n';
    return reason;
}

}  // namespace furrow
