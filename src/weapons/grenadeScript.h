#pragma once
#include "audio/AudioManager.h"
#include "effects/Projectile.h"
#include "engine/ClassInfo.h"
#include "engine/ObjectRef.h"

namespace engine::physics {
class Rigidbody2D;
}

namespace hivebreak {

class ExplosionPooler;
class ChallengeManager;
class ScreenShake;

// A grenade: thrown in an arc, bounces off walls, explodes on an enemy or when its fuse ends.
class grenadeScript : public Projectile {
public:
    float timeToLive = 1.5f; // the fuse
    float impulseX = 0.0f;   // forward throw
    float impulseY = 0.0f;   // upward throw
    float direction = 1.0f;
    AudioManager::Clip sound;
    engine::ComponentRef<ExplosionPooler> pooler;
    engine::ComponentRef<ScreenShake> shake;
    engine::ComponentRef<engine::physics::Rigidbody2D> rigidBody;
    engine::ComponentRef<ChallengeManager> manager;

    static void describe(engine::ClassBuilder<grenadeScript>& c);
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void killIt() override;

protected:
    void touch(engine::SceneObject& other) override;
};

} // namespace hivebreak
