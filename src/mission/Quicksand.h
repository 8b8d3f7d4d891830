#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Sand that drags: while the character is inside the area, every physics step cuts its
// run speed to a third.
class Quicksand : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Quicksand>& c);
    void onTriggerStay(engine::physics::Collider& other) override;
};

} // namespace hivebreak
