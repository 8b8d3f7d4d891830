#pragma once
#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Layers.h"
#include "engine/Vec2.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class SceneObject;
}

namespace app {

// The bot's look ahead: where the character would be over the next fraction of a second for
// a choice of run and jump, and whether an enemy (or an enemy shot) would meet it on the way.
// Enemies are carried on at the speed they showed last frame, falling ones under gravity.
// Each way the character can go is worked out once per frame and shared by every question.
class BotForesight {
public:
    // Steps of one frame (1/30 s) looked ahead: 0.6 s.
    static constexpr int kSteps = 18;
    // Steps a choice is held before danger() lets it turn another way: 0.2 s.
    static constexpr int kCommit = 6;

    // `ground`: the layers that stop the character.
    explicit BotForesight(engine::LayerMask ground) : ground_(ground) {}

    // Reads the character and the given enemies and enemy shots for this frame; call once per
    // frame before the questions below. Returns false (and danger() answers 0) when there is
    // no character to read.
    bool observe(engine::SceneObject& player, std::span<engine::SceneObject* const> enemies,
                 std::span<engine::SceneObject* const> enemyShots);

    // Whether the character may start a jump now.
    bool canJump() const { return canJump_; }

    // How soon the character meets an enemy running `move` (-1, 0 or +1), jumping now or not,
    // for kCommit steps and then running `thenMove` (-1, 0 or +1; `move` holds it throughout):
    // 0 when never within the look ahead, else higher the sooner (at most kSteps).
    int danger(int move, bool jump, int thenMove) const;

    // Where the character comes to stand after jumping now and running `move` (-1, 0 or +1);
    // false when it is still in the air at the end of a jump's length.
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
    // A full jump and a short fall, 1 s: the longest way worked out (landing()).
    static constexpr int kLongest = 30;
    // One way to go, worked out step by step as far as asked: run `move` (jumping at the first
    // step if `jump`), and after kCommit steps run `then`.
    struct Path {
        int move = 0;
        bool jump = false;
        int then = 0;
        int known = -1; // steps worked out this frame; -1 none yet
        std::array<Body, kLongest + 1> at; // at[k]: after k steps
    };
    void step(Body& b, int move, bool jump, float dt) const;
    // The path of a choice, its first steps shared with the one that holds `move` throughout.
    Path& path(int move, bool jump, int then) const;
    // The character after `k` steps (k <= kLongest) along `p`.
    const Body& after(Path& p, int k) const;

    engine::LayerMask ground_;
    engine::physics::PhysicsWorld* world_ = nullptr;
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
    // This frame's paths and answers, by [move + 1][jump][then + 1]; -1: not asked yet.
    mutable std::array<std::array<std::array<Path, 3>, 2>, 3> paths_{};
    mutable std::array<std::array<std::array<int, 3>, 2>, 3> dangers_{};
};

} // namespace app
