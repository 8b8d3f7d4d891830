/*
 * Picks the assets folder by trying places in order and returning the first that fits.
 */
#include "app/AssetFolder.h"

#include <cstdlib>
#include <system_error>

namespace app {

std::filesystem::path AssetFolder::find(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A non-empty variable wins without a check that the folder exists.
    if (const char* env = std::getenv("HIVEBREAK_ASSETS"); env && *env) return fs::path(env);
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    if (!exe.empty()) {
        fs::path dir = exe.parent_path();
        // A folder counts only if it holds the scene table.
        for (const fs::path& candidate : {dir / "assets", dir.parent_path() / "assets"})
            if (fs::is_regular_file(candidate / "Scenes" / "SceneTable.json", ec)) return candidate;
    }
    return fs::path(HB_SOURCE_ASSET_DIR);
}

} // namespace app
