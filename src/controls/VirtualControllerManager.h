#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

class Shoot;

// The on-screen controls on the object "Controllers": left, right, jump and fire buttons.
class VirtualControllerManager : public engine::Component {
public:
    // The weapon in the hand, fired by the on-screen fire button (set at each weapon change).
    engine::ComponentRef<Shoot> shootingScript;

    static void describe(engine::ClassBuilder<VirtualControllerManager>& c);
};

} // namespace hivebreak
