#pragma once
#include "effects/Projectile.h"
#include "engine/ClassInfo.h"
#include "engine/ObjectRef.h"
#include "engine/Vec2.h"

namespace engine::physics {
class Rigidbody2D;
}

namespace hivebreak {

class ExplosionPooler;
class ChallengeManager;

// A bullet: one push at launch, ends at the first wall or enemy it touches, leaving an impact.
class bulletScript : public Projectile {
public:
    float timeToLive = 1.0f;
    float speed = 0.0f;  // launching impulse
    float damage = 1.0f;
    engine::Vec2 verticalRandomness; // range of the vertical spread factor
    float randomV = 0.0f;
    float direction = 1.0f;
    engine::ComponentRef<ExplosionPooler> explosionPool;
    engine::ObjectRef player;
    engine::ComponentRef<engine::physics::Rigidbody2D> rigidBody;
    engine::ComponentRef<ChallengeManager> manager;

    static void describe(engine::ClassBuilder<bulletScript>& c);
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void killIt() override;

protected:
    void touch(engine::SceneObject& other) override;
};

} // namespace hivebreak
