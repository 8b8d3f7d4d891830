#pragma once
#include <filesystem>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/System.h"

namespace app {

// Writes the mission controls as they are used (left, right, jump, fire, pause, whoever
// presses them: a player or the bot) as an input script that replays the run.
class InputRecorder : public engine::System {
public:
    // Opens `file` for writing; check `ok()`.
    explicit InputRecorder(const std::filesystem::path& file);
    // False once opening or a write has failed (the rest of the run is then not recorded).
    bool ok() const { return error_.empty(); }
    // Why the recording failed ("No space left on device"); empty while it is fine.
    const std::string& error() const { return error_; }

    void lateFrame() override;
    // Writes this frame's uses of the mission controls as script lines numbered `frame`
    // (what lateFrame() records).
    static void writeFrame(std::ostream& out, std::int64_t frame);

private:
    void noteFailure();

    std::ofstream out_;
    std::string error_;
};

} // namespace app
