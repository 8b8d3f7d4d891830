#include "weapons/WeaponOptions.h"

namespace hivebreak {

HB_COMPONENT(WeaponOptions);

void WeaponOptions::describe(engine::ClassBuilder<WeaponOptions>& c) {
    using W = WeaponOptions;
    c.field("firingCadence", &W::firingCadence).field("firingCadenceTime", &W::firingCadenceTime);
    c.field("maxAmmo", &W::maxAmmo).field("currentAmmo", &W::currentAmmo).field("recoil", &W::recoil);
    c.field("displayName", &W::displayName);
}

} // namespace hivebreak
