#pragma once
#include <string>
#include <string_view>

#include "engine/JsonFwd.h"
#include "engine/LoadError.h"
#include "engine/Result.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class Engine;
}

namespace engine::physics {

// What a physics settings file holds, read but not yet applied.
struct PhysicsConfig {
    std::array<std::string, Layers::count> layerNames;
    CollisionMatrix matrix;
    PhysicsSettings settings;
};

// Loads the layer names, the collision matrix and the world settings from data and installs
// the physics world into an engine. The app and the tests call it once, before loading scenes.
class PhysicsSetup {
public:
    // Reads "Physics/Layers" (or `path`) from the engine's assets, names the layers, and adds
    // (or reconfigures) the engine's physics world. On an error nothing changes.
    static Result<PhysicsWorld*> install(Engine& engine, std::string_view path = "Physics/Layers");
    // Reads a settings document; `file` names it in errors. Layer names are checked against
    // each other, not against the current table.
    static Result<PhysicsConfig> parse(const Json& doc, const std::string& file);
};

} // namespace engine::physics
