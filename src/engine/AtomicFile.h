#pragma once
#include <filesystem>
#include <string_view>

#include "engine/Result.h"

namespace engine {

// Files written whole or not at all: the bytes go to `<file>.tmp` beside the file, reach the
// disk, and only then are renamed over it. A write that fails (a full disk, a file-size limit,
// a folder that cannot be written) leaves the old file, or none, and no temporary behind.
class AtomicFile {
public:
    // Replaces `file` with exactly `bytes`, making its folder if missing. The error names the
    // file and the step that failed ("write shot.png.tmp: File too large").
    static Status<> write(const std::filesystem::path& file, std::string_view bytes);
    // The temporary a write of `file` goes through (`<file>.tmp`).
    static std::filesystem::path temporaryFor(const std::filesystem::path& file);
};

} // namespace engine
