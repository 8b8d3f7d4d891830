#pragma once
#include "audio/AudioManager.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"

namespace hivebreak {

// A pooled enemy explosion: flickers white and black while it fades and swells, then goes
// back to its pool.
class EnemyExplosionScript : public engine::Component {
public:
    float timeToLive = 0.5f;    // seconds until it returns to its pool
    float scalingRatio = 0.02f; // added to each scale axis every physics step
    float alpha = 1.0f;
    engine::ComponentRef<engine::render::Sprite> spriteRenderer;
    AudioManager::Clip explosionSound;

    static void describe(engine::ClassBuilder<EnemyExplosionScript>& c);
    void onEnable() override;
    void onFixedStep() override;
    // Back to the pool; nothing still pending runs.
    void killIt();
};

} // namespace hivebreak
