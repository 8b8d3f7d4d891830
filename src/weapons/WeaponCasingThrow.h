#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace engine::render {
class Sprite;
}

namespace hivebreak {

class RecycleScript;

// An empty casing thrown out of the weapon at each shot; back to its pool after 1.2 s.
class WeaponCasingThrow : public engine::Component {
public:
    float verticalSpeed = 1.0f;   // units per step
    float horizontalSpeed = 1.0f; // units per step
    int direction = 0;            // the character's facing at the shot
    engine::ComponentRef<engine::render::Sprite> render;
    float alpha = 1.0f;
    engine::ComponentRef<RecycleScript> recycle;

    static void describe(engine::ClassBuilder<WeaponCasingThrow>& c);
    void onCreate() override;
    void onEnable() override;
    // Called by the weapon right after it takes the casing.
    void SetDirection(int x);
    void Kill();

private:
    engine::Sequence Fly();
    float startVerticalSpeed_ = 1.0f;
    engine::SequenceHandle flight_;
};

} // namespace hivebreak
