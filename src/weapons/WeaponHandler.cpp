#include "weapons/WeaponHandler.h"

namespace hivebreak {

HB_COMPONENT(WeaponHandler);

void WeaponHandler::describe(engine::ClassBuilder<WeaponHandler>& c) { c.field("weaponList", &WeaponHandler::weaponList); }
void WeaponHandler::SetWeapon(const engine::AssetRef<engine::Template>&) {}

} // namespace hivebreak
