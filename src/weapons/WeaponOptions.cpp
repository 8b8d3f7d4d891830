/*
 * Keeps a weapon's shot timer running and refreshes its cached permission to fire once a frame.
 */
#include "weapons/WeaponOptions.h"

#include "engine/Engine.h"

namespace hivebreak {

HB_COMPONENT(WeaponOptions);

void WeaponOptions::describe(engine::ClassBuilder<WeaponOptions>& c) {
    using W = WeaponOptions;
    c.field("firingCadence", &W::firingCadence).field("firingCadenceTime", &W::firingCadenceTime);
    c.field("maxAmmo", &W::maxAmmo).field("currentAmmo", &W::currentAmmo).field("recoil", &W::recoil);
    c.field("displayName", &W::displayName);
}

void WeaponOptions::onFrame() {
    // Frame time is in seconds and the cadence in milliseconds: a 1/30 s frame adds about 33.3.
    firingCadenceTime += engine::Engine::instance().time().deltaTime() * 1000.0f;
    canShoot = ready();
}

} // namespace hivebreak
