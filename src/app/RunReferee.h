#pragma once
#include <unordered_map>

#include "engine/System.h"

namespace hivebreak {
class ChallengeManager;
class EnemyLife;
} // namespace hivebreak

namespace app {

// Watches a mission for the balance check: when it was decided, and whether it stalled (the
// mission's own clock does not end it, and no enemy has been hit or killed for a while).
// Ends the run on a stall, or soon after the decision when asked.
class RunReferee : public engine::System {
public:
    // `stallSeconds` <= 0: never a stall; `untilDecided`: end the run 2 s after the decision.
    RunReferee(float stallSeconds, bool untilDecided);

    // Once a frame: progress, stall and decision.
    void lateFrame() override;
    void sceneChanged() override;

    // True once the run was ended for want of progress.
    bool stalled() const { return stalled_; }
    // Simulated seconds from the mission's start (the brief closed) to its decision; < 0
    // while undecided.
    double missionSeconds() const { return decidedAt_ < 0.0 || startedAt_ < 0.0 ? -1.0 : decidedAt_ - startedAt_; }
    // Simulated seconds of the mission's longest spell without progress so far.
    double longestIdle() const { return longestIdle_; }

    // True when the mission has been won or lost (end panel, unlock panel or end state).
    static bool isDecided(const hivebreak::ChallengeManager& m);
    // True when the mission's clock alone decides it (a spell without hits is no stall there).
    static bool clockDecides(const hivebreak::ChallengeManager& m);

private:
    bool madeProgress(const hivebreak::ChallengeManager& m);

    float stallSeconds_;
    bool untilDecided_;
    bool stalled_ = false;
    double startedAt_ = -1.0;
    double decidedAt_ = -1.0;
    double idle_ = 0.0;
    double longestIdle_ = 0.0;
    int lastKills_ = 0;
    std::unordered_map<const hivebreak::EnemyLife*, float> lastLife_;
};

} // namespace app
