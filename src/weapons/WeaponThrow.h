#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace engine::render {
class Sprite;
}

namespace hivebreak {

// A weapon leaving the hand: it tumbles backwards, up then down, fading, and is gone in 0.8 s.
class WeaponThrow : public engine::Component {
public:
    float verticalSpeed = 1.0f;   // units per frame
    float horizontalSpeed = 1.0f; // units per frame
    int direction = 0;            // -1 or 1: opposite to the weapon's facing
    engine::ComponentRef<engine::render::Sprite> render;
    float alpha = 1.0f;

    static void describe(engine::ClassBuilder<WeaponThrow>& c);
    void onStart() override;
    void onFrame() override;
    void Kill();

    // One frame of the tumble, shared with the casings: the fall, the slowing, the fade and
    // the spin. `side` is -1 for a thrown weapon (it moves against its speed), +1 for a casing.
    static void tumble(engine::Transform& t, engine::render::Sprite* sprite, float& verticalSpeed,
                       float& horizontalSpeed, float& alpha, int direction, float side, float dt);
};

} // namespace hivebreak
