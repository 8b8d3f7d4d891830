#pragma once
// The whole JSON library, for the code that reads data (loaders and the field readers). A
// header that only passes parsed data along includes engine/JsonFwd.h instead.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/JsonFwd.h"
#include "engine/Result.h"

namespace engine {

// Parses JSON text with comments allowed; a syntax error names `file`, line and column.
Result<Json> parseJson(std::string_view text, const std::string& file);
// Reads and parses a file; `displayName` is the name errors show (an asset path, say).
Result<Json> readJsonFile(const std::filesystem::path& path, const std::string& displayName);
// The JSON type of a value in words, for error messages ("a number", "an array").
std::string describeJsonType(const Json& value);

} // namespace engine
