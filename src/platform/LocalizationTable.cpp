#include "platform/LocalizationTable.h"

#include "engine/Json.h"

namespace platform {

engine::Result<LocalizationTable> LocalizationTable::read(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    auto json = engine::readJsonFile(file, name);
    if (!json) return json.error();
    const engine::Json& j = json.value();
    if (!j.is_object()) return engine::LoadError{name, "/", "expected an object"};
    LocalizationTable t;
    for (const char* key : {"code", "name"}) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string() || it->get<std::string>().empty())
            return engine::LoadError{name, std::string("/") + key, "expected a non-empty string"};
    }
    t.code = j["code"].get<std::string>();
    t.nativeName = j["name"].get<std::string>();
    auto texts = j.find("texts");
    if (texts == j.end() || !texts->is_object()) return engine::LoadError{name, "/texts", "expected an object of texts by key"};
    for (auto it = texts->begin(); it != texts->end(); ++it) {
        if (!it->is_string()) return engine::LoadError{name, "/texts/" + it.key(), "expected a string"};
        t.texts.emplace(it.key(), it->get<std::string>());
    }
    return t;
}

} // namespace platform
