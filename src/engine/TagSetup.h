#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/Result.h"

namespace engine {

class Resources;

// Loads the game's tag names from data ({"tags": ["Map", "Player", ...]}) into the tag table,
// after the engine's own. The app and the test and bench fixtures call it once at start-up,
// before any template or scene loads.
class TagSetup {
public:
    // Reads asset path `path` ("Tags": assets/Tags.json) and installs its tags. On an error
    // the table is unchanged.
    static Status<> install(const Resources& resources, std::string_view path = "Tags");
    // The same from a file anywhere; `displayName` names it in errors.
    static Status<> installFile(const std::filesystem::path& file, const std::string& displayName);
    // The game's tag names of a tags document, in order; `file` names it in errors. Every
    // problem is reported, one per line after the first.
    static Result<std::vector<std::string>> parse(const Json& doc, const std::string& file);
};

} // namespace engine
