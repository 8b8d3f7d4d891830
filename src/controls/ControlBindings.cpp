/*
 * Reads and writes the player's rebound controls as differences from the shipped defaults.
 * stored() starts from the defaults and lays each saved choice over them; apply() walks the same
 * actions, writes what differs, deletes the rest, saves and hands the bindings to GamepadInput.
 * Both build their store keys from actionName, so renaming an action there would orphan its saved
 * choice.
 */
#include "controls/ControlBindings.h"

#include "platform/GamepadInput.h"
#include "platform/PreferenceStore.h"

namespace hivebreak {

using platform::GameAction;

const char* ControlBindings::actionName(GameAction a) {
    switch (a) {
    case GameAction::RunLeft: return "RunLeft";
    case GameAction::RunRight: return "RunRight";
    case GameAction::Jump: return "Jump";
    case GameAction::Fire: return "Fire";
    case GameAction::Pause: return "Pause";
    }
    return "?";
}

std::string ControlBindings::keyKey(GameAction a) { return std::string("Key.") + actionName(a); }
std::string ControlBindings::padKey(GameAction a) { return std::string("Pad.") + actionName(a); }

platform::InputBindings ControlBindings::stored() {
    const platform::PreferenceStore& store = platform::PreferenceStore::instance();
    platform::InputBindings b = platform::InputBindings::defaults();
    for (int i = 0; i < platform::kGameActionCount; ++i) {
        auto a = static_cast<GameAction>(i);
        // hasKey comes first so that an action without an entry keeps its whole default key set
        // instead of being cut to one key.
        if (store.hasKey(keyKey(a))) b.setKey(a, static_cast<engine::input::Key>(store.getInt(keyKey(a))));
        if (store.hasKey(padKey(a))) b.setPadButton(a, store.getInt(padKey(a), b.padButton(a)));
    }
    return b;
}

void ControlBindings::apply(const platform::InputBindings& bindings) {
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    const platform::InputBindings shipped = platform::InputBindings::defaults();
    for (int i = 0; i < platform::kGameActionCount; ++i) {
        auto a = static_cast<GameAction>(i);
        // A rebound action holds exactly one key; the shipped sets are never stored.
        if (bindings.keys(a) != shipped.keys(a) && bindings.keys(a).size() == 1)
            store.setInt(keyKey(a), static_cast<int>(bindings.keys(a).front()));
        else
            store.deleteKey(keyKey(a));
        // Deleting a choice equal to the default matters: a leftover entry from an earlier rebind
        // would override the default in the next stored().
        if (bindings.padButton(a) != shipped.padButton(a)) store.setInt(padKey(a), bindings.padButton(a));
        else store.deleteKey(padKey(a));
    }
    store.save();
    platform::GamepadInput::instance().setBindings(bindings);
}

void ControlBindings::reset() { apply(platform::InputBindings::defaults()); }

} // namespace hivebreak
