#pragma once
#include <string>

#include "audio/AudioManager.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/Vec3.h"

namespace engine {
namespace anim {
class Animator;
}
namespace physics {
class Collider;
}
namespace render {
class Shader;
class Sprite;
} // namespace render
} // namespace engine
namespace platform {
class CharacterMover2D;
}

namespace hivebreak {

class ChallengeManager;
class HudReadout;
class MessageSystem;
class PlayerDust;

// The player character: runs and jumps through the character mover, turns orbs into shield
// points, keeps the shield and the grace after a break, dies at the first unshielded enemy
// contact, and plays its entrance and exit. Faces left; facing right is a negative x scale.
class PlayerScript : public engine::Component {
public:
    std::string CharacterName;        // prefix of the animation state names ("Lillith_Run")
    std::string killedBy;             // what touched the character when it died ("Spider"); empty while alive
    float gravity = -25.0f;           // units/s^2, negative pulls down
    float runSpeed = 8.0f;            // units/s at full input
    float groundDamping = 20.0f;      // how fast the run speed is reached on the ground
    float inAirDamping = 5.0f;        // the same in the air
    float jumpHeight = 3.0f;          // units above the take-off
    int maxJumps = 1;                 // jumps between two touches of the ground
    float pointsToShield = 100.0f;    // the shield goes up here; the points' upper bound
    float currentShieldPoints = 0.0f; // 0..pointsToShield
    int jumpsLeft = 0;                // jumps made since the character last stood on the ground
    engine::ComponentRef<PlayerDust> playerDust;
    float normalizedHorizontalSpeed = 0.0f; // -1 left, 0 none, +1 right (from the controls)
    bool airborne = false;            // left the ground and not landed yet
    platform::CharacterMover2D* _controller = nullptr;
    engine::anim::Animator* _animator = nullptr;
    engine::Vec3 _velocity{};         // working velocity of the current physics step
    engine::ComponentRef<ChallengeManager> manager;
    engine::AssetRef<engine::Template> teleportObject;   // flash at arrival and departure
    engine::AssetRef<engine::Template> initialParticles; // one particle of the entrance spiral
    engine::AssetRef<engine::Template> shieldEffect;     // the shield bubble
    engine::ObjectRef shield;         // this character's own bubble
    bool jump = false;                // a jump waits for the next physics step
    bool moonwalkActive = false;      // keep facing while firing and running the other way
    bool keepShooting = false;        // the fire control is held
    bool AnimUp = false;              // the animation frame raises the weapon
    bool AnimDown = false;            // the animation frame lowers the weapon
    bool shouldChangeAnim = false;    // AnimUp/AnimDown changed; the weapon has not followed yet
    AudioManager::Clip jumpSound;
    AudioManager::Clip landSound;
    AudioManager::Clip dieSound;
    AudioManager::Clip ShieldDownSound;
    AudioManager::Clip ShieldUpSound;
    engine::render::Sprite* spriteRenderer = nullptr;
    const engine::render::Shader* shaderWhite = nullptr; // flat white silhouette
    bool gracePeriod = false;         // immune after a shield break
    float graceTimer = 2.0f;          // length of the current grace, seconds
    engine::ComponentRef<HudReadout> hud;
    engine::ComponentRef<MessageSystem> msgSystem;
    bool shieldActive = false;        // the shield is up
    bool alreadyCalled = false;       // the exit has started

    static void describe(engine::ClassBuilder<PlayerScript>& c);

    void onCreate() override;
    void onStart() override;
    void onFixedStep() override;

    // Run right / left for this frame (turns the character unless moonwalking while firing).
    void MoveRight();
    void MoveLeft();
    // Stop running. A run asked for by another control in the same frame wins, so touch,
    // pad and keyboard each work alone and together whatever order they are read in.
    void StayIdle();
    // Ask for a jump at the next physics step.
    void DoJump();
    // Adds direction x magnitude (units/s) to the mover's velocity.
    void DoRecoil(engine::Vec3 direction, float magnitude);
    // Animation events: raise / lower the held weapon.
    void WeaponUp();
    void WeaponDown();
    // The entrance when the mission starts.
    void StartPlayer();
    // The exit when the mission is won; later calls do nothing.
    void SetFinishedState();
    // Shield up (with message and sound); shield down with one second of grace.
    void ActivateShield();
    void DeactivateShield();
    // `amount` seconds of blinking immunity.
    engine::Sequence GraceTime(float amount);
    // Wears one unshielded point away every 2 s (not started by the game).
    engine::Sequence ShieldDecay();

    // Steps of the entrance and exit, called by name after their delays.
    void SpawnParticles();
    void EnablePlayerSpriteRenderer();
    void VictoryAnimation();
    void TeleportPlayer();

    // The contact rule: enemies and their shots break the shield or kill, orbs give points.
    void onContact(engine::physics::Collider& col);

protected:
    // Creation without the shield bubble (the ally has none).
    void takePartners();
    void PerformJump();

private:
    void findPartners();
    void playState(const std::string& suffix);
    void playSound(const AudioManager::Clip& clip);
    void showMessage(const std::string& text);
    void die();

    engine::Subscription contactSub_;
    std::int64_t runFrame_ = -1; // frame of the last run request
};

} // namespace hivebreak
