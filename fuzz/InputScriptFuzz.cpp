// Input scripts: any bytes as an --input-script file. The reader must report errors, never
// crash; a script it accepts must replay without overflow or undefined behaviour, with
// points that are numbers and releases that come at a frame that exists.
#include "FuzzSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "platform/GamepadInput.h"

namespace {

// Frames replayed at most: enough for every verb to act, short enough to stay fast.
constexpr std::int64_t kFramesPlayed = 90;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    auto script = app::InputScript::parse(text, "fuzz.txt");
    if (!script) return 0;

    using Verb = app::InputScript::Verb;
    std::int64_t last = 0;
    for (const auto& step : script->steps()) {
        hbfuzz::expect(step.frame >= 0, "steps come at frame 0 or later");
        if (step.verb == Verb::Hold)
            hbfuzz::expect(step.frames >= 1 && step.frames <= std::numeric_limits<std::int64_t>::max() - step.frame,
                           "a held key is released at a frame that exists");
        if (step.verb == Verb::Touch)
            hbfuzz::expect(std::isfinite(step.at.x) && std::isfinite(step.at.y), "a touch point is a number");
        last = std::max(last, step.frame);
    }

    // Played as --input-script plays it: the input and pad systems, then the player.
    engine::Engine e(hbfuzz::engineOn(hbfuzz::kAssets));
    engine::input::Input::instance();
    platform::GamepadInput::instance();
    e.addSystem(std::make_unique<app::InputScriptPlayer>(std::move(script.value())));
    const std::int64_t frames = std::min(last + 2, kFramesPlayed);
    for (std::int64_t f = 0; f < frames && !e.quitRequested(); ++f) e.tick(1.0f / 30.0f);
    return 0;
}
