#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"

namespace hivebreak {

class RecycleScript;

// One pooled drop of blood: flies off, falls, and goes back to its pool after 0.8 s.
class BloodParticle : public engine::Component {
public:
    float verticalSpeed = 0.0f;   // world units per frame step
    float horizontalSpeed = 0.0f; // world units per frame step
    engine::ComponentRef<engine::render::Sprite> render;
    engine::ComponentRef<RecycleScript> recycle;

    static void describe(engine::ClassBuilder<BloodParticle>& c);
    void onCreate() override;
    void onEnable() override;
    void Kill();

private:
    engine::Sequence Fall();
    engine::SequenceHandle falling_;
};

} // namespace hivebreak
