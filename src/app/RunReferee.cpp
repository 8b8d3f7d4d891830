/*
 * Each frame takes one of two paths: once the mission is decided, only the wait before quitting is
 * timed; until then, frames of running play add to an idle time that a hit or a kill sets back to
 * zero. Progress is judged against the kill total and life points stored at the previous check.
 * Reaching the idle limit marks the run as stalled and requests a quit with status 0.
 */
#include "app/RunReferee.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "enemies/EnemyLife.h"
#include "mission/ChallengeManager.h"

namespace app {

using hivebreak::ChallengeManager;

namespace {
constexpr double kAfterDecision = 2.0; // seconds the end plays before an --until-decided run ends
} // namespace

RunReferee::RunReferee(float stallSeconds, bool untilDecided)
    : stallSeconds_(stallSeconds), untilDecided_(untilDecided) {}

bool RunReferee::isDecided(const ChallengeManager& m) {
    return m.isGameDone || (m.endPanel && m.endPanel->activeSelf()) || m.shouldLoadUnlockPanel;
}

bool RunReferee::clockDecides(const ChallengeManager& m) {
    using M = ChallengeManager::LevelMode;
    switch (m.selectedMode) {
    case M::TimeLimit:
    case M::Survival:
    case M::PortalTouch:
    case M::BodyGuard: return true;
    default: return false;
    }
}

// The map is keyed by address, so a new enemy placed where an old one stood would otherwise be
// compared with the old one's life.
void RunReferee::sceneChanged() {
    lastLife_.clear(); // the old scene's lives are gone
    idle_ = 0.0;
    lastKills_ = 0;
}

bool RunReferee::madeProgress(const ChallengeManager& m) {
    bool progress = m.totalKills != lastKills_;
    lastKills_ = m.totalKills;
    // The loop runs to the end even after progress is found, so every stored value is current. A
    // life first seen at 10 is only stored; a drop to 7 counts as progress, a rise to 9 does not,
    // but 8 after that does.
    for (hivebreak::EnemyLife* life : engine::Engine::instance().findComponents<hivebreak::EnemyLife>()) {
        auto [at, fresh] = lastLife_.try_emplace(life, life->lifePoints);
        if (!fresh) {
            if (life->lifePoints < at->second) progress = true;
            at->second = life->lifePoints;
        }
    }
    return progress;
}

void RunReferee::lateFrame() {
    engine::Engine& e = engine::Engine::instance();
    const ChallengeManager* m = ChallengeManager::find();
    if (!m) return;
    const double now = e.time().time();
    if (isDecided(*m)) {
        if (decidedAt_ < 0.0) decidedAt_ = now;
        if (untilDecided_ && now - decidedAt_ >= kAfterDecision) e.requestQuit(0);
        return;
    }
    // The brief and the pause are the player's time, not the mission's.
    if (stalled_ || !m->isGamePlaying || m->isGamePaused) return;
    if (startedAt_ < 0.0) startedAt_ = now;
    // madeProgress comes first because it also updates the stored values, which the short circuit
    // would otherwise skip in clock-decided modes.
    if (madeProgress(*m) || clockDecides(*m)) {
        idle_ = 0.0;
        return;
    }
    idle_ += e.time().deltaTime();
    longestIdle_ = std::max(longestIdle_, idle_);
    if (stallSeconds_ > 0.0f && idle_ >= stallSeconds_ && !stalled_) {
        stalled_ = true;
        engine::Log::message("the run stalled: no hit and no kill for " + std::to_string(static_cast<int>(stallSeconds_)) +
                             " s");
        e.requestQuit(0);
    }
}

} // namespace app
