#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

// What the command line names as its files, checked before the run starts, so that a run
// that cannot read its input or keep its results stops at once with one line.
class FileAccess {
public:
    // Empty if `file` is a regular file this process may read (a folder, a device, a pipe or a
    // file larger than `maxBytes` is refused), otherwise the reason, such as "is a folder".
    static std::string readProblem(const std::filesystem::path& file, std::uintmax_t maxBytes);
    // Empty if `file` can be written: an existing regular file or character device (such as
    // /dev/null) this process may write, or a new name in a folder it may write in; otherwise
    // the reason. Nothing is created or changed.
    static std::string writeProblem(const std::filesystem::path& file);
};

} // namespace app
