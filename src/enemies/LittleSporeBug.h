#pragma once
#include "audio/AudioManager.h"
#include "enemies/FloorProbeWalker.h"
#include "enemies/StateMachine.h"
#include "engine/AssetRef.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"

namespace hivebreak {

// The spore bug: walks for a while, turning back at edges and walls, then stands and spits
// little spores the way it faces, then walks again. Both phases run on one timer.
class LittleSporeBug : public FloorProbeWalker {
public:
    enum class States { Walking, Attacking };

    float damping = 1.0f;       // how fast it eases to its speed, as a multiple of the frame time
    float stateInterval = 2.0f; // seconds of each walking and each attacking phase (> 0)
    float stateTime = 0.0f;     // seconds into the current phase; a pooled copy keeps it
    engine::AssetRef<engine::Template> littleSpore; // the spore it spits (carries BeeGrenadeScript)
    AudioManager::Clip launchSound;                 // heard at every spit
    engine::ComponentRef<engine::anim::Animator> anim;
    StateMachine<States> machine{States::Walking}; // the phase it is in (tests read it)

    static void describe(engine::ClassBuilder<LittleSporeBug>& c);
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

    // Spits one pooled little spore from the bug, pushed the way it faces. The attack
    // animation calls it by name at its launch moment.
    void SporeLaunch();

protected:
    // At an edge while walking: back the other way from a standstill.
    void noFloorAhead() override;

private:
    engine::Sequence WalkingState();
    engine::Sequence AttackingState();
    void playAnimation(const std::string& state);
};

} // namespace hivebreak
