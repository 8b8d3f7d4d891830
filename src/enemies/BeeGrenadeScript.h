#pragma once
#include "effects/Projectile.h"
#include "engine/ClassInfo.h"
#include "engine/ObjectRef.h"

namespace engine::physics {
class Rigidbody2D;
}

namespace hivebreak {

class ChallengeManager;
class ExplosionPooler;
class ScreenShake;

// An enemy bomb (the queen bee's drop, the spore bug's spore, the beetle's volley): falls,
// pulses in the last fifth of its fuse, and explodes on the player, on a wall, or when the
// fuse runs out. A won mission takes it back without a blast.
class BeeGrenadeScript : public Projectile {
public:
    float timeToLive = 2.0f;         // seconds from put into play to the blast
    float impulseX = 0.0f;           // sideways impulse of addImpulseinX
    float impulseY = 0.0f;           // downward impulse when put into play
    float direction = 1.0f;          // x scale sign
    bool ShouldImpacOnWalls = true;  // a wall touch explodes it too
    bool detonate = false;           // set in the last fifth of the fuse; it pulses while set
    engine::ComponentRef<ExplosionPooler> pooler;
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<ScreenShake> shake;
    engine::ComponentRef<engine::physics::Rigidbody2D> rigidBody;

    static void describe(engine::ClassBuilder<BeeGrenadeScript>& c);
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    // The blast: a shake, an explosion of size 2, then back to the pool.
    void killIt() override;
    // A sideways push of impulseX x `sign` (+1 or -1).
    void addImpulseinX(float sign);
    // Starts the pulse before the blast.
    void GrowShrink();

protected:
    void touch(engine::SceneObject& other) override;
};

} // namespace hivebreak
