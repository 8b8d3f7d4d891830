#pragma once
#include <filesystem>
#include <fstream>

#include "engine/System.h"

namespace app {

// Writes the mission controls as they are used (left, right, jump, fire, pause, whoever
// presses them: a player or the bot) as an input script that replays the run.
class InputRecorder : public engine::System {
public:
    // Opens `file` for writing; check `ok()`.
    explicit InputRecorder(const std::filesystem::path& file);
    bool ok() const { return static_cast<bool>(out_); }

    void lateFrame() override;

private:
    std::ofstream out_;
};

} // namespace app
