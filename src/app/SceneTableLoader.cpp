/*
 * Turns the scene table's JSON into a vector of name and path entries, in file order, so an
 * entry's position is its scene index. The first fault ends the load with an error that gives its
 * place in the JSON, and no partial table is returned.
 */
#include "app/SceneTableLoader.h"

#include "engine/AssetPath.h"
#include "engine/Json.h"

namespace app {

engine::Result<std::vector<engine::SceneEntry>> SceneTableLoader::load(engine::Resources& resources) {
    const std::string name = "Scenes/SceneTable.json";
    auto file = resources.fileFor("Scenes/SceneTable", ".json");
    if (!file) return file.error();
    auto json = engine::readJsonFile(file.value(), name);
    if (!json) return json.error();
    const engine::Json& j = json.value();
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
        return engine::LoadError{name, "/", "expected {\"scenes\": [...]}"};
    std::vector<engine::SceneEntry> table;
    const auto& list = j["scenes"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        std::string where = "/scenes/" + std::to_string(i);
        // The type tests must precede the string reads below. A bad third entry is reported at
        // "/scenes/2", since the count starts at 0.
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("path") ||
            !e["path"].is_string())
            return engine::LoadError{name, where, "expected {\"name\": ..., \"path\": ...}"};
        std::string path = e["path"].get<std::string>();
        // An empty answer means the path is acceptable; otherwise the text becomes the error's
        // message.
        if (std::string why = engine::AssetPath::problem(path); !why.empty())
            return engine::LoadError{name, where + "/path", why};
        table.push_back({e["name"].get<std::string>(), path});
    }
    if (table.empty()) return engine::LoadError{name, "/scenes", "the scene table is empty"};
    return table;
}

} // namespace app
