#pragma once
#include "audio/AudioManager.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/ObjectRef.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"

namespace engine::physics {
class Rigidbody2D;
}

namespace hivebreak {

// A crumbling platform: the character standing on it sets it shaking; then it drops and is
// gone. Enemies can stand on it safely, as the test only looks for the character.
class Pressure : public engine::Component {
public:
    // Layers the standing test sees; keep the platform's own layer out of it.
    engine::LayerMask mask;
    // Seconds of shaking before the fall.
    float shakeTime = 1.0f;
    // Seconds from the start of the fall to the platform's removal.
    float dissapearTime = 2.0f;
    // Shaking or falling: the standing test has stopped.
    bool isFalling = false;
    // (0, half the sprite's height), world units; measured at creation.
    engine::Vec2 spriteHeight;
    // Half the contact area's width, world units; measured at creation.
    float spriteWidth = 0.0f;
    // The platform's own body, asleep until the fall.
    engine::ComponentRef<engine::physics::Rigidbody2D> body;
    // Played as the stone gives way; may be empty.
    AudioManager::Clip crumbleSound;

    static void describe(engine::ClassBuilder<Pressure>& c);
    void onCreate() override;
    void onFrame() override;
    // Jitters for shakeTime seconds, then drops back into place and falls.
    engine::Sequence shake();
    // Waits dissapearTime seconds, then gives the platform back (to its pool, or removes it).
    engine::Sequence disappear();
};

} // namespace hivebreak
