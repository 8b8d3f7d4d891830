#pragma once
#include "audio/AudioManager.h"
#include "effects/Projectile.h"
#include "engine/ClassInfo.h"
#include "engine/ObjectRef.h"
#include "engine/Vec2.h"

namespace hivebreak {

class ChallengeManager;
class ScreenShake;

// A spore thrown by a spore launcher: it lies about until its random life runs out, or
// bursts on the player at once; either way with a small shake and a pop, and no blast. A won
// mission takes it back quietly.
class SporeScript : public Projectile {
public:
    engine::Vec2 timeToLive{2.0f, 4.0f}; // shortest and longest life, seconds (x <= y)
    AudioManager::Clip popSound;         // heard when it ends
    engine::ComponentRef<ScreenShake> shake;
    engine::ComponentRef<ChallengeManager> manager;

    static void describe(engine::ClassBuilder<SporeScript>& c);
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    // The end: a shake on its own camera shake, the pop, back to its pool.
    void killIt() override;

protected:
    void touch(engine::SceneObject& other) override;
};

} // namespace hivebreak
