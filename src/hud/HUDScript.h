#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// The numbers of the in-game HUD: clock, kills, ammunition, shield, endless score.
class HUDScript : public engine::Component {
public:
    static void describe(engine::ClassBuilder<HUDScript>& c);
    // Writes the ammunition count (at least four digits); nothing until the text is found.
    void setAmmo(int ammo);
    // Writes the shield as a three-digit percentage ("050%").
    void SetShield(float shield);
};

} // namespace hivebreak
