#pragma once
#include "audio/AudioManager.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace engine::render {
class Sprite;
}

namespace hivebreak {

class RecycleScript;

// A life orb dropped by a dead enemy; its value x 10 becomes shield points.
class OrbScript : public engine::Component {
public:
    int lifeValue = 0; // set at each drop
    AudioManager::Clip sound;
    engine::ComponentRef<engine::render::Sprite> render;
    float alpha = 1.0f;
    engine::ComponentRef<RecycleScript> recycle;

    static void describe(engine::ClassBuilder<OrbScript>& c);
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    // The character took it: sound, back to the pool.
    void Collect();
    // Its time is up: it fades away.
    void Kill();

private:
    engine::Sequence Fade();
    void backToPool();
};

} // namespace hivebreak
