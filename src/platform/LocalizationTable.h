#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace platform {

// One language's texts: its code ("en-US"), its name in itself ("English") and text by key.
// Read from one JSON file: {"code": "...", "name": "...", "texts": {"InGame.MissionFailed": "..."}}.
struct LocalizationTable {
    std::string code;
    std::string nativeName;
    std::map<std::string, std::string, std::less<>> texts;

    // Reads a table; errors name the file and the place. Never throws.
    static engine::Result<LocalizationTable> read(const std::filesystem::path& file);
    // As read(), from the file's text; `name` names it in errors. Needs no engine.
    static engine::Result<LocalizationTable> parse(std::string_view text, const std::string& name);
};

} // namespace platform
