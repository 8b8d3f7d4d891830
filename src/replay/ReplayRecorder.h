#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/Result.h"
#include "engine/System.h"
#include "replay/ControlTrace.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayStore.h"

namespace replay {

// Records every mission as it is played: from the frame it starts, the game's actions used
// (ControlTrace), and at its decision the final state's hash. The
// finished replay is handed to the store, written off the main thread so no frame waits.
class ReplayRecorder : public engine::System {
public:
    // `store` null: the replay is only kept in memory (last()). `seed` is the run's seed and
    // `frameTime` its fixed frame time in seconds.
    ReplayRecorder(std::unique_ptr<ReplayStore> store, std::uint64_t seed, float frameTime);
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;
    // Waits for a write still going.
    ~ReplayRecorder() override;

    void lateFrame() override;
    void sceneChanged() override;

    // The last mission finished in this run, if any.
    const std::optional<ReplayFile>& last() const { return last_; }
    // True while a mission's controls are being kept.
    bool recording() const { return recording_; }
    // Waits for the write in progress; the reason the last write failed, or empty.
    std::string finishWriting();

private:
    void startTake();
    void decide(std::int64_t missionFrame);

    std::unique_ptr<ReplayStore> store_;
    std::uint64_t seed_;
    float frameTime_;
    bool recording_ = false;
    bool decided_ = false;
    bool sceneFresh_ = false;     // a scene came in and no frame has run in it yet
    std::int64_t sceneAt_ = 0;    // the frame it came in
    std::array<std::uint64_t, 4> sceneRandom_{}; // the random source as it came in
    std::int64_t startFrame_ = 0;
    std::int64_t playFrames_ = 0; // frames played since the brief closed, pauses left out
    ReplayFile take_;
    std::ostringstream events_;
    ControlTrace trace_;
    bool wasPlaying_ = false, wasPaused_ = false; // the mission as the frame began
    bool begun_ = false;                          // the brief has let it start
    std::optional<ReplayFile> last_;
    std::future<engine::Status<std::string>> writing_;
};

} // namespace replay
