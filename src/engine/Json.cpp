#include "engine/Json.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string lineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') { ++line; column = 1; }
        else ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

Result<Json> parseJson(std::string_view text, const std::string& file) {
    // The parser reports syntax errors only by exception; it stays inside this function.
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::parse_error& e) {
        std::string reason = e.what();
        // Drop the library's "[json.exception.parse_error.101] parse error at line 1, column 2: " prefix.
        if (auto colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
        return LoadError{file, lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0), "bad JSON: " + reason};
    } catch (const Json::exception& e) {
        // A number too big for a double, say: the parser reports it without a place.
        std::string reason = e.what();
        if (auto space = reason.find("] "); space != std::string::npos) reason = reason.substr(space + 2);
        return LoadError{file, "", "bad JSON: " + reason};
    }
}

Result<Json> readJsonFile(const std::filesystem::path& path, const std::string& displayName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return LoadError{displayName, "", "cannot open " + path.string()};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return LoadError{displayName, "", "cannot read " + path.string()};
    return parseJson(buffer.str(), displayName);
}

std::string describeJsonType(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    default: return "an unexpected value";
    }
}

} // namespace engine
