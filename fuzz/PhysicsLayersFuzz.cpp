// The physics settings: any bytes as assets/Physics/Layers.json. Errors, never a crash;
// settings it accepts make a world that steps.
#include "FuzzSupport.h"

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/physics/PhysicsSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    const std::filesystem::path& root = hbfuzz::scratch();
    hbfuzz::writeFile(root / "Physics/Layers.json", text);
    engine::Engine e(hbfuzz::engineOn(root));
    engine::Layers::table().reset();
    if (engine::physics::PhysicsSetup::install(e))
        for (int frame = 0; frame < 2; ++frame) e.tick(1.0f / 30.0f);
    engine::Layers::table().reset();
    return 0;
}
