#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Result.h"

namespace engine {

using Json = nlohmann::json;

// Parses JSON text with comments allowed; a syntax error names `file`, line and column.
Result<Json> parseJson(std::string_view text, const std::string& file);
// Reads and parses a file; `displayName` is the name errors show (an asset path, say).
Result<Json> readJsonFile(const std::filesystem::path& path, const std::string& displayName);
// The JSON type of a value in words, for error messages ("a number", "an array").
std::string describeJsonType(const Json& value);

} // namespace engine
