#pragma once
#include <filesystem>

namespace app {

// Finds the game's assets folder: $HIVEBREAK_ASSETS, then "assets" beside the executable or
// one folder up (the build folder sits in the source tree), then the source tree's own.
class AssetFolder {
public:
    // The folder to use; `argv0` is the program path as started.
    static std::filesystem::path find(const char* argv0);
};

} // namespace app
