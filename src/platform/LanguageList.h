#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace platform {

// i18n/Languages.json: the language codes in the order the language button cycles through
// them, and the default: {"default": "en-US", "languages": ["en-US", "de"]}. Each code names
// its table file, i18n/<code>.json, so a code that could not be a plain file name ("..",
// "../../x", "/etc/x", one with a separator or a control byte) is left out with a warning.
struct LanguageList {
    // Languages read; the entries past it are left out with an error (the game ships 9).
    static constexpr std::size_t kMaxLanguages = 64;

    std::string defaultCode; // "" when the file names none
    std::vector<std::string> codes;

    // Reads the list from its text; `file` names it in messages. Entries that are not strings
    // or not safe codes are logged and left out. Needs no engine and never throws.
    static engine::Result<LanguageList> parse(std::string_view text, const std::string& file);
    // As parse(), from a file; errors name it `displayName`.
    static engine::Result<LanguageList> read(const std::filesystem::path& path, const std::string& displayName);
    // Empty if `code` may name a table file, otherwise the reason it may not.
    static std::string codeProblem(std::string_view code);
    // `code` in double quotes, every byte outside printable ASCII and every quote or backslash
    // as \xNN, cut at 80 bytes: safe in any log line and on any terminal.
    static std::string quoted(std::string_view code);
};

} // namespace platform
