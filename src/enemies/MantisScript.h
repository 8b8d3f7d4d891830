#pragma once
#include <vector>

#include "audio/AudioManager.h"
#include "enemies/StateMachine.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/Vec2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine::anim {
class Animator;
}
namespace platform {
class CharacterMover2D;
}

namespace hivebreak {

class BossLife;
class ChallengeManager;
class ScreenShake;

// The mantis boss. Standing, it is armoured and fires rings of bullets; then it crouches and
// leaps at the player three times, and only then can it be hurt. It always faces the player
// and slides on after a landing until a wall stops it.
class MantisScript : public engine::Component {
public:
    // Its phases in order; the life reads isProtected, tests read the state.
    enum class States { Intro, Shooting, Pause, Crouch, Leap };

    float gravity = -25.0f;                 // pixels/s^2, negative is down
    float introWaitingTime = 3.0f;          // seconds of the introduction (protected)
    float attackingTime = 2.0f;             // seconds of a shooting phase
    float idleTime = 1.0f;                  // seconds one leap lasts
    float jumpyWaitTime = 0.5f;             // seconds of crouching before a leap (hurtable)
    float timeBetweenBulletRounds = 0.5f;   // seconds between two rings
    float numberOfBullets = 8.0f;           // bullets per ring
    float bulletsVelocity = 2.0f;           // bullet step, pixels per frame
    float initialBulletAngle = 0.0f;        // degrees of the current ring's first bullet
    engine::AssetRef<engine::Template> mantisBullets;   // carries MantisBulletScript
    std::vector<int> changingAngles{0};     // ring angles in degrees, used in turn
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<BossLife> life;
    engine::ComponentRef<platform::CharacterMover2D> controller;
    engine::ObjectRef ProjectileEmissionPoint; // child where bullets and sparks appear
    engine::AssetRef<engine::Template> attackParticles; // the spark
    engine::ComponentRef<engine::anim::Animator> anim;
    engine::ObjectRef player;
    engine::Vec2 playerPos{};               // the player's x, taken while crouching
    float jumpImpulse = 10.0f;              // upward speed at take-off, pixels/s
    float xAlignmentSpeed = 5.0f;           // steering toward the player in the air, pixels/s^2
    int totalJumps = 3;                     // leaps per jumping phase
    int currentJumpCount = 0;               // leaps made in this phase
    AudioManager::Clip bossMusic, bossSound, shootSound, jumpSound;
    engine::ComponentRef<ScreenShake> shake;
    int changingIndex = -1;                 // last used entry of changingAngles

    static void describe(engine::ClassBuilder<MantisScript>& c);
    void onCreate() override;
    void onFrame() override;

    // The roar: the boss life's two blast rings, then a shake. Called by the intro animation.
    void DoShake();
    // The shooting starts 2 s later. Called by the intro animation.
    void StartAttackLogic();
    // Starts the shooting phase; a still running introduction runs on to its end.
    void RealStartAttack();
    // One spark at the emission point, unrotated.
    void CreateSparks();
    // A side wall stops the slide (the mantis does not turn); the floor and slopes do nothing.
    void onControllerCollider(const engine::physics::RaycastHit2D& hit);

    // The phase running now.
    States state() const { return machine_.state(); }

    engine::Sequence introBehavior();
    engine::Sequence attackBehavior();
    engine::Sequence WaitForBulletsEnd();
    engine::Sequence InitJump();
    engine::Sequence Jump();

private:
    bool playing() const;
    float deltaTime() const;
    void play(const AudioManager::Clip& clip) const;
    void playAnimation(const char* state);
    void fireRing();
    void faceX(float sign);

    StateMachine<States> machine_{States::Intro};
    engine::SequenceHandle intro_;
    engine::Subscription wallSub_;
};

} // namespace hivebreak
