#pragma once
#include <cstdint>

#include "app/BotBeetleSkill.h"
#include "app/BotFlyerSkill.h"
#include "app/BotForesight.h"
#include "app/BotGateSkill.h"
#include "app/BotGuardSkill.h"
#include "app/BotMantisSkill.h"
#include "app/BotQueenBeeSkill.h"
#include "app/BotSporeBugSkill.h"
#include "app/BotWormSkill.h"
#include "app/BotSight.h"
#include "engine/Layers.h"
#include "engine/System.h"
#include "engine/Vec3.h"

namespace app {

// The built-in player: it plays a mission through the same keys a player presses (run, jump,
// fire, start), deciding once per frame from what is on the screen. It faces and shoots the
// nearest walker at its height, backs away from slow ones and jumps fast ones, collects
// capsules and orbs, and looks a little ahead along its way (BotForesight) to step round
// anything it would run, fall or jump into. Good enough to clear most jungle missions on some
// seeds and to lose on others.
class PlayerBot : public engine::System {
public:
    // `seed` drives the bot's own small choices (never the game's random source).
    explicit PlayerBot(std::uint64_t seed);

    void lateFrame() override;

private:
    void decide();
    // A jump now that lands on something higher, toward `target`: sets `move` and `jump`.
    bool climbing(engine::Vec3 target, engine::Vec3 me, int& move, bool& jump);
    void hold(int key, bool down);
    float chance();

    std::uint64_t state_;
    engine::LayerMask ground_;
    BotSight sight_;
    BotForesight foresight_;
    BotFlyerSkill flyers_;
    BotGuardSkill guard_;
    BotMantisSkill mantis_;
    BotBeetleSkill beetle_;
    BotQueenBeeSkill queenBee_;
    BotSporeBugSkill sporeBug_;
    BotWormSkill worm_;
    BotGateSkill gates_;
    int heldMask_ = 0;       // which of the bot's keys are down
    int jumpCooldown_ = 0;   // frames until the bot may jump again
    int startCooldown_ = 0;  // frames until it presses start again
    bool readingInstruction_ = false; // a tutorial instruction is up and being read
    int wander_ = 0;         // frames left of the current wander direction
    int wanderDir_ = 1;
    float lastX_ = 0.0f;
    int stuckFrames_ = 0;
};

} // namespace app
