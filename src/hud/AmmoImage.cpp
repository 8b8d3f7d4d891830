#include "hud/AmmoImage.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "weapons/WeaponOptions.h"

namespace hivebreak {

HB_COMPONENT(AmmoImage);

void AmmoImage::describe(engine::ClassBuilder<AmmoImage>&) {}

void AmmoImage::onCreate() { findWeapon(); }

void AmmoImage::findWeapon() {
    engine::SceneObject* player = engine::Engine::instance().findWithTag("Player");
    if (!player) return;
    // The held weapon is the character's child with the weapon's numbers.
    for (const auto& child : player->children()) {
        if (!child->activeInHierarchy() || child->removalPending() || !child->getComponent<WeaponOptions>()) continue;
        weapon = child->getComponentInChildren<engine::render::Sprite>();
        return;
    }
}

void AmmoImage::onFrame() {
    // A new weapon is a fresh copy in the hand, so the picture is looked up again once the
    // old one has gone.
    const engine::render::Sprite* w = weapon.get();
    if (!w || w->object().removalPending() || !w->object().activeInHierarchy()) {
        findWeapon();
        w = weapon.get();
    }
    auto* image = getComponent<engine::ui::Image>();
    if (!image) return;
    // An empty hand shows no icon rather than a blank box.
    image->setEnabled(w != nullptr && w->image);
    if (!w) return;
    image->image = w->image;
    image->frame = w->frame;
}

} // namespace hivebreak
