/*
 * Maps a checked asset path to a file under the root, without testing that the file exists.
 */
#include "engine/Resources.h"

namespace engine {

Result<std::filesystem::path> Resources::fileFor(std::string_view path, std::string_view extension) const {
    if (std::string why = AssetPath::problem(path); !why.empty()) return LoadError{std::string(path), "", why};
    // The extension is appended, never substituted: "a.b" with ".json" gives "a.b.json".
    std::filesystem::path file = root_ / std::filesystem::path(std::string(path) + std::string(extension));
    return file;
}

} // namespace engine
