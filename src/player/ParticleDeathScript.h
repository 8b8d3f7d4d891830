#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace hivebreak {

// One particle of the death burst: flies straight out, pulsing in size, then goes.
class ParticleDeathScript : public engine::Component {
public:
    engine::Vec3 direction{};
    float speed = 50.0f;       // units/s
    engine::Vec3 initialScale{1.0f, 1.0f, 1.0f};
    float TTL = 1.0f;          // seconds of life

    static void describe(engine::ClassBuilder<ParticleDeathScript>& c);
    void onStart() override;
    void onFrame() override;
    void SetDirection(engine::Vec2 d) { direction = {d.x, d.y, 0.0f}; }
    void KillIt();
};

} // namespace hivebreak
