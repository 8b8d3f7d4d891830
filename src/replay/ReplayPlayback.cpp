#include "replay/ReplayPlayback.h"

#include <cstdio>

#include "app/RunReferee.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "mission/ChallengeManager.h"
#include "platform/GamepadInput.h"
#include "replay/ControlTrace.h"
#include "replay/StateHash.h"

namespace replay {
namespace {

constexpr double kAfterEnd = 2.0;   // seconds the end shows before the run stops
constexpr std::int64_t kSlack = 30; // frames past the recorded end before the replay is called off

std::string hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

} // namespace

ReplayPlayback::ReplayPlayback(const ReplayFile& replay, Mode mode)
    : replay_(replay), mode_(mode), script_(replay.script()), offset_(kMissionFrame - replay.startFrame) {
    // The actions were kept as themselves; they play back on one fixed key each.
    platform::GamepadInput::instance().setBindings(ControlTrace::controls());
    // Input is applied at the start of the next frame, so frame 0's controls go in now. In the
    // game the run is far past its frame 0: the mission's scene change feeds the first ones.
    if (mode_ == Mode::Run) feedUpTo(engine::Engine::instance().time().frameCount());
}

std::int64_t ReplayPlayback::missionFrame() const {
    return started_ ? engine::Engine::instance().time().frameCount() - startFrame_ : -1;
}

void ReplayPlayback::feedUpTo(std::int64_t frame) {
    engine::input::Input& input = engine::input::Input::instance();
    const auto& steps = script_.steps();
    for (; next_ < steps.size() && steps[next_].frame + offset_ <= frame; ++next_) {
        const app::InputScript::Step& s = steps[next_];
        using V = app::InputScript::Verb;
        // A replay holds the game's actions as keys (ControlTrace).
        if (s.verb == V::Press) input.pressKey(s.key);
        else if (s.verb == V::Release) input.releaseKey(s.key);
        else if (s.verb == V::Tap) input.tapKey(s.key);
    }
}

void ReplayPlayback::sceneChanged() {
    if (started_) return;
    engine::Engine& e = engine::Engine::instance();
    // Each scene before the mission's starts from the recorded state; the mission's objects
    // come in after this, so their first draws are as they were.
    e.random().setState(replay_.randomState);
    sceneAt_ = e.time().frameCount();
    sceneFresh_ = true;
    sceneSeen_ = true;
    // The recorded frames count from the recorded run's start: they move with the mission's
    // scene (a mission reached through the menus came in later than one started by name).
    offset_ = sceneAt_ - replay_.startFrame;
    feedUpTo(sceneAt_);
}

void ReplayPlayback::finish(bool matched, std::string why) {
    finished_ = true;
    matched_ = matched;
    mismatch_ = std::move(why);
    finishedAt_ = engine::Engine::instance().time().unscaledTime();
    if (matched) engine::Log::message("the replay ended as recorded");
    else if (mode_ == Mode::InGame) engine::Log::warning("the replay did not play as recorded: " + mismatch_);
    else engine::Log::error("the replay did not play as recorded: " + mismatch_);
}

void ReplayPlayback::lateFrame() {
    engine::Engine& e = engine::Engine::instance();
    // In the game the frames before the mission's scene belong to the run, not the replay.
    if (mode_ == Mode::InGame && !sceneSeen_) return;
    feedUpTo(e.time().frameCount() + 1);
    if (finished_) {
        if (!over_ && e.time().unscaledTime() - finishedAt_ >= kAfterEnd) {
            over_ = true;
            if (mode_ == Mode::Run) e.requestQuit(matched_ ? 0 : 1);
        }
        return;
    }
    if (sceneFresh_ && !started_) {
        sceneFresh_ = false;
        started_ = hivebreak::ChallengeManager::find() != nullptr;
        startFrame_ = sceneAt_;
    }
    if (!started_) return;
    const std::int64_t frame = e.time().frameCount() - startFrame_;
    const hivebreak::ChallengeManager* m = hivebreak::ChallengeManager::find();
    if (m && app::RunReferee::isDecided(*m)) {
        const std::uint64_t hash = StateHash::ofMission(frame);
        if (hash == replay_.finalHash && frame == replay_.endFrame) finish(true, {});
        else
            finish(false, "the mission was decided at frame " + std::to_string(frame) + " in state " + hex(hash) +
                              ", recorded at frame " + std::to_string(replay_.endFrame) + " in state " +
                              hex(replay_.finalHash));
    } else if (frame > replay_.endFrame + kSlack) {
        finish(false, "the mission was still undecided " + std::to_string(kSlack) + " frames after the recorded end (frame " +
                          std::to_string(replay_.endFrame) + ")");
    }
}

} // namespace replay
