/*
 * Checks when RunReferee ends a run: after too long without progress in a kill mission, or shortly
 * after the mission is decided. The referee runs as an engine system beside the arena's
 * ChallengeManager; the tests set the manager's mode and flags by hand, let time pass, and read
 * the verdict from the referee and the engine's quit request.
 */
#include <memory>

#include "app/RunReferee.h"
#include "enemies/EnemyArena.h"
#include "enemies/EnemyLife.h"

namespace {

using hivebreak::ChallengeManager;
using Mode = ChallengeManager::LevelMode;

// The referee over the small arena's mission, with a stall after 5 s.
class RunRefereeTest : public hbtest::EnemyArena {
protected:
    RunRefereeTest() {
        auto made = std::make_unique<app::RunReferee>(5.0f, true);
        // The raw pointer is taken before the move, because the engine owns the referee
        // afterwards.
        referee = made.get();
        engine().addSystem(std::move(made));
        manager->isGamePlaying = true;
    }
    app::RunReferee* referee = nullptr;
};

TEST_F(RunRefereeTest, AKillMissionWithoutHitsStallsAndEndsTheRunAHitPutsItOff) {
    manager->selectedMode = Mode::EnemyKills;
    engine::SceneObject* worm = release("Prefabs/Enemies/Worm", {120, 30, 0});
    ASSERT_NE(worm, nullptr);
    seconds(4.0f);
    worm->getComponent<hivebreak::EnemyLife>()->takeDamage(1.0f, 1);
    seconds(4.0f);
    EXPECT_FALSE(referee->stalled()) << "the hit started the count again";
    EXPECT_FALSE(engine().quitRequested());
    // The hit came 4 s ago, so this brings the idle time to 5.2 s, just over the limit of 5.
    seconds(1.2f);
    EXPECT_TRUE(referee->stalled());
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_NEAR(referee->longestIdle(), 5.0, 0.05);
}

TEST_F(RunRefereeTest, WhereTheClockDecidesOrWhilePausedNothingStalls) {
    // Each mode runs for 6 s, longer than the 5 s limit, so a stall count running in one of them
    // would show.
    for (Mode mode : {Mode::Survival, Mode::TimeLimit, Mode::BodyGuard, Mode::PortalTouch}) {
        manager->selectedMode = mode;
        seconds(6.0f);
    }
    // Back to the mode that can stall, so that the pause alone has to hold the count.
    manager->selectedMode = Mode::EnemyKills;
    manager->isGamePaused = true;
    seconds(6.0f);
    EXPECT_FALSE(referee->stalled());
    EXPECT_FALSE(engine().quitRequested());
}

TEST_F(RunRefereeTest, TheDecisionIsTimedFromTheStartAndTheRunEndsTwoSecondsLater) {
    manager->selectedMode = Mode::EnemyKills;
    seconds(3.0f);
    EXPECT_LT(referee->missionSeconds(), 0.0) << "undecided";
    manager->isGameDone = true;
    tick();
    EXPECT_NEAR(referee->missionSeconds(), 3.0, 0.1);
    // 1.8 s falls short of the two-second wait and the further 0.3 s passes it.
    seconds(1.8f);
    EXPECT_FALSE(engine().quitRequested());
    seconds(0.3f);
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_FALSE(referee->stalled());
}

} // namespace
