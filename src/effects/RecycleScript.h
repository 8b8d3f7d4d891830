#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Returns a pooled effect to its pool (removed if no pool holds it).
class RecycleScript : public engine::Component {
public:
    float ttl = 0.0f;     // seconds before the automatic call
    bool autoCall = false; // call Clean ttl seconds after each time the copy is taken

    static void describe(engine::ClassBuilder<RecycleScript>& c);
    void onEnable() override;
    void Clean();
};

} // namespace hivebreak
