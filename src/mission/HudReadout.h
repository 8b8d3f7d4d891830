#pragma once
#include "engine/Component.h"

namespace hivebreak {

// The HUD numbers the character and its weapon write. The HUD implements it, so they write
// to it without depending on the HUD.
class HudReadout : public engine::Component {
public:
    // Shows the held weapon's ammunition (rounds left).
    virtual void setAmmo(int ammo) = 0;
    // Shows the character's shield (shield points, 0 to 100).
    virtual void SetShield(float shield) = 0;
};

} // namespace hivebreak
