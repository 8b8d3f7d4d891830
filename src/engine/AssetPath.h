#pragma once
#include <string>
#include <string_view>

namespace engine {

// Asset paths: forward-slash relative names inside the assets folder, such as
// "Prefabs/Levels/Mayan/00". Anything that could leave the folder is refused.
class AssetPath {
public:
    // Empty if `path` is a safe asset path, otherwise the reason it is refused.
    static std::string problem(std::string_view path);
    // True if `path` is a safe asset path.
    static bool isSafe(std::string_view path) { return problem(path).empty(); }
    // Empty if `name` is safe as one part of an asset path (a file name made from data, such
    // as a language code): a safe asset path without '/'. Otherwise the reason it is refused.
    static std::string nameProblem(std::string_view name);
};

} // namespace engine
