/*
 * Loads one language's table from a JSON file or from text in memory. Both ways parse first and
 * share one strict conversion: the first missing or wrong field ends the load with an error giving
 * its place, so a caller gets either a whole table or none.
 */
#include "platform/LocalizationTable.h"

#include <new>

#include "engine/Json.h"

namespace platform {

namespace {

engine::Result<LocalizationTable> fromJson(const engine::Json& j, const std::string& name) {
    if (!j.is_object()) return engine::LoadError{name, "/", "expected an object"};
    LocalizationTable t;
    // Both fields are proved present and non-empty here, before the plain j["code"] and j["name"]
    // reads below, which cannot add a missing key to a const object.
    for (const char* key : {"code", "name"}) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string() || it->get<std::string>().empty())
            return engine::LoadError{name, std::string("/") + key, "expected a non-empty string"};
    }
    t.code = j["code"].get<std::string>();
    t.nativeName = j["name"].get<std::string>();
    auto texts = j.find("texts");
    if (texts == j.end() || !texts->is_object()) return engine::LoadError{name, "/texts", "expected an object of texts by key"};
    // One value that is not a string rejects the whole table, whereas LanguageList skips a bad
    // entry. Empty texts are accepted.
    for (auto it = texts->begin(); it != texts->end(); ++it) {
        if (!it->is_string()) return engine::LoadError{name, "/texts/" + it.key(), "expected a string"};
        t.texts.emplace(it.key(), it->get<std::string>());
    }
    return t;
}

} // namespace

// A loader reports running out of memory as a load error, never by an exception.
engine::Result<LocalizationTable> LocalizationTable::read(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    try {
        auto json = engine::readJsonFile(file, name);
        if (!json) return json.error();
        return fromJson(json.value(), name);
    } catch (const std::bad_alloc&) {
        return engine::LoadError::outOfMemory(name);
    }
}

engine::Result<LocalizationTable> LocalizationTable::parse(std::string_view text, const std::string& name) {
    try {
        auto json = engine::parseJson(text, name);
        if (!json) return json.error();
        return fromJson(json.value(), name);
    } catch (const std::bad_alloc&) {
        return engine::LoadError::outOfMemory(name);
    }
}

} // namespace platform
