#pragma once
#include <string>

#include "audio/AudioManager.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine::render {
class Sprite;
}
namespace engine::anim {
class Animator;
}

namespace hivebreak {

class WeaponOptions;
class HudReadout;
class ScreenShake;
class PlayerScript;
class ChallengeManager;
class Tutorial;
class MessageSystem;

// Fires the weapon it sits on: interval, ammunition, projectiles, casings, warnings.
class Shoot : public engine::Component {
public:
    // Configured.
    engine::AssetRef<engine::Template> bullet;  // the projectile fired
    engine::AssetRef<engine::Template> casing;  // the empty casing thrown out at each shot; may be empty
    std::string AnimationEffectName;            // state of the muzzle effect played at each shot
    int poolSize = 10;                          // copies pooled for bullet and casing
    engine::Vec2 multipleShoots{0.0f, 1.0f};    // projectile indices fired per shot: x up to (not incl.) y
    AudioManager::Clip sound;                   // may be empty

    // Live state.
    engine::ComponentRef<WeaponOptions> weaponOptions;
    engine::ComponentRef<engine::render::Sprite> spriteRenderer;
    engine::Vec3 spawnPosition;
    engine::ComponentRef<HudReadout> hud;
    engine::ComponentRef<ScreenShake> shake;
    engine::ComponentRef<PlayerScript> player;
    engine::ComponentRef<ChallengeManager> manager;
    int lastAnimState = 0; // 1 raised, -1 lowered, 0 not moved yet
    engine::ComponentRef<Tutorial> tutorial;
    engine::ComponentRef<engine::anim::Animator> effectAnimator;
    engine::ComponentRef<MessageSystem> msgSystem;
    bool ranOutOfShots = false; // out-of-ammo missions: empty for 2 s
    bool ammowarning = false;   // this copy has shown the low-ammunition warning

    static void describe(engine::ClassBuilder<Shoot>& c);
    void onCreate() override;
    void onFrame() override;

    // One fire request (nothing while the interval runs or the weapon is empty).
    void shoot();
    // Low-ammunition warning (once per copy) and the HUD's count.
    void UpdateAmmoHUD();
    // Hands this weapon to the on-screen fire button.
    void SetHookToVirtualController();
    void setRanOutOfShots();

private:
    void fire();
    void fireRequest();
    float facing() const;
};

} // namespace hivebreak
