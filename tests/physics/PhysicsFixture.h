#pragma once
#include <string>

#include "EngineFixture.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSetup.h"
#include "physics/ContactRecorder.h"

namespace hbtest {

// A live engine with the test physics settings installed, and quick copies of the physics
// test templates (tests/data/assets/Prefabs/Physics).
class PhysicsFixture : public EngineFixture {
protected:
    PhysicsFixture() {
        auto installed = engine::physics::PhysicsSetup::install(engine());
        EXPECT_TRUE(installed.ok()) << (installed.ok() ? "" : installed.error().describe());
        world_ = installed.ok() ? installed.value() : nullptr;
    }

    engine::physics::PhysicsWorld& world() { return *world_; }
    const engine::Template& prefab(const std::string& name) {
        auto t = engine().resources().load<engine::Template>("Prefabs/Physics/" + name);
        EXPECT_TRUE(t.ok()) << (t.ok() ? "" : t.error().describe());
        held_ = t.value();
        return *held_;
    }
    // A copy of Prefabs/Physics/<name> at (x, y).
    engine::SceneObject& spawn(const std::string& name, float x, float y) {
        return engine().instantiate(prefab(name), engine::Vec3{x, y, 0.0f}, engine::Quaternion{});
    }
    // Runs one fixed step of physics (1/60 s) as part of a frame.
    void step() { tick(1.0f / 60.0f); }
    void steps(int n) { for (int i = 0; i < n; ++i) step(); }
    static ContactRecorder& recorder(engine::SceneObject& o) { return *o.getComponent<ContactRecorder>(); }

private:
    engine::physics::PhysicsWorld* world_ = nullptr;
    std::shared_ptr<engine::Template> held_;
};

} // namespace hbtest
