#include "replay/ControlTrace.h"

#include "platform/GamepadInput.h"

namespace replay {
namespace {

using platform::GameAction;

// The script's names of the actions, in GameAction's order.
constexpr const char* kNames[platform::kGameActionCount] = {"left", "right", "jump", "fire", "pause"};

} // namespace

platform::InputBindings ControlTrace::controls() {
    using engine::input::Key;
    platform::InputBindings b = platform::InputBindings::defaults();
    b.setKey(GameAction::RunLeft, Key::Left);
    b.setKey(GameAction::RunRight, Key::Right);
    b.setKey(GameAction::Jump, Key::Up);
    b.setKey(GameAction::Fire, Key::X);
    b.setKey(GameAction::Pause, Key::P);
    return b;
}

std::array<ControlTrace::State, platform::kGameActionCount> ControlTrace::read() {
    std::array<State, platform::kGameActionCount> now{};
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    if (pads.deviceCount() < 1) return now;
    // The character follows the device used last; the weapon also fires from the keyboard's keys.
    const platform::GamepadDevice& active = pads.activeDevice();
    for (int i = 0; i < platform::kGameActionCount; ++i) {
        const auto a = static_cast<GameAction>(i);
        now[static_cast<std::size_t>(i)] = {active.actionRawHeld(a), active.actionRawPressed(a)};
    }
    State& fire = now[static_cast<std::size_t>(GameAction::Fire)];
    for (const platform::GamepadDevice* d : pads.devices())
        if (pads.isKeyboard(*d)) {
            fire.held = fire.held || d->actionRawHeld(GameAction::Fire);
            fire.pressed = fire.pressed || d->actionRawPressed(GameAction::Fire);
        }
    return now;
}

void ControlTrace::follow(std::ostream& out, std::int64_t frame, int action, State now, bool edges) {
    bool& held = written_[static_cast<std::size_t>(action)];
    const char* name = kNames[action];
    const bool pressed = edges && now.pressed;
    // Let go (or let go and pressed again between two frames).
    if (held && (pressed || !now.held)) {
        out << frame << " release " << name << "\n";
        held = false;
    }
    if (pressed && !now.held) {
        out << frame << " tap " << name << "\n"; // down and up between two frames
    } else if (now.held && !held) {
        out << frame << " press " << name << "\n";
        held = true;
    }
}

void ControlTrace::write(std::ostream& out, std::int64_t frame, bool live, bool started, bool pauseFlipped) {
    const auto now = read();
    if (live) {
        for (int i = 0; i < platform::kGameActionCount; ++i) follow(out, frame, i, now[static_cast<std::size_t>(i)], true);
        // A pause from elsewhere than the pause action: a click, or the window losing its focus.
        if (pauseFlipped && !now[static_cast<std::size_t>(GameAction::Pause)].pressed) out << frame << " tap pause\n";
        return;
    }
    if (!started && !pauseFlipped) return;
    // What the brief or the pause panel did, then the actions held as the play goes on. The
    // presses made in them are spent there, in the replay as in the run.
    const std::size_t pause = static_cast<std::size_t>(GameAction::Pause);
    if (written_[pause]) {
        out << frame << " release pause\n";
        written_[pause] = false;
    }
    out << frame << (started ? " tap enter\n" : " tap pause\n");
    for (int i = 0; i < platform::kGameActionCount; ++i)
        if (static_cast<std::size_t>(i) != pause) follow(out, frame, i, now[static_cast<std::size_t>(i)], false);
}

} // namespace replay
