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

    // The largest frame number a step may name (the 32-bit range: two years at 30 frames a second).
    static constexpr std::int64_t kMaxFrame = 2147483647;
    // The most frames a hold may last: a day at 30 frames a second.
    static constexpr std::int64_t kMaxHoldFrames = 30 * 60 * 60 * 24;
    // A touch point lies in the reference view: x from 0 to 640, y from 0 to 360.
    static constexpr float kViewWidth = 640.0f, kViewHeight = 360.0f;
    // The largest script file read (a recorded day of play is about 25 MiB).
    static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

    // Reads a script from its text; needs no engine. `file` names it in errors
    // ("file: line 3, column 7: reason"; columns count characters from 1).
    static engine::Result<InputScript, engine::LoadError> parse(std::string_view text, const std::string& file);
    // Reads a script file; a folder, a device, a missing, unreadable or too large file is an
    // error naming the file.
    static engine::Result<InputScript, engine::LoadError> load(const std::filesystem::path& file);

    // The steps in frame order (steps of one frame keep their order in the file).
    const std::vector<Step>& steps() const { return steps_; }
    // The key a control or key name stands for ("jump" is Up, "fire" is X), or Unknown.
    static engine::input::Key keyNamed(std::string_view name);

private:
    std::vector<Step> steps_;
};

} // namespace app
