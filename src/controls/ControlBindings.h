#pragma once
#include <string>

#include "platform/InputBindings.h"

namespace hivebreak {

// The player's key and pad button choices in the preference store: "Key.<action>" holds the
// one key (an SDL scancode) and "Pad.<action>" the pad button (SDL's numbering) of each action
// the player rebound; an action without its key keeps the shipped controls. A static class.
class ControlBindings {
public:
    ControlBindings() = delete;

    // The action's name in the store keys and the log: "RunLeft", "RunRight", "Jump", "Fire", "Pause".
    static const char* actionName(platform::GameAction a);
    // The store key of the action's keyboard key ("Key.Jump") and of its pad button ("Pad.Jump").
    static std::string keyKey(platform::GameAction a);
    static std::string padKey(platform::GameAction a);

    // The shipped controls with the stored choices over them; a stored value that is not a
    // bindable key or a pad button is ignored (the shipped one stays).
    static platform::InputBindings stored();
    // Stores the choices that differ from the shipped controls (and removes the others), saves,
    // and makes the devices follow them from the next frame.
    static void apply(const platform::InputBindings& bindings);
    // Back to the shipped controls, stored and applied.
    static void reset();
};

} // namespace hivebreak
