#pragma once
#include <filesystem>
#include <optional>

#include "engine/Result.h"

namespace platform {

// Where the player's preferences and logs live on this machine.
class DataFolder {
public:
    // The data folder: `--data-dir` if given (non-empty), else $HIVEBREAK_DATA_DIR if non-empty,
    // else $XDG_DATA_HOME/hivebreak if that is absolute, else $HOME/.local/share/hivebreak,
    // else hivebreak-data in the working folder. Reads only; creates nothing.
    static std::filesystem::path resolve(const std::optional<std::filesystem::path>& commandLineOverride);

    // Creates `folder` and any missing parents (mode 0700); ok if it already is a folder.
    // The error names the path that could not be made and why.
    static engine::Status<> ensureExists(const std::filesystem::path& folder);
};

} // namespace platform
