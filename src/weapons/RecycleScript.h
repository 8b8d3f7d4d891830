#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Returns a pooled effect to its pool (removed if no pool holds it).
class RecycleScript : public engine::Component {
public:
    float ttl = 0.0f;     // seconds before the automatic call
    bool autoCall = false; // call Clean once, ttl seconds after creation

    static void describe(engine::ClassBuilder<RecycleScript>& c);
    void Clean();
};

} // namespace hivebreak
