#include "app/FileAccess.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/Quoting.h"

namespace app {
namespace {

std::string systemReason() { return std::strerror(errno); }

// What kind of thing other than a regular file sits at a path, for the reason.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

} // namespace

std::string FileAccess::readProblem(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return "cannot be read: " + systemReason();
    // Reading a pipe or a device could wait or run forever; only plain files are read.
    if (!S_ISREG(info.st_mode)) return std::string("is ") + kindOf(info.st_mode) + ", not a file";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return "is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB";
    if (::access(file.c_str(), R_OK) != 0) return "cannot be read: " + systemReason();
    return {};
}

std::string FileAccess::writeProblem(const std::filesystem::path& file) {
    if (file.filename().empty()) return "names a folder, not a file";
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) {
        // A character device (/dev/null, a terminal) takes writes without waiting; a pipe
        // nobody reads would hold the run at its end.
        if (!S_ISREG(info.st_mode) && !S_ISCHR(info.st_mode))
            return std::string("is ") + kindOf(info.st_mode) + ", not a file";
        if (::access(file.c_str(), W_OK) != 0) return "cannot be written: " + systemReason();
        return {};
    }
    if (errno != ENOENT) return "cannot be written: " + systemReason();
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (::stat(folder.c_str(), &info) != 0)
        return "cannot be made: its folder " + engine::quote(folder.string()) + " " +
               (errno == ENOENT ? std::string("does not exist") : "cannot be read: " + systemReason());
    if (!S_ISDIR(info.st_mode)) return "cannot be made: " + engine::quote(folder.string()) + " is not a folder";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot be made in " + engine::quote(folder.string()) + ": " + systemReason();
    return {};
}

} // namespace app
