#include "engine/Json.h"

#include <array>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>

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

// The bytes that can open or close a level, a string or a comment.
constexpr std::array<bool, 256> kMarks = [] {
    std::array<bool, 256> marks{};
    for (unsigned char c : std::string_view("[]{}\"/")) marks[c] = true;
    return marks;
}();

// The byte of the first '[' or '{' that opens more than kMaxJsonDepth arrays and objects at
// once, skipping strings and comments as the parser does. Where this and the parser could
// disagree, the text is not JSON and the parser stops there, having nested no deeper.
std::optional<std::size_t> tooDeep(std::string_view text) {
    int depth = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        while (i < n && !kMarks[static_cast<unsigned char>(text[i])]) ++i;
        if (i == n) break;
        const char c = text[i];
        if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        } else if (c == '"') {
            for (++i; i < n && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n' && text[i] != '\r') ++i;
        } else if (i + 1 < n && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) return std::nullopt;
            i = end + 1;
        }
    }
    return std::nullopt;
}

} // namespace

Result<Json> parseJson(std::string_view text, const std::string& file) {
    // Everything that reads parsed data walks it by recursion; refusing deep nesting here
    // keeps every one of them within the stack.
    if (auto deep = tooDeep(text))
        return LoadError{file, lineAndColumn(text, *deep),
                         "arrays and objects nest more than " + std::to_string(kMaxJsonDepth) + " deep"};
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
    } catch (const std::bad_alloc&) {
        return LoadError::outOfMemory(file);
    }
}

Result<Json> readJsonFile(const std::filesystem::path& path, const std::string& displayName) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (!ec && bytes > kMaxJsonFileBytes)
        return LoadError{displayName, "", "the file is " + std::to_string(bytes) + " bytes; a JSON file is at most " +
                                              std::to_string(kMaxJsonFileBytes)};
    std::ifstream in(path, std::ios::binary);
    if (!in) return LoadError{displayName, "", "cannot open " + path.string()};
    try {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return LoadError{displayName, "", "cannot read " + path.string()};
        return parseJson(text, displayName);
    } catch (const std::bad_alloc&) {
        return LoadError::outOfMemory(displayName);
    }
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
