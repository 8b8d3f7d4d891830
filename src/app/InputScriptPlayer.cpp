/*
 * Feeds a parsed script into the engine's keyboard, touch and virtual gamepad input, one frame
 * ahead of its use. The constructor queues the steps of the current frame, and each late frame
 * queues those of the next one. A cursor moves forward through the sorted steps, while the ends of
 * holds wait in a separate list until their frame comes.
 */
#include "app/InputScriptPlayer.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "platform/GamepadInput.h"

namespace app {

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {
    // A script names the shipped controls: it plays the same on any player's rebound keys.
    platform::GamepadInput::instance().setBindings(platform::InputBindings::defaults());
    // Scripted input is applied at the start of the next frame, so frame 0's steps go in now.
    queueFrame(engine::Engine::instance().time().frameCount());
}

void InputScriptPlayer::lateFrame() { queueFrame(engine::Engine::instance().time().frameCount() + 1); }

void InputScriptPlayer::queueFrame(std::int64_t frame) {
    engine::input::Input& input = engine::input::Input::instance();
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    // Due releases go in before the new steps. When a hold ends in the same frame as a new press
    // of that key, the release then comes first and does not cancel the press.
    std::erase_if(releases_, [&](const Release& r) {
        if (r.frame > frame) return false;
        input.releaseKey(r.key);
        return true;
    });
    const auto& steps = script_.steps();
    // Testing with `<=` rather than `==` also plays a step whose frame has already passed, instead
    // of leaving the cursor stuck on it.
    for (; next_ < steps.size() && steps[next_].frame <= frame; ++next_) {
        const InputScript::Step& s = steps[next_];
        using V = InputScript::Verb;
        switch (s.verb) {
        case V::Press: input.pressKey(s.key); break;
        case V::Release: input.releaseKey(s.key); break;
        case V::Tap: input.tapKey(s.key); break;
        case V::Hold:
            input.pressKey(s.key);
            // A hold at frame 10 for 3 frames is released when frame 13 is queued, so the key is
            // down in frames 10, 11 and 12.
            releases_.push_back({s.frame + s.frames, s.key});
            break;
        case V::Touch:
            // One verb both puts a finger down and moves it: an id the input already knows is
            // moved, a new one goes down.
            if (input.touch(s.touchId)) input.touchMove(s.touchId, s.at);
            else input.touchDown(s.touchId, s.at);
            break;
        case V::Lift: input.touchUp(s.touchId); break;
        case V::PadAttach:
            // A negative `pad_` means no pad is attached. A second attach keeps the first pad, so
            // its handle is not lost and detach can still remove it.
            if (pad_ < 0) pad_ = pads.attachVirtualPad("Script Pad");
            break;
        case V::PadDetach:
            if (pad_ >= 0) pads.detachVirtualPad(pad_);
            pad_ = -1;
            break;
        case V::PadPress:
        case V::PadRelease: {
            if (pad_ < 0) {
                engine::Log::warning("input script line " + std::to_string(s.line) + ": no pad attached; step skipped");
                break;
            }
            const bool down = s.verb == V::PadPress;
            if (s.padDirection) pads.setVirtualDirection(pad_, s.direction, down);
            else pads.setVirtualButton(pad_, s.button, down);
            break;
        }
        case V::Quit: engine::Engine::instance().requestQuit(0); break;
        }
    }
}

} // namespace app
