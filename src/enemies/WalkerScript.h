#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/ObjectRef.h"
#include "platform/CharacterMover2D.h"

namespace hivebreak {

// What every ground enemy shares: it patrols left and right under gravity on its mover and
// turns back at walls. `direction` +1 heads left (the art faces left), -1 heads right.
class WalkerScript : public engine::Component {
public:
    float gravity = -25.0f;
    float runSpeed = 8.0f;
    float direction = 1.0f;
    engine::ComponentRef<platform::CharacterMover2D> controller;

    static void describe(engine::ClassBuilder<WalkerScript>& c);
    void onCreate() override;
    // Each spawn heads a random way.
    void onEnable() override;

    // Take-off speed that reaches `height` under `gravity`.
    static float jumpSpeed(float height, float gravity);
    // Faces and heads `newDirection`.
    void face(float newDirection);

protected:
    // Eases toward the patrol speed by `blend` and falls; then moves.
    void patrolMove(float blend);
    // The same at `speed` (world units/s) in place of `runSpeed`.
    void patrolMove(float blend, float speed);
    // Moves by (vx, vy) per second for this frame, keeping the mover's depth speed.
    void moveBy(float vx, float vy);
    // Turns back when grounded against a wall on the heading side; airborne it keeps pushing.
    void wallTurn();
    float deltaTime() const;
};

} // namespace hivebreak
