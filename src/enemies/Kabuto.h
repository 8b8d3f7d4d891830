#pragma once
#include "audio/AudioManager.h"
#include "enemies/StateMachine.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Event.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/Vec2.h"
#include "engine/anim/Animator.h"
#include "engine/physics/RaycastHit2D.h"
#include "platform/CharacterMover2D.h"

namespace hivebreak {

class ChallengeManager;
class EnemyLife;
class ScreenShake;

// The beetle boss. It walks the arena, charges a player it sees ahead of its head, is stunned
// when the charge ends in a wall, and throws a volley of grenades back over its shell whenever
// it stops in front of a wall. Only the stun and the volley leave it open to shots.
//
// `direction` +1 faces and walks left (the art as drawn), -1 right; the x scale follows it.
class Kabuto : public engine::Component {
public:
    enum class States { Walk = 0, Stunned = 1, Ram = 2, Attack = 3 };

    engine::LayerMask defaultMask = engine::LayerMask::none(); // what the sight rays hit
    int playerCheckDistance = 300;   // length of the rays that look for the player, px
    int wallCheckDistance = 150;     // length of the rays that look for a wall, px
    int rayNumber = 1;               // 2 x rayNumber ray heights
    int rayNDistance = 5;            // spacing factor of the ray heights, px
    float introTime = 5.0f;          // s
    float stunnedTime = 3.0f;        // s
    float attackTime = 3.0f;         // s of throwing; one more grenade comes at its end
    float timeBetweenAttacks = 0.5f; // s between grenades
    float ramTime = 4.0f;            // longest charge, s
    float ramPreparingTime = 2.0f;   // run-up before a charge, s
    float runSpeed = 20.0f;          // walking speed, px/s
    float ramSpeed = 120.0f;         // charging speed, px/s
    float jumpHeight = 8.0f;         // height of the hops of a charge, px
    float gravity = -900.0f;         // px/s^2 (the walkers' gravity)
    float currentSpeed = 0.0f;       // the speed the walking and charging steps head for, px/s
    engine::Vec2 throwRangeX{100.0f, 200.0f}; // smallest and largest sideways grenade impulse
    engine::Vec2 throwRangeY{100.0f, 180.0f}; // smallest and largest upward grenade impulse
    engine::AssetRef<engine::Template> grenade; // must carry a Rigidbody2D
    engine::ObjectRef head;          // where the player rays start
    bool isWalking = false;          // set once the introduction is over; a wall bump turns it
    bool isRamming = false;          // from the run-up until the volley after a stun ends
    float direction = 1.0f;          // +1 faces left, -1 right; the x scale follows it
    AudioManager::Clip bossMusic;    // the fight's song, from the introduction on
    AudioManager::Clip bossSound;    // its roar when it comes out
    AudioManager::Clip shootSound;   // each grenade thrown
    AudioManager::Clip wallRam;      // a charge into a wall

    engine::ComponentRef<platform::CharacterMover2D> controller;
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<engine::anim::Animator> anim;
    engine::ComponentRef<ScreenShake> shake;
    engine::ComponentRef<EnemyLife> life; // its KabutoLife: each state sets isProtected on it
    engine::Vec2 _velocity{};             // speed of the gravity step, px/s

    static void describe(engine::ClassBuilder<Kabuto>& c);
    void onCreate() override;
    // The gravity step of every state, before the state's own move.
    void onFrame() override;

    // The state the beetle is in (what its life's damage rule reads).
    States currentState() const { return machine_.state(); }

    // The introduction: fight music, protected for `introTime`, then the walk. Called by name
    // from the introduction animation, as are the two below.
    engine::Sequence IntroState();
    // A camera shake and the fight music.
    void DoShake();
    // Starts the walk (which stands still until the introduction has run).
    void StartLogic();
    // A hit the mover reports; only vertical walls (normal x = +-1) count.
    void onControllerCollider(const engine::physics::RaycastHit2D& hit);

private:
    engine::Sequence WalkState();
    engine::Sequence RamInitState();
    engine::Sequence RamState();
    engine::Sequence StunnedState();
    engine::Sequence AttackState();

    // Eases toward -direction x currentSpeed and falls; a hop whenever grounded when `hop`.
    void step(bool hop);
    // What the two rays of one height see, nearest first: the player from the head, a wall
    // from the body. True when the state was handed over.
    bool look();
    void turn();
    void play(const char* state);
    float deltaTime() const;
    void setProtected(bool on);

    StateMachine<States> machine_{States::Walk};
    engine::Subscription hits_;
};

} // namespace hivebreak
