#pragma once
#include "audio/AudioManager.h"
#include "enemies/StateMachine.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/Vec2.h"

namespace platform {
class CharacterMover2D;
}

namespace hivebreak {

class BossLife;

// The queen bee, the city's boss. It flies a fixed loop: up, across the arena dropping bombs,
// down on the far side, then it hangs still, tinted red, stinging; only then can it be hurt.
// Then up again and back across the other way. Walls, floor and ceiling stop its flight.
class QueenBeeScript : public engine::Component {
public:
    // Its phases in the order they come; the loop goes Rise to Sting and round again.
    enum class States { Intro, Rise, Cross, Descend, Sting };

    float runSpeed = 1.0f;            // target speed of every flight, pixels/s
    float introTime = 1.0f;           // seconds of waiting before the first rise (protected)
    float stingTime = 2.0f;           // seconds of the sting phase (hurtable)
    float timeBetweenStings = 0.5f;   // seconds between two stings
    float flyUpTime = 1.0f;           // seconds of a rise
    float flyDownTime = 1.0f;         // seconds of a descent
    float flyOverTime = 1.0f;         // seconds of a crossing
    float timeBetweenDrops = 0.5f;    // seconds between two bombs of a crossing
    float stingSpeed = 3.0f;          // a sting's step toward where the player stood, pixels a frame
    engine::AssetRef<engine::Template> drop;   // the bomb (BeeGrenadeScript)
    engine::AssetRef<engine::Template> sting;  // the sting (MantisBulletScript flies it)
    // Flight signs: a crossing heads to -x, a rise or descent to -y (y up); (-1, -1) at first.
    engine::Vec2 direction{-1.0f, -1.0f};
    engine::ComponentRef<BossLife> life;
    engine::ComponentRef<platform::CharacterMover2D> controller;
    AudioManager::Clip bossMusic, dropSound, stingSound, exposedSound;

    static void describe(engine::ClassBuilder<QueenBeeScript>& c);
    void onCreate() override;

    // The phase running now.
    States state() const { return machine_.state(); }

    engine::Sequence introBehavior();
    engine::Sequence upBehavior();
    engine::Sequence flyAndDropBehavior();
    engine::Sequence downBehavior();
    engine::Sequence launchStingsBehavior();

private:
    float deltaTime() const;
    void setProtected(bool on);
    void setRed(bool red);
    void faceDirection();
    // Moves by the mover's speed with one axis eased toward `target` by the frame time.
    void fly(bool horizontal, float target, float dt);
    void dropBomb();
    void fireSting();
    void play(const AudioManager::Clip& clip) const;

    StateMachine<States> machine_{States::Intro};
};

} // namespace hivebreak
