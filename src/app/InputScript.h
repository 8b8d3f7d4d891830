#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LoadError.h"
#include "engine/Result.h"
#include "engine/Vec2.h"
#include "engine/input/Key.h"
#include "platform/GamepadDevice.h"

namespace app {

// Input written down frame by frame, so a whole mission can be replayed headless.
// One step per line: "<frame> <verb> <arguments>"; '#' starts a comment. The format is
// described in docs/command-line.md.
class InputScript {
public:
    enum class Verb { Press, Release, Tap, Hold, Touch, Lift, PadAttach, PadPress, PadRelease, PadDetach, Quit };
    struct Step {
        std::int64_t frame = 0;
        Verb verb = Verb::Press;
        engine::input::Key key = engine::input::Key::Unknown; // Press, Release, Tap, Hold
        std::int64_t frames = 1;                              // Hold: how many frames the key stays down
        std::int64_t touchId = 0;                             // Touch, Lift
        engine::Vec2 at;                                      // Touch: reference-view point, y up
        bool padDirection = false;                            // PadPress/PadRelease: a direction, not a button
        platform::PadButton button = platform::PadButton::Action1;
        platform::PadDirection direction = platform::PadDirection::Left;
        int line = 0;
    };

    // Reads a script; `file` names it in errors ("file: line 3: reason").
    static engine::Result<InputScript, engine::LoadError> parse(std::string_view text, const std::string& file);
    static engine::Result<InputScript, engine::LoadError> load(const std::filesystem::path& file);

    // The steps in frame order (steps of one frame keep their order in the file).
    const std::vector<Step>& steps() const { return steps_; }
    // The key a control or key name stands for ("jump" is Up, "fire" is X), or Unknown.
    static engine::input::Key keyNamed(std::string_view name);

private:
    std::vector<Step> steps_;
};

} // namespace app
