#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// A weapon's numbers.
class WeaponOptions : public engine::Component {
public:
    float firingCadence = 0.0f;     // minimum milliseconds between two shots
    float firingCadenceTime = 0.0f; // milliseconds since the last shot
    int maxAmmo = 0;
    int currentAmmo = 0;
    float recoil = 0.0f;            // push-back of one shot, units/s
    bool canShoot = false;          // recomputed every frame
    std::string displayName;        // localization key of the weapon's name

    static void describe(engine::ClassBuilder<WeaponOptions>& c);
    void onFrame() override;
    // The interval is over and a round is left.
    bool ready() const { return firingCadenceTime >= firingCadence && currentAmmo > 0; }
};

} // namespace hivebreak
