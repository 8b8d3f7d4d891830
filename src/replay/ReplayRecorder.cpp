/*
 * Turns a mission played in the running engine into a ReplayFile. sceneChanged() notes the frame
 * and random state a scene starts from; the first lateFrame() after it lets startTake() judge
 * whether the scene is a mission to record, and from then on the trace is fed each frame until the
 * referee calls the mission decided. decide() then completes the take and gives a copy to a
 * background write. At most one write runs at a time, because finishWriting() is called before the
 * next is started.
 */
#include "replay/ReplayRecorder.h"

#include "app/AttractDirector.h"
#include "app/RunReferee.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/LevelSelectionScript.h"
#include "mission/ChallengeManager.h"
#include "panels/ReplayOffer.h"
#include "replay/ReplaySettings.h"
#include "replay/StateHash.h"

namespace replay {

using hivebreak::ChallengeManager;

ReplayRecorder::ReplayRecorder(std::unique_ptr<ReplayStore> store, std::uint64_t seed, float frameTime)
    : store_(std::move(store)), seed_(seed), frameTime_(frameTime) {}

// The background write holds a bare pointer to the store, so it has to end before store_ is
// destroyed.
ReplayRecorder::~ReplayRecorder() {
    if (std::string why = finishWriting(); !why.empty()) engine::Log::warning("the replay was not kept: " + why);
}

// get() leaves the future invalid, so a failure is reported once and a second call returns empty
// at once.
std::string ReplayRecorder::finishWriting() {
    if (!writing_.valid()) return {};
    auto done = writing_.get();
    return done ? std::string() : done.error();
}

void ReplayRecorder::sceneChanged() {
    // The new scene's objects come in after this: its first random draws are still to come.
    engine::Engine& e = engine::Engine::instance();
    // A mission left before its decision is dropped here; last_ keeps the one finished before it.
    recording_ = false;
    sceneFresh_ = true;
    sceneAt_ = e.time().frameCount();
    sceneRandom_ = e.random().state();
}

void ReplayRecorder::startTake() {
    const hivebreak::LevelSelectionScript* chooser = hivebreak::LevelSelectionScript::instance();
    if (!ChallengeManager::find() || !chooser) return;
    // The bot's show behind the title is nobody's run.
    if (const auto* attract = engine::Engine::instance().system<app::AttractDirector>(); attract && attract->running()) return;
    if (const auto* watch = hivebreak::ReplayOffer::find(); watch && watch->watching()) return;
    auto fingerprint = StateHash::ofLevel(chooser->levelName);
    if (!fingerprint) {
        engine::Log::warning("no replay of this mission: " + fingerprint.error());
        return;
    }
    recording_ = true;
    decided_ = false;
    wasPlaying_ = wasPaused_ = begun_ = false;
    trace_.reset();
    startFrame_ = sceneAt_;
    playFrames_ = 0;
    take_ = ReplayFile{};
    take_.version = HB_VERSION;
    take_.level = chooser->levelName;
    take_.daily = chooser->dailyDate;
    take_.levelHash = fingerprint.value();
    take_.seed = seed_;
    take_.randomState = sceneRandom_;
    take_.frameTime = frameTime_;
    take_.startFrame = sceneAt_;
    ReplaySettings::capture(take_, chooser->practice);
    events_.str({});
}

void ReplayRecorder::lateFrame() {
    engine::Engine& e = engine::Engine::instance();
    const std::int64_t frame = e.time().frameCount();
    // The first frame after a scene change shows whether it is a mission's.
    if (sceneFresh_) {
        sceneFresh_ = false;
        startTake();
    }
    if (!recording_ || decided_) return;
    const ChallengeManager* m = ChallengeManager::find();
    if (!m) return;
    // A pause stops the play (isGamePlaying is off while the panel shows).
    const bool playing = m->isGamePlaying, paused = m->isGamePaused;
    // Going on after a pause is no second start, since begun_ is set by then.
    const bool started = playing && !begun_;
    // wasPlaying_ and wasPaused_ must still hold the frame before, so they are updated only after
    // this call.
    trace_.write(events_, frame, wasPlaying_, started, begun_ && paused != wasPaused_);
    begun_ = begun_ || started;
    wasPlaying_ = playing;
    wasPaused_ = paused;
    // Frames count from the scene's own: one that came in at 120 and is decided at 1020 gives 900.
    if (app::RunReferee::isDecided(*m)) decide(frame - startFrame_);
    else if (playing && !paused) ++playFrames_;
}

void ReplayRecorder::decide(std::int64_t missionFrame) {
    decided_ = true;
    const ChallengeManager& m = *ChallengeManager::find();
    take_.endless = m.isEndless();
    take_.cleared = !m.isEndless() && !m.isGameFailed && m.result == ChallengeManager::ChallengeResult::cleared;
    take_.kills = m.runKills();
    take_.seconds = static_cast<double>(playFrames_) * frameTime_;
    take_.endFrame = missionFrame;
    take_.events = events_.str();
    take_.finalHash = StateHash::ofMission(missionFrame);
    last_ = take_;
    if (!store_) return;
    if (std::string why = finishWriting(); !why.empty()) engine::Log::warning("the replay was not kept: " + why);
    // The task owns a copy of the take, so the next mission can overwrite take_ meanwhile. `ranks`
    // is worked out on this thread, while the mission still exists: practice never ranks, and an
    // endless run does only if onBoards() holds.
    writing_ = std::async(std::launch::async, [store = store_.get(), replay = take_, ranks = !m.isPractice && (m.onBoards() || !m.isEndless())] {
        return store->keep(replay, ranks);
    });
}

} // namespace replay
