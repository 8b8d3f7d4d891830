#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// A life orb dropped by a dead enemy; its value x 10 becomes shield points.
class OrbScript : public engine::Component {
public:
    int lifeValue = 0; // set at each drop

    static void describe(engine::ClassBuilder<OrbScript>& c);
    // The character took it: sound, back to the pool.
    void Collect();
};

} // namespace hivebreak
