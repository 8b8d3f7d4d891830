/*
 * Manages which weapon the character holds. The starter weapon, the number keys and an empty
 * weapon in Shoot all lead to SetWeapon, which sends the current weapon out of the hand, creates a
 * copy of the requested template and connects it to the fire button and the HUD. For a while the
 * old and the new weapon can both be children of the character, so the WeaponThrow component tells
 * them apart.
 */
#include "weapons/WeaponHandler.h"

#include <array>

#include "effects/MessageSystem.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "platform/Localizer.h"
#include "weapons/Shoot.h"
#include "weapons/WeaponOptions.h"
#include "weapons/WeaponThrow.h"

namespace hivebreak {

HB_COMPONENT(WeaponHandler);

namespace {
using engine::input::Key;
// The position in this array is the index into weaponList, so Num0 picks the first weapon.
constexpr std::array<Key, 10> kSlotKeys{Key::Num0, Key::Num1, Key::Num2, Key::Num3, Key::Num4,
                                        Key::Num5, Key::Num6, Key::Num7, Key::Num8, Key::Num9};
// Where the weapon sits, in character sprite sizes: toward the facing side, below the centre.
constexpr float kHoldForward = 0.6f;
constexpr float kHoldBelow = 0.25f;
} // namespace

void WeaponHandler::describe(engine::ClassBuilder<WeaponHandler>& c) {
    c.field("weaponList", &WeaponHandler::weaponList).field("activeWeapon", &WeaponHandler::activeWeapon);
    c.field("sound", &WeaponHandler::sound);
}

void WeaponHandler::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    manager = ChallengeManager::find();
    if (auto* canvas = e.findWithTag(tags::MessageCanvas)) msgSystem = canvas->getComponent<MessageSystem>();
    if (!manager) return;
    if (manager->starterWeapon) {
        // On the template itself: every later copy in this mission starts with the same rounds.
        if (auto* options = manager->starterWeapon->root().getComponent<WeaponOptions>())
            options->currentAmmo = manager->starterAmmo;
    }
    // Without a starter weapon this leaves the hand empty, since SetWeapon returns before creating
    // a copy.
    SetWeapon(manager->starterWeapon);
}

void WeaponHandler::onFrame() {
    const auto& keys = engine::input::Input::instance().keyboard();
    // Keys beyond the end of the list are ignored. If two slot keys go down in one frame, both
    // weapons are set in turn and the higher slot stays.
    for (std::size_t n = 0; n < kSlotKeys.size(); ++n)
        if (keys.pressed(kSlotKeys[n]) && n < weaponList.size()) SetWeapon(weaponList[n]);
}

// Finds the weapon in use by its Shoot component, passing over those already thrown or about to be
// removed. The result is null when the hand is empty.
engine::SceneObject* WeaponHandler::heldWeapon() const {
    for (const auto& child : object().children())
        if (child->getComponent<Shoot>() && !child->getComponent<WeaponThrow>() && !child->removalPending())
            return child.get();
    return nullptr;
}

void WeaponHandler::SetWeapon(const engine::AssetRef<engine::Template>& weapon) {
    engine::Engine& e = engine::Engine::instance();
    // Only weapons leave the hand; the character's other children (shield, effects) stay.
    for (const auto& child : object().children())
        if (child->getComponent<Shoot>() && !child->getComponent<WeaponThrow>()) child->addComponent<WeaponThrow>();

    if (sound) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
    }

    sprite = getComponent<engine::render::Sprite>();
    const engine::render::PixelRect rect = sprite ? sprite->rect() : engine::render::PixelRect{};
    const engine::Vec3 at = transform().position();
    const engine::Vec3 scale = transform().localScale();
    // Scale x is +1 facing left, so subtracting moves the weapon to the facing side. A 40 x 60
    // sprite at (100, 50) holds it at (76, 35) facing left and at (124, 35) facing right.
    const engine::Vec3 hold{at.x - kHoldForward * static_cast<float>(rect.w) * scale.x,
                            at.y - kHoldBelow * static_cast<float>(rect.h), 0.0f};
    // An empty reference still throws away the current weapon and plays the sound, but puts
    // nothing in its place.
    if (!weapon) return;

    engine::SceneObject& copy = e.instantiate(*weapon, hold, engine::Quaternion::identity());
    // The character's scale carries its facing in the sign of x, so the new weapon is mirrored the
    // same way.
    copy.transform().setLocalScale(scale);
    copy.setParent(&object(), true);

    // The button and the round count still belong to the previous weapon until these calls.
    if (auto* shoot = copy.getComponent<Shoot>()) {
        shoot->SetHookToVirtualController();
        shoot->UpdateAmmoHUD();
    }
    if (manager && !manager->isGamePlaying) {
        // Hidden until the character's entrance shows it.
        if (auto* box = copy.getComponent<engine::physics::BoxCollider2D>()) box->setEnabled(false);
        if (auto* s = copy.getComponent<engine::render::Sprite>()) s->setEnabled(false);
    }
    if (msgSystem) {
        const auto* options = weapon->root().getComponent<WeaponOptions>();
        const std::string name = options ? platform::Localizer::instance().text(options->displayName) : std::string();
        msgSystem->SetNewMessage(name, at, transform().rotation(), 1.0f);
    }
    // Records the template, not the copy, so the entry does not depend on how long this copy
    // lives.
    if (manager) manager->lastSpawnedWeapon = weapon;
}

} // namespace hivebreak
