/*
 * Turns a JSON settings document into layer names, a collision matrix and world settings, and
 * applies them to an engine. Parsing fills a local config and gathers problems as it goes, so one
 * run can report many mistakes, and a bad document yields an error in place of a config.
 * Installing reads and parses the file first and only then writes the layer table and updates or
 * creates the physics world. Layer names must be complete before the ignore pairs are read, since
 * the pairs refer to layers by name.
 */
#include "engine/physics/PhysicsSetup.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Layers.h"

namespace engine::physics {

namespace {

bool readVec2(const Json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

} // namespace

Result<PhysicsConfig> PhysicsSetup::parse(const Json& doc, const std::string& file) {
    PhysicsConfig cfg;
    std::vector<LoadError> errors;
    auto fail = [&](std::string where, std::string why) { errors.push_back({file, std::move(where), std::move(why)}); };
    if (!doc.is_object()) return LoadError{file, "", "expected an object"};

    Layers built; // the built-in names, then the file's
    // Starting from the built-in names lets a file list just the layers it adds or renames.
    for (int i = 0; i < Layers::count; ++i) cfg.layerNames[static_cast<std::size_t>(i)] = std::string(built.name(i));
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "layers") {
            if (!v.is_object()) { fail("/layers", "expected an object of layer numbers to names"); continue; }
            for (auto l = v.begin(); l != v.end(); ++l) {
                std::string where = "/layers/" + l.key();
                int index = -1;
                const std::string& k = l.key();
                // from_chars stops at the first character that does not fit the number, so the end
                // check is what rejects a key such as "3x"; "12" gives 12, and an empty key sets
                // an error code.
                auto [end, ec] = std::from_chars(k.data(), k.data() + k.size(), index);
                if (ec != std::errc() || end != k.data() + k.size()) index = -1;
                if (index < 0 || index >= Layers::count) { fail(where, "a layer number is 0 to 31"); continue; }
                if (!l.value().is_string() || l.value().get<std::string>().empty()) { fail(where, "expected a layer name"); continue; }
                cfg.layerNames[static_cast<std::size_t>(index)] = l.value().get<std::string>();
            }
        } else if (key == "gravity") {
            if (!readVec2(v, cfg.settings.gravity)) fail("/gravity", "expected [x, y]");
        } else if (key == "queriesHitTriggers") {
            if (!v.is_boolean()) fail("/queriesHitTriggers", "expected true or false");
            else cfg.settings.queriesHitTriggers = v.get<bool>();
        } else if (key == "worldBounds") {
            // A failed read may already have written boundsMin, but the recorded error keeps cfg
            // from being returned. Equal edges are refused too, so the box has a positive width
            // and height.
            if (!v.is_array() || v.size() != 2 || !readVec2(v[0], cfg.settings.boundsMin) || !readVec2(v[1], cfg.settings.boundsMax) ||
                cfg.settings.boundsMin.x >= cfg.settings.boundsMax.x || cfg.settings.boundsMin.y >= cfg.settings.boundsMax.y)
                fail("/worldBounds", "expected [[minX, minY], [maxX, maxY]] with min below max");
        } else if (key != "ignore") {
            // A misspelt key is reported here instead of leaving its setting silently at the
            // default.
            fail("/" + key, "unknown key");
        }
    }
    // Unnamed layers may repeat, but a name must lead to one number. The check runs on the merged
    // table, so reusing a built-in name that another number still holds is an error too, reported
    // at the higher number.
    for (int i = 0; i < Layers::count; ++i)
        for (int k = i + 1; k < Layers::count; ++k)
            if (!cfg.layerNames[static_cast<std::size_t>(i)].empty() &&
                cfg.layerNames[static_cast<std::size_t>(i)] == cfg.layerNames[static_cast<std::size_t>(k)])
                fail("/layers/" + std::to_string(k), "layer name \"" + cfg.layerNames[static_cast<std::size_t>(k)] + "\" is used twice");
    auto find = [&](const std::string& name) -> int {
        for (int i = 0; i < Layers::count; ++i)
            if (cfg.layerNames[static_cast<std::size_t>(i)] == name) return i;
        return -1;
    };
    if (auto it = doc.find("ignore"); it != doc.end()) {
        if (!it->is_array()) fail("/ignore", "expected a list of [layer, layer] pairs");
        else
            for (std::size_t i = 0; i < it->size(); ++i) {
                const Json& pair = (*it)[i];
                std::string where = "/ignore/" + std::to_string(i);
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                    fail(where, "expected a pair of layer names");
                    continue;
                }
                int a = find(pair[0].get<std::string>());
                int b = find(pair[1].get<std::string>());
                // Both names are looked up before either is judged, so a pair with two unknown
                // names gives two errors.
                if (a < 0) fail(where + "/0", "unknown layer \"" + pair[0].get<std::string>() + "\"");
                if (b < 0) fail(where + "/1", "unknown layer \"" + pair[1].get<std::string>() + "\"");
                if (a >= 0 && b >= 0) cfg.matrix.set(a, b, false);
            }
    }
    if (!errors.empty()) {
        // One error value carries every problem, one per line after the first.
        LoadError e = errors.front();
        for (std::size_t i = 1; i < errors.size(); ++i) {
            e.reason += '\n'; // appended apart: GCC 12 at -O3 takes "\n" + string for an overlap
            e.reason += errors[i].describe();
        }
        return e;
    }
    return cfg;
}

Result<PhysicsWorld*> PhysicsSetup::install(Engine& engine, std::string_view path) {
    auto file = engine.resources().fileFor(path, ".json");
    if (!file) return file.error();
    auto doc = readJsonFile(file.value(), std::string(path) + ".json");
    if (!doc) return doc.error();
    auto cfg = parse(doc.value(), std::string(path) + ".json");
    if (!cfg) return cfg.error();
    // The error returns all come before this line; a check added below it could leave the names
    // changed after a failed install.
    Layers& table = Layers::table();
    for (int i = 0; i < Layers::count; ++i) table.setName(i, cfg.value().layerNames[static_cast<std::size_t>(i)]);
    // A world that is already installed is updated in place, so its bodies and pointers to it stay
    // valid.
    if (auto* w = engine.system<PhysicsWorld>()) {
        w->configure(cfg.value().settings);
        w->setMatrix(cfg.value().matrix);
        return w;
    }
    auto world = std::make_unique<PhysicsWorld>(cfg.value().settings, cfg.value().matrix);
    // Taken before the move, which leaves `world` empty.
    PhysicsWorld* ref = world.get();
    engine.addSystem(std::move(world));
    return ref;
}

} // namespace engine::physics
