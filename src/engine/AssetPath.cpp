/*
 * Checks path text without touching the disk: whole-path and per-character tests come first, then
 * each part between slashes is tested, and the first problem found is the one returned.
 */
#include "engine/AssetPath.h"

namespace engine {

std::string AssetPath::problem(std::string_view path) {
    if (path.empty()) return "the asset path is empty";
    if (path.size() > 512) return "the asset path is too long";
    if (path.front() == '/') return "asset paths are relative to the assets folder, not absolute";
    for (char c : path) {
        // Unsigned, because bytes of non-ASCII text may be negative as char and would then fall
        // under 0x20.
        auto u = static_cast<unsigned char>(c);
        if (c == '\\') return "asset paths use '/', not backslashes";
        if (c == ':') return "asset paths may not contain ':'";
        if (u < 0x20 || u == 0x7f) return "asset paths may not contain control characters";
    }
    std::size_t start = 0;
    // With <=, "a/" gets a last pass at start 2, where the empty part is found.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty()) return "the asset path has an empty part ('//' or a trailing '/')";
        if (part == "." || part == "..") return "the asset path may not contain '.' or '..' parts";
        start = end + 1;
    }
    return {};
}

std::string AssetPath::nameProblem(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return "a name may not contain '/'";
    return problem(name);
}

} // namespace engine
