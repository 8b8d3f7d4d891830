#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Fires the weapon it sits on: interval, ammunition, projectiles, casings, warnings.
class Shoot : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Shoot>& c);
    // One fire request (nothing while the interval runs or the weapon is empty).
    void shoot();
};

} // namespace hivebreak
