#pragma once
#include "audio/AudioManager.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace hivebreak {

class BloodPool;
class ChallengeManager;

// The life of an enemy, a boss part or a portal: damage, white flash, death with blood, an
// orb and the kill report.
class EnemyLife : public engine::Component {
public:
    float lifePoints = 1.0f;        // current life; reset to initialLifePoints when enabled
    float shieldPoints = 0.0f;      // value of the dropped orb (truncated)
    bool isProtected = false;       // while set, damage does nothing
    float initialLifePoints = 1.0f; // configured life x the mission's multiplier (when > 1)

    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<engine::render::Sprite> spriteRenderer;
    const engine::render::Shader* shaderWhite = nullptr;
    const engine::render::Shader* shaderDefault = nullptr;
    engine::ComponentRef<BloodPool> bloodPool;
    int lastHitDirection = 0;
    AudioManager::Clip killSound;
    AudioManager::Clip damageSound;
    AudioManager* audioManager = nullptr;

    static void describe(engine::ClassBuilder<EnemyLife>& c);
    // Loses `lifePointsLost`; `direction` is remembered for the blood when it kills.
    virtual void takeDamage(float lifePointsLost, int direction);
    // Undoes the white flash (called by name 0.1 s after each hit).
    void ResetColor();
    // White / default shader on every sprite under `trans`, children first.
    void ChangeColorToAllElements(engine::SceneObject& trans);
    void RestoreColorToAllElements(engine::SceneObject& trans);

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onTriggerEnter(engine::physics::Collider& other) override;
    void onCollisionEnter(const engine::physics::Collision& collision) override;

protected:
    // The object whose whole tree flashes: the parent when there is one (a boss's part), else our own.
    engine::SceneObject& flashRoot() const;
    // Back to the pool, one fewer enemy alive.
    void leaveArena();
    void playSound(const AudioManager::Clip& clip) const;

private:
    void touched(engine::SceneObject& other);
};

} // namespace hivebreak
