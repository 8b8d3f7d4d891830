#pragma once
#include <cstdint>
#include <string>

#include "app/InputScript.h"
#include "engine/System.h"
#include "replay/ReplayFile.h"

namespace replay {

// Plays a replay: feeds its controls frame by frame (moved with the frame the mission's scene
// comes in), starts the mission from the recorded random state, and at the mission's decision compares the state
// with the recorded hash. Ends the run a little after the decision: status 0 when the replay
// went as recorded, 1 when it did not (or the recorded end passed undecided).
class ReplayPlayback : public engine::System {
public:
    // The frame in which a mission started by name (--level) comes in: the controls of a
    // mission reached through the menus are moved to it, keys held as it came in among them.
    static constexpr std::int64_t kMissionFrame = 1;

    // Run: the replay is the run (--replay): it ends the program. InGame: watched inside the
    // game, which goes on after it (a drift is a warning, not an error).
    enum class Mode { Run, InGame };

    // Precondition: an engine with the input and gamepad systems. Run: add before the first
    // frame. InGame: add before the mission is asked for; nothing is fed until its scene comes in.
    explicit ReplayPlayback(const ReplayFile& replay, Mode mode = Mode::Run);

    void lateFrame() override;
    void sceneChanged() override;

    // True once the mission was decided or the recorded end passed.
    bool finished() const { return finished_; }
    // True when it ended as recorded (meaningful once finished()).
    bool matched() const { return matched_; }
    // Why it did not match; empty while it does.
    const std::string& mismatch() const { return mismatch_; }
    // True once the end has shown its seconds (Run: the quit is asked for then).
    bool over() const { return over_; }
    // The frame of the mission now, from its start (as the recorded end counts); -1 before it.
    std::int64_t missionFrame() const;

private:
    void finish(bool matched, std::string why);
    // Presses the controls recorded up to `frame` (of this run) that are still to come.
    void feedUpTo(std::int64_t frame);

    ReplayFile replay_;
    Mode mode_;
    bool over_ = false;
    bool sceneSeen_ = false; // a scene came in since the playback began
    app::InputScript script_;
    std::size_t next_ = 0;
    std::int64_t offset_; // this run's frame minus the recorded run's
    bool started_ = false;
    bool finished_ = false;
    bool matched_ = false;
    std::string mismatch_;
    std::int64_t startFrame_ = 0;
    bool sceneFresh_ = false;
    std::int64_t sceneAt_ = 0;
    double finishedAt_ = -1.0;
};

} // namespace replay
