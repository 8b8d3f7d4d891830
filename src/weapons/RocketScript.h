#pragma once
#include "audio/AudioManager.h"
#include "effects/Projectile.h"
#include "engine/ClassInfo.h"
#include "engine/Layers.h"
#include "engine/ObjectRef.h"

namespace engine::physics {
class Rigidbody2D;
}

namespace hivebreak {

class ExplosionPooler;
class ChallengeManager;
class ScreenShake;

// A rocket: speeds up over its first second and explodes on whatever wall or enemy is just ahead.
class RocketScript : public Projectile {
public:
    float timeToLive = 2.0f;
    float speed = 0.0f; // the impulse the acceleration grows to
    engine::LayerMask defaultMask = engine::LayerMask::none(); // what the look-ahead ray sees
    int maxImpactDistance = 300; // length of the look-ahead ray
    float direction = 1.0f;
    float initialSpeed = 0.0f; // impulse of the current acceleration step
    AudioManager::Clip sound;
    engine::ComponentRef<ExplosionPooler> explosionPooler;
    engine::ComponentRef<ScreenShake> shake;
    engine::ComponentRef<engine::physics::Rigidbody2D> rigidBody;
    engine::ComponentRef<ChallengeManager> manager;

    static void describe(engine::ClassBuilder<RocketScript>& c);
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void killIt() override;

protected:
    void touch(engine::SceneObject& other) override;

private:
    engine::Sequence Accelerate();
    engine::SequenceHandle acceleration_;
};

} // namespace hivebreak
