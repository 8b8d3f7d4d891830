#pragma once
#include "effects/Projectile.h"
#include "engine/ClassInfo.h"
#include "engine/ObjectRef.h"

namespace engine::render {
class Sprite;
}

namespace hivebreak {

// The damaging blast of grenades and rockets: grows and flickers in place and hurts the first
// enemy it reaches.
class ExplosionScript : public Projectile {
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
    void killIt() override;

protected:
    void touch(engine::SceneObject& other) override;
};

} // namespace hivebreak
