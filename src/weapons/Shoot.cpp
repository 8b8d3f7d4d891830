/*
 * Turns fire input into shots for the weapon in the character's hand. onFrame gathers pad and
 * keyboard input into fireRequest, which applies the mission's permission; shoot then checks the
 * weapon's own state and calls fire for the actual shot. After the shot, shoot also deals with an
 * empty weapon: it either starts the countdown to a failed mission or switches to the first weapon
 * in the list. The ammunition count lives in WeaponOptions, and UpdateAmmoHUD passes it on to the
 * display.
 */
#include "weapons/Shoot.h"

#include "controls/VirtualControllerManager.h"
#include "effects/MessageSystem.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "mission/HudReadout.h"
#include "mission/Tutorial.h"
#include "platform/GamepadInput.h"
#include "platform/Localizer.h"
#include "platform/TemplatePool.h"
#include "player/PlayerScript.h"
#include "player/ScreenShake.h"
#include "services/RunningPlatform.h"
#include "weapons/WeaponCasingThrow.h"
#include "weapons/WeaponHandler.h"
#include "weapons/WeaponOptions.h"
#include "weapons/WeaponThrow.h"

namespace hivebreak {

HB_COMPONENT(Shoot);

namespace {
// Below this share of a full weapon the low-ammunition warning shows.
constexpr float kLowAmmoShare = 0.2f;
// How long an empty weapon of an out-of-ammo mission waits before it counts as spent.
constexpr float kOutOfShotsDelay = 2.0f;
} // namespace

void Shoot::describe(engine::ClassBuilder<Shoot>& c) {
    c.field("bullet", &Shoot::bullet).field("casing", &Shoot::casing);
    c.field("AnimationEffectName", &Shoot::AnimationEffectName).field("poolSize", &Shoot::poolSize);
    c.field("multipleShoots", &Shoot::multipleShoots).field("sound", &Shoot::sound);
    c.method("shoot", &Shoot::shoot).method("UpdateAmmoHUD", &Shoot::UpdateAmmoHUD);
    c.method("SetHookToVirtualController", &Shoot::SetHookToVirtualController);
    c.method("setRanOutOfShots", &Shoot::setRanOutOfShots);
}

void Shoot::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    weaponOptions = getComponent<WeaponOptions>();
    shake = getComponent<ScreenShake>();
    spriteRenderer = getComponent<engine::render::Sprite>();
    if (auto* p = e.findWithTag(tags::Player)) player = p->getComponent<PlayerScript>();
    manager = ChallengeManager::find();
    if (manager && manager->isTutorial) tutorial = e.findComponent<Tutorial>(true);
    if (auto* h = e.findWithTag(tags::HUD)) hud = h->getComponentInChildren<HudReadout>(true);

    // Every copy asks; only the first copy of a weapon makes the pools.
    auto& pools = platform::TemplatePool::instance();
    pools.createPool(bullet, poolSize);
    pools.createPool(casing, poolSize);

    // The first child must be the muzzle: its animator plays the shot effect, and fire launches
    // projectiles from its position.
    if (auto* muzzle = object().child(0)) effectAnimator = muzzle->getComponent<engine::anim::Animator>();
    if (auto* canvas = e.findWithTag(tags::MessageCanvas)) msgSystem = canvas->getComponent<MessageSystem>();
}

float Shoot::facing() const {
    return player ? player->transform().localScale().x : 1.0f;
}

void Shoot::onFrame() {
    // A spent weapon on its way out of the hand fails nothing: the capsule that replaced it
    // is the character's new chance.
    if (manager && manager->hasAmmoLimit() && ranOutOfShots && !manager->isGameDone && !getComponent<WeaponThrow>() &&
        !engine::Engine::instance().findWithTag(tags::PlayerAmmo))
        manager->setFailedLevelByKill();

    // Only a weapon directly under the character reads input and follows its pose; one lying
    // elsewhere stops here.
    engine::SceneObject* holder = object().parent();
    if (!holder || !holder->compareTag(tags::Player)) return;

    if (manager && manager->isGamePlaying) {
        auto& pads = platform::GamepadInput::instance();
        if (pads.deviceCount() > 0) {
            const platform::GamepadDevice& pad = pads.activeDevice();
            // Holding the button sends a request each frame; the weapon's interval in shoot
            // decides which of them become shots.
            if (pad.actionHeld(platform::GameAction::Fire)) fireRequest();
            if (pad.actionReleased(platform::GameAction::Fire) && player) player->keepShooting = false;
        }
        // Phones fire from the screen or a pad only.
        if (!RunningPlatform::isMobile()) {
            const auto& keys = engine::input::Input::instance().keyboard();
            for (engine::input::Key k : pads.bindings().keys(platform::GameAction::Fire)) {
                if (keys.held(k)) fireRequest();
                if (keys.released(k) && player) player->keepShooting = false;
            }
        }
    }

    // The weapon shifts one unit with the character's pose, and lastAnimState stops the same shift
    // from being applied twice in a row. Up, up, down from the start moves it +1, 0, -1, back to
    // where it began.
    if (player && player->shouldChangeAnim) {
        if (player->AnimUp && lastAnimState != 1) {
            transform().translate({0.0f, 1.0f, 0.0f});
            lastAnimState = 1;
        }
        if (player->AnimDown && lastAnimState != -1) {
            transform().translate({0.0f, -1.0f, 0.0f});
            lastAnimState = -1;
        }
        // Marks the change as handled, so the block stays idle until the flag is raised again.
        player->shouldChangeAnim = false;
    }
}

