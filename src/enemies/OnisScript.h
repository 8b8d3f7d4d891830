#pragma once
#include "audio/AudioManager.h"
#include "enemies/HunterWalker.h"
#include "enemies/StateMachine.h"
#include "engine/Sequence.h"

namespace hivebreak {

class EnemyLife;

// The onis, a woodlouse: it walks its patrol until the player is in front of it and within
// `rangeDistance` (ahead, and up or down), then curls into a ball where it stands (shots
// bounce off it), then rolls at `runSpeed` the way it faced, then walks again.
class OnisScript : public HunterWalker {
public:
    enum class States { Walk, Curl, Roll };

    float moveSpeed = 20.0f;     // walking speed, world units/s (`runSpeed` is the roll's)
    float preparingTime = 0.6f;  // seconds curled up before the roll
    float attackingTime = 1.2f;  // seconds of rolling
    AudioManager::Clip curlSound; // the click of the shell closing, the warning of a roll
    bool isPreparingAttack = false;
    bool isAttacking = false;
    StateMachine<States> machine{States::Walk};

    static void describe(engine::ClassBuilder<OnisScript>& c);
    void onCreate() override;
    // A spawn keeps its heading (no random start) and walks, unprotected.
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    // The player stands ahead of the head, no farther than the range box.
    bool playerInFront() const;

private:
    engine::Sequence preparingLogic();
    engine::Sequence attackLogic();
    // Walking and open to shots.
    void standDown();
    // The same, upright again (the curl tilts it).
    void uncurl();

    engine::ComponentRef<EnemyLife> life_;
};

} // namespace hivebreak
