#pragma once
#include <array>

#include "enemies/FlyerScript.h"
#include "engine/physics/RaycastHit2D.h"

namespace hivebreak {

// The pursuing flyer: while nothing stands between it and the player it flies at them on
// both axes at `runSpeed`; with the view blocked (or no player) it drifts on at a fifth of
// that speed in its last heading. It bounces as the bouncing flyer does.
class FlyingFollows : public FlyerScript {
public:
    // The share of `runSpeed` it drifts at while it cannot see the player.
    static constexpr float kDriftShare = 0.2f;

    engine::ObjectRef player; // the object tagged "Player" at creation, if any

    static void describe(engine::ClassBuilder<FlyingFollows>& c);
    void onCreate() override;
    void onFrame() override;

private:
    // Filled by the sight line every frame: its own body, then the next collider on the way.
    std::array<engine::physics::RaycastHit2D, 2> hits_{};
};

} // namespace hivebreak
