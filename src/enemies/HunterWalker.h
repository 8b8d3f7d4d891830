#pragma once
#include <string>

#include "enemies/WalkerScript.h"
#include "engine/Vec2.h"
#include "engine/anim/Animator.h"

namespace hivebreak {

class ChallengeManager;

// A walker that goes for the player once the player is inside its box (the spider and the
// scorpion). A copy made while the mission is not playing never learns of the player.
class HunterWalker : public WalkerScript {
public:
    float jumpHeight = 2.0f;
    engine::Vec2 rangeDistance{3.0f, 1.0f}; // half-width and half-height of the box
    engine::ObjectRef player;
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<engine::anim::Animator> anim;

    static void describe(engine::ClassBuilder<HunterWalker>& c);
    void onCreate() override;

protected:
    // Toward the player at `speed` with a hop whenever grounded.
    void hopToward(float towardX, float speed);
    void playAnimation(const std::string& state);
};

} // namespace hivebreak
