/*
 * Turns the services JSON into a ServiceIds, stopping at the first wrong value with an error that
 * names its place. The small readers each check and copy one kind of value, parse() runs them in a
 * fixed order, loadFile() adds the reading, and instance() keeps one loaded copy for the callers.
 */
#include "services/ServiceIds.h"

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace hivebreak {

namespace {

using engine::Json;
using engine::LoadError;

// An empty optional means success. `out` is written only then, and an empty string is accepted.
std::optional<LoadError> readString(const Json& parent, const char* key, std::string& out, const std::string& file,
                                    const std::string& where) {
    if (!parent.contains(key) || !parent[key].is_string())
        return LoadError{file, where + "/" + key, "expected a string"};
    out = parent[key].get<std::string>();
    return std::nullopt;
}

// On an error `out` keeps the entries read before it; parse() drops the whole result, so no
// half-read map gets out.
std::optional<LoadError> readMap(const Json& parent, const char* key, std::map<std::string, std::string>& out,
                                 const std::string& file, const std::string& where) {
    if (!parent.contains(key) || !parent[key].is_object())
        return LoadError{file, where + "/" + key, "expected an object of strings"};
    for (const auto& [name, id] : parent[key].items()) {
        if (!id.is_string()) return LoadError{file, where + "/" + key + "/" + name, "expected a string"};
        out[name] = id.get<std::string>();
    }
    return std::nullopt;
}

std::optional<LoadError> readList(const Json& parent, const char* key, std::vector<ServiceIds::Named>& out,
                                  const std::string& file, const std::string& where) {
    if (!parent.contains(key) || !parent[key].is_array()) return LoadError{file, where + "/" + key, "expected an array"};
    const Json& list = parent[key];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The place counts from 0: a bad id in the second achievement is reported at
        // "/local/achievements/1/id".
        const std::string at = where + "/" + key + "/" + std::to_string(i);
        if (!list[i].is_object()) return LoadError{file, at, "expected {\"id\": ..., \"name\": ...}"};
        ServiceIds::Named n;
        if (auto e = readString(list[i], "id", n.id, file, at)) return e;
        if (auto e = readString(list[i], "name", n.name, file, at)) return e;
        // Only the id must be filled in; an empty name passes.
        if (n.id.empty()) return LoadError{file, at + "/id", "an id cannot be empty"};
        // Compares with the entries already accepted in this list, so the later of two equal ids
        // is the one reported. The same id may still stand in both achievements and boards.
        for (const auto& other : out)
            if (other.id == n.id) return LoadError{file, at + "/id", "\"" + n.id + "\" is listed twice"};
        out.push_back(std::move(n));
    }
    return std::nullopt;
}

} // namespace

// Every key read here is required, even if its map or list is empty. Keys not asked for are
// ignored.
engine::Result<ServiceIds> ServiceIds::parse(const Json& json, const std::string& file) {
    ServiceIds ids;
    if (!json.is_object()) return LoadError{file, "/", "expected an object"};
    if (!json.contains("android") || !json["android"].is_object())
        return LoadError{file, "/android", "expected an object"};
    const Json& android = json["android"];
    if (auto e = readString(android, "kills100", ids.android100, file, "/android")) return *e;
    if (auto e = readString(android, "kills500", ids.android500, file, "/android")) return *e;
    if (auto e = readString(android, "kills1000", ids.android1000, file, "/android")) return *e;
    if (auto e = readString(android, "kills5000", ids.android5000, file, "/android")) return *e;
    if (auto e = readMap(android, "achievements", ids.androidAchievements, file, "/android")) return *e;
    if (auto e = readMap(android, "leaderboards", ids.androidLeaderboards, file, "/android")) return *e;
    if (!json.contains("local") || !json["local"].is_object()) return LoadError{file, "/local", "expected an object"};
    if (auto e = readList(json["local"], "achievements", ids.localAchievements, file, "/local")) return *e;
    if (auto e = readList(json["local"], "boards", ids.localBoards, file, "/local")) return *e;
    return ids;
}

engine::Result<ServiceIds> ServiceIds::loadFile(const std::filesystem::path& path) {
    // Errors carry the bare file name, not the whole path.
    const std::string name = path.filename().string();
    auto json = engine::readJsonFile(path, name);
    if (!json) return json.error();
    return parse(json.value(), name);
}

const ServiceIds& ServiceIds::instance() {
    // Looked up on every call, before the cached copy, so an installation takes effect even after
    // the file was loaded.
    if (const ServiceIds* ids = Installation::current()) return *ids;
    // Runs once, at the first call with nothing installed, and its outcome stays for the rest of
    // the run, empty results too. A first call before the engine exists therefore fixes the ids as
    // empty, without a warning.
    static const ServiceIds loaded = [] {
        if (!engine::Engine::exists()) return ServiceIds{};
        auto file = engine::Engine::instance().resources().fileFor("Services", ".json");
        if (!file) {
            engine::Log::warning("no game-service ids: " + file.error().describe());
            return ServiceIds{};
        }
        auto ids = loadFile(file.value());
        if (!ids) {
            engine::Log::warning("no game-service ids: " + ids.error().describe());
            return ServiceIds{};
        }
        return std::move(ids.value());
    }();
    return loaded;
}

} // namespace hivebreak
