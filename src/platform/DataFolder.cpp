#include "platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

// The environment variable `name` if it is set and non-empty.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// The per-user default when nothing was asked for. This is the one place a platform layer's
// own per-user folder (SDL's pref path, say) would slot in.
fs::path perUserFolder() {
    // XDG says relative values are to be ignored.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "hivebreak";
    if (auto home = environment("HOME")) return fs::path(*home) / ".local" / "share" / "hivebreak";
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? fs::path("hivebreak-data") : here / "hivebreak-data";
}

engine::LoadError folderError(const fs::path& folder, std::string reason) {
    return engine::LoadError{folder.string(), "", std::move(reason)};
}

} // namespace

fs::path DataFolder::resolve(const std::optional<fs::path>& commandLineOverride) {
    if (commandLineOverride && !commandLineOverride->empty()) return *commandLineOverride;
    if (auto fromEnvironment = environment("HIVEBREAK_DATA_DIR")) return fs::path(*fromEnvironment);
    return perUserFolder();
}

engine::Status<> DataFolder::ensureExists(const fs::path& folder) {
    if (folder.empty()) return folderError(folder, "no data folder given");
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return {};
        return folderError(folder, "exists but is not a folder");
    }
    if (errno != ENOENT) return folderError(folder, std::strerror(errno));

    // Make the parents first, so each failure names the exact path that could not be made.
    fs::path normal = folder.lexically_normal();
    if (!normal.has_filename()) normal = normal.parent_path(); // "saves/" is "saves"
    const fs::path parent = normal.parent_path();
    if (!parent.empty() && parent != normal) {
        if (auto made = ensureExists(parent); !made) return made;
    }
    if (::mkdir(folder.c_str(), 0700) == 0) return {};
    const int error = errno;
    // Another process may have made it in the meantime.
    if (error == EEXIST && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
    return folderError(folder, std::string("cannot create folder: ") + std::strerror(error));
}

} // namespace platform
