/*
 * Looks up the held weapon's sprite again on each frame and copies its picture and frame to the
 * Image on the same object. Without a player, a held weapon or a sprite, the reference stays empty
 * and the icon is switched off.
 */
#include "hud/AmmoImage.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "mission/Tags.h"
#include "weapons/WeaponHandler.h"
#include "weapons/WeaponOptions.h"

namespace hivebreak {

HB_COMPONENT(AmmoImage);

void AmmoImage::describe(engine::ClassBuilder<AmmoImage>&) {}

void AmmoImage::onCreate() { findWeapon(); }

void AmmoImage::findWeapon() {
    // Cleared first, so an early return leaves no weapon from an earlier frame.
    weapon = {};
    engine::SceneObject* player = engine::Engine::instance().findWithTag(tags::Player);
    if (!player) return;
    engine::SceneObject* held = nullptr;
    if (const auto* hand = player->getComponent<WeaponHandler>()) {
        held = hand->heldWeapon();
    } else {
        // Without a WeaponHandler, the first active child with WeaponOptions counts as held,
        // passing over one that awaits removal.
        for (const auto& child : player->children())
            if (child->activeInHierarchy() && !child->removalPending() && child->getComponent<WeaponOptions>()) {
                held = child.get();
                break;
            }
    }
    if (held) weapon = held->getComponentInChildren<engine::render::Sprite>();
}

void AmmoImage::onFrame() {
    findWeapon();
    const engine::render::Sprite* w = weapon.get();
    auto* image = getComponent<engine::ui::Image>();
    if (!image) return;
    // An empty hand shows no icon rather than a blank box.
    image->setEnabled(w != nullptr && w->image);
    if (!w) return;
    image->image = w->image;
    image->frame = w->frame;
}

} // namespace hivebreak