void Shoot::fireRequest() {
    if (!manager) return;
    // The mission's canShoot gates input as a whole, apart from the weapon's own canShoot. In the
    // tutorial's SHOOT state the first request gets through while it is still off, then turns it
    // on for the requests that follow.
    if (manager->canShoot) {
        shoot();
    } else if (tutorial && tutorial->currentState == Tutorial::TutorialState::SHOOT) {
        shoot();
        manager->canShoot = true;
    }
}

void Shoot::shoot() {
    // A dead character fires nothing, and a weapon on its way out of the hand neither.
    if (!player || !player->object().activeInHierarchy() || !weaponOptions) return;
    if (getComponent<WeaponThrow>()) return;

    // These checks also protect fire, which uses manager, player and weaponOptions without testing
    // them again.
    if (weaponOptions->canShoot && weaponOptions->ready() && manager && manager->isGamePlaying) fire();

    // Tested after the shot, so the request that spends the last round already starts the
    // countdown or the switch.
    if (weaponOptions->currentAmmo <= 0) {
        if (manager && manager->hasAmmoLimit()) {
            // The first request on an empty weapon starts the count; held fire does not restart it.
            if (!ranOutOfShots && !isInvoking("setRanOutOfShots")) invoke("setRanOutOfShots", kOutOfShotsDelay);
        } else if (engine::SceneObject* holder = object().parent()) {
            // SetWeapon marks this weapon as thrown, so its later requests end at the WeaponThrow
            // check above.
            if (auto* handler = holder->getComponent<WeaponHandler>(); handler && !handler->weaponList.empty())
                handler->SetWeapon(handler->weaponList[0]);
        }
    }
    // Set even when the interval held the shot back: it records that fire is being requested, not
    // that a projectile left. Releasing the button or key in onFrame clears it.
    player->keepShooting = true;
}

// Carries out one shot. Call it only from shoot, after its checks.
void Shoot::fire() {
    engine::Engine& e = engine::Engine::instance();
    auto& pools = platform::TemplatePool::instance();
    const float sx = facing();

    // One shot costs one round and counts once, however many projectiles it launches.
    manager->ammoUsed += 1;
    if (sound) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
    }
    if (effectAnimator && !AnimationEffectName.empty()) effectAnimator->restart(AnimationEffectName);

    weaponOptions->firingCadenceTime = 0.0f;
    weaponOptions->currentAmmo -= 1;
    // Another request in this frame must wait for the next interval.
    weaponOptions->canShoot = false;

    engine::render::PixelRect rect = spriteRenderer ? spriteRenderer->rect() : engine::render::PixelRect{};
    engine::SceneObject* muzzle = object().child(0);
    const engine::Quaternion rotation = transform().rotation();
    // The range includes x and excludes y: {0, 1} launches one projectile, {-1, 2} launches three
    // with i = -1, 0 and 1. At a sprite height of 20 those three get vertical offsets of -4, 0 and
    // 4.
    for (int i = static_cast<int>(multipleShoots.x); i < static_cast<int>(multipleShoots.y); ++i) {
        spawnPosition = transform().position();
        spawnPosition.y += static_cast<float>(i) * static_cast<float>(rect.h) * 0.2f;
        spawnPosition.x -= static_cast<float>(rect.w) * e.random().range(0.2f, 0.6f) * sx;
        // The computed spawnPosition serves weapons without a muzzle child; with one, each
        // projectile starts at the muzzle.
        pools.take(bullet, muzzle ? muzzle->transform().position() : spawnPosition, rotation);
    }

    if (casing) {
        // The cast cuts toward zero, so a facing of 1 or -1 survives but a fractional scale such
        // as 0.8 would become 0.
        const int direction = static_cast<int>(sx);
        pools.take(casing.get(), transform().position(), rotation, [direction](engine::SceneObject& copy) {
            if (auto* thrown = copy.getComponent<WeaponCasingThrow>()) thrown->SetDirection(direction);
        });
    }
    if (shake) shake->setCameraShake();
    // Facing left gives sx = +1 and shots toward -x, so a positive recoil points along +x, against
    // the shot.
    player->DoRecoil({1.0f, 0.0f, 0.0f}, sx * weaponOptions->recoil);
    UpdateAmmoHUD();
}

void Shoot::UpdateAmmoHUD() {
    if (!weaponOptions) return;
    // With maxAmmo 30 the limit is 6, so the warning comes at 6 rounds or fewer. WeaponHandler
    // calls this for a new weapon too, so one that arrives nearly empty warns at once.
    if (static_cast<float>(weaponOptions->maxAmmo) * kLowAmmoShare >= static_cast<float>(weaponOptions->currentAmmo) &&
        !ammowarning) {
        ammowarning = true;
        if (msgSystem)
            msgSystem->SetNewMessage(platform::Localizer::instance().text("GameWarning.LowAmmo"), transform().position(),
                                     transform().rotation(), 1.0f);
    }
    if (hud) hud->setAmmo(weaponOptions->currentAmmo);
}

void Shoot::SetHookToVirtualController() {
    engine::SceneObject* controllers = engine::Engine::instance().find("Controllers");
    if (!controllers) return;
    // There is one slot for the button's weapon, so the latest caller replaces the one before.
    if (auto* vcm = controllers->getComponent<VirtualControllerManager>()) vcm->shootingScript = this;
}

// From here onFrame fails the mission as soon as no object tagged PlayerAmmo is left, unless the
// game is done or this weapon is being thrown.
void Shoot::setRanOutOfShots() { ranOutOfShots = true; }

} // namespace hivebreak
