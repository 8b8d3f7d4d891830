#pragma once
// The whole JSON library, for the code that reads data (loaders and the field readers). A
// header that only passes parsed data along includes engine/JsonFwd.h instead.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/JsonFwd.h"
#include "engine/Result.h"

namespace engine {

// Most arrays and objects open at once in parsed data: the data files nest 16 deep at most,
// and the code that reads data walks it by recursion.
constexpr int kMaxJsonDepth = 256;
// Largest data file read, bytes.
constexpr std::uintmax_t kMaxJsonFileBytes = 16u << 20;

// Parses JSON text with comments allowed; a syntax error or nesting deeper than
// kMaxJsonDepth names `file`, line and column. Any text gives a value or an error.
Result<Json> parseJson(std::string_view text, const std::string& file);
// Reads and parses a file of at most kMaxJsonFileBytes; `displayName` is the name errors
// show (an asset path, say).
Result<Json> readJsonFile(const std::filesystem::path& path, const std::string& displayName);
// The JSON type of a value in words, for error messages ("a number", "an array").
std::string describeJsonType(const Json& value);

} // namespace engine
