#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace engine::render {
class Sprite;
}

namespace hivebreak {

// The damaging blast of grenades and rockets: grows and flickers in place and hurts the first
// enemy it reaches.
class ExplosionScript : public engine::Component {
public:
    float damage = 1.0f;
    float timeToLive = 0.3f;
    float scalingRatio = 0.0f; // added to each scale axis every physics step
    float alpha = 1.0f;
    engine::ComponentRef<engine::render::Sprite> spriteRenderer;

    static void describe(engine::ClassBuilder<ExplosionScript>& c);
    void onEnable() override;
    void onFixedStep() override;
    void onFrame() override;
    void onTriggerEnter(engine::physics::Collider& other) override;
    void onCollisionEnter(const engine::physics::Collision& collision) override;
    void killIt();

private:
    void touch(engine::SceneObject& other);
};

} // namespace hivebreak
