#pragma once
#include <array>
#include <vector>

#include "audio/AudioManager.h"
#include "enemies/StateMachine.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace hivebreak {

class BossLife;
class DWormTentacleLogicScript;
class EnemyPartLife;
class ScreenShake;

// The dimension worm, the last boss. It fights from two depths: far in the back it is small,
// dark and out of reach, and throws shots at the player; then it comes to the front, full size
// and bright, and sweeps a laser beam across the arena. After each beam it sends out one of its
// tentacles and fades away until the tentacle is killed; with none left it goes straight back.
class DimensionWormScript : public engine::Component {
public:
    // Its phases in order; the life's protection and the colliders follow them.
    enum class States { Intro, MoveBack, BackAttack, MoveFront, FrontAttack, Tentacle };

    float introTime = 3.0f;              // seconds of the entrance
    float frontalAttackTime = 3.0f;      // seconds of the beam's sweep
    float backAttackTime = 4.0f;         // seconds of the barrage from the back
    float movingTime = 2.0f;             // seconds of a move to the back or to the front
    float timeBetweenBackBullets = 0.8f; // seconds between two shots from the back
    engine::AssetRef<engine::Template> backBullets;  // carries DWormBullet
    engine::AssetRef<engine::Template> frontBullets; // the beam; its first child is the ray, along its local x
    float frontAttackVelocity = 1.5f;    // beam sweep, degrees per second
    engine::ComponentRef<ScreenShake> shake;
    engine::ComponentRef<BossLife> life;
    engine::Vec3 frontScale{1, 1, 1};    // scale at the front
    engine::Vec3 backScale{0.4f, 0.4f, 1}; // scale at the back
    engine::ObjectRef bullet;            // the beam of the current front attack
    engine::AssetRef<engine::Template> rayParticles; // the spark made while it moves
    float currentColor = 1.0f;           // brightness of its tint, 0..1
    bool madMode = true;                 // every beam is followed by a tentacle
    float initialLife = 0.0f;            // life points at creation
    std::vector<engine::ObjectRef> tentacles; // configured children carrying DWormTentacleLogicScript
    std::vector<engine::ComponentRef<DWormTentacleLogicScript>> tentacleList; // still to send; the last goes next
    AudioManager::Clip laserAttack, entering, launchProjectiles, bossMusic;
    engine::ComponentRef<DWormTentacleLogicScript> currentTentacle;
    engine::ComponentRef<EnemyPartLife> currentTentacleLife;
    std::array<int, 4> values{0, 180, 90, 270}; // the beams' starting turns, degrees, in order
    int currentIndex = -1;               // last starting turn used

    static void describe(engine::ClassBuilder<DimensionWormScript>& c);
    void onCreate() override;
    void onDisable() override;

    // A spark at the worm, unrotated (run every 0.5 s moving back, 0.2 s moving forward).
    void CreateSparks();
    // A screen shake of its own; the animations call it by name.
    void ShakeIt(float ammount);

    // The phase running now.
    States state() const { return machine_.state(); }

    engine::Sequence introBehavior();
    engine::Sequence moveToTheBack();
    engine::Sequence backAttackBehavior();
    engine::Sequence moveToTheFront();
    engine::Sequence frontAttackBehavior();
    engine::Sequence frontTentaclePreAttack();
    engine::Sequence frontTentacleAttack();

    // Every sprite under `trans` (children first) takes `col`.
    static void CrossFadeColor(engine::SceneObject& trans, engine::Rgba col);
    // Every 2D collider under `trans` (children first) switched on or off.
    static void SetColliderState(engine::SceneObject& trans, bool enabled);

private:
    float deltaTime() const;
    void play(const AudioManager::Clip& clip) const;
    void playAnimation(const char* state);
    void setAnimatorEnabled(bool on);
    void setProtected(bool on);
    void tint();
    // One frame of easing the brightness to `color` and the scale to `scale`, by `rate` x dt.
    void ease(float color, engine::Vec3 scale, float rate = 1.0f);
    void dropBeam();
    engine::Sequence vanish();

    StateMachine<States> machine_{States::Intro};
    engine::SequenceHandle vanish_;
};

} // namespace hivebreak
