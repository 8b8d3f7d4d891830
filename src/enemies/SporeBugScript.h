#pragma once
#include "audio/AudioManager.h"
#include "enemies/StateMachine.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Rgba.h"
#include "engine/Template.h"
#include "engine/Vec2.h"

namespace engine::anim {
class Animator;
}
namespace engine::render {
class Sprite;
}

namespace hivebreak {

class ChallengeManager;
class EnemyLife;
class ScreenShake;
class TileMap;

// The spore bug boss. It sinks out of its portal, roars, and then goes round one cycle for
// the rest of the fight: back home spraying spores (armoured), out to the map's waypoints and
// home again (open to a share of each hit), and after four waypoints it hangs there with its
// carapace open (open to fire). As its life runs down it sprays longer and flies faster.
class SporeBugScript : public engine::Component {
public:
    // Its phases; the descent and the pause after it count as translating.
    enum class SporeStates { TranslatingState = 0, AttackingState = 1, ExposedState = 2 };

    float translationSpeed = 10.0f;         // flying speed, px/s; x 1.2 at each life threshold
    float introWaitingTime = 2.0f;          // s of the descent, and again of the pause after it
    float attackingTime = 3.0f;             // s of a spray; x lifeFactor at each life threshold
    float teleportingTime = 3.0f;           // s of hanging exposed
    float timeBetweenBulletRounds = 0.25f;  // s between two spores
    float lifeFactor = 1.0f;                // multiplier of attackingTime at each threshold
    engine::AssetRef<engine::Template> sporeBullets; // the spore; must carry a Rigidbody2D
    engine::Vec2 impulseX{0.0f, 100.0f};    // x: base sideways impulse; y: above it, start again
    engine::Vec2 impulseY{0.0f, 50.0f};     // range of the downward impulse (x to y)
    AudioManager::Clip bossMusic;           // the fight's song, from the end of the pause
    AudioManager::Clip bossSound;           // the roar after the descent
    AudioManager::Clip shootSound;          // each spore
    AudioManager::Clip exposedSound;        // the carapace opening

    float totalLife = 0.0f;                 // life points at creation
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<TileMap> map;      // its waypoints (in tiles) are the travel targets
    engine::ComponentRef<EnemyLife> life;   // its SporeBugLife
    engine::ComponentRef<ScreenShake> shake;
    engine::ComponentRef<engine::anim::Animator> anim;
    engine::ComponentRef<engine::render::Sprite> sprite;
    engine::Vec2 desiredPosition{};         // where it flies to, px
    engine::Vec2 initialPosition{};         // its home point, where every spore comes from, px
    int movementIndex = 0;                  // the waypoint chosen last
    bool canMove = false;                   // the travel goes on while set
    bool align = false;                     // the flight home during a spray goes on while set
    int translationCounts = 0;              // waypoints reached in this travel
    bool first = false, half = false, quarter = false; // life thresholds 0.8, 0.6, 0.3 passed

    static void describe(engine::ClassBuilder<SporeBugScript>& c);
    void onCreate() override;
    // The life thresholds while the mission plays, and the flight home while `align` is set.
    void onFrame() override;

    // The phase, as the life's damage rule reads it.
    SporeStates currentState() const { return machine_.state(); }

    // The next waypoint after `movementIndex` (wrapping to 0), in px; the map's waypoints
    // are in tiles of 12 px. Without waypoints, the home point.
    engine::Vec2 nextWaypoint();

    engine::Sequence introBehavior();
    engine::Sequence WaitASec();
    engine::Sequence attackBehavior();
    engine::Sequence TranslationBehaviour();
    engine::Sequence exposedBehavior();

private:
    bool hasWaypoints() const;
    float deltaTime() const;
    engine::Vec2 position() const;
    void moveTowards(engine::Vec2 target);
    void setProtected(bool on);
    void setColor(engine::Rgba c);
    void playAnimation(const char* state);
    void play(const AudioManager::Clip& clip) const;
    void throwSpore(float sideways);

    StateMachine<SporeStates> machine_{SporeStates::TranslatingState};
};

} // namespace hivebreak
