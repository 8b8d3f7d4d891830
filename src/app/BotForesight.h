#pragma once
#include <unordered_map>
#include <vector>

#include "engine/Layers.h"
#include "engine/Vec2.h"

namespace engine {
class SceneObject;
}

namespace app {

// The bot's look ahead: where the character would be over the next fraction of a second for
// a choice of run and jump, and whether an enemy (or an enemy shot) would meet it on the way.
// Enemies are carried on at the speed they showed last frame, falling ones under gravity.
class BotForesight {
public:
    // `ground`: the layers that stop the character.
    explicit BotForesight(engine::LayerMask ground) : ground_(ground) {}

    // Reads the character and every enemy for this frame; call once per frame before danger().
    // Returns false (and danger() answers 0) when there is no character to read.
    bool observe(engine::SceneObject& player);

    // Whether the character may start a jump now.
    bool canJump() const { return canJump_; }

    // How soon the character meets an enemy running `move` (-1, 0, +1), jumping now or not,
    // for `commitSteps` steps and then running `thenMove`: 0 when never within the look
    // ahead, else higher the sooner.
    int danger(int move, bool jump, int commitSteps, int thenMove) const;

    // Where the character comes to stand after jumping now and running `move`; false when it
    // is still in the air at the end of a jump's length.
    bool landing(int move, engine::Vec2& at) const;

    // The lowest danger() of holding the choice for the whole look ahead, or of holding it
    // briefly and then going any way.
    int bestDanger(int move, bool jump) const;

private:
    struct Box {
        engine::Vec2 centre;
        engine::Vec2 half;
        engine::Vec2 velocity;
        bool falling = false;
        float floorY = 0.0f; // lowest centre height a falling one reaches

    };
    struct Body {
        engine::Vec2 pos;
        engine::Vec2 velocity;
        bool grounded = false;
        int jumps = 0;
    };
    void step(Body& b, int move, bool jump, float dt) const;

    engine::LayerMask ground_;
    std::unordered_map<const engine::SceneObject*, engine::Vec2> lastSeen_;
    std::vector<Box> threats_;
    Body start_;
    engine::Vec2 boxOffset_{0.0f, -2.0f};
    engine::Vec2 boxHalf_{5.0f, 10.0f};
    float gravity_ = -900.0f;
    float runSpeed_ = 120.0f;
    float groundDamping_ = 22.0f;
    float airDamping_ = 10.0f;
    float jumpSpeed_ = 280.0f;
    int maxJumps_ = 1;
    bool canJump_ = false;
    bool ready_ = false;
};

} // namespace app
