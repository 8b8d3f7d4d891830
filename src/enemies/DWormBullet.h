#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace hivebreak {

// The worm's shot from the back: aims once, where the player stood at launch, and flies there
// in a straight line whatever the player does next.
class DWormBullet : public engine::Component {
public:
    float velocity = 100.0f;           // speed factor, about pixels per second at 30 frames a second
    engine::Vec3 playerPosition{};     // the aim, taken when enabled (the last one without a player)
    engine::Vec2 direction{};          // unit direction from the shot to playerPosition
    engine::Vec2 vel{};                // the last frame's step, pixels; (0, 0) when enabled

    static void describe(engine::ClassBuilder<DWormBullet>& c);
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

private:
    void aim();
};

} // namespace hivebreak
